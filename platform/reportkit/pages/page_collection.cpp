/*
 * Holds the finished pages and turns them into the saved-pages archive and back. The templates at
 * the top list which members of each type are stored and the last enumerator of each enum. Load
 * reads into a local vector, checks it with isSound and only then replaces the pages. Both assign
 * and Load end by raising Changed.
 */
#include "platform/reportkit/pages/page_collection.h"

#include "platform/automation/describe.h"
#include "platform/reportkit/pages/archive.h"

#include <algorithm>

namespace qpx::reportkit {

// clang-format off
template <> inline constexpr auto lastValue<PenStyle> = PenStyle::Dotted;
// An enumerator added at the end of one of these enums has to be entered here as well.
template <> inline constexpr auto lastValue<TextAnchor> = TextAnchor::Bottom;
template <> inline constexpr auto lastValue<ShapeKind> = ShapeKind::RoundedRectangle;
template <> inline constexpr auto lastValue<PictureFit> = PictureFit::Zoom;

template <> inline constexpr auto storedMembers<Size> = std::tuple(&Size::width, &Size::height);
template <> inline constexpr auto storedMembers<Rect> = std::tuple(&Rect::left, &Rect::top, &Rect::width, &Rect::height);
template <> inline constexpr auto storedMembers<Pen> = std::tuple(&Pen::style, &Pen::color, &Pen::width);
template <> inline constexpr auto storedMembers<Borders> = std::tuple(&Borders::LeftStyle, &Borders::TopStyle,
    &Borders::RightStyle, &Borders::BottomStyle, &Borders::Color);
template <> inline constexpr auto storedMembers<Frame> = std::tuple(&Frame::background, &Frame::borders);
template <> inline constexpr auto storedMembers<TextStyle> = std::tuple(&TextStyle::characters, &TextStyle::alignment,
    &TextStyle::anchor, &TextStyle::frame, &TextStyle::outputFormat, &TextStyle::hyperlink, &TextStyle::isPageNumber);
// Offsets into the text of the item, stored as they are; for a TextItem, isSound compares them
// with the text once both have been read.
template <> inline constexpr auto storedMembers<LineSpan> = std::tuple(&LineSpan::begin, &LineSpan::end);
template <> inline constexpr auto storedMembers<PlacedRun> = std::tuple(&PlacedRun::left, &PlacedRun::text, &PlacedRun::style);
template <> inline constexpr auto storedMembers<RichLine> = std::tuple(&RichLine::top, &RichLine::height,
    &RichLine::ascent, &RichLine::runs, &RichLine::paragraph, &RichLine::begin);

template <> inline constexpr auto storedMembers<TextItem> = std::tuple(&TextItem::bounds, &TextItem::style,
    &TextItem::text, &TextItem::lines, &TextItem::value, &TextItem::continued);
template <> inline constexpr auto storedMembers<RichTextItem> = std::tuple(&RichTextItem::bounds, &RichTextItem::frame,
    &RichTextItem::text, &RichTextItem::lines, &RichTextItem::continued, &RichTextItem::midParagraph);
template <> inline constexpr auto storedMembers<PictureItem> = std::tuple(&PictureItem::bounds, &PictureItem::frame,
    &PictureItem::picture, &PictureItem::fit);
template <> inline constexpr auto storedMembers<DrawingItem> = std::tuple(&DrawingItem::bounds, &DrawingItem::drawing);
template <> inline constexpr auto storedMembers<LineItem> = std::tuple(&LineItem::bounds, &LineItem::pen);
template <> inline constexpr auto storedMembers<ShapeItem> = std::tuple(&ShapeItem::bounds, &ShapeItem::kind,
    &ShapeItem::pen, &ShapeItem::fill);

template <> inline constexpr auto storedMembers<Sheet> = std::tuple(&Sheet::size, &Sheet::leftMargin, &Sheet::topMargin,
    &Sheet::rightMargin, &Sheet::bottomMargin);
// The range of items is stored as bare numbers, which is why isSound measures it against the items
// of the page.
template <> inline constexpr auto storedMembers<Strip> = std::tuple(&Strip::section, &Strip::top, &Strip::height,
    &Strip::firstItem, &Strip::itemCount);
template <> inline constexpr auto storedMembers<Page> = std::tuple(&Page::sheet, &Page::band, &Page::bandLeft,
    &Page::items, &Page::strips);
// clang-format on

namespace {

constexpr ArchiveFormat savedPagesFormat{.tag = "QPXP", .version = 1, .title = "saved pages"};

// Checks what the code that uses a text item takes for granted: the painter dereferences the
// style, and TextItem::line cuts the text at the stored offsets. The other kinds pass as they are.
bool isSound(const Item& item)
{
    const auto* const text = std::get_if<TextItem>(&item);
    if (!text)
        return true;
    // In a text of 5 bytes, 2 to 5 passes, while 4 to 3 and 2 to 6 fail. The first comparison
    // keeps end - begin from wrapping round in TextItem::line.
    const auto liesInText = [&](LineSpan line) { return line.begin <= line.end && line.end <= text->text.size(); };
    return text->style && !text->value.isObject() && !text->value.isArray() &&
           std::ranges::all_of(text->lines, liesInText);
}

bool isSound(const Page& page)
{
    const auto liesInItems = [&](const Strip& strip) {
        // Widened before the addition, because the sum of two 32-bit numbers can wrap: 4294967295
        // + 2 would come out as 1 and pass. Page::itemsOf makes its span without a check of its
        // own.
        return std::size_t{strip.firstItem} + strip.itemCount <= page.items.size();
    };
    return page.sheet.size.width > 0 && page.sheet.size.height > 0 && page.band >= 0 &&
           std::ranges::all_of(page.strips, liesInItems) &&
           std::ranges::all_of(page.items, [](const Item& item) { return isSound(item); });
}

} // namespace

const TypeInfo& PageCollection::type() const
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto info = describe<PageCollection>("Pages")
                                 .get("Count", &PageCollection::Count)
                                 .method("Save", &PageCollection::Save)
                                 .method("Load", &PageCollection::Load, {"Source"});
    return info;
}

void PageCollection::assign(std::vector<Page> pages)
{
    pages_ = std::move(pages);
    // Set before Changed is raised, so that a handler finds the new pages and the flag in
    // agreement.
    loaded_ = false;
    Changed();
}

Bytes PageCollection::Save() const
{
    ArchiveWriter archive(savedPagesFormat);
    archive.write(pages_);
    return archive.finish();
}

void PageCollection::Load(const Variant& savedPages)
{
    // A named local, so that it outlives the reader made from it.
    const Variant document = plainValue(savedPages);
    ArchiveReader archive(savedPagesFormat, document);
    auto pages = archive.read<std::vector<Page>>();
    // Comes before pages_ is touched: when the check fails, the old pages and the flag stay and
    // Changed is not raised.
    archive.require(std::ranges::all_of(pages, [](const Page& page) { return isSound(page); }));

    pages_ = std::move(pages);
    loaded_ = true;
    Changed();
}

} // namespace qpx::reportkit

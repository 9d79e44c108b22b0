/*
 * Turns a control into the item that goes on a page, with its text broken into lines and its box
 * fitted to them. make picks the path by the control's kind. Plain text goes through makeText,
 * which keeps its style and typeface from one printing to the next, while makeRichText reads the
 * frame and breaks the lines anew each time. previewOf runs the same code once at the designed
 * size.
 */
#include "platform/reportkit/engine/item_maker.h"

#include "platform/reportkit/engine/preview.h"
#include "platform/reportkit/text/qt/typeface.h"

#include <algorithm>
#include <cmath>

namespace qpx::reportkit {

namespace {

/// Plain text has no tabs, and only several lines have breaks.
std::string printable(std::string text, bool multiLine)
{
    // Bytes are compared as unsigned, so those of non-ASCII letters, negative in a signed char, do
    // not count as control characters.
    if (std::ranges::none_of(text, [](unsigned char character) { return character < ' '; }))
        return text;
    text = withPlainBreaks(std::move(text));
    std::ranges::replace_if(
        text, [&](char character) { return character == '\t' || (character == '\n' && !multiLine); }, ' ');
    return text;
}

Twips fittedHeight(const TextControl& control, Twips designed, Twips needed)
{
    // A box of 500 becomes 740 for a need of 740 only with CanGrow, and 240 for a need of 240 only
    // with CanShrink.
    return (needed > designed ? control.CanGrow : control.CanShrink) ? needed : designed;
}

/// The style with its type reduced to this share of its size, or a little less: sizes go by quarter points.
std::shared_ptr<const TextStyle> reduced(TextStyle style, double share)
{
    double& points = style.characters.font.size;
    // 10 points at a share of 0.83 become 8.25. The size stops at 1 point, so very long text may
    // still be wider than its box.
    points = std::max(1.0, std::floor(points * share * 4) / 4);
    return std::make_shared<const TextStyle>(std::move(style));
}

/// Keeps the lines whose baselines the box holds, and always the first. An ellipsis tells of any text that goes.
void dropHiddenLines(RichTextItem& item)
{
    auto& lines = item.lines;
    std::optional<CharacterStyle> lost;
    // The loop goes upwards, so lost ends as the style of the highest dropped line that has runs.
    // Dropped lines without runs cause no ellipsis. Only lines are removed; the item's text stays
    // whole.
    for (; lines.size() > 1 && lines.back().top + lines.back().ascent > item.bounds.height; lines.pop_back()) {
        if (!lines.back().runs.empty())
            lost = lines.back().runs.front().style;
    }
    if (!lost)
        return;
    if (lines.back().runs.empty())
        lines.back().runs.push_back({.style = *lost});
    lines.back().runs.back().text += ellipsis;
}

} // namespace

// The maker holds a reference and pointers into the control, so the control must outlive it.
ItemMaker::ItemMaker(const Control& control, bool mayChange)
    : control_(control), plain_(control.as<PlainTextControl>()), field_(control.as<Field>()), mayChange_(mayChange)
{
}

std::optional<Item> ItemMaker::make(const Rect& box, Sizing sizing)
{
    if (plain_)
        return makeText(box, sizing);
    if (const auto* const rich = control_.as<RichEdit>())
        return makeRichText(*rich, box, sizing);
    if (const auto* const image = control_.as<Image>())
        return PictureItem{box, image->frame(), image->Picture, image->SizeMode};
    if (const auto* const signature = control_.as<Signature>())
        return DrawingItem{box, signature->drawing};
    if (const auto* const line = control_.as<Line>())
        return LineItem{box, line->pen()};
    if (const auto* const shape = control_.as<Shape>()) {
        const auto fill = shape->BackStyle == Backing::Opaque ? std::optional(shape->BackColor) : std::nullopt;
        return ShapeItem{box, shape->Kind, shape->pen(), fill};
    }
    return std::nullopt;
}

TextItem ItemMaker::makeText(const Rect& box, Sizing sizing)
{
    // refreshStyle also sets typeface_, which all the measuring below needs.
    if (!style_ || mayChange_)
        refreshStyle();
    TextItem item{
        .bounds = box,
        .style = style_,
        .text = printable(field_ ? field_->shownText() : static_cast<const Label*>(plain_)->Caption, plain_->MultiLine),
    };
    if (field_ && field_->DataValue && !item.text.empty() && !field_->DataValue->isString())
        item.value = *field_->DataValue;

    const Twips width = box.width - 2 * style_->frame.padding();
    const bool wraps = plain_->MultiLine && plain_->WordWrap;
    // Text that fits on one line leaves lines empty. ShrinkToFit applies only to text that was not
    // broken, and the reduced style goes to this item alone, so style_ keeps the full size for
    // later printings.
    if (item.text.find('\n') != item.text.npos || (wraps && typeface_->widthOf(item.text) > width))
        item.lines = breakLines(item.text, *typeface_, wraps ? std::optional(width) : std::nullopt);
    else if (plain_->ShrinkToFit && typeface_->widthOf(withoutTrailingBlanks(item.text)) > width)
        item.style = reduced(*style_, width / typeface_->widthOf(withoutTrailingBlanks(item.text)));

    const std::int64_t lineHeight = typeface_->lineHeight();
    if (sizing == Sizing::ToText) {
        // Empty text needs no height, so its box closes up entirely if it can shrink.
        const Twips needed = item.text.empty() ? 0 : checkedHeight(item.lineCount() * lineHeight);
        item.bounds.height = fittedHeight(*plain_, box.height, needed);
    }
    // A box that may not grow shows the lines whose baselines it holds, and always the first.
    const std::size_t room = std::max<std::int64_t>(1, (item.bounds.height - typeface_->ascent()) / lineHeight + 1);
    // A box 600 high with an ascent of 190 and lines of 240 holds (600 - 190) / 240 + 1 = 2 lines,
    // with baselines at 190 and 430.
    if (item.lines.size() > room)
        item.lines.resize(room);
    return item;
}

RichTextItem ItemMaker::makeRichText(const RichEdit& control, const Rect& box, Sizing sizing) const
{
    RichTextItem item{.bounds = box, .frame = control.frame(), .text = control.shownText()};
    item.lines = breakLines(item.text, box.width - 2 * item.frame.padding());
    if (sizing == Sizing::ToText)
        item.bounds.height = fittedHeight(control, box.height, item.lines.empty() ? 0 : item.lines.back().bottom());
    // This must follow the fitting of the height, or a box that may grow would lose lines it has
    // room for.
    dropHiddenLines(item);
    return item;
}

void ItemMaker::refreshStyle()
{
    TextStyle style{
        .characters = plain_->characterStyle(),
        .alignment = plain_->Alignment,
        .anchor = plain_->VerticalAlignment,
        .frame = plain_->frame(),
        .outputFormat = field_ ? field_->OutputFormat : "",
        .hyperlink = plain_->Hyperlink,
        .isPageNumber =
            field_ && field_->SummaryType == SummaryKind::PageCount && field_->SummaryRunning != RunningScope::None,
    };
    // Printings with an equal style share one object, and the typeface is not looked up again.
    if (style_ && *style_ == style)
        return;
    // The font is read here before the next line moves style away.
    typeface_ = &Typeface::of(style.characters.font);
    style_ = std::make_shared<const TextStyle>(std::move(style));
}

std::optional<Item> previewOf(const Control& control)
{
    const auto preview = [](const Control& shown) {
        return ItemMaker(shown, false).make(shown.bounds(), ItemMaker::Sizing::AsDesigned);
    };
    const auto* const field = control.as<Field>();
    if (!field || !field->Text.empty() || field->DataField.empty())
        return preview(control);
    // The name goes into a clone, so the control itself stays unchanged. The clone need only live
    // until make returns.
    const auto named = field->clone();
    named->as<Field>()->Text = field->DataField;
    return preview(*named);
}

} // namespace qpx::reportkit

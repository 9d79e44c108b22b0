/*
 * Puts a toolbar above a page view and connects both to a report. The report owns the pages and
 * the view only refers to them, so the view must drop them before the report is released.
 * setReportSource() runs a report if needed, and the report's change event hands its pages to the
 * view. `tools_` and the toolbar's layout hold the same tools at the same positions, which
 * insert() keeps in step. Clicks on links and inserted tools leave as events.
 */
#include "platform/reportkit/viewer/viewer.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"
#include "platform/reportkit/viewer/qt/built_in_tools.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QToolButton>

namespace qpx::reportkit {
namespace {

constexpr int captionedToolWidth = 56;

class ViewerWidget : public QWidget {
public:
    ViewerWidget()
    {
        toolbar.setContentsMargins(6, 4, 6, 4);
        toolbar.setSpacing(3);
        // The stretch stays behind the tools and packs them to the left, since they are inserted
        // at positions before it.
        toolbar.addStretch();

        // A viewer narrower than its tools cuts them off at the right, rather than pushing them over each other. A
        // tool that the keyboard reaches there is scrolled into sight.
        shelf.setWidget(new QWidget);
        shelf.widget()->setLayout(&toolbar);
        shelf.setWidgetResizable(true);
        shelf.setFrameShape(QFrame::NoFrame);
        shelf.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        shelf.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Ignoring the width keeps the tools from dictating how narrow the viewer can be.
        shelf.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(&shelf);
        layout->addWidget(&view, 1);
        // Focus given to the viewer goes to the pages, so the keys scroll at once.
        setFocusProxy(&view);
    }

    void insertTool(int position, QWidget& tool)
    {
        toolbar.insertWidget(position, &tool);
        tool.show();
        // The shelf does not grow with its content, so its height is fitted after each insertion.
        shelf.setFixedHeight(toolbar.sizeHint().height());
    }

    // The widget's layout owns these.
    QHBoxLayout& toolbar = *new QHBoxLayout;
    QScrollArea& shelf = *new QScrollArea;
    PageView& view = *new PageView;
};

PageView& viewOf(const Viewer& viewer)
{
    return forms::widgetOf<ViewerWidget>(viewer).view;
}

std::unique_ptr<forms::Peer> peerOf(std::unique_ptr<QWidget> widget)
{
    return std::make_unique<forms::Peer>(forms::Peer{std::move(widget)});
}

} // namespace

Viewer::Viewer() : Control(forms::makePeer<ViewerWidget>())
{
    // The built-in tools go through the same insert(), so they take positions 0 to 20.
    for (auto& widget : makeBuiltInTools(viewOf(*this)))
        insert(tools_.size(), peerOf(std::move(widget)));
    viewOf(*this).linkClicked.connect(
        [this](const std::string& link) { guarded([&] { HyperLink(forms::leftButton, link); }); });
}

Viewer::~Viewer()
{
    // The members, `report_` among them, are destroyed before the base class that was given the
    // widget. Until then the view would refer to pages that may be gone.
    viewOf(*this).setPages({});
}

void Viewer::setReportSource(std::shared_ptr<Report> report)
{
    PageView& view = viewOf(*this);
    // The same report given again skips this reset, and so keeps its place.
    if (report != report_) {
        view.emptyText.clear();
        // Must come before `report_` is replaced, which may destroy the old pages. It also takes
        // the view back to page 0, so another report starts at its beginning.
        view.setPages({});
        pageChanges_ = {};
        report_ = std::move(report);
    }
    if (!report_)
        return;

    const auto showPages = [this] { viewOf(*this).setPages(Pages()); };
    // Connected before the run, so that pages changed during it reach the view.
    pageChanges_ = report_->Pages->Changed.connect(showPages);
    if (Pages().empty())
        report_->Run();
    else
        showPages();
    // A report without pages has nothing to print or export. It says so, rather than leave the reader waiting.
    if (Pages().empty()) {
        view.emptyText = "This report has no pages.";
        // `emptyText` is a plain field, so setting it does not repaint.
        view.viewport()->update();
    } else {
        ToolbarReset();
    }
}

std::span<const Page> Viewer::Pages() const
{
    return report_ ? report_->Pages->pages() : std::span<const Page>();
}

bool Viewer::PrintReport(bool showDialog)
{
    if (Pages().empty())
        throw Error(ErrorCode::InvalidCall, "There is no report to print");
    // While the dialog waits, the page may give the viewer another report.
    return std::shared_ptr(report_)->PrintReport(showDialog);
}

std::int32_t Viewer::Zoom() const
{
    return viewOf(*this).zoom();
}

void Viewer::setZoom(std::int32_t zoom)
{
    // The view accepts any number, so 0, 9 or 801 must be stopped here.
    if (zoom != pageWidth && zoom != wholePage && (zoom < PageView::smallestZoom || zoom > PageView::largestZoom))
        throw Error(ErrorCode::InvalidPropertyValue);
    viewOf(*this).setZoom(zoom);
}

void Viewer::setHighlightsLinks(bool highlights)
{
    viewOf(*this).highlightsLinks = highlights;
}

void Viewer::setBordered(bool bordered)
{
    viewOf(*this).setFrameShape(bordered ? QFrame::StyledPanel : QFrame::NoFrame);
}

Tool& Viewer::tool(std::size_t position)
{
    if (position >= tools_.size())
        throw Error(ErrorCode::SubscriptOutOfRange);
    return *tools_[position];
}

Tool& Viewer::insertTool(std::size_t position, const std::string& caption)
{
    // The position just past the end is allowed and appends: with the built-in tools alone, that
    // is 21.
    if (position > tools_.size())
        throw Error(ErrorCode::SubscriptOutOfRange);
    auto button = makeToolButton(forms::toQString(caption));
    button->setMinimumWidth(captionedToolWidth);
    QToolButton* const sender = button.get();
    Tool& tool = insert(position, peerOf(std::move(button)));
    // The reference to the tool outlasts later insertions, because `tools_` holds pointers and
    // moves only those.
    QObject::connect(sender, &QToolButton::clicked, [this, &tool] { guarded([&] { ToolClick(tool); }); });
    return tool;
}

Tool& Viewer::insert(std::size_t position, std::unique_ptr<forms::Peer> peer)
{
    // The widget is placed in the layout first, as the peer is then moved into the tool.
    forms::widgetOf<ViewerWidget>(*this).insertTool(static_cast<int>(position), *peer->widget);
    return **tools_.insert(tools_.begin() + static_cast<std::ptrdiff_t>(position),
                           std::make_unique<Tool>(std::move(peer)));
}

void Viewer::completeReading(forms::Reading& reading) const
{
    // The cells exist even without pages, as an empty table.
    auto& rows = reading.cells.emplace();
    if (Pages().empty())
        return;
    const Page& page = Pages()[viewOf(*this).currentPage()];
    for (const Strip& strip : page.strips) {
        std::vector<std::string> texts;
        for (const Item& item : page.itemsOf(strip)) {
            if (const auto* plain = std::get_if<TextItem>(&item))
                texts.push_back(plain->text);
            else if (const auto* rich = std::get_if<RichTextItem>(&item))
                texts.push_back(rich->text.plainText());
        }
        // A strip without text gives no row, so row numbers may differ from strip numbers.
        if (!texts.empty())
            rows.push_back(std::move(texts));
    }
}

std::optional<forms::PaintedPart> Viewer::findPart(const std::string& name)
{
    PageView& view = viewOf(*this);
    // The first match in page order wins, so a later link with the same text is not reached.
    for (int page = 0; page < view.pageCount(); ++page) {
        for (const Item& item : Pages()[page].items) {
            const auto* text = std::get_if<TextItem>(&item);
            if (!text || text->style->hyperlink != name)
                continue;
            // The search scrolls the link into sight. Its middle is then converted from the
            // viewport to the whole viewer, toolbar included, and to twips.
            const QPoint grip = view.viewport()->mapTo(&forms::widgetOf(*this), view.reveal({page, text->bounds}));
            return forms::PaintedPart{forms::toTwips(grip), {text->text}};
        }
    }
    return std::nullopt;
}

} // namespace qpx::reportkit

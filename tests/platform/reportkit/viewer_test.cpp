/*
 * Drives the report viewer through its visible controls, as a user would, and checks page, zoom
 * and toolbar state. Each test in the fixture starts with an empty viewer on a stage and, where it
 * needs pages, hands over a report that has not been run; the viewer then produces the pages
 * itself. Where a test checks the page, it usually compares the page box with the text actually in
 * view, so that the two cannot drift apart.
 */
#include "platform/reportkit/viewer/viewer.h"

#include "platform/data/recordset.h"
#include "platform/forms/qt/peer.h"
#include "platform/reportkit/viewer/qt/page_view.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

namespace qpx::reportkit {
namespace {

namespace user = forms::user;

/// Each page shows its number, and holds a hyperlink near its bottom right corner.
std::shared_ptr<Report> reportWithPages(int count)
{
    std::vector<std::vector<Variant>> rows;
    for (int page = 1; page <= count; ++page)
        rows.push_back({page});
    const auto report = std::make_shared<Report>();
    Section& detail = *report->Sections.Item("Detail");
    // More than half of the 15840 twips of a Letter page, so a second row cannot fit and each row
    // gets a page of its own.
    detail.Height = 12000;
    detail.Controls.Add<DataControl>()->setRecordset(data::Recordset::create({{"Page"}}, rows));
    detail.Controls.Add<Field>()->DataField = "Page";
    Label& link = *detail.Controls.Add<Label>();
    // The label has no caption, so tests find it by its link, "more".
    link.setBounds({8000, 11000, 1000, 270});
    link.Hyperlink = "more";
    return report;
}

class ReportViewer : public testing::Test {
protected:
    ReportViewer()
    {
        viewer->setName("arv");
        viewer->setSize({9000, 6000});
        stage.show(viewer);
    }

    // Puts the page box and the first text in view side by side, as in "2/5 shows 2". It needs a
    // page with text, since at() throws when there are no cells.
    static std::string place() { return user::read("PageBox").text + " shows " + user::read("arv").cells->at(0).at(0); }

    // Declared before the viewer, so it is built first and destroyed last, and the viewer never
    // outlives the stage that shows it.
    test::Stage stage;
    std::shared_ptr<Viewer> viewer = std::make_shared<Viewer>();
};

TEST_F(ReportViewer, PagesByButtonsBoxAndKeys)
{
    viewer->setReportSource(reportWithPages(5));
    EXPECT_FALSE(user::read("Previous Page").enabled);
    user::click("Next Page");
    EXPECT_EQ(place(), "2/5 shows 2");

    // A text that is no number leaves the page as it was, and a number past the end goes to the
    // last page.
    for (const auto& [typed, shown] : {std::pair{"4", "4/5 shows 4"}, {"x", "4/5 shows 4"}, {"99", "5/5 shows 5"}}) {
        user::type("PageBox", typed);
        user::press("Enter");
        EXPECT_EQ(place(), shown);
    }
    EXPECT_FALSE(user::read("Next Page").enabled);

    // An entered page hands the keys back to the pages.
    user::type("PageBox", "3");
    user::press("Enter");
    user::press("Home");
    // Three presses from the top reach only page 2, because a page is taller than the view and
    // takes several steps.
    for (int press = 0; press < 3; ++press)
        user::press("PageDown");
    EXPECT_EQ(place(), "2/5 shows 2");
    user::wheel("arv", 15);
    EXPECT_EQ(place(), "3/5 shows 3");
    user::wheel("arv", -30);
    EXPECT_EQ(place(), "1/5 shows 1");

    // The foot of the last page too, which is taller than the view.
    user::press("End");
    EXPECT_EQ(place(), "5/5 shows 5");
    // The page view is the viewer's focus proxy. The cast to a reference throws if it is some
    // other widget, instead of giving a null pointer.
    const QScrollBar& bar = *dynamic_cast<PageView&>(*forms::widgetOf(*viewer).focusProxy()).verticalScrollBar();
    EXPECT_EQ(bar.value(), bar.maximum());

    // Even when all the pages are in view at once.
    viewer->setZoom(10);
    user::click("Previous Page");
    EXPECT_EQ(place(), "4/5 shows 4");
}

TEST_F(ReportViewer, ZoomsAndStaysOnItsPage)
{
    viewer->setReportSource(reportWithPages(5));
    user::click("Next Page");
    user::click("Zoom In");
    EXPECT_EQ(user::read("ZoomBox").text, "125%");
    user::choose("ZoomBox", "Whole Page");
    EXPECT_EQ(viewer->Zoom(), Viewer::wholePage);
    // The whole 15840 twip page in a view of at most 6000 comes to less than 38%, so the next step
    // down is 25.
    user::click("Zoom Out");
    EXPECT_EQ(viewer->Zoom(), 25);
    for (const auto& [typed, shown] :
         {std::pair{"page width", "Page Width"}, {"33.3 %", "33%"}, {"0", "33%"}, {"many", "33%"}, {"5000", "800%"}}) {
        user::type("ZoomBox", typed);
        user::press("Enter");
        EXPECT_EQ(user::read("ZoomBox").text, shown) << typed;
    }
    EXPECT_FALSE(user::read("Zoom In").enabled);
    // Two notches with Ctrl held go two zoom steps down from 800, and the page in view must stay
    // the same.
    user::wheel("arv", 2, forms::controlMask);
    EXPECT_EQ(viewer->Zoom(), 300);
    EXPECT_EQ(place(), "2/5 shows 2");
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, viewer->setZoom(0));

    // A chosen zoom hands the keys back to the pages.
    user::choose("ZoomBox", "50%");
    user::press("PageDown");
    EXPECT_EQ(viewer->Zoom(), 50);
    user::press("Ctrl+=");
    EXPECT_EQ(viewer->Zoom(), 75);
    user::press("Ctrl+-");
    user::press("Ctrl+-");
    EXPECT_EQ(viewer->Zoom(), 25);
}

TEST_F(ReportViewer, FollowsItsReportAndStartsANewOneFromTheTop)
{
    int resets = 0;
    viewer->ToolbarReset.connect([&] { ++resets; });
    const auto report = reportWithPages(3);
    viewer->setReportSource(report);
    user::click("Next Page");

    // Setting the same report again, or running it again, must keep the reader on page 2. Once
    // another report is shown, a run of the old one must no longer move the viewer.
    viewer->setReportSource(report);
    report->Run();
    EXPECT_EQ(place(), "2/3 shows 2");
    viewer->setReportSource(reportWithPages(4));
    report->Run();
    EXPECT_EQ(place(), "1/4 shows 1");

    const auto faulty = reportWithPages(1);
    // The script fails while the viewer produces the pages. The error reaches the caller, and the
    // viewer is left without pages: an empty page box and nothing to print.
    faulty->Script = "nonsense";
    EXPECT_THROW(viewer->setReportSource(faulty), Error);
    EXPECT_EQ(user::read("PageBox").text, "");
    EXPECT_ERROR(ErrorCode::InvalidCall, viewer->PrintReport(false));

    // Nor can a report without pages be printed or exported.
    const auto none = std::make_shared<Report>();
    // The pages saved from a report that was never run are an empty set, so this gives the viewer
    // a report with no page to show.
    none->Pages->Load(Report().Pages->Save());
    viewer->setReportSource(none);
    // Five sources were set in this test, but the toolbar may be reset only three times.
    EXPECT_EQ(resets, 3);
}

TEST_F(ReportViewer, AHyperlinksHandlerMayTakeTheReportAway)
{
    std::vector<std::string> links;
    viewer->HyperLink.connect([&](std::int16_t, const std::string& link) {
        // Clearing comes first on purpose: the link text is read afterwards, so the viewer must
        // keep it alive until the handler returns, although the report it came from is gone.
        viewer->Clear();
        links.push_back(link);
    });
    // At 400 percent the link near the bottom right corner lies far outside the view, and with the
    // whole page it is in view, so both ways of reaching it are covered.
    for (const int zoom : {400, Viewer::wholePage}) {
        viewer->setReportSource(reportWithPages(1));
        viewer->setZoom(zoom);
        user::click("arv");
        user::click("more");
    }
    EXPECT_THAT(links, testing::ElementsAre("more", "more"));
}

TEST_F(ReportViewer, AToolbarWiderThanTheViewerIsCutOffAndNotSqueezed)
{
    for (const char* caption : {"&Print", "&Excel", "&Word", "&PDF"})
        viewer->insertTool(3, caption);
    viewer->setSize({4500, 3000});
    QWidget& shown = forms::widgetOf(*viewer);
    // Lets Qt carry out the pending layout. Without it the sizes read below could be those from
    // before the resize.
    QCoreApplication::processEvents();

    std::vector<QRect> places;
    for (QWidget* tool : shown.findChildren<QWidget*>()) {
        // An editable combo box contains a line edit of its own, which would overlap its parent.
        // Only the line edit named PageBox is therefore counted.
        if (qobject_cast<QToolButton*>(tool) || qobject_cast<QComboBox*>(tool) ||
            (qobject_cast<QLineEdit*>(tool) && tool->objectName() == "PageBox")) {
            EXPECT_GE(tool->width(), tool->minimumSizeHint().width()) << tool->objectName().toStdString();
            // Tools may sit in nested widgets, so each position is mapped to the viewer before the
            // rectangles are compared.
            places.push_back(QRect(tool->mapTo(&shown, QPoint()), tool->size()));
        }
    }
    // The four tools added above and the viewer's own six.
    ASSERT_EQ(places.size(), 10);
    EXPECT_GT(std::ranges::max(places, {}, &QRect::right).right(), shown.width()) << "the last tools are cut off";
    for (std::size_t one = 0; one < places.size(); ++one) {
        for (std::size_t other = one + 1; other < places.size(); ++other)
            EXPECT_FALSE(places[one].intersects(places[other])) << one << " and " << other;
    }
}

} // namespace
} // namespace qpx::reportkit

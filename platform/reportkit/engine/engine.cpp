#include "platform/reportkit/engine/engine.h"

#include "platform/automation/text.h"
#include "platform/reportkit/engine/section_composer.h"
#include "platform/reportkit/model/published.h"

#include <deque>
#include <ranges>

namespace qpx::reportkit {

namespace {

/// The runs that a page count may take to settle, when its own digits change how many pages there are.
constexpr int mostCountingRuns = 4;

template <typename Kind>
Kind* findControl(const Report& report, const auto& accepts)
{
    for (const auto& section : report.Sections) {
        for (const auto& control : section->Controls) {
            if (auto* const found = control->as<Kind>(); found && accepts(*found))
                return found;
        }
    }
    return nullptr;
}

/// A copy of the layout whose data controls give scripts the run's recordset.
std::shared_ptr<Report> workingCopyOf(const Report& report, const Rows& rows)
{
    auto copy = std::make_shared<Report>();
    copy->copyLayoutFrom(report);
    for (const auto& section : copy->Sections) {
        for (const auto& control : section->Controls) {
            if (auto* const source = control->as<DataControl>())
                source->setRecordset(rows.recordset());
        }
    }
    return copy;
}

script::Environment environmentOf(const std::shared_ptr<Report>& layout)
{
    const auto find = [layout](std::string_view name) {
        return text::equalsIgnoringCase(name, "rpt") ? [layout] { return Variant(layout); } : script::Reader();
    };
    return {.find = find, .allows = scriptMayUse};
}

/// One pass over the rows, which prints the sections in their turn.
class Pass {
public:
    Pass(Report& layout, const Sheet& sheet, Rows& rows, script::Environment environment, std::int32_t pageCount)
        : rows_(rows),
          levels_(groupRows(layout.Sections, rows)),
          bands_(layout, sheet),
          paginator_(sheet, bands_),
          context_{
              .rows = rows,
              .levels = levels_,
              .bands = bands_,
              .paginator = paginator_,
              .environment = std::move(environment),
              .scripted = std::ranges::any_of(layout.Sections, [](const auto& each) { return !each->Script.empty(); }),
              .pageCount = pageCount,
              .printWidth = layout.PrintWidth,
          }
    {
        for (const auto& section : layout.Sections)
            composers_.emplace_back(*section, context_);
        pageHeader_ = composerOf(SectionType::PageHeader);
        pageFooter_ = composerOf(SectionType::PageFooter);
    }

    std::vector<Page> run()
    {
        beginPage();
        print(composerOf(SectionType::ReportHeader));
        beginBody();

        SectionComposer* const detail = composerOf(SectionType::Detail);
        for (std::size_t row = 0; row < rows_.count(); ++row) {
            rows_.current = row;
            printGroupHeaders(detail);
            print(detail);
            for (const GroupLevel& level : levels_ | std::views::reverse) {
                if (level.breaksAt(row + 1))
                    print(composerOf(level.footer));
            }
        }

        print(composerOf(SectionType::ReportFooter));
        endPage();
        return paginator_.takePages();
    }

private:
    SectionComposer* composerOf(const Section* section)
    {
        const auto found = std::ranges::find(composers_, section, [](const auto& each) { return &each.section(); });
        return found == composers_.end() ? nullptr : &*found;
    }

    SectionComposer* composerOf(SectionType type)
    {
        const auto found = std::ranges::find(composers_, type, [](const auto& each) { return each.section().Type; });
        return found == composers_.end() ? nullptr : &*found;
    }

    static Block format(SectionComposer* composer)
    {
        if (!composer)
            return {};
        composer->bind();
        composer->runScript();
        return composer->compose();
    }

    /// A group's header is never left alone at the foot of a page, nor parted from a first row that grew.
    void printGroupHeaders(SectionComposer* detail)
    {
        const auto heightOf = [](const Section* section) { return section && section->Visible ? section->Height : 0; };
        const auto clamped = [](std::int64_t height) {
            return static_cast<Twips>(std::clamp<std::int64_t>(height, 0, maxLength));
        };
        std::optional<Twips> firstRow;
        for (auto level = levels_.begin(); level != levels_.end(); ++level) {
            if (!level->breaksAt(rows_.current))
                continue;
            if (!firstRow)
                firstRow = measure(detail);
            std::int64_t following = heightOf(detail ? &detail->section() : nullptr);
            std::int64_t printed = *firstRow;
            for (auto inner = level + 1; inner != levels_.end(); ++inner) {
                following += heightOf(inner->header);
                printed += heightOf(inner->header);
            }
            print(composerOf(level->header), {clamped(printed), clamped(following)});
        }
    }

    /// As the row's data would print it, before any script has had its say.
    static Twips measure(SectionComposer* composer)
    {
        if (!composer)
            return 0;
        composer->bind();
        return composer->compose().height;
    }

    void print(SectionComposer* composer, KeptWith keptWith = {})
    {
        if (!composer)
            return;
        Block block = format(composer);
        if (paginator_.wantsNewPage(block, keptWith)) {
            turnPage();
            if (composer->showsPageNumber()) {
                composer->bindPageFields();
                block = composer->compose();
            }
        }
        lastPlacedRow_ = rows_.current;
        for (auto rest = paginator_.place(std::move(block)); rest; rest = paginator_.place(std::move(*rest)))
            turnPage();
    }

    void beginPage()
    {
        // The footer is measured now and printed at the end of the page, when its row is known.
        if (pageFooter_)
            pageFooter_->bind();
        footerRoom_ = pageFooter_ ? pageFooter_->compose().height : 0;
        paginator_.beginPage(footerRoom_);
        if (inBody_)
            paginator_.putPageHeader(format(pageHeader_));
    }

    /// The first page header stands below the report header.
    void beginBody()
    {
        inBody_ = true;
        Block header = format(pageHeader_);
        if (header.height > 0 && header.height >= paginator_.room())
            turnPage();
        else
            paginator_.putPageHeader(std::move(header));
    }

    void endPage()
    {
        const std::size_t row = std::exchange(rows_.current, lastPlacedRow_);
        // The last row may give the footer more text than the first did, and there is no more room below it.
        Block footer = format(pageFooter_);
        if (footer.height > footerRoom_)
            footer = pageFooter_->composeWithoutGrowing();
        paginator_.putPageFooter(std::move(footer));
        rows_.current = row;
    }

    void turnPage()
    {
        endPage();
        beginPage();
    }

    Rows& rows_;
    std::vector<GroupLevel> levels_;
    Bands bands_;
    Paginator paginator_;
    RunContext context_;
    std::deque<SectionComposer> composers_;
    SectionComposer* pageHeader_ = nullptr;
    SectionComposer* pageFooter_ = nullptr;
    bool inBody_ = false;
    std::size_t lastPlacedRow_ = 0;
    /// What the current page keeps free for its footer.
    Twips footerRoom_ = 0;
};

std::vector<Page> runOnce(const Report& report, std::int32_t pageCount)
{
    Rows rows(
        findControl<DataControl>(report, [](const DataControl& source) { return source.Recordset() != nullptr; }));
    const auto layout = workingCopyOf(report, rows);
    const auto environment = environmentOf(layout);
    script::Script reportScript(layout->Script, "the report", environment);

    rows.showToScripts();
    reportScript.run("OnReportStart");
    auto pages = Pass(*layout, report.sheet(), rows, environment, pageCount).run();
    reportScript.run("OnReportEnd");
    return pages;
}

} // namespace

std::vector<Page> runReport(const Report& report)
{
    const bool showsPageCount = findControl<Field>(report, [](const Field& field) {
        return field.SummaryType == SummaryKind::PageCount && field.SummaryRunning == RunningScope::None;
    });
    if (!showsPageCount)
        return runOnce(report, 0);

    // Only a run can tell how many pages there will be, and a count with more digits may take more room.
    auto pages = runOnce(report, 1);
    for (int run = 0; run < mostCountingRuns; ++run) {
        const auto pageCount = static_cast<std::int32_t>(pages.size());
        pages = runOnce(report, pageCount);
        if (std::cmp_equal(pages.size(), pageCount))
            break;
    }
    return pages;
}

} // namespace qpx::reportkit

/*
 * Feeds fuzz input to the report engine as a layout, saved pages, rich text, a script, a formula
 * or a drawing. Targets that test a single piece put it into a small report made by ReportOf, with
 * the rows of charges as its data. Except for scripts and formulas, accepted input ends in view,
 * which paints, exports and saves the pages.
 */
#include "fuzz/targets/targets.h"

#include "platform/automation/convert.h"
#include "platform/automation/format.h"
#include "platform/data/recordset.h"
#include "platform/reportkit/export/export_filter.h"
#include "platform/reportkit/model/report.h"
#include "platform/reportkit/pages/archive.h"
#include "platform/reportkit/pages/qt/painter.h"
#include "platform/reportkit/script/expression.h"

#include <QImage>
#include <QPainter>

namespace qpx::fuzz {

using namespace reportkit;

namespace {

// Later pages would take time and show nothing new.
constexpr std::size_t mostPagesPainted = 3;
constexpr std::size_t mostPagesExported = 20;
constexpr std::size_t inputsPerPdf = 16;

// Adds the heading that the input lacks, so that mutated content gets as far as the loader for its
// tag.
Bytes documentOf(std::string_view tag, std::string_view content)
{
    return archiveDocument({.tag = tag, .version = 1, .title = tag}, Bytes(content.begin(), content.end()));
}

// Three rows with a repeated name, nulls, a negative amount, rich text, a date below zero and a
// count near the 32-bit limit of 2,147,483,647.
data::RecordsetPtr charges()
{
    using Type = data::FieldType;
    return data::Recordset::create(
        {{"Name"}, {"Amount", Type::Currency}, {"Units", Type::Integer}, {"Due", Type::Date}, {"Note"}},
        {
            {"Adams", 12.5, 2, Date{38000.75}, "Seen today.\r\nCall back in a week about the results of the tests."},
            {"Adams", -3, 0, Null(), "{\\rtf1 Pays \\b late\\b0 .}"},
            {"Müller", Null(), 2'000'000'000, Date{-1.25}, Null()},
        });
}

/// A report with nothing but rows and one control, which is named after its kind: "Field1".
template <typename Kind>
struct ReportOf {
    // The members below are initialized before this body runs, in the order of their declaration:
    // the section needs the report, and the control needs the section. The data control therefore
    // comes second in the section. Its name is the one by which other functions here look it up.
    ReportOf()
    {
        const auto source = detail->Controls.Add<DataControl>();
        source->Name = "dcRptData";
        source->setRecordset(charges());
    }

    const std::shared_ptr<Report> report = std::make_shared<Report>();
    const std::shared_ptr<Section> detail = report->Sections.Item("Detail");
    const std::shared_ptr<Kind> control = detail->Controls.template Add<Kind>();
};

void paint(const Page& page)
{
    QImage screen(170, 220, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    // Fits the width only: a sheet 3400 units wide is drawn at 0.05, and what lies below 4400
    // units falls off the image.
    const double zoom = double(screen.width()) / page.sheet.size.width;
    painter.scale(zoom, zoom);
    paintItems(painter, page.items);
}

/// Does all that the viewer can do with pages.
void view(const PageCollection& all)
{
    // Taking more pages than there are would be undefined for a span, hence the minimum.
    const auto first = [&](std::size_t count) { return all.pages().first(std::min(all.pages().size(), count)); };
    if (all.Count() == 0)
        return;
    for (const Page& page : first(mostPagesPainted)) {
        paint(page);
        page.hyperlinkAt({1500, 1500});
    }

    const auto pages = first(mostPagesExported);
    toWorkbook(pages);
    // Qt's PDF writer clears sixteen megabytes for each page, which is too slow for every input.
    if (toRtf(pages).size() % inputsPerPdf == 0)
        toPdf(first(mostPagesPainted));

    PageCollection saved;
    saved.assign({pages.begin(), pages.end()});
    // The pages may come from input, but once they are accepted, failing to save or reload them is
    // a finding.
    mustSucceed([&] { saved.Load(saved.Save()); });
}

void runAndView(Report& report)
{
    report.Run();
    view(*report.Pages);
}

/// On paper so small that a few lines fill it, to meet many page breaks.
void printLetter(const ReportOf<RichEdit>& letter)
{
    letter.report->PageSettings.PaperHeight = 5000;
    letter.detail->Height = letter.control->Height;
    letter.control->Width = 4000;
    letter.control->InsertField("Name", 2);
    letter.detail->Script = "Sub OnFormat\n"
                            "rpt.Sections(\"Detail\").Controls(\"RichEdit1\").ReplaceField \"Name\", \"Mr Adams\"\n"
                            "End Sub";
    // One of the three rows is enough, as each would print the same letter.
    letter.detail->Controls.Item("dcRptData")->as<DataControl>()->MaxRows = 1;
    runAndView(*letter.report);
}

} // namespace

void layout(std::string_view input)
{
    const auto report = std::make_shared<Report>();
    report->LoadLayout(documentOf("QPXL", input));
    // Only the first load may refuse the input. What was saved from an accepted layout must load
    // again.
    mustSucceed([&] { report->LoadLayout(report->SaveLayout()); });

    // The input decides which controls exist, so the name may be missing or belong to another kind
    // of control.
    if (const auto source = report->Sections.findControl("dcRptData"); source && source->as<DataControl>())
        source->as<DataControl>()->setRecordset(charges());
    runAndView(*report);
}

void savedPages(std::string_view input)
{
    PageCollection pages;
    pages.Load(documentOf("QPXP", input));
    view(pages);
}

void letterBody(std::string_view input)
{
    const ReportOf<RichEdit> letter;
    letter.control->put("Content", documentOf("QPXT", input));
    printLetter(letter);
}

void rtf(std::string_view input)
{
    const ReportOf<RichEdit> letter;
    letter.control->setText(input);
    printLetter(letter);
}

// Gives the script a field, a rich text and a shape to work on. The pages are not viewed
// afterwards.
void script(std::string_view input)
{
    const ReportOf<Field> list;
    list.control->DataField = "Amount";
    list.detail->Controls.Add<RichEdit>()->setText("Dear [!Name],");
    list.detail->Controls.Add<Shape>();
    list.detail->Script = input;
    list.report->Run();
}

void formula(std::string_view input)
{
    const std::string source(input.substr(0, input.find('\n')));
    // For "=1+1" and a second line "0.00", the picture starts at 5. Without a line break, "abc"
    // would give 4, past the end, where substr throws; the minimum makes it 3 and the picture
    // empty.
    const auto picture = input.substr(std::min(source.size() + 1, input.size()));
    if (!source.starts_with('=')) {
        // As text that turns out to be a number or a date.
        Date::parse(source);
        format(source, picture);
        return;
    }

    // Built once and shared by all later inputs, which only read its first row.
    static const auto rows = charges();
    const auto find = [](std::string_view name) -> reportkit::script::Reader {
        // An unknown name yields an empty reader.
        const auto column = rows->findColumn(name);
        return column ? [column] { return rows->cell(0, *column); } : reportkit::script::Reader();
    };
    format(reportkit::script::Expression(source, {.find = find}).evaluate(), picture);
}

void svg(std::string_view input)
{
    const ReportOf<Signature> letter;
    letter.control->drawing = Drawing::fromSvg(input);
    letter.detail->Controls.Item("dcRptData")->as<DataControl>()->MaxRows = 1;
    // Input that gives no drawing ends here without running the report.
    if (letter.control->drawing)
        runAndView(*letter.report);
}

} // namespace qpx::fuzz

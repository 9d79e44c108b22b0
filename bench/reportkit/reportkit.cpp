// A long list of bordered columns, from a recordset to a PDF file's content.

#include "bench/support/measure.h"
#include "platform/data/recordset.h"
#include "platform/forms/application.h"
#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/export/export_filter.h"
#include "platform/reportkit/model/report.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <ctime>

using namespace qpx;
using namespace qpx::reportkit;

namespace {

// A twip is 1/1440 inch, so eight columns of 1,800 make 14,400 twips, or ten inches.
constexpr Twips columnWidth = 1800;
constexpr Twips rowHeight = 225;
const forms::Font cellFont{"Tahoma", 8};

/// Nothing here waits or runs beside itself, so this is the time on an idle machine, whatever else is running now.
double processorSecondsOf(const std::function<void()>& work)
{
    // std::clock adds up the processor time of all threads in the process, so time spent waiting
    // for a processor does not count.
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

data::RecordsetPtr visits(int count)
{
    using data::FieldType;
    const char* const names[] = {"Abbott", "Okafor", "Núñez", "Lindqvist", "O'Neil", "Yamamoto", "Smith"};
    std::vector<std::vector<Variant>> rows;
    for (int row = 0; row < count; ++row) {
        // The remainders repeat a few names and keep the house numbers at three digits. Row 10
        // gives 100,010, Lindqvist, Abbott, day 40,010, a charge of 10 / 4.0 = 2.5, 110 Harbour
        // Street, 555-0120 and 10 visits.
        rows.push_back({100'000 + row, names[row % 7], names[row % 5], Date{40'000.0 + row % 3000}, row % 9000 / 4.0,
                        std::to_string(row % 900 + 100) + " Harbour Street", "555-01" + std::to_string(row % 90 + 10),
                        row % 17});
    }
    return data::Recordset::create({{"Id", FieldType::Integer},
                                    {"Last"},
                                    {"First"},
                                    {"Seen", FieldType::Date},
                                    {"Charge", FieldType::Currency},
                                    {"Address"},
                                    {"Phone"},
                                    {"Visits", FieldType::Integer}},
                                   std::move(rows));
}

/// As the viewer builds one at run time.
std::shared_ptr<Report> listOf(const data::RecordsetPtr& rows)
{
    auto report = std::make_shared<Report>();
    report->PageSettings = {{.Orientation = PageOrientation::Landscape}, 500, 500, 200, 200};
    // The 8 must match the columns that visits creates.
    report->PrintWidth = 8 * columnWidth;
    // Clears what a new report may start with, so that Detail is the only section.
    report->Sections.RemoveAll();
    auto& controls = report->Sections.Add("Detail", SectionType::Detail, rowHeight)->Controls;
    for (const auto& column : rows->columns()) {
        // Count is read before Add, so the first field starts at 0 and the fourth at 3 * 1,800 =
        // 5,400.
        const Twips left = controls.Count() * columnWidth;
        const auto field = controls.Add<Field>();
        field->DataField = column.name;
        field->OutputFormat = column.type == data::FieldType::Currency ? "$###,###,###,###.00" : "";
        field->setBounds({left, 0, columnWidth, rowHeight});
        field->Font = cellFont;
        field->BackStyle = Backing::Opaque;
        field->Border = {PenStyle::Solid, PenStyle::Solid, PenStyle::Solid, PenStyle::Solid};
    }
    // Added after the fields, as it goes into the same collection and would push each of them one
    // column to the right.
    controls.Add<DataControl>()->setRecordset(rows);
    return report;
}

bench::Cost throughTheKit(int rowCount)
{
    // Building the rows and the report is left out of the seconds, but not out of the memory,
    // which is that of the whole process.
    return bench::measure([&] {
        const forms::Application application(forms::Display::Headless);
        const auto report = listOf(visits(rowCount));
        return processorSecondsOf([&] {
            report->Run();
            toPdf(report->Pages->pages());
        });
    });
}

/// The same cells, already turned into text, with no layout and no borders.
bench::Cost drawnBare(int rowCount)
{
    return bench::measure([&] {
        const forms::Application application(forms::Display::Headless);
        const auto report = listOf(visits(rowCount));
        // Running the report beforehand gives the same texts and page breaks, at no cost to the
        // seconds.
        report->Run();
        std::vector<std::vector<std::pair<QPoint, QString>>> pages;
        for (const Page& page : report->Pages->pages()) {
            auto& cells = pages.emplace_back();
            for (const Item& item : page.items) {
                // Throws if an item is anything but text, so the report must go on giving TextItem
                // only.
                const auto& cell = std::get<TextItem>(item);
                cells.emplace_back(QPoint(cell.bounds.left, cell.bounds.bottom()), forms::toQString(cell.text));
            }
        }

        return processorSecondsOf([&] {
            QBuffer file;
            file.open(QIODevice::WriteOnly);
            QPdfWriter writer(&file);
            // At this resolution one unit of the painter is one twip, so the cells' positions need
            // no conversion.
            writer.setResolution(forms::twipsPerInch);
            writer.setPageLayout({QPageSize(QPageSize::Letter), QPageLayout::Landscape, {}});
            // Destroyed before the writer and the buffer, which ends the document while the clock
            // still runs.
            QPainter painter(&writer);
            painter.setFont(forms::toQFont(cellFont, forms::twipsPerInch));
            for (const auto& cells : pages) {
                // The writer starts with a page of its own, so only the later ones ask for a new
                // one.
                if (&cells != &pages.front())
                    writer.newPage();
                for (const auto& [origin, text] : cells)
                    painter.drawText(origin, text);
            }
        });
    });
}

} // namespace

int main()
{
    // The large run is measured once and serves all three lines.
    const auto large = throughTheKit(100'000);
    bench::reportRatio("100,000 rows to PDF, against bare drawText", large.seconds, drawnBare(100'000).seconds, "s", 1);
    bench::reportRatio("100,000 rows to PDF, against 10,000", large.seconds, throughTheKit(10'000).seconds, "s", 12);
    bench::reportLimit("100,000 rows to PDF, peak memory", large.megabytes, "MB", 400);
    return bench::exitStatus();
}

#include "bench/support/measure.h"
#include "platform/forms/application.h"
#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"
#include "platform/forms/window.h"
#include "platform/grid/flex_grid.h"

#include <QCoreApplication>
#include <QTableWidget>

// Filling a large grid cell by cell and painting it, against Qt's own table.

using namespace qpx;

namespace {

constexpr int rows = 100'000;
constexpr int cols = 13;
constexpr forms::Size size{15000, 9000};

/// Mostly short, like names and dates, with one column too long to be stored in place.
std::string textOf(int row, int col)
{
    return (col == 5 ? "Physician Assistant " : "Cell ") + std::to_string(row * cols + col);
}

void paint(QWidget& widget)
{
    QCoreApplication::processEvents();
    widget.grab();
}

double flexGrid()
{
    const forms::Application application(forms::Display::Headless);
    const auto window = std::make_shared<forms::Window>("Grid", size);
    auto& grid = window->add<grid::FlexGrid>("grid", {0, 0, size.width, size.height});
    window->show();
    return bench::secondsOf([&] {
        grid.setCols(cols);
        grid.setRows(rows);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col)
                grid.setTextMatrix(row, col, textOf(row, col));
        }
        paint(forms::widgetOf(grid));
    });
}

double tableWidget()
{
    const forms::Application application(forms::Display::Headless);
    QTableWidget table;
    table.resize(forms::toPixels(size));
    // Filled before it is shown, which is the quickest way to use it.
    return bench::secondsOf([&] {
        table.setColumnCount(cols);
        table.setRowCount(rows);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col)
                table.setItem(row, col, new QTableWidgetItem(forms::toQString(textOf(row, col))));
        }
        table.show();
        paint(table);
    });
}

} // namespace

int main()
{
    const bench::Cost ours = bench::measure(flexGrid);
    const bench::Cost reference = bench::measure(tableWidget);
    bench::reportRatio("Grid of 100,000 x 13, time against QTableWidget", ours.seconds, reference.seconds, "s", 1);
    bench::reportRatio("Grid of 100,000 x 13, memory against QTableWidget", ours.megabytes, reference.megabytes, "MB",
                       0.5);
    return bench::exitStatus();
}

#include "flexgrid/user_control2.h"

#include "flexgrid/interface.h"

// Type library QPXFlexGrid {AC324B92-0CC2-4141-95DB-9FF023219082}, version 3.0. Interface _UserControl2
// {862DE0A4-C283-4695-8575-BBBB1E7D70B8}; events __UserControl2 {BDF10BEB-02CA-474C-9556-6A6FF2E1629A}.

namespace qpx::flexgrid {
namespace {

constexpr forms::Size designSize{4800, 3600};

// The order counts: each setting meets the grid as the earlier ones left it.
// clang-format off
constexpr std::array savedSettings{
    "AllowBigSelection", "AllowUserResizing", "Appearance", "BackColor", "BackColorBkg", "BackColorFixed",
    "BackColorSel", "BorderStyle", "CausesValidation", "Cols", "DragMode", "Enabled", "FillStyle", "FixedRows",
    "FixedCols", "FocusRect", "ForeColor", "ForeColorFixed", "ForeColorSel", "FormatString", "GridColor",
    "GridColorFixed", "GridLines", "GridLinesFixed", "GridLineWidth", "HighLight", "MergeCells", "MousePointer",
    "OLEDropMode", "PictureType", "Redraw", "RightToLeft", "Rows", "RowHeightMin", "SelectionMode", "ScrollBars",
    "ScrollTrack", "TextStyle", "TextStyleFixed", "WordWrap",
};
// clang-format on

} // namespace

UserControl2::UserControl2()
    : UserControl(designSize, forms::Stretch::Both),
      MSFlexGrid1(add<grid::FlexGrid>("MSFlexGrid1", {0, 0, designSize.width, designSize.height}))
{
}

const TypeInfo& UserControl2::type() const
{
    static const auto info = [] {
        Interface published("QPXFlexGrid.UserControl2", "{01B2D429-C386-41F9-A8F2-07204517C39F}");
        published.forwardProperties();
        published.forwardMethods();
        published.relayEvents();
        return published;
    }();
    return info;
}

Connection UserControl2::listenToGrid(std::string_view event, EventHandler handler)
{
    const Connection connection = MSFlexGrid1.attachEvent(event, std::move(handler));
    listeners_.emplace_back(connection);
    return connection;
}

void UserControl2::readProperties(const PropertyBag& bag)
{
    for (const char* name : savedSettings) {
        try {
            if (bag.contains(name))
                MSFlexGrid1.put(name, bag.read(name));
        } catch (const Error&) {
            // A setting that does not convert, or that the grid refuses, costs the page only that setting.
        }
    }
    MSFlexGrid1.setRedraw(true);
}

void UserControl2::resized()
{
    MSFlexGrid1.setSize(bounds().size());
}

} // namespace qpx::flexgrid

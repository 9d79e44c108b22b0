/*
 * Adds the control's own tools to the viewer's toolbar, and later hides or disables tools
 * according to the template type. Tools are addressed by position, so setUpToolbar must run before
 * the other two functions, and hiding a tool must not shift those after it.
 */
#include "reportpane/toolbar.h"

#include "reportpane/codes.h"

namespace qpx::reportpane {
namespace {

// Kept in ascending order of position, because an insertion pushes later tools back: Print goes in
// at 3, Excel at 4, Word at 5 and PDF at 6.
constexpr struct {
    OwnTool id;
    const char* caption;
    const char* tooltip;
} ownTools[] = {
    {OwnTool::Print, "&Print", "Print Report"},
    {OwnTool::Excel, "&Excel", "Export To Excel"},
    {OwnTool::Word, "&Word", "Export To Word"},
    {OwnTool::Pdf, "&PDF", "Export To PDF"},
};

/// The first and the last position of a run of tools.
struct Positions {
    std::size_t first;
    std::size_t last;
};

constexpr Positions leadingTools{0, 2};
constexpr Positions zoomTools{15, 17};
constexpr Positions pagingTools{19, 21};
constexpr std::size_t lastPosition = 24;

constexpr std::size_t positionOf(OwnTool tool)
{
    return static_cast<std::size_t>(tool);
}

void hide(reportkit::Viewer& viewer, Positions positions)
{
    for (std::size_t position = positions.first; position <= positions.last; ++position)
        viewer.tool(position).setVisible(false);
}

void hideAllBut(reportkit::Viewer& viewer, Positions kept)
{
    // The kept run must start at 1 or later, or the unsigned subtraction wraps round. For the zoom
    // tools this hides 0 to 14 and then 18 to 24.
    hide(viewer, {0, kept.first - 1});
    hide(viewer, {kept.last + 1, lastPosition});
}

} // namespace

void setUpToolbar(reportkit::Viewer& viewer)
{
    for (const auto& [id, caption, tooltip] : ownTools) {
        reportkit::Tool& tool = viewer.insertTool(positionOf(id), caption);
        tool.setTooltip(tooltip);
        tool.setType(reportkit::ToolType::RaisedButton);
        tool.ID = static_cast<std::int32_t>(id);
        tool.setEnabled(false);
    }
    hide(viewer, leadingTools);
}

void enableOwnTools(reportkit::Viewer& viewer, bool enabled)
{
    for (const auto& tool : ownTools)
        viewer.tool(positionOf(tool.id)).setEnabled(enabled);
}

// A signed letter loses positions 3 to 5 and keeps PDF; an unsigned one loses 3 to 6. Types
// without a case of their own only have the control's tools disabled, which enableOwnTools can
// undo.
void restrictToolbar(reportkit::Viewer& viewer, const Variant& templatetype, bool isSigned)
{
    const auto is = [&](TemplateType type) { return toStringOrEmpty(templatetype) == toString(toVariant(type)); };
    if (is(TemplateType::Preview))
        hideAllBut(viewer, pagingTools);
    else if (is(TemplateType::Letter))
        hide(viewer, {positionOf(OwnTool::Print), positionOf(isSigned ? OwnTool::Word : OwnTool::Pdf)});
    else if (is(TemplateType::Prescription))
        hideAllBut(viewer, zoomTools);
    else
        enableOwnTools(viewer, false);
}

} // namespace qpx::reportpane

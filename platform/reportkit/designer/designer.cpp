/*
 * Joins the designer control to the Qt workbench, which holds the report, the selection and the
 * settings. Calls go down to the workbench or its editor, while the user's edits come back as
 * signals that the constructor relays to the public events. The setters for toolbars and for the
 * visible grid end with Refresh(), and the lookups by name begin with it, so that they work on the
 * report as it stands.
 */
#include "platform/reportkit/designer/designer.h"

#include "platform/automation/describe.h"
#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"
#include "platform/reportkit/designer/named_parts.h"
#include "platform/reportkit/designer/qt/canvas.h"
#include "platform/reportkit/designer/qt/workbench.h"

namespace qpx::reportkit {
namespace {

using designer::ElementPtr;
using designer::Workbench;

Workbench& workbenchOf(const Designer& designer)
{
    return forms::widgetOf<Workbench>(designer);
}

designer::LayoutEditor& editorOf(const Designer& designer)
{
    return workbenchOf(designer).editor();
}

// The point must be in screen coordinates, as the reveal functions give it. The result counts from
// the workbench's top left corner.
Point fromScreen(const Workbench& workbench, QPoint point)
{
    return forms::toTwips(workbench.mapFromGlobal(point));
}

} // namespace

Designer::Designer() : forms::Control(forms::makePeer<Workbench>())
{
    auto& editor = editorOf(*this);
    // The handlers capture `this`, so their connections are kept in relays_, a member that is
    // destroyed before the Control base that received the workbench.
    relays_.emplace_back(editor.changed.connect(
        [this](const ElementPtr& element, Change change) { guarded([&] { LayoutChange(element, change); }); }));
    // `keep` is passed on by reference, so what a handler sets reaches the editor that is asking.
    relays_.emplace_back(editor.deleting.connect([this](const ElementPtr& element, Deletion kind, bool& keep) {
        guarded([&] { BeforeDelete(element, kind, keep); });
    }));
    relays_.emplace_back(editor.selectionChanged.connect([this] { guarded([&] { SelectionChange(); }); }));
    relays_.emplace_back(
        workbenchOf(*this).commanded.connect([this](Command command) { guarded([&] { FileAction(command); }); }));
    setSize(comfortableSize);
}

Designer::~Designer() = default;

const TypeInfo& Designer::type() const
{
    // Built at the first call and then shared by all designers. Report has a getter only: its
    // content can be changed, but the object cannot be replaced.
    static const auto info = describe<Designer>(progId)
                                 .inherit(forms::Control::type())
                                 .get("ShowGrid", 8, &Designer::ShowGrid)
                                 .let("ShowGrid", 8, &Designer::setShowGrid)
                                 .get("SnapToGrid", 9, &Designer::SnapToGrid)
                                 .let("SnapToGrid", 9, &Designer::setSnapToGrid)
                                 .get("EnabledToolbars", 11, &Designer::EnabledToolbars)
                                 .let("EnabledToolbars", 11, &Designer::setEnabledToolbars)
                                 .get("ShownToolbars", 12, &Designer::ShownToolbars)
                                 .let("ShownToolbars", 12, &Designer::setShownToolbars)
                                 .get("Report", &Designer::report)
                                 .byDefault("Report");
    return info;
}

const std::shared_ptr<Report>& Designer::report()
{
    // The model has no change events, and whoever asks for it may be about to change it.
    workbenchOf(*this).followSoon();
    return editorOf(*this).report();
}

void Designer::loadFrom(const Report& layout)
{
    // Going through report() also schedules the update of the display. The layout is copied into
    // the existing object, so pointers to the report that callers hold remain good.
    report()->copyLayoutFrom(layout);
    workbenchOf(*this).canvas().reveal({});
}

void Designer::writeTo(Report& layout) const
{
    // Asks the editor directly, since reading the design calls for no update of the display.
    layout.copyLayoutFrom(*editorOf(*this).report());
}

void Designer::Refresh()
{
    workbenchOf(*this).follow();
}

std::vector<std::shared_ptr<Element>> Designer::selection() const
{
    return editorOf(*this).selection();
}

std::int32_t Designer::ShownToolbars() const
{
    return workbenchOf(*this).shownToolbars;
}

void Designer::setShownToolbars(std::int32_t bits)
{
    // The bits are stored as they come, without a check. Showing just the commands and the status
    // takes 1 + 16 = 17.
    workbenchOf(*this).shownToolbars = bits;
    Refresh();
}

std::int32_t Designer::EnabledToolbars() const
{
    return workbenchOf(*this).enabledToolbars;
}

void Designer::setEnabledToolbars(std::int32_t bits)
{
    workbenchOf(*this).enabledToolbars = bits;
    Refresh();
}

bool Designer::ShowGrid() const
{
    return editorOf(*this).grid.shown;
}

void Designer::setShowGrid(bool show)
{
    editorOf(*this).grid.shown = show;
    Refresh();
}

bool Designer::SnapToGrid() const
{
    return editorOf(*this).grid.snaps;
}

void Designer::setSnapToGrid(bool snap)
{
    // Unlike the visible grid, this needs no Refresh().
    editorOf(*this).grid.snaps = snap;
}

std::optional<forms::PaintedPart> Designer::findPart(const std::string& name)
{
    // Changes made by code may not be on display yet, and the positions found below depend on
    // them.
    Refresh();
    Workbench& workbench = workbenchOf(*this);
    // The layout is searched first, so a part of it hides a tool or a field list entry of the same
    // name.
    if (auto part = designer::partNamed(workbench.editor(), name)) {
        // Only a visible part is scrolled into view and has its grip converted. Any other keeps
        // the grip that partNamed() gave it.
        if (part->reading.visible)
            part->grip = fromScreen(workbench, workbench.canvas().reveal(part->grip));
        return part;
    }
    if (const auto entry = workbench.revealEntry(name))
        return forms::PaintedPart{fromScreen(workbench, *entry), {.text = name}};
    return std::nullopt;
}

std::optional<forms::Stroke> Designer::dropStroke(const std::string& entry, const std::string& section, Point place)
{
    Refresh();
    Workbench& workbench = workbenchOf(*this);
    const auto from = workbench.revealEntry(entry);
    const auto to = designer::placeIn(*workbench.editor().report(), section, place);
    // A stroke needs both ends, so an unknown entry or a place that cannot be found gives nothing.
    if (!from || !to)
        return std::nullopt;
    // Both ends are converted to the workbench's twips, so they share one origin although they lie
    // in different panels.
    return forms::Stroke{fromScreen(workbench, *from), fromScreen(workbench, workbench.canvas().reveal(*to))};
}

} // namespace qpx::reportkit

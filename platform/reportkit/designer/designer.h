#pragma once

#include "platform/forms/control.h"
#include "platform/reportkit/designer/notifications.h"
#include "platform/reportkit/model/report.h"

namespace qpx::reportkit {

/// The bits of the designer's two toolbar settings. Any other bit means nothing.
namespace toolbar {
constexpr std::int32_t commands = 1;
constexpr std::int32_t toolbox = 2;
constexpr std::int32_t sections = 4;
constexpr std::int32_t format = 8;
constexpr std::int32_t status = 16;
constexpr std::int32_t fields = 64;
constexpr std::int32_t properties = 128;
constexpr std::int32_t all = commands | toolbox | sections | format | status | fields | properties;
} // namespace toolbar

/// The design surface, on which the user lays out a report. It never runs one.
///
/// Only the user's edits are notified, and only once the mouse button is up and the edit is in the report. A handler
/// may do anything: remove the element that it was told about, load another layout, or wait in a modal form. One that
/// fails is stopped, and its error is shown.
///
/// A control that the user adds is named after its kind ("Field3", "Label1"). One from the field list has the entry's
/// text as its DataField and Text; a field from the toolbox has no DataField. Sections that the user adds are
/// "ReportHeader", "PageHeader" or "GroupHeader1", each with its "…Footer".
class Designer : public forms::Control {
public:
    static constexpr auto progId = "DDActiveReportsDesignerCtl.ARDesigner";
    /// Shows a report of 7.5 inches between the side panels, and leaves a page some room on a screen of 1366 by 768.
    static constexpr Size comfortableSize{17250, 8250};

    Designer();
    ~Designer() override;

    const TypeInfo& type() const override;

    /// The report being designed: the same object for the designer's whole life. Changes made to it show as soon as
    /// events next run, so ask for it anew after anything that waits, such as a message box.
    const std::shared_ptr<Report>& report();

    /// Replaces the layout with a copy of this one's, without its recordset. It shows from the top, with nothing
    /// selected.
    void loadFrom(const Report& layout);
    /// Replaces that report's layout with a copy of the designer's, without the recordset.
    void writeTo(Report& layout) const;
    /// Shows the report as it is now, with its data control's columns in the field list.
    void Refresh();

    /// One section, or controls in the order in which they were selected. What has left the report is not among them.
    std::vector<std::shared_ptr<Element>> selection() const;

    /// Sums of the `toolbar` bits. All are shown and enabled at first.
    std::int32_t ShownToolbars() const;
    void setShownToolbars(std::int32_t bits);
    std::int32_t EnabledToolbars() const;
    void setEnabledToolbars(std::int32_t bits);

    /// Both are on at first. The grid's step is 90 twips.
    bool ShowGrid() const;
    void setShowGrid(bool show);
    bool SnapToGrid() const;
    void setSnapToGrid(bool snap);

    Event<const std::shared_ptr<Element>&, Change> LayoutChange;
    /// Setting the flag keeps the element. A header and its footer go together, and only if neither is kept; the
    /// controls in them are not asked about.
    Event<const std::shared_ptr<Element>&, Deletion, bool&> BeforeDelete;
    /// The designer does nothing else about a command: its owner knows where layouts are kept.
    Event<Command> FileAction;
    Event<> SelectionChange;

    /// Besides sections, controls, tools and the field list's entries, a name may be that of a selected control's
    /// handle ("Field1.Right", "Field1.TopLeft") or of a section's edge ("Detail.Bottom", "Detail.Right").
    std::optional<forms::PaintedPart> findPart(const std::string& name) override;
    /// The entry may also be a tool. A place below the section's end stands for its lowest one.
    std::optional<forms::Stroke> dropStroke(const std::string& entry, const std::string& section, Point place) override;

private:
    std::vector<ScopedConnection> relays_;
};

} // namespace qpx::reportkit

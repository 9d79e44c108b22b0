#pragma once

#include "platform/reportkit/designer/notifications.h"
#include "platform/reportkit/designer/section_pairs.h"
#include "platform/reportkit/designer/surface_map.h"

namespace qpx::reportkit::designer {

/// The report, the selection, and every edit that the user can make to them. It knows nothing of widgets.
///
/// Listeners may change the report in any way, so each step of an edit first checks that its element is still there.
class LayoutEditor {
public:
    const std::shared_ptr<Report>& report() const { return report_; }
    bool holds(const Element& element) const;

    /// One section, or controls.
    Elements selection() const;
    std::vector<ControlPtr> selectedControls() const;
    /// What the property list shows: the selection, or else the report.
    Elements inspected() const;

    /// Changes the selection without a word to the listeners, since the mouse button may still be down.
    void mark(Elements elements);
    /// Raises selectionChanged if the selection is not the one that was last announced.
    void announceSelection();
    void select(Elements elements);

    /// Adds a control like this one, which stands for a tool or an entry of the field list, and selects it.
    void add(const Placement& sample);
    /// Moves and resizes controls. A section grows to hold one that is put beyond its end.
    void place(const std::vector<Placement>& placements);
    void addSections(SectionPair pair);

    /// Lets `change` work on one element, and tells the listeners what kind of change it made.
    void modify(const ElementPtr& element, const std::function<void()>& change);
    /// For each of the inspected elements. A value that will not do is an error.
    void setProperty(const std::string& name, const Variant& value);

    /// Asked before sections that hold controls are deleted, which cannot be undone.
    using Confirmation = std::function<bool(const std::vector<SectionPtr>&)>;
    bool canDelete() const;
    void deleteSelection(const Confirmation& confirm);

    Grid grid;

    Event<const ElementPtr&, Change> changed;
    Event<const ElementPtr&, Deletion, bool&> deleting;
    Event<> selectionChanged;
    /// Whatever shows the report or the selection is out of date.
    Event<> stale;

private:
    Elements stillHeld(Elements elements) const;
    void notify(const ElementPtr& element, Change change);
    void notifyIfHeld(const ElementPtr& element, Change change);
    bool mayDelete(const ElementPtr& element, Deletion kind);
    void deleteControl(const ControlPtr& control);
    void deleteSections(const SectionPtr& section, const Confirmation& confirm);
    void checkName(const Element& element, const std::string& name) const;

    const std::shared_ptr<Report> report_ = std::make_shared<Report>();
    Elements selection_;
    Elements announced_;
};

} // namespace qpx::reportkit::designer

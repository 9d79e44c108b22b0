/*
 * Carries out the user's edits on the report and tells the listeners about them. An edit changes
 * the report first and raises its events afterwards, and since a listener may delete or move
 * things, elements are looked up again before they are announced or touched further. The selection
 * is filtered whenever it is read, so deleted elements drop out without any bookkeeping. Marking
 * is silent apart from the stale event; announcing compares the selection with the one announced
 * last.
 */
#include "platform/reportkit/designer/layout_editor.h"

#include "platform/automation/convert.h"
#include "platform/automation/text.h"
#include "platform/automation/type_info.h"

namespace qpx::reportkit::designer {
namespace {

/// The part of an element's geometry whose change has a code of its own.
Rect extentOf(const Element& element)
{
    if (const auto* control = dynamic_cast<const Control*>(&element))
        return control->bounds();
    if (const auto* section = dynamic_cast<const Section*>(&element))
        return {.height = section->Height};
    // Whatever is neither a control nor a section is taken to be the report.
    return {.width = static_cast<const Report&>(element).PrintWidth};
}

Change changeOf(const Element& element, const Rect& before)
{
    const Rect after = extentOf(element);
    if (after == before)
        return Change::PropertyChanged;
    // A control that changes both its place and its size counts as resized.
    if (dynamic_cast<const Control*>(&element))
        return after.size() == before.size() ? Change::ControlMoved : Change::ControlResized;
    return dynamic_cast<const Section*>(&element) ? Change::SectionResized : Change::PrintWidthChanged;
}

/// Returns whether the section grew.
bool growToHold(Section& section, const Rect& bounds)
{
    // Sections only grow here. A control that ends exactly at the section's end still fits.
    if (bounds.bottom() <= section.Height)
        return false;
    section.Height = bounds.bottom();
    return true;
}

void showBinding(Field& field)
{
    field.Text = field.DataField.empty() ? field.Name : field.DataField;
}

/// The font and colour of rich text are only those of text to come, but the user means what is there as well.
void restyleRuns(RichEdit& body, const Property& property, const Variant& value)
{
    // A scratch control that takes on each run's font and colour in turn, has the property set,
    // and gives the style back. Setting one part of the font thus leaves what else differs between
    // the runs alone.
    RichEdit pattern;
    for (Paragraph& paragraph : body.Content.paragraphs) {
        for (TextRun& run : paragraph.runs) {
            pattern.Font = run.style.font;
            pattern.ForeColor = run.style.color;
            property.set(pattern, value);
            run.style = pattern.characterStyle();
        }
    }
}

void setAsTheUserMeans(Element& element, const Property& property, const Variant& value)
{
    // A field goes on showing what it is bound to, unless the user has given it a text of their own.
    auto* field = dynamic_cast<Field*>(&element);
    // This must be asked before the property is set, as the comparison needs the old binding. A
    // field that shows "City" and is bound to "City" shows "Town" once it is bound to "Town".
    const bool showsBinding = field && (field->Text == field->DataField || field->Text == field->Name);
    property.set(element, value);
    if (showsBinding && property.name == "DataField")
        showBinding(*field);
    if (auto* body = dynamic_cast<RichEdit*>(&element))
        restyleRuns(*body, property, value);
}

} // namespace

bool LayoutEditor::holds(const Element& element) const
{
    return &element == report_.get() || sectionOf(*report_, element);
}

Elements LayoutEditor::stillHeld(Elements elements) const
{
    std::erase_if(elements, [&](const auto& element) { return !sectionOf(*report_, *element); });
    return elements;
}

// The stored list itself is not pruned, so use this rather than selection_ to get at the elements.
Elements LayoutEditor::selection() const
{
    return stillHeld(selection_);
}

std::vector<ControlPtr> LayoutEditor::selectedControls() const
{
    std::vector<ControlPtr> controls;
    for (const auto& element : selection()) {
        if (const auto control = std::dynamic_pointer_cast<Control>(element))
            controls.push_back(control);
    }
    return controls;
}

// Never empty, which the property list's functions rely on when they take the first element.
Elements LayoutEditor::inspected() const
{
    const Elements selected = selection();
    return selected.empty() ? Elements{report_} : selected;
}

void LayoutEditor::mark(Elements elements)
{
    selection_ = std::move(elements);
    stale();
}

void LayoutEditor::announceSelection()
{
    // Elements that have been deleted are left out of the old list, so a deletion alone is not a
    // new selection. If A and B were announced and B is gone, both sides are just A and no event
    // is raised.
    const Elements before = stillHeld(std::exchange(announced_, selection()));
    if (before != announced_)
        selectionChanged();
}

void LayoutEditor::select(Elements elements)
{
    mark(std::move(elements));
    announceSelection();
}

void LayoutEditor::notify(const ElementPtr& element, Change change)
{
    // Raised before the listeners run, so that they do not work with an outdated view, and again
    // afterwards, because they may have changed the report themselves.
    stale();
    changed(element, change);
    stale();
}

void LayoutEditor::notifyIfHeld(const ElementPtr& element, Change change)
{
    if (holds(*element))
        notify(element, change);
}

void LayoutEditor::add(const Placement& sample)
{
    // Only the type, the bounds and the binding come from the sample; the sample itself never
    // enters the report.
    const ControlPtr control = sample.section->Controls.Add(sample.control->type().progId());
    control->setBounds(sample.bounds);
    control->DataField = sample.control->DataField;
    if (auto* field = control->as<Field>())
        showBinding(*field);
    if (auto* label = control->as<Label>())
        label->Caption = label->Name;

    // Marked before the first event, so that listeners find the new control selected, but
    // announced only after they have heard that it was added.
    mark({control});
    if (growToHold(*sample.section, sample.bounds))
        notify(sample.section, Change::SectionResized);
    notifyIfHeld(control, Change::ControlAdded);
    announceSelection();
}

void LayoutEditor::place(const std::vector<Placement>& placements)
{
    // All controls are put in place before the first event, so that no listener sees half of the
    // move. The events are gathered here until then.
    Elements grown;
    std::vector<std::pair<ControlPtr, Change>> changes;
    for (const auto& [control, section, bounds] : placements) {
        const SectionPtr origin = sectionOf(*report_, *control);
        const Rect before = control->bounds();
        // Skips controls that have been deleted, targets that have been deleted, and placements
        // that would change nothing.
        if (!origin || !holds(*section) || (origin == section && bounds == before))
            continue;
        if (origin != section) {
            removeFrom(origin->Controls, control);
            section->Controls.adopt(control);
        }
        control->setBounds(bounds);
        changes.emplace_back(control, bounds.size() == before.size() ? Change::ControlMoved : Change::ControlResized);

        // A control that already reached beyond the end does not make the section grow when it is
        // moved sideways or up. In a section 500 high, going from a bottom of 800 to 700 leaves
        // the height at 500.
        const bool wentDown = origin != section || bounds.bottom() > before.bottom();
        if (wentDown && growToHold(*section, bounds) && std::ranges::count(grown, ElementPtr(section)) == 0)
            grown.push_back(section);
    }
    // Each section is announced once, however many controls made it grow, and before the controls
    // in it.
    for (const auto& section : grown)
        notifyIfHeld(section, Change::SectionResized);
    for (const auto& [control, change] : changes)
        notifyIfHeld(control, change);
}

void LayoutEditor::addSections(SectionPair pair)
{
    if (!canAdd(*report_, pair))
        return;
    const SectionPtr header = addPair(*report_, pair);
    mark({header});
    notify(header, Change::SectionAdded);
    announceSelection();
}

void LayoutEditor::modify(const ElementPtr& element, const std::function<void()>& change)
{
    if (!holds(*element))
        return;
    // Taken before the change runs, as it is what tells a move or a resize from other changes.
    const Rect before = extentOf(*element);
    change();
    // A control that is sent beyond its section's end by a typed place or size is not lost there.
    const auto control = std::dynamic_pointer_cast<Control>(element);
    const SectionPtr section = control && !control->as<DataControl>() ? sectionOf(*report_, *control) : nullptr;
    if (section && control->bounds().bottom() > before.bottom() && growToHold(*section, control->bounds()))
        notify(section, Change::SectionResized);
    // A change that leaves the extent alone is announced as PropertyChanged, even if it did
    // nothing at all, so callers should leave out edits without effect.
    notifyIfHeld(element, changeOf(*element, before));
}

void LayoutEditor::checkName(const Element& element, const std::string& name) const
{
    if (text::trim(name).empty())
        throw Error(ErrorCode::InvalidPropertyValue, "A name cannot be empty.");
    // Finding the element itself under the name is no clash.
    if (const auto other = elementNamed(*report_, name); other && other.get() != &element)
        throw Error(ErrorCode::InvalidPropertyValue, "The name " + other->Name + " is already in use.");
}

void LayoutEditor::setProperty(const std::string& name, const Variant& value)
{
    // Runs over a copy, so listeners may change the selection meanwhile; an element that they
    // delete is passed over by modify().
    for (const auto& element : inspected()) {
        const Property* property = element->findProperty(name);
        if (!property || property->get(*element) == value)
            continue;
        if (property->name == "Name")
            checkName(*element, toString(value));
        modify(element, [&] { setAsTheUserMeans(*element, *property, value); });
    }
}

bool LayoutEditor::canDelete() const
{
    const Elements selected = selection();
    if (selected.empty())
        return false;
    // The first element is enough to look at, since a selection is either one section or controls.
    const auto section = std::dynamic_pointer_cast<Section>(selected.front());
    return !section || section->Type != SectionType::Detail;
}

void LayoutEditor::deleteSelection(const Confirmation& confirm)
{
    if (!canDelete())
        return;
    const Elements doomed = selection();
    for (const auto& element : doomed) {
        if (const auto section = std::dynamic_pointer_cast<Section>(element))
            deleteSections(section, confirm);
        else
            deleteControl(std::static_pointer_cast<Control>(element));
    }
    // Raised directly, because announceSelection() leaves deleted elements out of its comparison
    // and would stay silent. If the listeners or the user kept everything, nothing is raised.
    if (selection() != doomed)
        selectionChanged();
}

bool LayoutEditor::mayDelete(const ElementPtr& element, Deletion kind)
{
    bool keep = false;
    // Listeners refuse by setting `keep`. An element that is already gone is not asked about and
    // counts as deletable, so callers must look it up again.
    if (holds(*element))
        deleting(element, kind, keep);
    stale();
    return !keep;
}

void LayoutEditor::deleteControl(const ControlPtr& control)
{
    if (!mayDelete(control, Deletion::Control))
        return;
    // Looked up only now, because a listener may have moved or deleted the control while it was
    // asked.
    if (const SectionPtr section = sectionOf(*report_, *control)) {
        removeFrom(section->Controls, control);
        // Not notifyIfHeld(), which would drop the event now that the control has left the report.
        notify(control, Change::ControlDeleted);
    }
}

void LayoutEditor::deleteSections(const SectionPtr& section, const Confirmation& confirm)
{
    std::vector<SectionPtr> pair{section};
    if (const SectionPtr partner = partnerOf(*report_, *section))
        pair.push_back(partner);
    // A header and its footer go together or not at all: one refusal ends the deletion before
    // anything is removed.
    if (!std::ranges::all_of(pair, [&](const auto& each) { return mayDelete(each, Deletion::Section); }))
        return;

    std::erase_if(pair, [&](const auto& each) { return !holds(*each); });
    if (std::ranges::any_of(pair, [](const auto& each) { return each->Controls.Count() > 0; }) && !confirm(pair))
        return;
    // Both leave the report before either is announced, so that listeners do not find half a pair.
    for (const auto& each : pair)
        removeFrom(report_->Sections, each);
    for (const auto& each : pair)
        notify(each, Change::SectionDeleted);
}

} // namespace qpx::reportkit::designer

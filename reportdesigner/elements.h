#pragma once

#include "platform/reportkit/model/report.h"

// Finding and making the parts of a template. Unlike the kit's own look-ups, these compare names exactly.

namespace qpx::reportdesigner {

using forms::Rect;
using forms::Twips;
using reportkit::Control;
using reportkit::Field;
using reportkit::Label;
using reportkit::Report;
using reportkit::Section;
using reportkit::SectionType;

/// A control and the section that holds it. Both stay usable after they have left the report.
struct Placed {
    std::shared_ptr<Section> section;
    std::shared_ptr<Control> control;

    void remove() const { section->Controls.Remove(control->Name); }
    void moveTo(Section& other) const
    {
        remove();
        other.Controls.adopt(control);
    }
};

/// In section order, and then in control order.
std::vector<Placed> allControls(const Report& report);
std::optional<Placed> findControl(const Report& report, std::string_view name);
/// A null pointer if there is none.
Section* findSection(const Report& report, std::string_view name);

template <std::derived_from<Control> Kind>
std::vector<Kind*> controlsOf(const Section& section)
{
    std::vector<Kind*> found;
    for (const auto& control : section.Controls) {
        if (auto* kind = control->as<Kind>())
            found.push_back(kind);
    }
    return found;
}

template <std::derived_from<Control> Kind>
Kind& addControl(Section& section, std::string name)
{
    Kind& control = *section.Controls.Add<Kind>();
    control.Name = std::move(name);
    return control;
}

template <std::derived_from<Control> Kind>
Kind& addControl(Section& section, std::string name, const Rect& bounds)
{
    Kind& control = addControl<Kind>(section, std::move(name));
    control.setBounds(bounds);
    return control;
}

void addSignature(Section& section, std::string name, forms::Point place);

/// Keeps a field's value on one line, inside the box that the user drew.
void keepOnOneLine(Field& field);

/// The name of the footer that goes with a header.
std::string footerNameOf(std::string_view headerName);

/// The 14 digits that end a generated name: the present second, or the first after it that no control's name ends with.
std::string getTimeStamp(const Report& report);
/// What follows the prefix in a generated name.
std::string stampOf(std::string_view name, std::string_view prefix);

} // namespace qpx::reportdesigner

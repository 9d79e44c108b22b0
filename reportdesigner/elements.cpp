/*
 * Looks up sections and controls across a report and makes the names that generated controls
 * carry. The look-ups return the first exact match, and getTimeStamp scans the same list of
 * controls to keep a new stamp unique.
 */
#include "reportdesigner/elements.h"

#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/system/clock.h"

namespace qpx::reportdesigner {

// The list is a copy that shares ownership, so a caller may remove controls from the report while
// going through it.
std::vector<Placed> allControls(const Report& report)
{
    std::vector<Placed> controls;
    for (const auto& section : report.Sections) {
        for (const auto& control : section->Controls)
            controls.push_back({section, control});
    }
    return controls;
}

std::optional<Placed> findControl(const Report& report, std::string_view name)
{
    for (const Placed& placed : allControls(report)) {
        if (placed.control->Name == name)
            return placed;
    }
    return std::nullopt;
}

Section* findSection(const Report& report, std::string_view name)
{
    const auto found = std::ranges::find(report.Sections, name, &Section::Name);
    return found == report.Sections.end() ? nullptr : found->get();
}

void addSignature(Section& section, std::string name, forms::Point place)
{
    addControl<reportkit::Signature>(section, std::move(name), {place.x, place.y, 3960, 720});
}

void keepOnOneLine(Field& field)
{
    field.MultiLine = field.WordWrap = field.CanGrow = false;
}

std::string footerNameOf(std::string_view headerName)
{
    // For example, "GroupHeader1" gives "GroupFooter1".
    return text::replaceAll(headerName, "Header", "Footer");
}

std::string getTimeStamp(const Report& report)
{
    // Date serials count days, so this is one second.
    constexpr double second = 1.0 / (24 * 60 * 60);
    const auto controls = allControls(report);
    // Has no end condition: it steps on until a stamp is free. If a name ends with 20240315093000,
    // the next try is 20240315093001.
    for (Date moment = Date::from(system::clock().now().parts());; moment.serial += second) {
        const std::string stamp = format(moment, "yyyymmddhhnnss");
        if (std::ranges::none_of(controls, [&](const Placed& placed) { return placed.control->Name.ends_with(stamp); }))
            return stamp;
    }
}

std::string stampOf(std::string_view name, std::string_view prefix)
{
    // Cuts by length alone and does not check that the name starts with the prefix.
    return text::mid(name, prefix.size());
}

} // namespace qpx::reportdesigner

/*
 * Translates between property values and the text that the property list shows and the user types.
 * Reading tries the named values first and then falls back on a general form; typing goes the same
 * way, so a label that is shown can be typed back in. For several elements at once, only
 * properties that all of them list with the same kind are offered, and a text is shown only if
 * they agree on it. Input that will not do is thrown as an error before any element is touched.
 */
#include "platform/reportkit/designer/property_text.h"

#include "platform/reportkit/designer/geometry.h"

#include "platform/automation/converter.h"
#include "platform/automation/text.h"

#include <charconv>
#include <cstdio>

namespace qpx::reportkit::designer {
namespace {

constexpr Choice namedColor(std::string_view name, Color color)
{
    return {static_cast<std::int32_t>(color), name};
}

constexpr std::array namedColors{
    namedColor("Black", Color::Black),
    namedColor("White", Color::White),
    namedColor("Gray", forms::rgb(128, 128, 128)),
    namedColor("Silver", forms::rgb(192, 192, 192)),
    namedColor("Red", Color::Red),
    namedColor("Maroon", forms::rgb(128, 0, 0)),
    namedColor("Yellow", forms::rgb(255, 255, 0)),
    namedColor("Green", forms::rgb(0, 128, 0)),
    namedColor("Teal", forms::rgb(0, 128, 128)),
    namedColor("Blue", Color::Blue),
    namedColor("Navy", forms::rgb(0, 0, 128)),
    namedColor("Purple", forms::rgb(128, 0, 128)),
};

// Colors share one list, while other kinds bring their own, which may be empty. The span refers to
// those lists without copying them.
std::span<const Choice> namedValuesOf(const Property& property)
{
    return property.kind == PropertyKind::Color ? namedColors : property.choices;
}

std::string hexText(Color color)
{
    const auto [red, green, blue] = forms::toRgb(color);
    // The size includes the terminating zero that snprintf writes.
    char text[sizeof "#RRGGBB"];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red, green, blue);
    return text;
}

Color parseHex(const std::string& text)
{
    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    // The size of "RRGGBB" counts its terminating zero, which makes 7, just the length of a number
    // sign and six digits. Parsing has to reach the end, so "#12G456" is refused.
    if (text.size() != sizeof "RRGGBB" || text[0] != '#' || std::from_chars(&text[1], end, digits, 16).ptr != end)
        throw Error(ErrorCode::InvalidPropertyValue, "Choose a color, or type one as #RRGGBB.");
    // The shifts bring each part down to the lowest byte: "#FF8000" gives FF, FF80 and FF8000,
    // which end in FF, 80 and 00.
    return forms::rgb(digits >> 16, digits >> 8, digits);
}

std::string textOf(const Element& element, const std::string& name)
{
    // The element must have the property; names taken from commonProperties() meet this.
    const Property& property = *element.findProperty(name);
    const Variant value = property.get(element);
    // Pictures are dealt with before the loop below, which turns values into numbers.
    if (property.kind == PropertyKind::Picture)
        return value.isNothing() ? "(none)" : "(picture)";
    for (const Choice& choice : namedValuesOf(property)) {
        if (choice.value == toLong(value))
            return std::string(choice.label);
    }
    return property.kind == PropertyKind::Color ? hexText(fromVariant<Color>(value)) : toStringOrEmpty(value);
}

std::vector<std::string> groupNamesOf(const Report& report)
{
    std::vector<std::string> names;
    for (const auto& section : report.Sections) {
        if (section->Type == SectionType::GroupHeader)
            names.push_back(section->Name);
    }
    return names;
}

} // namespace

std::string captionOf(const Property& property)
{
    constexpr std::string_view pageSetting = "PageSettings.";
    return property.name.starts_with(pageSetting) ? property.name.substr(pageSetting.size()) : property.name;
}

// Needs at least one element. The order and the returned descriptors are those of the first one.
std::vector<const Property*> commonProperties(const Elements& elements)
{
    std::vector<const Property*> common;
    for (const Property& property : elements.front()->properties()) {
        const auto listsIt = [&](const ElementPtr& element) {
            const Property* own = element->findProperty(property.name);
            return own && own->listed && own->kind == property.kind;
        };
        // A name belongs to one element, so it is not offered for several.
        if (std::ranges::all_of(elements, listsIt) && (elements.size() == 1 || property.name != "Name"))
            common.push_back(&property);
    }
    return common;
}

// An empty result means either that the texts differ or that they are all empty.
std::string propertyText(const Elements& elements, const std::string& name)
{
    const std::string first = textOf(*elements.front(), name);
    return std::ranges::all_of(elements, [&](const auto& each) { return textOf(*each, name) == first; }) ? first : "";
}

Variant propertyValue(const Property& property, const std::string& text)
{
    // Labels come first, and case and surrounding blanks do not matter, so " navy " is a color
    // without reaching the hex parser.
    for (const Choice& choice : namedValuesOf(property)) {
        if (text::equalsIgnoringCase(choice.label, text::trim(text)))
            return choice.value;
    }
    switch (property.kind) {
    case PropertyKind::Boolean: return toBoolean(text);
    case PropertyKind::Color: return toVariant(parseHex(text::trim(text)));
    case PropertyKind::Length:
    case PropertyKind::Number:
        // Checked before the conversions below, so that text which is no number gets a message
        // with the property's caption.
        if (!isNumeric(text))
            throw Error(ErrorCode::TypeMismatch, captionOf(property) + " must be a number.");
        // Code may put a control beyond its section's edge, but the user would lose it there.
        if (toDouble(text) < 0)
            throw Error(ErrorCode::InvalidPropertyValue, captionOf(property) + " cannot be negative.");
        // Nor can the user drag anything so far.
        if (property.kind == PropertyKind::Length && toDouble(text) > longestLength)
            throw Error(ErrorCode::InvalidPropertyValue,
                        captionOf(property) + " cannot be more than " + std::to_string(longestLength) + ".");
        // A length is kept in whole twips, while other numbers keep their fraction.
        return property.kind == PropertyKind::Length ? Variant(toLong(text)) : Variant(toDouble(text));
    default: return text;
    }
}

// Colors are left out although they have a list, since a hex value can be typed as well.
bool hasFixedChoices(const Property& property)
{
    return property.kind == PropertyKind::Boolean || property.kind == PropertyKind::Choice;
}

// No value means that there is nothing to choose from a list. An empty list is different: a report
// without group headers gives one for SummaryGroup.
std::optional<std::vector<std::string>> choicesFor(const Property& property, const Report& report)
{
    if (property.kind == PropertyKind::Boolean)
        return std::vector<std::string>{"False", "True"};
    if (property.name == "DataField" || property.name == "SummaryDistinctField")
        return columnsOf(report);
    if (property.name == "SummaryGroup")
        return groupNamesOf(report);
    if (namedValuesOf(property).empty())
        return std::nullopt;

    std::vector<std::string> labels;
    for (const Choice& choice : namedValuesOf(property))
        labels.emplace_back(choice.label);
    return labels;
}

} // namespace qpx::reportkit::designer

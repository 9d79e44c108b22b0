/*
 * Builds, for each class of element, a table of properties whose get and set functions work on any
 * element of that class. Small functions make a property from a data member or from code, others
 * wrap its setter in a check or change its flags, and operator+ joins groups of them into a table.
 * Checks nest: the one added last runs first, and the data member is written at the very end. A
 * table is built on the first call that needs it and then kept, so pointers to its entries stay
 * valid while the program runs.
 */
#include "platform/reportkit/model/report.h"

#include "platform/automation/converter.h"
#include "platform/reportkit/pages/archive.h"

// Every property of the model is declared here, once. A layout stores properties by name, so adding one leaves older
// layouts readable, and renaming one does not.

namespace qpx::reportkit {

namespace {

using Holds = PropertyKind;

constexpr Choice alignments[] = {{0, "Left"}, {1, "Right"}, {2, "Center"}};
constexpr Choice anchors[] = {{0, "Top"}, {1, "Middle"}, {2, "Bottom"}};
constexpr Choice backings[] = {{0, "Transparent"}, {1, "Opaque"}};
constexpr Choice penStyles[] = {{0, "None"}, {1, "Solid"}, {2, "Dashed"}, {3, "Dotted"}};
constexpr Choice shapeKinds[] = {{0, "Rectangle"}, {1, "Ellipse"}, {2, "Rounded rectangle"}};
constexpr Choice pictureFits[] = {{0, "Clip"}, {1, "Stretch"}, {2, "Zoom"}};
// The number is the property's value, not a place in the list: 2 is missing here, so oneOf refuses
// it, while 3 means Subtotal.
constexpr Choice summaryKinds[] = {{0, "None"}, {1, "Grand total"}, {3, "Subtotal"}, {4, "Page count"}};
constexpr Choice summaryFunctions[] = {{0, "Sum"}, {2, "Count"}, {11, "Distinct count"}};
constexpr Choice runningScopes[] = {{0, "None"}, {1, "Group"}, {2, "Whole report"}};
constexpr Choice orientations[] = {{0, "Default"}, {1, "Portrait"}, {2, "Landscape"}};
constexpr Choice columnDirections[] = {{0, "Down, then across"}, {1, "Across, then down"}};

constexpr ArchiveFormat richTextFormat{.tag = "QPXT", .version = 1, .title = "rich text"};
// The limit itself is allowed: a line weight of 100 passes and 101 is refused.
constexpr std::int32_t heaviestLine = 100;

/// Lets the property take only values that `accepts` agrees to.
Property checked(Property property, std::function<bool(const Variant&)> accepts)
{
    // The captures copy the old setter before the new one replaces it, which is what lets several
    // checks be stacked. A refused value throws before the old setter runs, so the element keeps
    // what it had.
    property.set = [name = property.name, set = property.set, accepts](Element& element, const Variant& value) {
        if (!accepts(value))
            throw Error(ErrorCode::InvalidPropertyValue, "Invalid value for the property " + name);
        set(element, value);
    };
    return property;
}

Property within(std::int32_t lowest, std::int32_t highest, Property property)
{
    // Both ends are allowed. The conversion to a Long serves the comparison only; the inner setter
    // gets the value as it was passed in and converts it again.
    return checked(std::move(property),
                   [=](const Variant& value) { return toLong(value) >= lowest && toLong(value) <= highest; });
}

// The property and its check keep a view of the choices, not a copy, so the array has to last as
// long as the table. With alignments, 2 is taken as Center and 3 is refused.
Property oneOf(std::span<const Choice> choices, Property property)
{
    property.choices = choices;
    return checked(std::move(property), [=](const Variant& value) {
        return std::ranges::find(choices, toLong(value), &Choice::value) != choices.end();
    });
}

// Adds the checks that follow from the kind alone, so a declaration made with stored need not ask
// for them. A length may be negative, down to -maxLength. Properties made with computed do not
// pass through here.
Property withChecksOfItsKind(Property property)
{
    if (property.kind == Holds::Length)
        return within(-maxLength, maxLength, std::move(property));
    if (property.kind == Holds::Color) {
        // The inner setter receives the result of checkedColor, turned back into a Variant,
        // instead of the value passed in.
        property.set = [set = property.set](Element& element, const Variant& value) {
            set(element, toVariant(forms::checkedColor(fromVariant<Color>(value))));
        };
    }
    return property;
}

/// A property that is a data member, or a member of one.
template <typename Class, typename Member>
Property stored(std::string name, PropertyKind kind, Member Class::*member, auto... inner)
{
    // Follows member and then each of inner in turn. For "Font.Size", member is TextControl::Font
    // and inner is forms::Font::size, so the result is element.Font.size; with no inner it is the
    // member itself. The auto& parameter lets the same code serve the const element in get and the
    // mutable one in set.
    const auto reach = [=](auto& element) -> auto&
    {
        return ((element.*member).*....*inner);
    };
    using Value = std::remove_reference_t<decltype(reach(std::declval<Class&>()))>;
    // The casts to Class are not checked at run time, so an entry may be used only with elements
    // of Class or of a class derived from it. When fromVariant throws, nothing has been assigned
    // yet.
    return withChecksOfItsKind({
        .name = std::move(name),
        .kind = kind,
        .get = [=](const Element& element) { return toVariant<Value>(reach(static_cast<const Class&>(element))); },
        .set = [=](Element& element,
                   const Variant& value) { reach(static_cast<Class&>(element)) = fromVariant<Value>(value); },
    });
}

/// A property that is read and written by code.
template <typename Class>
Property computed(std::string name, PropertyKind kind, auto get, auto set)
{
    // The kind adds no check here, so set has to convert the value and refuse what it can't take.
    // Through std::invoke, get may be a member function as well as a lambda; set is called
    // directly with the object and the value.
    return {
        .name = std::move(name),
        .kind = kind,
        .get = [=](const Element& element) -> Variant { return std::invoke(get, static_cast<const Class&>(element)); },
        .set = [=](Element& element, const Variant& value) { set(static_cast<Class&>(element), value); },
    };
}

// A layout still keeps the property, unlike one that is transient.
Property unlisted(Property property)
{
    property.listed = false;
    return property;
}

/// For a property that only restates others, or that matters only during a run.
Property transient(Property property)
{
    property.saved = property.listed = false;
    return property;
}

// Keeps the order of the operands, which becomes the order of the property list. Taking first by
// value leaves the caller's table alone and lets a temporary be extended without a copy.
Properties operator+(Properties first, const Properties& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Property nameProperty()
{
    // Class is deduced as Element, so this one declaration fits controls, sections and the report
    // alike.
    return stored("Name", Holds::Text, &Element::Name);
}

template <typename Class>
Properties backgroundProperties()
{
    // Class needs only members of these names; FramedControl, Shape and Section each use this.
    return {
        oneOf(backings, stored("BackStyle", Holds::Choice, &Class::BackStyle)),
        stored("BackColor", Holds::Color, &Class::BackColor),
    };
}

template <typename Class>
Properties growthProperties()
{
    return {stored("CanGrow", Holds::Boolean, &Class::CanGrow), stored("CanShrink", Holds::Boolean, &Class::CanShrink)};
}

/// The name, then what is particular to a kind of control, then its place.
Properties controlProperties(const Properties& particular)
{
    return Properties{nameProperty()} + particular +
           Properties{
               stored("Left", Holds::Length, &Control::Left),        stored("Top", Holds::Length, &Control::Top),
               stored("Width", Holds::Length, &Control::Width),      stored("Height", Holds::Length, &Control::Height),
               stored("Visible", Holds::Boolean, &Control::Visible), stored("Tag", Holds::Text, &Control::Tag),
           };
}

Properties frameProperties()
{
    // The entry reaches through FramedControl::Border to one of its sides. describeProperties
    // publishes what stands before the dot as one object, so the names have to begin alike.
    const auto side = [](std::string name, PenStyle Borders::*style) {
        return oneOf(penStyles, stored(std::move(name), Holds::Choice, &FramedControl::Border, style));
    };
    return backgroundProperties<FramedControl>() +
           Properties{
               side("Border.LeftStyle", &Borders::LeftStyle),
               side("Border.TopStyle", &Borders::TopStyle),
               side("Border.RightStyle", &Borders::RightStyle),
               side("Border.BottomStyle", &Borders::BottomStyle),
               stored("Border.Color", Holds::Color, &FramedControl::Border, &Borders::Color),
           };
}

Properties textProperties()
{
    // The type of member is left open because the parts of a font differ in type: a text, a number
    // and several Booleans.
    const auto font = [](std::string name, PropertyKind kind, auto member) {
        return stored(std::move(name), kind, &TextControl::Font, member);
    };
    // For the size, checkedFontSize is called only to judge the value: the size passes if the
    // result is above 0, and what gets stored is the value that was passed in.
    return Properties{
               font("Font.Name", Holds::FontName, &forms::Font::name),
               checked(font("Font.Size", Holds::Number, &forms::Font::size),
                       [](const Variant& size) { return forms::checkedFontSize(toDouble(size)) > 0; }),
               font("Font.Bold", Holds::Boolean, &forms::Font::bold),
               font("Font.Italic", Holds::Boolean, &forms::Font::italic),
               font("Font.Underline", Holds::Boolean, &forms::Font::underline),
               font("Font.Strikethrough", Holds::Boolean, &forms::Font::strikethrough),
               stored("ForeColor", Holds::Color, &TextControl::ForeColor),
           } +
           frameProperties() + growthProperties<TextControl>();
}

Properties plainTextProperties()
{
    using Plain = PlainTextControl;
    // ShrinkToFit is saved but not shown in the designer's list. Style is neither saved nor shown,
    // and writing it goes through setStyle instead of straight to a member.
    return Properties{
               oneOf(alignments, stored("Alignment", Holds::Choice, &Plain::Alignment)),
               oneOf(anchors, stored("VerticalAlignment", Holds::Choice, &Plain::VerticalAlignment)),
           } +
           textProperties() +
           Properties{
               stored("MultiLine", Holds::Boolean, &Plain::MultiLine),
               stored("WordWrap", Holds::Boolean, &Plain::WordWrap),
               unlisted(stored("ShrinkToFit", Holds::Boolean, &Plain::ShrinkToFit)),
               stored("Hyperlink", Holds::Text, &Plain::Hyperlink),
               transient(
                   computed<Plain>("Style", Holds::Text, &Plain::Style,
                                   [](Plain& control, const Variant& style) { control.setStyle(toString(style)); })),
           };
}

Properties strokeProperties()
{
    return {
        oneOf(penStyles, stored("LineStyle", Holds::Choice, &StrokedControl::LineStyle)),
        stored("LineColor", Holds::Color, &StrokedControl::LineColor),
        within(0, heaviestLine, stored("LineWeight", Holds::Number, &StrokedControl::LineWeight)),
    };
}

// Packs the rich text into an archive of its own, so that the Content property can carry it as a
// single value inside a layout. The setter of Content reads the same format back, so the two have
// to change together.
Bytes savedContentOf(const RichEdit& control)
{
    ArchiveWriter archive(richTextFormat);
    archive.write(control.Content);
    return archive.finish();
}

} // namespace

const Properties& Label::properties() const
{
    static const auto table =
        controlProperties(Properties{stored("Caption", Holds::Text, &Label::Caption)} + plainTextProperties());
    return table;
}

const Properties& Field::properties() const
{
    static const auto table = controlProperties(
        Properties{
            stored("DataField", Holds::Text, &Control::DataField),
            computed<Field>("Text", Holds::Text, &Field::shownText,
                            [](Field& field, const Variant& text) {
                                // Setting the text also drops the data value, which belonged to
                                // the text before. Setting DataValue does not touch the Text
                                // member.
                                field.Text = toStringOrEmpty(text);
                                // With the optional empty, reading DataValue gives an empty
                                // Variant.
                                field.DataValue.reset();
                            }),
            transient(computed<Field>(
                "DataValue", Holds::Other, [](const Field& field) { return field.DataValue.value_or(Variant()); },
                [](Field& field, const Variant& value) { field.DataValue = plainValue(value); })),
            stored("OutputFormat", Holds::Text, &Field::OutputFormat),
            oneOf(summaryKinds, stored("SummaryType", Holds::Choice, &Field::SummaryType)),
            oneOf(summaryFunctions, stored("SummaryFunc", Holds::Choice, &Field::SummaryFunc)),
            oneOf(runningScopes, stored("SummaryRunning", Holds::Choice, &Field::SummaryRunning)),
            stored("SummaryGroup", Holds::Text, &Field::SummaryGroup),
            stored("SummaryDistinctField", Holds::Text, &Field::SummaryDistinctField),
        } +
        plainTextProperties());
    return table;
}

const Properties& RichEdit::properties() const
{
    // Of Text and Content, only Content goes into a layout, because Text is transient.
    static const auto table = controlProperties(
        Properties{
            stored("DataField", Holds::Text, &Control::DataField),
            transient(computed<RichEdit>(
                "Text", Holds::Text, &RichEdit::Text,
                [](RichEdit& control, const Variant& text) { control.setText(toStringOrEmpty(text)); })),
            unlisted(computed<RichEdit>("Content", Holds::Other, savedContentOf,
                                        [](RichEdit& control, const Variant& saved) {
                                            // The archive is read in full before the assignment,
                                            // so if reading throws, the control keeps its old
                                            // content.
                                            control.Content = ArchiveReader(richTextFormat, saved).read<RichText>();
                                        })),
        } +
        textProperties());
    return table;
}

const Properties& Image::properties() const
{
    static const auto table =
        controlProperties(Properties{
                              stored("Picture", Holds::Picture, &Image::Picture),
                              oneOf(pictureFits, stored("SizeMode", Holds::Choice, &Image::SizeMode)),
                          } +
                          frameProperties());
    return table;
}

const Properties& Line::properties() const
{
    static const auto table = controlProperties(strokeProperties());
    return table;
}

const Properties& Shape::properties() const
{
    // The property is called Shape, but the member behind it is Kind. Layouts and scripts know
    // only the first name.
    static const auto table =
        controlProperties(Properties{oneOf(shapeKinds, stored("Shape", Holds::Choice, &Shape::Kind))} +
                          strokeProperties() + backgroundProperties<Shape>());
    return table;
}

const Properties& DataControl::properties() const
{
    // The upper end is the largest Long, so in effect only negative numbers are refused: 0 passes
    // and -1 does not.
    static const auto table =
        controlProperties({unlisted(within(0, INT32_MAX, stored("MaxRows", Holds::Number, &DataControl::MaxRows)))});
    return table;
}

const Properties& Signature::properties() const
{
    // A signature has just the name and the properties of its place. Its src is published as a
    // member but not declared here, so a layout does not keep it.
    static const auto table = controlProperties({});
    return table;
}

const Properties& Section::properties() const
{
    // Both tables of a section come from here and hold the same names in the same order. They
    // differ only in whether the designer lists DataField.
    static const auto tableWith = [](const Property& dataField) {
        return Properties{
                   nameProperty(),
                   dataField,
                   stored("Height", Holds::Length, &Section::Height),
                   stored("Visible", Holds::Boolean, &Section::Visible),
                   stored("Script", Holds::Script, &Section::Script),
                   unlisted(
                       oneOf(columnDirections, stored("ColumnDirection", Holds::Choice, &Section::ColumnDirection))),
               } +
               growthProperties<Section>() + backgroundProperties<Section>();
    };
    static const auto key = stored("DataField", Holds::Text, &Section::DataField);
    static const auto groupHeaderTable = tableWith(key);
    // DataField is hidden from the list here but stays saved, so a layout carries it for a section
    // of any type.
    static const auto table = tableWith(unlisted(key));
    // Chosen on each call, as sections of one class differ in type.
    return Type == SectionType::GroupHeader ? groupHeaderTable : table;
}

const Properties& Report::properties() const
{
    // Puts the prefix before the name, so "PaperSize" becomes "PageSettings.PaperSize", and
    // reaches through Report::PageSettings to the member.
    const auto page = [](const std::string& name, PropertyKind kind, auto member) {
        return stored("PageSettings." + name, kind, &Report::PageSettings, member);
    };
    // PaperSize takes 0 to 32767, so 32768 is refused. The lengths get their limits from stored.
    static const Properties table{
        nameProperty(),
        stored("PrintWidth", Holds::Length, &Report::PrintWidth),
        stored("Script", Holds::Script, &Report::Script),
        within(0, INT16_MAX, page("PaperSize", Holds::Number, &PageSetup::PaperSize)),
        page("PaperWidth", Holds::Length, &PageSetup::PaperWidth),
        page("PaperHeight", Holds::Length, &PageSetup::PaperHeight),
        oneOf(orientations, page("Orientation", Holds::Choice, &PageSetup::Orientation)),
        page("LeftMargin", Holds::Length, &PageSetup::LeftMargin),
        page("RightMargin", Holds::Length, &PageSetup::RightMargin),
        page("TopMargin", Holds::Length, &PageSetup::TopMargin),
        page("BottomMargin", Holds::Length, &PageSetup::BottomMargin),
    };
    return table;
}

} // namespace qpx::reportkit

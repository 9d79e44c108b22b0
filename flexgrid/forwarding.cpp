/*
 * Publishes the inner grid's properties from one table and its methods from a short list, for the
 * type description that UserControl2 builds once. Each table row yields a getter, a setter or
 * both, whose handlers keep a reference to the row. When a page calls one, the handler finds the
 * grid behind the control, turns the indexes into Longs and invokes the grid's member by name.
 * Values are converted to the row's type on the way in and on the way out, except for fonts.
 */
#include "flexgrid/interface.h"
#include "flexgrid/user_control2.h"

// The control's properties and methods, each of which reaches the inner grid's member of the same name.

namespace qpx::flexgrid {
namespace {

// Tells how many index arguments come before the value, and so which parameters are published.
enum class Indexes { None, One, RowAndCol };
enum class Use { ReadWrite, ReadOnly, WriteOnly };

// The defaults suit a plain property without indexes that can be read and written, so such a row
// needs only a name and a type.
struct Property {
    const char* name;
    Variant::Type type;
    Indexes indexes = Indexes::None;
    Use use = Use::ReadWrite;
};

constexpr auto Boolean = Variant::Type::Boolean;
constexpr auto Integer = Variant::Type::Integer;
constexpr auto Long = Variant::Type::Long;
constexpr auto Single = Variant::Type::Single;
constexpr auto String = Variant::Type::String;
// Marks the one property whose value is an object. Both read and write test for it, since they
// must not convert it.
constexpr auto FontObject = Variant::Type::Object;

/// In interface order. Dispatch identifiers count down from the first.
constexpr std::int32_t firstPropertyId = 0x68030050;
// A row's position fixes its identifier: "Enabled" has 0x68030050, "Cols" 0x6803004F and the last
// row, "WordWrap", 0x68030000. Inserting, removing or moving a row renumbers those after it. The
// name must be one that the grid answers to, as it is also what gets invoked.
constexpr Property properties[] = {
    {"Enabled", Boolean},
    {"Cols", Long},
    {"Rows", Long},
    {"Col", Long},
    {"ColAlignment", Integer, Indexes::One},
    {"ColIsVisible", Boolean, Indexes::One, Use::ReadOnly},
    {"ColPos", Long, Indexes::One, Use::ReadOnly},
    {"Row", Long},
    {"Colsel", Long},
    {"Rowsel", Long},
    {"RowHeight", Long, Indexes::One},
    {"ColWidth", Long, Indexes::One},
    {"Redraw", Boolean},
    {"Clip", String},
    {"FixedAlignment", Integer, Indexes::One},
    {"FixedRows", Long},
    {"FixedCols", Long},
    {"FocusRect", Long},
    {"Sort", Integer, Indexes::None, Use::WriteOnly},
    {"TopRow", Long},
    {"FillStyle", Long},
    {"TextMatrix", String, Indexes::RowAndCol},
    {"CellBackColor", Long},
    {"CellForeColor", Long},
    {"CellFontBold", Boolean},
    {"CellFontSize", Single},
    {"CellFontName", String},
    {"CellAlignment", Integer},
    {"CellFontWidth", Single},
    {"CellFontItalic", Boolean},
    {"CellFontStrikeThrough", Boolean},
    {"CellFontUnderline", Boolean},
    {"BackColor", Long},
    {"BackColorBkg", Long},
    {"BackColorFixed", Long},
    {"BackColorSel", Long},
    {"BorderStyle", Long},
    {"CausesValidation", Boolean},
    {"CellHeight", Long, Indexes::None, Use::ReadOnly},
    {"CellTop", Long, Indexes::None, Use::ReadOnly},
    {"CellWidth", Long, Indexes::None, Use::ReadOnly},
    {"CellLeft", Long, Indexes::None, Use::ReadOnly},
    {"AllowBigSelection", Boolean},
    {"AllowUserResizing", Long},
    {"Appearance", Long},
    {"Font", FontObject},
    {"FontWidth", Single},
    {"ForeColor", Long},
    {"ForeColorFixed", Long},
    {"ForeColorSel", Long},
    {"FormatString", String},
    {"GridColor", Long},
    {"GridColorFixed", Long},
    {"GridLines", Long},
    {"GridLinesFixed", Long},
    {"GridLineWidth", Integer},
    {"HighLight", Long},
    {"Left", Single},
    {"LeftCol", Long},
    {"MergeCells", Long},
    {"MergeCol", Boolean, Indexes::One},
    {"MergeRow", Boolean, Indexes::One},
    {"MouseCol", Long, Indexes::None, Use::ReadOnly},
    {"MouseRow", Long, Indexes::None, Use::ReadOnly},
    {"MousePointer", Long},
    {"OLEDropMode", Long},
    {"RightToLeft", Boolean},
    {"RowHeightMin", Long},
    {"RowIsVisible", Boolean, Indexes::One, Use::ReadOnly},
    {"RowPos", Long, Indexes::One, Use::ReadOnly},
    {"Scrollbars", Long},
    {"ScrollTrack", Boolean},
    {"SelectionMode", Long},
    {"Text", String},
    {"TextArray", String, Indexes::One},
    {"TextStyle", Long},
    {"TextStyleFixed", Long},
    {"ToolTipText", String},
    {"Top", Single},
    {"Visible", Boolean},
    {"WordWrap", Boolean},
};

// The cast is unchecked. It holds because these members are published by UserControl2's own type,
// so self has to be such a control.
grid::FlexGrid& gridOf(Object& control)
{
    return static_cast<UserControl2&>(control).grid();
}

ParameterInfo byReference(const char* name, const char* type = "Variant")
{
    return {.name = name, .type = type, .byRef = true};
}

std::vector<ParameterInfo> parametersFor(Indexes indexes)
{
    switch (indexes) {
    case Indexes::One: return {byReference("index")};
    case Indexes::RowAndCol: return {byReference("Row"), byReference("Col")};
    default: return {};
    }
}

// Builds new arguments from the converted values, so the grid never works on the caller's own
// index variables, although those are published as passed by reference.
std::vector<Argument> toIndexes(Arguments arguments)
{
    std::vector<Argument> indexes;
    for (const Argument& argument : arguments)
        indexes.emplace_back(toLong(argument.value()));
    return indexes;
}

Variant read(const Property& property, grid::FlexGrid& grid, Arguments arguments)
{
    auto indexes = toIndexes(arguments);
    const Variant value = grid.invoke(property.name, Access::Read, indexes);
    // The published type is mostly Variant, so this conversion is what gives a page the type named
    // in the table, such as a Single for "CellFontSize".
    return property.type == FontObject ? value : convert(value, property.type);
}

// Expects the new value as the last argument, with the indexes before it; there must be at least
// that one argument. Setting TextMatrix(2, 3) to "x" brings three: the first two become the Longs
// 2 and 3, and "x" is converted to a String and added behind them.
void write(const Property& property, grid::FlexGrid& grid, Arguments arguments)
{
    const Variant& value = arguments.back().value();
    if (property.type == FontObject) {
        // Assigning a font has only ever set the face name, and pages count on the size and weight staying.
        grid.child(property.name)->put(Object::defaultMember, value);
        return;
    }
    auto converted = toIndexes(arguments.first(arguments.size() - 1));
    converted.emplace_back(convert(value, property.type));
    grid.invoke(property.name, Access::Write, converted);
}

// Concerns only the declared type. A Long property is declared as Variant too, yet read and write
// still convert to Long.
const char* publishedType(const Property& property)
{
    return property.type == String ? "String" : "Variant";
}

// The handler captures the row by reference, so the row must live as long as the published
// interface. Those in the table do; a temporary would not.
MemberInfo readerOf(const Property& property)
{
    return {.name = property.name,
            .kind = MemberKind::Get,
            .parameters = parametersFor(property.indexes),
            .result = publishedType(property),
            .call = [&property](Object& self, Arguments arguments) { return read(property, gridOf(self), arguments); }};
}

MemberInfo writerOf(const Property& property)
{
    MemberInfo writer{.name = property.name, .kind = MemberKind::Let, .parameters = parametersFor(property.indexes)};
    // Goes in after the indexes, because write takes the last argument for the value.
    writer.parameters.push_back(byReference("value", publishedType(property)));
    writer.call = [&property](Object& self, Arguments arguments) {
        write(property, gridOf(self), arguments);
        return Variant();
    };
    return writer;
}

Variant Clear(Object& self, Arguments)
{
    return gridOf(self).call("Clear");
}

Variant AddItem(Object& self, Arguments arguments)
{
    // An index that was left out is passed on as an empty argument, so the grid's method is called
    // with two arguments either way.
    const Argument index = arguments.size() > 1 ? arguments[1] : Argument();
    return gridOf(self).call("AddItem", toString(arguments[0].value()), index);
}

Variant RemoveItem(Object& self, Arguments arguments)
{
    return gridOf(self).call("RemoveItem", toLong(arguments[0].value()));
}

// Hands out the inner grid itself, so what a page does with it bypasses the conversions above.
Variant GetFlexGridGrid(Object& self, Arguments)
{
    return forms::share(gridOf(self));
}

} // namespace

void Interface::forwardProperties()
{
    // A getter and a setter of the same row share one identifier. "Sort" gets only a setter and
    // "ColPos" only a getter.
    for (std::int32_t id = firstPropertyId; const Property& property : properties) {
        if (property.use != Use::WriteOnly)
            add(readerOf(property), id);
        if (property.use != Use::ReadOnly)
            add(writerOf(property), id);
        // Counts down once for each row, however many members it added, to keep later rows at
        // their identifiers.
        --id;
    }
}

void Interface::forwardMethods()
{
    const ParameterInfo optionalIndex{.name = "index", .type = "Variant", .byRef = true, .optional = true};
    // The identifiers are written out here, so the order of these entries does not determine them.
    // The parameters must match what the handlers read: "Item" is required because AddItem uses
    // its first argument without a check.
    const MemberInfo methods[] = {
        {"Clear", MemberKind::Method, 0x6003006D, {}, "Variant", Clear},
        {"AddItem", MemberKind::Method, 0x6003006E, {byReference("Item"), optionalIndex}, "Variant", AddItem},
        {"RemoveItem", MemberKind::Method, 0x6003006F, {byReference("index")}, "Variant", RemoveItem},
        {"GetFlexGridGrid", MemberKind::Method, 0x60030070, {}, "Object", GetFlexGridGrid},
    };
    for (const MemberInfo& method : methods)
        add(method, method.dispId);
}

} // namespace qpx::flexgrid

/*
 * Reads the schema element of a recordset into a table's columns and settings, together with the
 * attribute names under which rows give their values. Each declaration is gathered into
 * Properties, from which known properties are taken one by one, and what remains is kept as
 * annotations on the column or the table. The moment at which the rest is copied therefore decides
 * what is kept. The columns are then completed from their types and sorted into their final order.
 */
#include "platform/automation/text.h"
#include "platform/data/errors.h"
#include "platform/data/internal/field_types.h"
#include "platform/data/internal/xml_form.h"
#include "platform/xml/element.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace qpx::data {
namespace {

/// The `rs:` and `dt:` attributes of a declaration. What is not taken from them goes back to the server as it came.
class Properties {
public:
    // May be called repeatedly on one object, first for a declaration and then for its data type.
    // Later values replace earlier ones.
    void read(const xml::Element& element)
    {
        element.forEachAttribute([&](const xml::AttributeView& each) {
            if (each.namespaceUri == rowsetNamespace)
                put(each.baseName, each.value);
            else if (each.namespaceUri == typeNamespace && each.baseName == "type")
                type = each.value;
            else if (each.namespaceUri == typeNamespace && each.baseName == "maxLength")
                maxLength = each.value;
        });
    }

    std::optional<std::string> take(std::string_view name)
    {
        std::optional<std::string> value;
        // The predicate copies the value while it selects the entry for removal. The assigned
        // optional counts as true even when the text is empty, so an empty property is taken as
        // well.
        std::erase_if(rowset_, [&](const auto& each) { return each.first == name && (value = each.second); });
        return value;
    }

    bool takeFlag(std::string_view name, bool byDefault = false)
    {
        const auto value = take(name);
        // The default applies only when the property is absent. Any other text, such as "yes", is
        // false even where the default is true.
        return value ? text::equalsIgnoringCase(*value, "true") || *value == "1" : byDefault;
    }

    const Annotations& rest() const { return rowset_; }

    std::optional<std::string> type;
    std::optional<std::string> maxLength;

private:
    /// A column and its data type may both state a property. Written back twice, it would not be well-formed.
    void put(std::string_view name, std::string_view value)
    {
        // The earlier entry is dropped, so a precision of 10 on the column and 12 on its data type
        // leaves only 12. This also means that take finds at most one entry.
        take(name);
        rowset_.emplace_back(name, value);
    }

    Annotations rowset_;
};

template <typename Number>
std::optional<Number> numberIn(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // The whole text must be a number: "12x", " 12" and empty text are all errors, and only an
    // absent property yields nothing.
    if (error != std::errc() || stop != text->data() + text->size())
        throw dataError(DataError::Failed, "\"" + *text + "\" in the schema is not a number");
    return static_cast<Number>(number);
}

/// `width` is the column's `fixedLength` or `isLong` bit, which tells the text and binary types apart.
FieldType typeNamed(std::string_view xmlType, std::string_view dbType, std::int32_t width)
{
    // Names for dt:type that do not occur as an xmlType in the type table.
    constexpr std::pair<std::string_view, FieldType> otherNames[] = {
        {"i4", FieldType::Integer},
        {"r8", FieldType::Double},
        {"currency", FieldType::Currency},
        {"decimal", FieldType::Decimal},
    };
    const auto firstWith = [&](std::string_view FieldTypeInfo::*key, std::string_view name) -> const FieldTypeInfo* {
        for (const FieldTypeInfo& info : fieldTypes()) {
            // Types with a size of their own match by name alone, while text and binary types must
            // match the width too: "string" is VarWChar with 0, WChar with fixedLength and
            // LongVarWChar with isLong. The test for an empty name matters because many table
            // entries have an empty dbType, and a column without one would otherwise match the
            // first of them.
            if (!name.empty() && info.*key == name && (info.size != 0 || info.attributes == width))
                return &info;
        }
        return nullptr;
    };

    // The dbtype is the more exact name and goes first. "dateTime" with "variantdate" is Date, but
    // on its own it is DBTimeStamp, the first entry with that xmlType.
    if (const auto* info = firstWith(&FieldTypeInfo::dbType, dbType))
        return info->type;
    if (const auto* info = firstWith(&FieldTypeInfo::xmlType, xmlType))
        return info->type;
    for (const auto& [name, type] : otherNames) {
        if (name == xmlType)
            return type;
    }
    // Without any type the column is long text, and with an unfamiliar one it is ordinary text, so
    // an unknown type name is not an error.
    return xmlType.empty() ? FieldType::LongVarWChar : FieldType::VarWChar;
}

// Each flag is removed from the properties as it is read, so it does not turn up among the
// annotations. Only "maybenull" counts as set when absent.
std::int32_t takeAttributes(Properties& properties)
{
    const auto bit = [&](std::string_view name, std::int32_t value, bool byDefault = false) {
        return properties.takeFlag(name, byDefault) ? value : 0;
    };
    return bit("nullable", attribute::nullable) | bit("write", attribute::writable) |
           bit("writeunknown", attribute::writeUnknown) | bit("maybenull", attribute::mayBeNull, true) |
           bit("fixedlength", attribute::fixedLength) | bit("long", attribute::isLong);
}

// attributeName is what the rows call the column, which may differ from the column's own name. The
// number serves only for sorting.
struct Declaration {
    Column column;
    std::string attributeName;
    std::uint32_t number;
};

Declaration readColumn(const xml::Element& element, std::uint32_t position)
{
    Properties properties;
    properties.read(element);
    for (const auto& child : element.childElements()) {
        if (isNamed(*child, schemaNamespace, "datatype"))
            properties.read(*child);
    }
    const auto attributeName = element.attribute("name");
    if (!attributeName)
        throw dataError(DataError::Failed, "a column has no name");

    Column column{.name = properties.take("name").value_or(*attributeName), .attributes = takeAttributes(properties)};
    // typeNamed compares the width for equality, so at most one bit may remain. If both are set,
    // isLong wins.
    const std::int32_t width =
        column.attributes & (column.attributes & attribute::isLong ? attribute::isLong : attribute::fixedLength);
    column.type = typeNamed(properties.type.value_or(""), properties.take("dbtype").value_or(""), width);
    column.definedSize = numberIn<std::uint32_t>(properties.maxLength).value_or(0);
    column.precision = numberIn<std::uint8_t>(properties.take("precision"));
    column.scale = numberIn<std::uint8_t>(properties.take("scale"));
    const std::uint32_t number = numberIn<std::uint32_t>(properties.take("number")).value_or(position);
    // Copied after the other properties are taken but before "keycolumn", which therefore stays
    // among the annotations as well as setting the key bit.
    column.origin = properties.rest();
    if (properties.takeFlag("keycolumn"))
        column.attributes |= attribute::key;
    return {completed(std::move(column)), *attributeName, number};
}

/// A row declares its columns itself, or refers to ones that are declared beside it.
std::vector<Declaration> readColumns(const xml::Element& schema, const xml::Element& row)
{
    // Declarations beside the row, by name. If a name occurs twice, the first one holds.
    std::map<std::optional<std::string>, xml::ElementPtr> outside;
    for (const auto& child : schema.childElements()) {
        if (isNamed(*child, schemaNamespace, "AttributeType"))
            outside.emplace(child->attribute("name"), child);
    }

    std::vector<Declaration> declarations;
    for (const auto& child : row.childElements()) {
        // Counts from 1 and stands in for a missing "number". Children that declare no column do
        // not advance it.
        const auto position = static_cast<std::uint32_t>(declarations.size() + 1);
        if (isNamed(*child, schemaNamespace, "AttributeType")) {
            declarations.push_back(readColumn(*child, position));
        } else if (isNamed(*child, schemaNamespace, "attribute")) {
            // Extracting the entry lets each outside declaration be used once. A second reference
            // to it, or one to an unknown name, adds no column.
            if (const auto referred = outside.extract(child->attribute("type")))
                declarations.push_back(readColumn(*referred.mapped(), position));
        }
    }
    // Hidden columns go behind all visible ones, whatever their numbers, and equal numbers keep
    // document order. Hidden 1, visible 2 and visible 1 become visible 1, visible 2 and hidden 1.
    std::ranges::stable_sort(declarations, {},
                             [](const auto& each) { return std::pair(each.column.hidden(), each.number); });
    return declarations;
}

} // namespace

// Compares the namespace URI and not the prefix, so a document may choose its prefixes freely.
bool isNamed(const xml::Element& element, std::string_view namespaceUri, std::string_view name)
{
    return element.baseName() == name && element.namespaceUri() == namespaceUri;
}

xml::ElementPtr requiredChild(const xml::Element& parent, std::string_view namespaceUri, std::string_view name)
{
    for (const auto& child : parent.childElements()) {
        if (isNamed(*child, namespaceUri, name))
            return child;
    }
    throw dataError(DataError::Failed, "not a recordset: the element " + std::string(name) + " is missing");
}

Schema readSchema(const xml::Element& element)
{
    const xml::ElementPtr row = requiredChild(element, schemaNamespace, "ElementType");
    Properties properties;
    properties.read(*row);

    Schema schema{.rowName = row->attribute("name").value_or("row")};
    // Taken before the settings are copied, so that "updatable" is not among them.
    schema.table.updatable = properties.takeFlag("updatable");
    schema.table.settings = properties.rest();
    for (Declaration& declaration : readColumns(element, *row)) {
        // Both lists grow together: the same index must mean the same column, because RowReader
        // pairs them that way.
        schema.table.columns.push_back(std::move(declaration.column));
        schema.attributeNames.push_back(std::move(declaration.attributeName));
    }
    return schema;
}

} // namespace qpx::data

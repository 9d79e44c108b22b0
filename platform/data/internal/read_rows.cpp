#include "platform/data/internal/row_reader.h"

#include "platform/automation/text.h"
#include "platform/data/errors.h"
#include "platform/xml/element.h"

namespace qpx::data {
namespace {

/// Every cell takes memory, even one that its row leaves out, so a small document could otherwise ask for any amount.
constexpr std::size_t maxCells = 50'000'000;

void assign(Row& row, std::size_t column, Variant value)
{
    row.values[column] = std::move(value);
    if (!row.assigned.empty())
        row.assigned[column] = true;
}

} // namespace

RowReader::RowReader(Schema schema) : schema_(std::move(schema)), table_(schema_.table)
{
    for (std::size_t column = 0; column < table_.columns.size(); ++column) {
        parsers_.push_back(parserFor(table_.columns[column].type));
        columnsByName_.emplace(schema_.attributeNames[column], column);
    }
}

void RowReader::read(const xml::Element& child)
{
    if (isRow(child))
        add(completeRow(child, RowStatus::Unmodified));
    else if (isNamed(child, rowsetNamespace, "update"))
        add(updatedRow(child));
    else if (isNamed(child, rowsetNamespace, "insert"))
        readPending(child, RowStatus::New);
    else if (isNamed(child, rowsetNamespace, "delete"))
        readPending(child, RowStatus::Deleted);
}

void RowReader::read(const xml::StartTag& child)
{
    if (isRow(child))
        add(completeRow(child, RowStatus::Unmodified));
}

template <typename Tag>
bool RowReader::isRow(const Tag& element) const
{
    return element.baseName() == schema_.rowName && element.namespaceUri() != rowsetNamespace;
}

void RowReader::add(Row row)
{
    if (row.status != RowStatus::Unmodified && !table_.updatable)
        throw dataError(DataError::Failed, "a recordset that is not updatable has pending changes");
    if (table_.rows.size() * table_.columns.size() > maxCells)
        throw dataError(DataError::Failed, "the recordset is too large");
    table_.rows.push_back(std::move(row));
}

void RowReader::readPending(const xml::Element& group, RowStatus status)
{
    for (const auto& child : group.childElements()) {
        if (isRow(*child))
            add(status == RowStatus::New ? insertedRow(*child) : completeRow(*child, status));
    }
}

template <typename Tag>
Row RowReader::completeRow(const Tag& element, RowStatus status) const
{
    Row row{.values = std::vector<Variant>(table_.columns.size()), .status = status};
    readValues(element, row);
    for (std::size_t column = 0; column < row.values.size(); ++column) {
        if (!row.values[column].isEmpty())
            continue;
        if (!table_.columns[column].acceptsNull())
            throw dataError(DataError::Failed, "a row has no value for " + table_.columns[column].name);
        row.values[column] = Null();
    }
    return row;
}

/// It may leave out any column, for the database to fill.
Row RowReader::insertedRow(const xml::Element& element) const
{
    Row row = Row::added(table_.columns.size());
    readValues(element, row);
    return row;
}

Row RowReader::updatedRow(const xml::Element& update) const
{
    Row row = completeRow(*rowIn(*requiredChild(update, rowsetNamespace, "original")), RowStatus::Unmodified);
    row.beginChange();
    readValues(*rowIn(update), row);
    return row;
}

xml::ElementPtr RowReader::rowIn(const xml::Element& parent) const
{
    for (const auto& child : parent.childElements()) {
        if (isRow(*child))
            return child;
    }
    throw dataError(DataError::Failed, "an update lacks a row");
}

template <typename Tag>
void RowReader::readValues(const Tag& element, Row& row) const
{
    std::size_t expected = 0;
    element.forEachAttribute([&](const xml::AttributeView& each) {
        if (each.namespaceUri.empty()) {
            if (const auto column = columnNamed(each.baseName, expected)) {
                assign(row, *column, parsed(each.value, *column));
                expected = *column + 1;
            }
        } else if (each.namespaceUri == rowsetNamespace && each.baseName == "forcenull") {
            for (const std::string& name : text::split(each.value, " ")) {
                if (const auto column = columnNamed(name, 0))
                    assign(row, *column, Null());
            }
        }
    });
}

/// Values come in column order, so the expected column is nearly always the one.
std::optional<std::size_t> RowReader::columnNamed(std::string_view name, std::size_t expected) const
{
    if (expected < schema_.attributeNames.size() && schema_.attributeNames[expected] == name)
        return expected;
    const auto found = columnsByName_.find(name);
    return found == columnsByName_.end() ? std::nullopt : std::optional(found->second);
}

Variant RowReader::parsed(std::string_view text, std::size_t column) const
{
    try {
        return parsers_[column](text);
    } catch (const Error&) {
        throw dataError(DataError::Failed, "a value of " + table_.columns[column].name + " does not fit its type");
    }
}

Table readTable(const xml::Element& root)
{
    RowReader reader(readSchema(*requiredChild(root, schemaNamespace, "Schema")));
    const auto children = requiredChild(root, rowsetNamespace, "data")->childElements();
    reader.reserve(children.size());
    for (const auto& child : children)
        reader.read(*child);
    return std::move(reader).finish();
}

} // namespace qpx::data

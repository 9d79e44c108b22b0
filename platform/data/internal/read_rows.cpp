/*
 * Builds a table from the XML form of a recordset: the schema is read first, then each child of
 * the data element is passed to a RowReader, which finally gives up its table. All rows, plain or
 * pending, enter the table through add, which enforces the cell limit. Cells are filled from
 * attributes by readValues. A cell that is still Empty afterwards was not given, and completeRow
 * turns it into Null or an error.
 */
#include "platform/data/internal/row_reader.h"

#include "platform/automation/text.h"
#include "platform/data/errors.h"
#include "platform/xml/element.h"

namespace qpx::data {
namespace {

// The cells are made only when the first value arrives. A row without values therefore keeps an
// empty vector, which completeRow and add recognise as blank.
void assign(Row& row, std::size_t columns, std::size_t column, Variant value)
{
    if (row.values.empty())
        row.values.resize(columns);
    row.values[column] = std::move(value);
    if (!row.assigned.empty())
        row.assigned[column] = true;
}

} // namespace

// The table reference and the name keys point into schema_, so schema_ must be initialised first
// and its attribute names must not change later. If two columns share an attribute name, the
// lookup keeps the first.
RowReader::RowReader(Schema schema, std::size_t cellLimit)
    : schema_(std::move(schema)), table_(schema_.table), cellLimit_(cellLimit)
{
    for (std::size_t column = 0; column < table_.columns.size(); ++column) {
        parsers_.push_back(parserFor(table_.columns[column].type));
        columnsByName_.emplace(schema_.attributeNames[column], column);
        if (!firstWithoutNull_ && !table_.columns[column].acceptsNull())
            firstWithoutNull_ = column;
    }
}

void RowReader::read(const xml::Element& child)
{
    if (isRow(child))
        add([&] { return completeRow(child, RowStatus::Unmodified); });
    else if (isNamed(child, rowsetNamespace, "update"))
        add([&] { return updatedRow(child); });
    else if (isNamed(child, rowsetNamespace, "insert"))
        readPending(child, RowStatus::New);
    else if (isNamed(child, rowsetNamespace, "delete"))
        readPending(child, RowStatus::Deleted);
}

// Groups of pending changes hold their rows as child elements, which a start tag does not have, so
// they are passed over here and need the other overload.
void RowReader::read(const xml::StartTag& child)
{
    if (isRow(child))
        add([&] { return completeRow(child, RowStatus::Unmodified); });
}

template <typename Tag>
bool RowReader::isRow(const Tag& element) const
{
    // The namespace test keeps a group apart from a row when the schema happens to name its rows
    // "insert" or "update".
    return element.baseName() == schema_.rowName && element.namespaceUri() != rowsetNamespace;
}

/// The cells are counted before they are built.
template <typename Build>
void RowReader::add(const Build& build)
{
    // With 3 columns and a limit of 10, the third row makes 9 cells and is accepted, and the
    // fourth would make 12 and is refused.
    if ((table_.rows.size() + 1) * std::max<std::size_t>(table_.columns.size(), 1) > cellLimit_)
        throw dataError(DataError::Failed, "the recordset is too large");
    Row row = build();
    if (row.status != RowStatus::Unmodified && !table_.updatable)
        throw dataError(DataError::Failed, "a recordset that is not updatable has pending changes");
    if (row.status == RowStatus::Unmodified && row.values.empty())
        table_.rows.pushBlank(table_.columns.size());
    else
        table_.rows.push_back(std::move(row));
}

void RowReader::readPending(const xml::Element& group, RowStatus status)
{
    for (const auto& child : group.childElements()) {
        // Each row of the group goes through add by itself, so the limit is checked row by row and
        // not once for the group.
        if (isRow(*child))
            add([&] { return status == RowStatus::New ? insertedRow(*child) : completeRow(*child, status); });
    }
}

/// A row without any value stays without cells: it is blank, unless it is to be changed.
template <typename Tag>
Row RowReader::completeRow(const Tag& element, RowStatus status) const
{
    Row row{.status = status};
    readValues(element, row);
    // No cell was given, so one column that refuses null is enough to reject the row without a
    // walk through all of them.
    if (row.values.empty()) {
        if (firstWithoutNull_)
            throw dataError(DataError::Failed, "a row has no value for " + table_.columns[*firstWithoutNull_].name);
        if (status == RowStatus::Unmodified)
            return row;
        row.values.assign(table_.columns.size(), Null());
    }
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
    // completeRow would not do here, as it turns omitted cells into Null or refuses the row.
    Row row = Row::added(table_.columns.size());
    readValues(element, row);
    return row;
}

Row RowReader::updatedRow(const xml::Element& update) const
{
    // The old values are a complete row inside the "original" element. The new ones are in the row
    // beside it, which rowIn finds because "original" is in the rowset namespace and so is not a
    // row.
    Row row = completeRow(*rowIn(*requiredChild(update, rowsetNamespace, "original")), RowStatus::Unmodified);
    // The cells must be filled before the new values are read, or assign would create them as
    // Empty and the columns that the update omits would not be Null.
    if (row.values.empty())
        row.values.assign(table_.columns.size(), Null());
    row.beginChange();
    // Only the named cells are overwritten: an original with a=1 and b=2 and an update with b=3
    // give a=1 and b=3.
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
                assign(row, table_.columns.size(), *column, parsed(each.value, *column));
                expected = *column + 1;
            }
        } else if (each.namespaceUri == rowsetNamespace && each.baseName == "forcenull") {
            // A space-separated list of columns that are Null on purpose. In an update this
            // differs from leaving a column out, which keeps the original value.
            for (const std::string& name : text::split(each.value, " ")) {
                if (const auto column = columnNamed(name, 0))
                    assign(row, table_.columns.size(), *column, Null());
            }
        }
    });
}

/// Values come in column order, so the expected column is nearly always the one.
std::optional<std::size_t> RowReader::columnNamed(std::string_view name, std::size_t expected) const
{
    // With columns a, b and c, a row giving only a and c expects b after a, misses, and finds c in
    // the map. The expected column is then 3, past the end, hence the bounds check.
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
    // The reader needs the finished schema for its parsers and names. Both children are looked up
    // by name, so their order in the document does not matter.
    RowReader reader(readSchema(*requiredChild(root, schemaNamespace, "Schema")));
    for (const auto& child : requiredChild(root, rowsetNamespace, "data")->childElements())
        reader.read(*child);
    return std::move(reader).finish();
}

} // namespace qpx::data

#pragma once

#include "platform/automation/object.h"
#include "platform/data/column.h"
#include "platform/data/row_order.h"

// A table in memory with a cursor. Edits stay pending, so that the server can apply them when the recordset gets back.
//
//     const auto people = objectAs<data::Recordset>(result);
//     people->setSort("LastName");
//     for (; !people->eof(); people->MoveNext())
//         show(people->value("LastName"));
//
// Field names ignore letter case. errors.h has the errors.

namespace qpx::xml {
class Document;
class Element;
} // namespace qpx::xml

namespace qpx::data {

class Recordset;
struct Row;
struct Table;

using RecordsetPtr = std::shared_ptr<Recordset>;

enum class RowStatus : std::int32_t { New = 1, Modified = 2, Deleted = 4, Unmodified = 8 };
enum class RowFilter : std::int32_t { None = 0, Pending = 1 };

/// "ADODB.Recordset".
class Recordset : public Object {
public:
    static constexpr auto interfaceName = "Recordset";
    static constexpr auto progId = "ADODB.Recordset";

    /// Closed, and without columns.
    Recordset();
    ~Recordset() override;
    /// An open recordset with these unmodified rows, whose values are converted to their columns' types.
    static RecordsetPtr create(std::vector<Column> columns, std::vector<std::vector<Variant>> rows = {});
    /// An open recordset from its XML form, whose root may stand anywhere in a document.
    static RecordsetPtr fromXml(const xml::Element& root);
    /// An open recordset from the text of its XML form, such as a saved file holds: what Open gives for a document
    /// loaded with the text, or the error that it raises. The rows are read as the text loads, and never stand as a
    /// tree.
    static RecordsetPtr fromXml(std::string_view text);

    const TypeInfo& type() const override;

    /// Fields.Append: only while closed.
    void appendColumn(Column column);
    /// Opens with the appended columns and no rows.
    void Open();
    /// Opens from the XML form, on the first row.
    void Open(const xml::Document& document);
    void Close();
    bool isOpen() const { return open_; }

    /// The XML form, pending changes included.
    std::string toXml() const;
    /// Replaces the document's content with the XML form.
    void Save(xml::Document& document) const;

    std::span<const Column> columns() const;
    std::optional<std::size_t> findColumn(std::string_view name) const;
    /// As findColumn, but an unknown name is an error.
    std::size_t columnIndex(std::string_view name) const;
    const Column& column(std::string_view name) const { return columns()[columnIndex(name)]; }

    std::int32_t RecordCount() const;
    /// Any cell, without moving the cursor. Rows count from 0 in the present sort order. A reference to a value holds
    /// until the recordset is next changed.
    const Variant& cell(std::size_t row, std::size_t column) const;

    bool bof() const;
    bool eof() const;
    /// The cursor's row, as cell() counts them. Having none is an error.
    std::size_t currentRow() const;
    /// A row beyond the last is the end.
    void moveTo(std::size_t row);
    /// These two are no error in a recordset without rows.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // The current row.
    const Variant& value(std::size_t column) const;
    const Variant& value(std::string_view name) const { return value(columnIndex(name)); }
    /// The value before any pending change.
    const Variant& originalValue(std::size_t column) const;
    /// The value's length in bytes.
    std::int32_t actualSize(std::size_t column) const;
    RowStatus Status() const;

    /// Converts the value to the column's type, and refuses one that does not fit.
    void setValue(std::size_t column, const Variant& value);
    void setValue(std::string_view name, const Variant& value) { setValue(columnIndex(name), value); }
    /// Adds a row of Nulls at the end and moves to it.
    void AddNew();
    /// The cursor has no current row until it moves on.
    void Delete();
    /// Makes the pending changes the rows' own values.
    void UpdateBatch();

    const std::string& Sort() const { return sort_; }
    /// "Due DESC, [Last Name]"; "" restores the original order. Moves to the first row.
    void setSort(const std::string& sort);
    RowFilter Filter() const { return filter_; }
    /// The pending rows include the deleted ones. Moves to the first row.
    void setFilter(RowFilter filter);

private:
    friend class RecordsetStream;
    friend std::shared_ptr<Object> fieldsOf(Recordset& rows);

    void open(Table table);
    const Row& current() const;
    Row& editable();
    void requireOpen() const;
    void requireUpdatable() const;
    std::size_t checked(std::size_t column) const;
    void arrange(std::string sort, RowFilter filter);

    std::unique_ptr<Table> table_;
    bool open_ = false;
    std::size_t fieldCount_ = 0;
    std::string sort_;
    RowFilter filter_ = RowFilter::None;
    RowOrder view_;
    /// From -1, before the first row, to the number of rows.
    std::ptrdiff_t position_ = 0;
    /// The cursor's row was deleted, and `position_` is that of the next.
    bool onGap_ = false;
    /// Kept for callers that set it: the cursor is always on the client.
    std::int32_t cursorLocation_ = 3;
    /// The collection that `Fields` gives, for as long as anyone holds it, so that a page that reads it for every value
    /// is given the same one each time.
    std::weak_ptr<Object> fields_;
};

} // namespace qpx::data

#include "platform/data/recordset.h"

#include "platform/automation/text.h"
#include "platform/data/errors.h"
#include "platform/data/internal/field_types.h"
#include "platform/data/internal/sorting.h"
#include "platform/data/internal/xml_form.h"
#include "platform/data/recordset_stream.h"
#include "platform/xml/document.h"

#include <algorithm>

namespace qpx::data {
namespace {

xml::ElementPtr rootOf(const xml::Document& document)
{
    xml::ElementPtr root = document.documentElement();
    if (!root)
        throw dataError(DataError::Failed, "the document is empty");
    return root;
}

} // namespace

Recordset::Recordset() : table_(std::make_unique<Table>()) {}

Recordset::~Recordset() = default;

RecordsetPtr Recordset::create(std::vector<Column> columns, std::vector<std::vector<Variant>> rows)
{
    Table table;
    for (Column& column : columns)
        table.columns.push_back(completed(std::move(column)));
    for (std::vector<Variant>& values : rows) {
        if (values.size() != table.columns.size())
            throw dataError(DataError::BadArgument, "a row needs one value for each column");
        for (std::size_t column = 0; column < values.size(); ++column)
            values[column] = fitted(values[column], table.columns[column]);
        table.rows.push_back({.values = std::move(values)});
    }

    auto recordset = std::make_shared<Recordset>();
    recordset->open(std::move(table));
    return recordset;
}

RecordsetPtr Recordset::fromXml(const xml::Element& root)
{
    auto recordset = std::make_shared<Recordset>();
    recordset->open(readTable(root));
    return recordset;
}

RecordsetPtr Recordset::fromXml(std::string_view text)
{
    RecordsetStream streamed([](const xml::Element& root) {
        const xml::NodePtr parent = root.parentNode();
        return parent && parent->nodeType() == xml::NodeType::Document;
    });
    const auto document = xml::Document::create();
    document->loadXML(text, &streamed);
    const xml::ElementPtr root = rootOf(*document);
    // The rows are read from the tree after all when the schema follows them.
    if (auto recordset = streamed.recordsetOf(*root))
        return recordset;
    return fromXml(*root);
}

void Recordset::appendColumn(Column column)
{
    if (open_)
        throw dataError(DataError::NotAllowed);
    if (findColumn(column.name))
        throw dataError(DataError::DuplicateField, column.name);
    column.precision = column.precision.value_or(0);
    column.attributes |= attribute::writable;
    table_->columns.push_back(completed(std::move(column)));
    ++fieldCount_;
}

void Recordset::Open()
{
    if (open_)
        throw dataError(DataError::AlreadyOpen);
    if (table_->columns.empty())
        throw dataError(DataError::NotAllowed, "there is neither a source nor a field");
    open({.columns = std::move(table_->columns)});
}

void Recordset::Open(const xml::Document& document)
{
    if (open_)
        throw dataError(DataError::AlreadyOpen);
    open(readTable(*rootOf(document)));
}

void Recordset::open(Table table)
{
    *table_ = std::move(table);
    fieldCount_ = std::ranges::find_if(table_->columns, &Column::hidden) - table_->columns.begin();
    open_ = true;
    arrange("", RowFilter::None);
}

void Recordset::Close()
{
    requireOpen();
    *table_ = {};
    view_ = {};
    sort_.clear();
    filter_ = RowFilter::None;
    fieldCount_ = 0;
    open_ = false;
}

std::string Recordset::toXml() const
{
    requireOpen();
    return writeTable(*table_);
}

void Recordset::Save(xml::Document& document) const
{
    if (!document.loadXML(toXml()))
        throw dataError(DataError::NotSupported, document.parseError());
}

std::span<const Column> Recordset::columns() const
{
    return std::span(table_->columns).first(fieldCount_);
}

std::optional<std::size_t> Recordset::findColumn(std::string_view name) const
{
    const auto all = columns();
    // Callers nearly always spell the name as the server does, and that is much the quicker comparison.
    auto found = std::ranges::find(all, name, &Column::name);
    if (found == all.end())
        found =
            std::ranges::find_if(all, [&](const Column& each) { return text::equalsIgnoringCase(each.name, name); });
    return found == all.end() ? std::nullopt : std::optional<std::size_t>(found - all.begin());
}

std::size_t Recordset::columnIndex(std::string_view name) const
{
    if (const auto index = findColumn(name))
        return *index;
    requireOpen();
    throw dataError(DataError::UnknownField, name);
}

std::int32_t Recordset::RecordCount() const
{
    requireOpen();
    return static_cast<std::int32_t>(view_.size());
}

const Variant& Recordset::cell(std::size_t row, std::size_t column) const
{
    requireOpen();
    if (row >= view_.size())
        throw dataError(DataError::NoCurrentRow);
    return table_->rows[view_[row]].values[checked(column)];
}

bool Recordset::bof() const
{
    requireOpen();
    return !onGap_ && (position_ < 0 || view_.empty());
}

bool Recordset::eof() const
{
    requireOpen();
    return !onGap_ && (position_ >= static_cast<std::ptrdiff_t>(view_.size()) || view_.empty());
}

std::size_t Recordset::currentRow() const
{
    if (bof() || eof() || onGap_)
        throw dataError(DataError::NoCurrentRow);
    return position_;
}

void Recordset::moveTo(std::size_t row)
{
    requireOpen();
    position_ = static_cast<std::ptrdiff_t>(std::min(row, view_.size()));
    onGap_ = false;
}

void Recordset::MoveFirst()
{
    moveTo(0);
}

void Recordset::MoveLast()
{
    moveTo(view_.empty() ? 0 : view_.size() - 1);
}

void Recordset::MoveNext()
{
    if (eof())
        throw dataError(DataError::NoCurrentRow);
    moveTo(onGap_ ? position_ : position_ + 1);
}

void Recordset::MovePrevious()
{
    if (bof())
        throw dataError(DataError::NoCurrentRow);
    --position_;
    onGap_ = false;
}

const Variant& Recordset::value(std::size_t column) const
{
    return cell(currentRow(), column);
}

const Variant& Recordset::originalValue(std::size_t column) const
{
    static const Variant none;
    const Row& row = current();
    if (row.status == RowStatus::New)
        return none;
    return (row.status == RowStatus::Modified ? row.original : row.values)[checked(column)];
}

std::int32_t Recordset::actualSize(std::size_t column) const
{
    const Variant& stored = value(column);
    return byteLength(stored, table_->columns[column]);
}

RowStatus Recordset::Status() const
{
    return current().status;
}

void Recordset::setValue(std::size_t column, const Variant& value)
{
    // Taken first: an object's default value may come from a script, which may do anything to this recordset.
    const Variant plain = plainValue(value);
    Row& row = editable();
    Variant stored = fitted(plain, table_->columns[checked(column)]);
    if (row.status == RowStatus::Unmodified)
        row.beginChange();
    row.values[column] = std::move(stored);
    row.assigned[column] = true;
}

void Recordset::AddNew()
{
    requireUpdatable();
    view_.append(table_->rows.size());
    table_->rows.push_back(Row::added(table_->columns.size()));
    MoveLast();
}

void Recordset::Delete()
{
    Row& row = editable();
    const std::size_t deleted = view_[position_];
    onGap_ = true;

    if (row.status == RowStatus::New) {
        // The server never had it, so nothing stays pending.
        table_->rows.erase(deleted);
        view_.remove(position_);
    } else {
        view_.hide(position_);
        row = {.values = std::move(row.status == RowStatus::Modified ? row.original : row.values),
               .status = RowStatus::Deleted};
    }
}

void Recordset::UpdateBatch()
{
    requireUpdatable();
    RowList kept;
    std::vector<std::size_t> newPlaces;
    RowList& rows = table_->rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        newPlaces.push_back(kept.size());
        if (rows[row].status == RowStatus::Deleted)
            continue;
        if (rows.isBlank(row))
            kept.pushBlank(table_->columns.size());
        else
            kept.push_back({.values = std::move(rows.changeable(row).values)});
    }
    rows = std::move(kept);

    if (filter_ == RowFilter::Pending)
        return arrange(sort_, filter_);
    // Sorting again would put another row under the cursor.
    view_.renumber([&](std::size_t place) { return newPlaces[place]; });
}

void Recordset::setSort(const std::string& sort)
{
    arrange(sort, filter_);
}

void Recordset::setFilter(RowFilter filter)
{
    if (filter != RowFilter::None && filter != RowFilter::Pending)
        throw dataError(DataError::BadArgument);
    arrange(sort_, filter);
}

void Recordset::arrange(std::string sort, RowFilter filter)
{
    requireOpen();
    const RowStatus hidden = filter == RowFilter::Pending ? RowStatus::Unmodified : RowStatus::Deleted;
    const std::vector<SortKey> keys = parseSort(sort);
    const RowList& rows = table_->rows;
    bool allShown = true;
    for (std::size_t row = 0; row < rows.size() && allShown; ++row)
        allShown = rows[row].status != hidden;
    if (allShown && keys.empty()) {
        view_ = RowOrder(rows.size());
    } else {
        std::vector<std::size_t> view;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].status != hidden)
                view.push_back(row);
        }
        // Ties follow the direction of the last key. Each sort keeps ties, so the first key is applied last.
        if (!keys.empty() && keys.back().descending)
            std::ranges::reverse(view);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key)
            sortRows(view, *table_, columnIndex(key->field), key->descending);
        view_ = RowOrder(std::move(view));
    }
    sort_ = std::move(sort);
    filter_ = filter;
    MoveFirst();
}

const Row& Recordset::current() const
{
    return table_->rows[view_[currentRow()]];
}

Row& Recordset::editable()
{
    requireUpdatable();
    if (current().status == RowStatus::Deleted)
        throw dataError(DataError::NoCurrentRow);
    return table_->rows.changeable(view_[currentRow()]);
}

void Recordset::requireOpen() const
{
    if (!open_)
        throw dataError(DataError::Closed);
}

void Recordset::requireUpdatable() const
{
    requireOpen();
    if (!table_->updatable)
        throw dataError(DataError::NotSupported, "it is read-only");
}

std::size_t Recordset::checked(std::size_t column) const
{
    if (column >= fieldCount_)
        throw dataError(DataError::UnknownField);
    return column;
}

} // namespace qpx::data

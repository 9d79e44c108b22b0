#include "platform/automation/describe.h"
#include "platform/data/errors.h"
#include "platform/data/recordset.h"
#include "platform/xml/document.h"

// The members that pages and report scripts reach by name. None of them touches a file or a database.

namespace qpx::data {
namespace {

constexpr std::int32_t persistXml = 1;
constexpr std::uint8_t notSet = 255;

/// One column, at whatever row the cursor stands.
class Field : public Object {
public:
    static constexpr auto interfaceName = "Field";

    Field(RecordsetPtr rows, std::size_t index) : rows_(std::move(rows)), index_(index) {}

    const TypeInfo& type() const override
    {
        static const auto info =
            describe<Field>("ADODB.Field")
                .get("Name", [](Field& field) { return field.column().name; })
                .get("Type", [](Field& field) { return field.column().type; })
                .get("DefinedSize", [](Field& field) { return static_cast<std::int32_t>(field.column().definedSize); })
                .get("Attributes", [](Field& field) { return field.column().attributes; })
                .get("Precision", [](Field& field) { return field.column().precision.value_or(notSet); })
                .get("NumericScale", [](Field& field) { return field.column().scale.value_or(notSet); })
                .get("ActualSize", [](Field& field) { return field.rows_->actualSize(field.index_); })
                .get("OriginalValue", [](Field& field) { return field.rows_->originalValue(field.index_); })
                .get("Value", [](Field& field) { return field.rows_->value(field.index_); })
                .let("Value", [](Field& field, const Variant& value) { field.rows_->setValue(field.index_, value); })
                .byDefault("Value");
        return info;
    }

private:
    const Column& column() const
    {
        if (index_ >= rows_->columns().size())
            throw dataError(DataError::Closed);
        return rows_->columns()[index_];
    }

    RecordsetPtr rows_;
    std::size_t index_;
};

class Fields : public Object {
public:
    static constexpr auto interfaceName = "Fields";

    explicit Fields(RecordsetPtr rows) : rows_(std::move(rows)) {}

    const TypeInfo& type() const override
    {
        static const auto info = describe<Fields>("ADODB.Fields")
                                     .get("Count", &Fields::Count)
                                     .get("Item", &Fields::Item, {"Index"})
                                     .let("Item", &Fields::setItem, {"Index", "Value"})
                                     .method("Append", &Fields::Append, {"Name", "Type", "DefinedSize", "Attrib"})
                                     .byDefault("Item");
        return info;
    }

private:
    std::int32_t Count() const { return static_cast<std::int32_t>(rows_->columns().size()); }
    /// The same Field for the same column, for as long as anyone holds it.
    std::shared_ptr<Field> Item(const Variant& index)
    {
        const std::size_t column = indexOf(index);
        if (column >= items_.size())
            items_.resize(column + 1);
        auto item = items_[column].lock();
        if (!item)
            items_[column] = item = std::make_shared<Field>(rows_, column);
        return item;
    }
    void setItem(const Variant& index, const Variant& value) { rows_->setValue(indexOf(index), value); }

    void Append(std::string name, FieldType type, std::optional<std::int32_t> size, std::optional<std::int32_t> bits)
    {
        rows_->appendColumn({.name = std::move(name),
                             .type = type,
                             .definedSize = static_cast<std::uint32_t>(size.value_or(0)),
                             .attributes = bits.value_or(attribute::unspecified)});
    }

    std::size_t indexOf(const Variant& nameOrIndex) const
    {
        if (const auto* name = nameOrIndex.getIf<std::string>())
            return rows_->columnIndex(*name);
        const std::int32_t index = toLong(nameOrIndex);
        if (index < 0 || index >= Count())
            throw dataError(DataError::UnknownField, std::to_string(index));
        return index;
    }

    RecordsetPtr rows_;
    std::vector<std::weak_ptr<Field>> items_;
};

} // namespace

std::shared_ptr<Object> fieldsOf(Recordset& rows)
{
    auto fields = rows.fields_.lock();
    if (!fields)
        rows.fields_ = fields = std::make_shared<Fields>(std::static_pointer_cast<Recordset>(rows.shared_from_this()));
    return fields;
}

namespace {

xml::DocumentPtr documentIn(const Variant& value)
{
    auto document = value.isObject() ? std::dynamic_pointer_cast<xml::Document>(toObject(value)) : nullptr;
    if (!document)
        throw dataError(DataError::BadArgument, "an XML document is expected");
    return document;
}

/// The connection, cursor type, lock type and options that follow make no difference to rows in memory.
void openFrom(Recordset& rows, const std::optional<Variant>& source, Arguments)
{
    if (source && !source->isEmpty())
        rows.Open(*documentIn(*source));
    else
        rows.Open();
}

void saveTo(Recordset& rows, const Variant& destination, std::optional<std::int32_t> format)
{
    if (format.value_or(persistXml) != persistXml)
        throw dataError(DataError::NotSupported, "only the XML form can be saved");
    rows.Save(*documentIn(destination));
}

} // namespace

const TypeInfo& Recordset::type() const
{
    static const auto info =
        describe<Recordset>(Recordset::progId)
            .get("Fields", &fieldsOf)
            .method("Open", &openFrom, {"Source", "Options"})
            .method("Save", &saveTo, {"Destination", "PersistFormat"})
            .method("Close", &Recordset::Close)
            .get("State", [](Recordset& rows) -> std::int32_t { return rows.isOpen(); })
            .property("CursorLocation", &Recordset::cursorLocation_)
            .get("RecordCount", &Recordset::RecordCount)
            .get("BOF", &Recordset::bof)
            .get("EOF", &Recordset::eof)
            .method("MoveFirst", &Recordset::MoveFirst)
            .method("MoveLast", &Recordset::MoveLast)
            .method("MoveNext", &Recordset::MoveNext)
            .method("MovePrevious", &Recordset::MovePrevious)
            .get("Status", &Recordset::Status)
            .method("AddNew", &Recordset::AddNew)
            .method("Delete", &Recordset::Delete)
            // An edit is a pending change from the start, so all that is left to do is to insist on a row.
            .method("Update", [](Recordset& rows) { rows.currentRow(); })
            .method("UpdateBatch", &Recordset::UpdateBatch)
            .property("Sort", &Recordset::Sort, &Recordset::setSort)
            .property("Filter", &Recordset::Filter, &Recordset::setFilter)
            .byDefault("Fields");
    return info;
}

} // namespace qpx::data

#include "platform/automation/array.h"
#include "platform/automation/text.h"
#include "platform/data/internal/field_types.h"
#include "platform/data/internal/value_text.h"
#include "platform/data/internal/xml_form.h"

#include <algorithm>
#include <map>

namespace qpx::data {
namespace {

bool isPlainName(std::string_view name)
{
    const auto isPlain = [](char c) {
        return text::isDigit(c) || c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    };
    return !name.empty() && !text::isDigit(name.front()) && name != "xmlns" && std::ranges::all_of(name, isPlain);
}

/// A column's own name where that can name an attribute and is free, else "c" and its position.
std::vector<std::string> attributeNames(const std::vector<Column>& columns)
{
    std::vector<std::string> names(columns.size());
    std::map<std::string, std::size_t> owners;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        if (isPlainName(columns[index].name) && owners.emplace(columns[index].name, index).second)
            names[index] = columns[index].name;
    }
    for (std::size_t index = 0; index < columns.size(); ++index) {
        // A column that happens to be named like the alias must make way, and takes an alias in its turn.
        for (std::size_t next = index; names[next].empty();) {
            names[next] = "c" + std::to_string(next);
            if (const auto displaced = owners.extract(names[next]))
                names[next = displaced.mapped()].clear();
        }
    }
    return names;
}

/// A binary value without bytes has no form of its own.
bool countsAsNull(const Variant& value)
{
    return value.isNull() || (value.isArray() && value.array().size() == 0);
}

/// Empty for a character that stands for itself.
std::string_view referenceFor(char character)
{
    switch (character) {
    case '&': return "&#x26;";
    case '<': return "&#x3c;";
    case '>': return "&#x3e;";
    case '\'': return "&#x27;";
    case '"': return "&#x22;";
    default: return "";
    }
}

class TableWriter {
public:
    explicit TableWriter(const Table& table) : table_(table), names_(attributeNames(table.columns)) {}

    std::string write() &&
    {
        text_ += "<xml";
        attribute("xmlns:s", schemaNamespace);
        attribute("xmlns:dt", typeNamespace);
        attribute("xmlns:rs", rowsetNamespace);
        attribute("xmlns:z", rowNamespace);
        text_ += ">\r\n";
        schema();
        data();
        text_ += "</xml>\r\n";
        return std::move(text_);
    }

private:
    void schema()
    {
        text_ += "<s:Schema id='RowsetSchema'>\r\n\t<s:ElementType name='row' content='eltOnly'";
        annotations(table_.settings);
        flag("rs:updatable", table_.updatable);
        text_ += ">\r\n";
        for (std::size_t index = 0; index < table_.columns.size(); ++index)
            column(index);
        text_ += "\t\t<s:extends type='rs:rowbase'/>\r\n\t</s:ElementType>\r\n</s:Schema>\r\n";
    }

    void column(std::size_t index)
    {
        const Column& column = table_.columns[index];
        text_ += "\t\t<s:AttributeType";
        attribute("name", names_[index]);
        if (names_[index] != column.name)
            attribute("rs:name", column.name);
        attribute("rs:number", std::to_string(index + 1));
        flag("rs:nullable", column.attributes & attribute::nullable);
        flag("rs:write", column.attributes & attribute::writable);
        flag("rs:writeunknown", column.attributes & attribute::writeUnknown);
        annotations(column.origin);
        text_ += ">\r\n";
        dataType(column);
        text_ += "\t\t</s:AttributeType>\r\n";
    }

    void dataType(const Column& column)
    {
        const FieldTypeInfo& info = infoOf(column.type);
        text_ += "\t\t\t<s:datatype";
        attribute("dt:type", info.xmlType);
        if (!info.dbType.empty())
            attribute("rs:dbtype", info.dbType);
        attribute("dt:maxLength", std::to_string(column.definedSize));
        if (column.scale)
            attribute("rs:scale", std::to_string(*column.scale));
        if (column.precision)
            attribute("rs:precision", std::to_string(*column.precision));
        flag("rs:fixedlength", column.attributes & attribute::fixedLength);
        flag("rs:long", column.attributes & attribute::isLong);
        if (!(column.attributes & attribute::mayBeNull))
            attribute("rs:maybenull", "false");
        text_ += "/>\r\n";
    }

    void data()
    {
        text_ += "<rs:data>\r\n";
        for (std::size_t index = 0; index < table_.rows.size(); ++index) {
            const Row& each = table_.rows[index];
            if (each.status == RowStatus::Unmodified) {
                row("\t", each.values);
            } else if (each.status == RowStatus::Modified) {
                text_ += "\t<rs:update>\r\n\t\t<rs:original>\r\n";
                row("\t\t\t", each.original);
                text_ += "\t\t</rs:original>\r\n";
                row("\t\t", each.values, each.assigned);
                text_ += "\t</rs:update>\r\n";
            }
        }
        group("rs:insert", RowStatus::New);
        group("rs:delete", RowStatus::Deleted);
        text_ += "</rs:data>\r\n";
    }

    void group(std::string_view name, RowStatus status)
    {
        bool any = false;
        for (std::size_t index = 0; index < table_.rows.size(); ++index) {
            const Row& each = table_.rows[index];
            if (each.status != status)
                continue;
            if (!std::exchange(any, true))
                text_.append("\t<").append(name).append(">\r\n");
            row("\t\t", each.values, each.assigned);
        }
        if (any)
            text_.append("\t</").append(name).append(">\r\n");
    }

    /// With `assigned`, only those columns; otherwise the complete row.
    void row(std::string_view indent, const std::vector<Variant>& values, const std::vector<bool>& assigned = {})
    {
        std::vector<std::string> setToNull;
        text_.append(indent).append("<z:row");
        for (std::size_t index = 0; index < values.size(); ++index) {
            if (!assigned.empty() && !assigned[index])
                continue;
            if (!countsAsNull(values[index]))
                attribute(names_[index], valueText(values[index], table_.columns[index]));
            else if (!assigned.empty())
                setToNull.push_back(names_[index]);
        }
        if (!setToNull.empty())
            attribute("rs:forcenull", text::join(setToNull, " "));
        text_ += "/>\r\n";
    }

    void annotations(const Annotations& annotations)
    {
        for (const auto& [name, value] : annotations)
            attribute("rs:" + name, value);
    }

    void flag(std::string_view name, bool set)
    {
        if (set)
            attribute(name, "true");
    }

    /// Tabs, line breaks and other control characters stay raw, as the server writes and reads them.
    void attribute(std::string_view name, std::string_view value)
    {
        text_.append(" ").append(name).append("='");
        while (true) {
            const auto stop = std::ranges::find_if(value, [](char c) { return !referenceFor(c).empty(); });
            text_.append(value.data(), stop - value.begin());
            if (stop == value.end())
                break;
            text_ += referenceFor(*stop);
            value = {stop + 1, value.end()};
        }
        text_ += '\'';
    }

    const Table& table_;
    std::vector<std::string> names_;
    std::string text_;
};

} // namespace

std::string writeTable(const Table& table)
{
    return TableWriter(table).write();
}

} // namespace qpx::data

#include "platform/data/recordset_stream.h"

#include "platform/data/internal/row_reader.h"
#include "platform/xml/element.h"

#include <algorithm>

namespace qpx::data {
namespace {

/// As requiredChild finds it, but without an error.
xml::ElementPtr firstChild(const xml::Element& parent, std::string_view namespaceUri, std::string_view name)
{
    for (const auto& child : parent.childElements()) {
        if (isNamed(*child, namespaceUri, name))
            return child;
    }
    return nullptr;
}

} // namespace

RecordsetStream::RecordsetStream(std::function<bool(const xml::Element&)> wanted)
    : ChildStream(rowsetNamespace, "data"), wanted_(std::move(wanted))
{
}

RecordsetStream::~RecordsetStream() = default;

bool RecordsetStream::takesChildrenOf(const xml::Element& rows)
{
    // fromXml reads the first schema and the first rows element of the root. Both must stand before these rows, or
    // what comes after them could still change what it reads.
    const auto root = std::dynamic_pointer_cast<xml::Element>(rows.parentNode());
    if (!root || firstChild(*root, rowsetNamespace, "data").get() != &rows || !wanted_(*root))
        return false;
    const xml::ElementPtr schema = firstChild(*root, schemaNamespace, "Schema");
    if (!schema)
        return false;
    try {
        readings_.push_back({root, std::make_unique<RowReader>(readSchema(*schema)), nullptr});
    } catch (const Error&) {
        // fromXml raises it when it comes to the schema.
        return false;
    }
    return true;
}

void RecordsetStream::take(const xml::Element& child)
{
    read(child);
}

bool RecordsetStream::needsOnlyStartTag(std::string_view namespaceUri, std::string_view) const
{
    return namespaceUri != rowsetNamespace;
}

void RecordsetStream::takeStartTag(const xml::StartTag& child)
{
    read(child);
}

template <typename Child>
void RecordsetStream::read(const Child& child)
{
    Reading& reading = readings_.back();
    if (reading.failure)
        return;
    try {
        reading.rows->read(child);
    } catch (...) {
        reading.failure = std::current_exception();
    }
}

RecordsetPtr RecordsetStream::recordsetOf(const xml::Element& root)
{
    const auto found = std::ranges::find_if(readings_, [&](const Reading& each) { return each.root.get() == &root; });
    if (found == readings_.end())
        return nullptr;
    Reading reading = std::move(*found);
    readings_.erase(found);
    if (reading.failure)
        std::rethrow_exception(reading.failure);
    auto recordset = std::make_shared<Recordset>();
    recordset->open(std::move(*reading.rows).finish());
    return recordset;
}

} // namespace qpx::data

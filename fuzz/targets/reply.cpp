#include "fuzz/targets/targets.h"

#include "platform/data/recordset.h"
#include "xmlclient/data_client.h"
#include "xmlclient/envelope.h"

namespace qpx::fuzz {

namespace {

/// Bounds alone can ask for millions of empty elements, and there is nothing to learn from writing those.
constexpr std::size_t largestArraySentBack = 1000;

/// Sends a recordset on its way back to the server, and then sorts and edits it as a page would.
void work(data::Recordset& rows)
{
    const std::string written = rows.toXml();
    mustSucceed([&] {
        const auto copy = data::Recordset::fromXml(written);
        if (copy->RecordCount() != rows.RecordCount())
            throw std::logic_error("A recordset lost rows on its way back.");
        if (copy->toXml() != data::Recordset::fromXml(*xml::Document::parse(written)->documentElement())->toXml())
            throw std::logic_error("Read as it loaded, a recordset's text gave other rows than its tree.");
    });

    for (const data::Column& column : rows.columns()) {
        if (column.name.find_first_of("[]") == std::string::npos)
            rows.setSort("[" + column.name + "] DESC");
    }
    if (rows.RecordCount() > 1 && !rows.columns().empty()) {
        rows.setValue(0, Variant(rows.cell(1, 0)));
        rows.MoveLast();
        rows.Delete();
    }
    rows.setFilter(data::RowFilter::Pending);
    rows.toXml();
    rows.UpdateBatch();
}

/// Returns whether the value is small enough to send back.
bool work(const Variant& value)
{
    if (const auto* const object = value.getIf<ObjectPtr>()) {
        if (const auto rows = std::dynamic_pointer_cast<data::Recordset>(*object))
            work(*rows);
    } else if (value.isArray()) {
        if (value.array().size() > largestArraySentBack)
            return false;
        for (std::size_t position = 0; position < value.array().size(); ++position) {
            if (!work(value.array().at(position)))
                return false;
        }
    }
    return true;
}

} // namespace

void reply(std::string_view input)
{
    const auto document = xml::Document::create();
    document->loadBytes(input);
    if (const auto first = document->firstChild(); first && first->baseName() == "xml")
        document->removeChild(first);
    xmlclient::scanReply(*document);

    xmlclient::XMLDataClient client;
    client.setQPXXMLDOM(document);
    if (work(client.ReturnValue) && work(client.ParameterArray()))
        client.QPXXMLDOM()->xml();
}

} // namespace qpx::fuzz

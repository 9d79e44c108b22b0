/*
 * Reads the same bytes twice, once as a whole tree and once with the recordsets streamed during
 * loading, and compares the results as text. A refusal is turned into text as well, so both
 * readings must also refuse alike. Any difference is thrown as a logic_error, which counts as a
 * finding.
 */
#include "fuzz/targets/targets.h"

#include "platform/data/recordset.h"
#include "xmlclient/data_client.h"
#include "xmlclient/envelope.h"
#include "xmlclient/reply.h"

#include <stdexcept>

namespace qpx::fuzz {

namespace {

/// Arrays may have millions of empty elements, and the two readings are compared well enough without them.
constexpr std::size_t largestArrayCompared = 1000;

/// A value as text that two readings of a reply can be compared by.
std::string textOf(const Variant& value)
{
    // A null object skips this branch and is described by the last line. Objects of other kinds
    // are compared by type name alone.
    if (const auto* object = value.getIf<ObjectPtr>(); object && *object) {
        if (const auto rows = std::dynamic_pointer_cast<data::Recordset>(*object))
            return "recordset " + rows->toXml();
        if (const auto document = std::dynamic_pointer_cast<xml::Document>(*object))
            return "document " + document->xml();
        return "object " + value.typeName();
    }
    if (value.isArray()) {
        // The full size goes into the text, so arrays of different lengths differ even if their
        // first 1000 elements agree.
        std::string elements = "array of " + std::to_string(value.array().size());
        for (std::size_t i = 0; i < std::min(value.array().size(), largestArrayCompared); ++i)
            elements += " [" + textOf(value.array().at(i)) + "]";
        return elements;
    }
    // The type name keeps a number 1 apart from the text "1".
    return value.typeName() + " " + toStringOrEmpty(value);
}

// The text is what gets compared; the refusal is kept so that it can be thrown again.
struct Outcome {
    std::string text;
    std::optional<Error> refusal;
};

/// What the call object makes of a plain reply.
Outcome outcomeOf(const xmlclient::Reply& reply)
{
    try {
        if (const auto first = reply.document->firstChild(); first && first->baseName() == "xml")
            reply.document->removeChild(first);
        xmlclient::scanReply(*reply.document);
        xmlclient::XMLDataClient client;
        client.read(reply);
        return {textOf(client.ReturnValue) + " | " + textOf(client.ParameterArray()) + " | " + client.RedirectPath()};
    } catch (const Error& error) {
        return {std::to_string(error.number()) + " " + error.source() + ": " + error.description(), error};
    }
}

} // namespace

void streamedReply(std::string_view input)
{
    const auto whole = xml::Document::create();
    whole->loadBytes(input);
    const Outcome expected = outcomeOf({whole, nullptr});

    const xmlclient::Reply streamed{xml::Document::create(), xmlclient::replyRecordsets()};
    streamed.document->loadBytes(input, streamed.recordsets.get());
    if (const Outcome outcome = outcomeOf(streamed); outcome.text != expected.text)
        throw std::logic_error("Read as it loaded, the reply gave " + outcome.text + "\ninstead of " + expected.text);
    // Thrown only after the comparison, so a refusal counts as ordinary only if both readings gave
    // it.
    if (expected.refusal)
        throw *expected.refusal;
}

} // namespace qpx::fuzz

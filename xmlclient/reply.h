#pragma once

#include "platform/data/recordset_stream.h"

// A large reply is mostly the rows of a recordset, so those are read while the reply loads, and never stand as a tree.

namespace qpx::xmlclient {

/// A reply as the call object loads it. The document no longer holds the rows of the recordsets that were streamed.
struct Reply {
    xml::DocumentPtr document;
    std::shared_ptr<data::RecordsetStream> recordsets;
};

/// Streams the recordsets that XMLDataClient reads: those of the return value and of the parameters.
std::shared_ptr<data::RecordsetStream> replyRecordsets();

/// Loads a reply's text, as loadXML does.
Reply loadReply(std::string_view text);

} // namespace qpx::xmlclient

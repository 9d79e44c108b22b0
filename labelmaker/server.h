#pragma once

#include "platform/data/recordset.h"

// The library's calls to the server. They share one call object, and before there is one they are the object-not-set
// error.

namespace qpx::labelmaker {

/// Replaces the call object with a new one for the page of this document.
void CreateXMLClient(const ObjectPtr& document);

/// One row for each label of the request, or a null pointer if the server sends no recordset.
data::RecordsetPtr GetLabelData(const Variant& request);

/// Records a failure in the server's log. Only the server knows what the codes mean.
void LogError(const std::string& message, const std::array<const char*, 3>& codes);

} // namespace qpx::labelmaker

#pragma once

#include "platform/reader/api.h"

#include <string>

namespace qpx::fingerprint {

/// What a result code of the reader's library means. The text for success is empty.
std::string BsdkErrorText(FpResult code);

} // namespace qpx::fingerprint

#pragma once

#include "platform/imagekit/sane/source.h"

// The two modal dialogs of scanning. Private to the kit.

namespace qpx::imagekit {

/// The user's choice among `sources`, or a null pointer if the user cancels.
const sane::SourceInfo* askForSource(const std::vector<sane::SourceInfo>& sources, const sane::SourceInfo& current);

/// Lets the user set the mode, the resolution and the paper source. False if the user cancels.
bool askForSettings(sane::Source& source, const std::string& title);

} // namespace qpx::imagekit

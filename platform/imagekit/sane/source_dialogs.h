#pragma once

#include "platform/imagekit/sane/source.h"

// The two modal dialogs of scanning.

namespace qpx::imagekit::sane {

/// The user's choice among `sources`, or a null pointer if the user cancels.
const SourceInfo* askForSource(const std::vector<SourceInfo>& sources, const SourceInfo& current);

/// Lets the user set the mode, the resolution and the paper source. False if the user cancels.
bool askForSettings(Source& source, const std::string& title);

} // namespace qpx::imagekit::sane

#pragma once

#include "platform/forms/picture.h"

#include <optional>

// What the control fetches through the host's call object, whose Path it sets each time.

namespace qpx::reportpane {

/// The layout bytes of a version of a template, or of the template itself if the version is missing or -1.
Variant fetchLayout(Object& exec, const Variant& templateid, const std::optional<Variant>& version);

/// The picture that the server knows by this name. It passes through a file of c:\temp, which stays.
forms::PicturePtr fetchBackground(Object& exec, std::string imagePath, std::int16_t templateid);

/// The picture that the host has left in c:\temp.
forms::PicturePtr hostsBackground();

} // namespace qpx::reportpane

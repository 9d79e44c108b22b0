#pragma once

namespace qpx::imaging {

/// The title of the message boxes that have none of their own.
constexpr auto libraryName = "QPXImaging";

} // namespace qpx::imaging

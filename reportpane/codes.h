#pragma once

#include <cstdint>

namespace qpx::reportpane {

/// The title of the control's message boxes.
constexpr auto messageTitle = "Ledgerscope";

/// The template types that the control treats in a way of their own. The host may pass any other number too.
enum class TemplateType : std::int16_t {
    /// Always printed upright.
    Portrait = 1000,
    /// Shows the filter that chose its rows.
    Filtered = 1002,
    /// Can be paged through, and nothing else.
    Preview = 1003,
    /// Signed. It can be zoomed, and nothing else.
    Prescription = 1004,
    Letter = 1005,
};

} // namespace qpx::reportpane

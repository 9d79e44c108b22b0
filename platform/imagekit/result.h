#pragma once

#include <cstdint>

namespace qpx::imagekit {

/// What an operation of the kit returns. Users see these numbers in messages.
enum class Result : std::int16_t {
    Success = 0,
    NoImage = 20001,
    InvalidSize = 20002,
    NoScanner = 20101,
    NoSession = 20102,
    ScannerBusy = 20103,
    NoPaper = 20104,
    PaperJam = 20105,
    ScannerFailure = 20106,
};

} // namespace qpx::imagekit

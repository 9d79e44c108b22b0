#pragma once

#include "platform/automation/error.h"

#include <string_view>

namespace qpx::data {

/// The error numbers of recordsets and connections.
enum class DataError : std::int32_t {
    BadArgument = 3001,
    NoCurrentRow = 3021,
    NotAllowed = 3219,
    NotSupported = 3251,
    UnknownField = 3265,
    DuplicateField = 3367,
    WrongType = 3421,
    Closed = 3704,
    AlreadyOpen = 3705,
    UnknownProvider = 3706,
    CommandFailed = -2147217900,
    ValueRefused = -2147217887,
    CannotSort = -2147217824,
    Failed = -2147467259,
};

/// The error with its standard description, followed by `detail` if there is one.
Error dataError(DataError code, std::string_view detail = {});

} // namespace qpx::data

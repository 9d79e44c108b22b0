#pragma once

#include "platform/automation/variant.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <ostream>

namespace qpx::inline automation {

/// Lets a failed comparison show a Variant's subtype and value.
void PrintTo(const Variant& value, std::ostream* stream);

} // namespace qpx::inline automation

namespace qpx::test {

/// The Error that `action` raises. If it raises none, the result has the number 0.
Error errorOf(const std::function<void()>& action);

} // namespace qpx::test

/// Expects the statement to raise an Error with this number, given as an ErrorCode or as an integer.
#define EXPECT_ERROR(code, ...)                                                                                        \
    EXPECT_EQ(::qpx::test::errorOf([&] { __VA_ARGS__; }).number(), static_cast<std::int32_t>(code)) << #__VA_ARGS__

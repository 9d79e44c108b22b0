#pragma once

#include "platform/automation/variant.h"

#include <span>

namespace qpx::reportkit::script {

/// A built-in function. Its arguments are plain values, never objects.
struct Function {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    Variant (*call)(std::span<const Variant> arguments);
};

/// The function of this name in lower case, or a null pointer. The constants, such as True, are functions too.
const Function* findFunction(std::string_view name);

} // namespace qpx::reportkit::script

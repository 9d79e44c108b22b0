#pragma once

#include "platform/automation/object.h"

#include <optional>

namespace qpx::system {

/// The shell object, "WScript.Shell".
class Shell : public Object {
public:
    static constexpr auto progId = "WScript.Shell";

    const TypeInfo& type() const override;

    /// Starts the program that the command line names. The result is its exit status if `wait` is true, else 0.
    /// There is no command interpreter: "cmd" knows only "/c RMDIR /S /Q folder", for a folder on drive c:.
    std::int32_t Run(const std::string& commandLine, std::optional<std::int32_t> windowStyle = {},
                     std::optional<bool> wait = {});
};

} // namespace qpx::system

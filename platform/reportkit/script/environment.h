#pragma once

#include "platform/automation/object.h"

#include <functional>

namespace qpx::reportkit::script {

/// Gives the present value of a name, such as a column of the current row.
using Reader = std::function<Variant()>;

/// All that a script or an expression can reach. The language itself has no way to an object, a file or the network.
struct Environment {
    /// The reader of a name as it is written, without its square brackets; an empty one if the name is unknown.
    /// It is asked while the text is parsed, never while it runs.
    std::function<Reader(std::string_view name)> find;

    /// Whether a member may be used. `member` is in lower case, and Object::defaultMember for `object(index)`.
    /// A refusal is the permission-denied error. Without this function every member may be used.
    std::function<bool(const Object& object, std::string_view member, Access access)> allows;
};

} // namespace qpx::reportkit::script

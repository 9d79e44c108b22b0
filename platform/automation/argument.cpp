/*
 * Assigns to an argument; for a reference, value_ takes what the caller's variable holds after
 * conversion.
 */
#include "platform/automation/argument.h"

namespace qpx::inline automation {

void Argument::assign(Variant value)
{
    value_ = isReference() ? store_(variable_, value) : std::move(value);
    omitted_ = false;
}

} // namespace qpx::inline automation

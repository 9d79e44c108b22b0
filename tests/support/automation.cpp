#include "tests/support/automation.h"

#include "platform/automation/array.h"
#include "platform/automation/convert.h"

namespace qpx::inline automation {

void PrintTo(const Variant& value, std::ostream* stream)
{
    *stream << value.typeName();
    if (value.isArray())
        *stream << " of " << value.array().size();
    else if (!value.isObject() && !value.isNull() && !value.isEmpty())
        *stream << " \"" << toString(value) << '"';
}

} // namespace qpx::inline automation

namespace qpx::test {

Error errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    return Error(0, "", "No error was raised");
}

} // namespace qpx::test

#include "reportdesigner/calculated/equation.h"

#include "platform/automation/text.h"

namespace qpx::reportdesigner {

Equation Equation::parse(std::string_view text)
{
    const auto opening = text.find('[');
    const auto closing = text.find(']', opening);
    const auto secondOpening = text.find('[', closing);
    if (secondOpening == text.npos)
        return {};
    auto second = text.substr(secondOpening + 1);
    if (second.ends_with(']'))
        second.remove_suffix(1);
    return {.first = std::string(text.substr(opening + 1, closing - opening - 1)),
            .operation = text::mid(text.substr(closing), 2, 1),
            .second = std::string(second)};
}

std::string Equation::text() const
{
    return "[" + first + "] " + operation + " [" + second + "]";
}

std::string operatorOf(std::string_view item)
{
    return text::left(item, 1);
}

} // namespace qpx::reportdesigner

/*
 * Finds the placeholders in a letter's text and tells date names from column names.
 */
#include "reportdesigner/merge_fields.h"

#include "platform/automation/error.h"

namespace qpx::reportdesigner {

std::vector<std::string> getMergeFields(std::string_view text)
{
    constexpr std::string_view opening = "[!";
    std::vector<std::string> fields;
    for (auto start = text.find(opening); start != text.npos; start = text.find(opening)) {
        // The view is cut behind each opening, so the next search starts after it. "Dear [!Name],
        // [!City]" gives "Name" and "City".
        text.remove_prefix(start + opening.size());
        const auto end = text.find(']');
        if (end == text.npos)
            throw Error(ErrorCode::InvalidCall);
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return fields;
}

bool isDateMergeField(std::string_view name)
{
    return name == "Current Date" || name == "CurrentDate";
}

} // namespace qpx::reportdesigner

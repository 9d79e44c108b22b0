#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qpx::reportdesigner {

/// The names of the "[!name]" placeholders in a letter's text, in order and as often as they occur.
/// A placeholder that is never closed is the invalid-call error.
std::vector<std::string> getMergeFields(std::string_view text);

/// Whether the merge field stands for today's date. Every other one is a column.
bool isDateMergeField(std::string_view name);

} // namespace qpx::reportdesigner

/*
 * Plain text in and out of the clipboard, as UTF-8.
 */
#pragma once

#include <string>

namespace qpx::forms::clipboard {

std::string text();
void setText(const std::string& text);
void clear();

} // namespace qpx::forms::clipboard

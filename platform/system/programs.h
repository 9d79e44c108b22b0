#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Other programs, and this one's own process. No command line ever reaches a system shell.

namespace qpx::system {

/// Starts the program at a path that nativePath understands, and returns its process identifier without waiting.
/// A missing program is the file-not-found error, and one that cannot run the permission-denied error.
std::int32_t startProgram(std::string_view path, const std::vector<std::string>& arguments = {});

/// As startProgram, but waits for the program and returns its exit status.
std::int32_t runProgram(std::string_view path, const std::vector<std::string>& arguments = {});

/// Ends this process at once: no destructor runs.
[[noreturn]] void endProcess(int exitStatus);

/// The variable's value, or "". Where the machine does not set them, windir, HOMEDRIVE and HOMEPATH name folders on
/// drive c:.
std::string environmentVariable(const std::string& name);

/// Encloses the text in double quotes so that splitCommandLine gives it back as one word, whatever it holds.
std::string quoteArgument(std::string_view text);

/// Splits at blanks outside double quotes. Backslashes are plain characters, except directly before a double quote:
/// there each pair stands for one, and an odd one makes the quote a plain character.
std::vector<std::string> splitCommandLine(std::string_view line);

} // namespace qpx::system

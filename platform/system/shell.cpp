#include "platform/system/shell.h"

#include "platform/automation/describe.h"
#include "platform/automation/text.h"
#include "platform/system/files.h"
#include "platform/system/programs.h"

#include <algorithm>

namespace qpx::system {

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t succeeded = 0;
constexpr std::int32_t failed = 1;

/// Whether the entry itself, with every link on the way to it resolved, lies strictly inside drive c:.
bool liesOnDrive(const fs::path& entry)
{
    if (!entry.has_filename() || entry.filename() == "." || entry.filename() == "..")
        return false;
    const fs::path drive = fs::canonical(driveFolder());
    const fs::path parent = fs::canonical(entry.parent_path());
    return std::ranges::mismatch(drive, parent).in1 == drive.end();
}

/// A link inside the folder is removed, not followed.
std::int32_t removeFolder(const std::string& path)
{
    try {
        const fs::path folder = nativePath(path);
        if (!fs::is_directory(folder) || !liesOnDrive(folder))
            return failed;
        fs::remove_all(folder);
        return succeeded;
    } catch (const std::runtime_error&) {
        return failed;
    }
}

std::int32_t interpret(const std::vector<std::string>& words)
{
    constexpr std::array<std::string_view, 4> removeCommand{"/c", "RMDIR", "/S", "/Q"};
    if (words.size() != removeCommand.size() + 1 ||
        !std::equal(removeCommand.begin(), removeCommand.end(), words.begin(), text::equalsIgnoringCase))
        throw Error(ErrorCode::InvalidCall, "The command is not supported: cmd " + text::join(words, " "));
    return removeFolder(words.back());
}

} // namespace

const TypeInfo& Shell::type() const
{
    static const auto info =
        describe<Shell>(progId).method("Run", &Shell::Run, {"Command", "WindowStyle", "WaitOnReturn"});
    return info;
}

std::int32_t Shell::Run(const std::string& commandLine, std::optional<std::int32_t>, std::optional<bool> wait)
{
    std::vector<std::string> words = splitCommandLine(commandLine);
    if (words.empty())
        throw Error(ErrorCode::InvalidCall);
    const std::string program = words.front();
    words.erase(words.begin());

    if (text::equalsIgnoringCase(program, "cmd")) {
        const std::int32_t status = interpret(words);
        return wait.value_or(false) ? status : 0;
    }
    if (wait.value_or(false))
        return runProgram(program, words);
    startProgram(program, words);
    return 0;
}

} // namespace qpx::system

#include "platform/system/processes.h"

#include "platform/automation/text.h"
#include "platform/system/files.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace qpx::system {

namespace fs = std::filesystem;

namespace {

/// The files that a process may have been started from.
std::vector<fs::path> programsOf(const fs::path& process)
{
    constexpr std::string_view replaced = " (deleted)";
    std::error_code goneOrNotOurs;
    std::string image = fs::read_symlink(process / "exe", goneOrNotOurs);
    if (goneOrNotOurs)
        return {};
    if (image.ends_with(replaced))
        image.resize(image.size() - replaced.size());
    std::vector<fs::path> programs{image};

    // A link or a script shows only among the first words of the command line. The kernel's short name for the process
    // tells it from a file that is merely being edited.
    constexpr std::size_t shortNameLength = 15;
    constexpr int interpreterWords = 2;
    std::string shortName;
    std::getline(std::ifstream(process / "comm"), shortName);
    std::ifstream commandLine(process / "cmdline");
    std::string word;
    for (int index = 0; index <= interpreterWords && std::getline(commandLine, word, '\0'); ++index) {
        if (word.starts_with('/') && fs::path(word).filename().string().substr(0, shortNameLength) == shortName)
            programs.emplace_back(word);
    }
    return programs;
}

/// The name of the program on the drive that the process runs, if it runs one.
std::optional<std::string> executableOf(std::int32_t id)
{
    if (id <= 0 || id == getpid())
        return std::nullopt;
    std::error_code unreadable;
    const fs::path drive = fs::canonical(driveFolder(), unreadable);
    for (const fs::path& program : programsOf("/proc/" + std::to_string(id))) {
        const fs::path folder = fs::weakly_canonical(program.parent_path(), unreadable);
        if (!drive.empty() && std::ranges::mismatch(drive, folder).in1 == drive.end())
            return program.filename();
    }
    return std::nullopt;
}

} // namespace

std::vector<Process> runningProcesses()
{
    std::vector<Process> processes;
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator("/proc", unreadable)) {
        const std::string name = entry.path().filename();
        const std::int32_t id = text::isDigits(name) ? std::stoi(name) : 0;
        if (auto executable = executableOf(id))
            processes.push_back({id, std::move(*executable)});
    }
    std::ranges::sort(processes, {}, &Process::id);
    return processes;
}

bool terminateProcess(std::int32_t id)
{
    return executableOf(id) && kill(id, SIGKILL) == 0;
}

} // namespace qpx::system

#include "platform/system/files.h"

#include "platform/automation/error.h"
#include "platform/automation/text.h"
#include "platform/system/profile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace qpx::system {

namespace fs = std::filesystem;

namespace {

/// The names that lead from the drive's root to the path, with "." and ".." resolved.
std::vector<std::string> stepsOf(std::string_view path)
{
    std::vector<std::string> steps;
    for (const std::string& step : text::split(text::replaceAll(path, "/", "\\"), "\\")) {
        if (step == ".." && !steps.empty())
            steps.pop_back();
        else if (!step.empty() && step != "." && step != "..")
            steps.push_back(step);
    }
    return steps;
}

/// The folder's entry of that name in any letter case, or else the name as it is given.
fs::path entryNamed(const fs::path& folder, const std::string& name)
{
    std::error_code absent;
    if (!fs::exists(folder / name, absent)) {
        for (const auto& entry : fs::directory_iterator(folder, absent)) {
            if (text::equalsIgnoringCase(entry.path().filename().string(), name))
                return entry.path();
        }
    }
    return folder / name;
}

/// Where the entry leads once every link on the way to it, and the entry itself, is followed. A link that leads
/// nowhere yet still counts, as writing the file would make its target.
fs::path resolved(fs::path entry)
{
    constexpr int mostLinks = 40; // As the system allows, so that a loop of links ends.
    std::error_code unreadable;
    for (int links = 0; links < mostLinks && fs::is_symlink(fs::symlink_status(entry, unreadable)); ++links) {
        const fs::path target = fs::read_symlink(entry, unreadable);
        entry = target.is_absolute() ? target : entry.parent_path() / target;
    }
    return fs::weakly_canonical(entry, unreadable);
}

bool liesInside(const fs::path& folder, const fs::path& entry)
{
    std::error_code unreadable;
    const fs::path root = fs::weakly_canonical(folder, unreadable);
    return std::ranges::mismatch(root, resolved(entry)).in1 == root.end();
}

Error accessError(const fs::path& file, const QFileDevice& device)
{
    return Error(ErrorCode::FileAccess,
                 "Path/File access error: " + file.string() + ": " + device.errorString().toStdString());
}

} // namespace

fs::path driveFolder()
{
    const fs::path drive = profileFolder() / "drive_c";
    std::error_code reportedByWhoeverUsesIt;
    fs::create_directory(drive, reportedByWhoeverUsesIt);
    return drive;
}

fs::path nativePath(std::string_view path)
{
    const bool hasDrive = path.size() >= 2 && path[1] == ':' && path[0] != '/';
    const bool elsewhere = hasDrive ? path[0] != 'c' && path[0] != 'C' : path.starts_with("\\\\");
    if (path.empty() || elsewhere || path.find('\0') != std::string_view::npos)
        throw Error(ErrorCode::PathNotFound);
    if (path.starts_with('/'))
        return path;

    const fs::path drive = driveFolder();
    fs::path result = drive;
    for (const std::string& step : stepsOf(path.substr(hasDrive ? 2 : 0)))
        result = entryNamed(result, step);
    // A link on the drive is no way off it.
    if (!liesInside(drive, result))
        throw Error(ErrorCode::PathNotFound);
    return result;
}

std::string readFile(const fs::path& file)
{
    QFile input(file);
    if (!input.exists())
        throw Error(ErrorCode::FileNotFound);
    std::string content;
    if (input.open(QIODevice::ReadOnly)) {
        // Read in place, to spare a large file a copy. Only a pipe or a growing file has more than its size says.
        content.resize(input.size());
        content.resize(std::max<qint64>(input.read(content.data(), std::ssize(content)), 0));
        content += input.readAll().toStdString();
    }
    if (input.error() != QFileDevice::NoError)
        throw accessError(file, input);
    return content;
}

void replaceFile(const fs::path& file, std::string_view content, FileAccess access)
{
    if (std::error_code absent; !fs::is_directory(fs::absolute(file).parent_path(), absent))
        throw Error(ErrorCode::PathNotFound);

    // Qt's commit puts the new file in place even when the last of its content could not be written, as on a full
    // disk, so the content is flushed and judged first.
    QSaveFile output(QString::fromStdString(file.string()));
    const bool written =
        output.open(QIODevice::WriteOnly) &&
        (access == FileAccess::Ordinary || output.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        output.write(content.data(), std::ssize(content)) == std::ssize(content) && output.flush() && output.commit();
    if (!written)
        throw accessError(file, output);
}

} // namespace qpx::system

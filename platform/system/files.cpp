#include "platform/system/files.h"

#include "platform/automation/error.h"
#include "platform/automation/text.h"
#include "platform/system/profile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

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

/// Qt's words serve for a read. Those of a failed write are often "Unknown error", which is why writes are made here.
Error readError(const fs::path& file, const QFileDevice& device)
{
    return Error(ErrorCode::FileAccess,
                 "Path/File access error: " + file.string() + ": " + device.errorString().toStdString());
}

/// The new content of a file, written beside it under a name of its own until it takes the file's place. Each step
/// returns false when its call fails, and leaves that call's errno; a draft that never takes its place is removed.
class Draft {
public:
    explicit Draft(fs::path target) : target_(std::move(target)) {}
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }

    /// A file that is there already must be writable, and lends the draft its permissions.
    bool open(FileAccess access)
    {
        struct stat existing {};
        const bool exists = ::stat(target_.c_str(), &existing) == 0;
        if (exists && ::access(target_.c_str(), W_OK) != 0)
            return false;

        static std::atomic<unsigned> drafts = 0;
        const std::string stem = target_.string() + "." + std::to_string(::getpid()) + "-";
        do {
            path_ = stem + std::to_string(drafts++) + ".draft";
            descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (descriptor_ < 0 && errno == EEXIST);
        if (descriptor_ < 0) {
            path_.clear();
            return false;
        }
        if (access == FileAccess::OwnerOnly)
            return ::fchmod(descriptor_, S_IRUSR | S_IWUSR) == 0;
        return !exists || ::fchmod(descriptor_, existing.st_mode & 07777) == 0;
    }

    bool write(std::string_view content)
    {
        while (!content.empty()) {
            const ssize_t written = ::write(descriptor_, content.data(), content.size());
            if (written < 0 && errno != EINTR)
                return false;
            content.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

    /// A full disk may only show once the content reaches it, so the draft is synced before it takes the file's place.
    bool place()
    {
        if (::fsync(descriptor_) != 0 || ::close(std::exchange(descriptor_, -1)) != 0 ||
            ::rename(path_.c_str(), target_.c_str()) != 0)
            return false;
        path_.clear();
        return true;
    }

private:
    fs::path target_;
    std::string path_;
    int descriptor_ = -1;
};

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
        throw readError(file, input);
    return content;
}

void replaceFile(const fs::path& file, std::string_view content, FileAccess access)
{
    if (std::error_code absent; !fs::is_directory(fs::absolute(file).parent_path(), absent))
        throw Error(ErrorCode::PathNotFound);

    Draft draft(resolved(fs::absolute(file)));
    if (!draft.open(access) || !draft.write(content) || !draft.place())
        throw fileAccessError(file, errno);
}

std::string systemReason(int errorNumber)
{
    // Unlike strerror, this gives the words untranslated and does not depend on the thread.
    if (const char* const reason = ::strerrordesc_np(errorNumber))
        return reason;
    return "Unknown error " + std::to_string(errorNumber);
}

Error fileAccessError(const fs::path& file, int errorNumber)
{
    return Error(ErrorCode::FileAccess, "Path/File access error: " + file.string() + ": " + systemReason(errorNumber));
}

} // namespace qpx::system

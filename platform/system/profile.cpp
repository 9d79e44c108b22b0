#include "platform/system/profile.h"

#include "platform/automation/error.h"

#include <QStandardPaths>

#include <sys/stat.h>

namespace qpx::system {

namespace {

std::filesystem::path& chosenFolder()
{
    static std::filesystem::path folder;
    return folder;
}

} // namespace

void useProfile(const std::filesystem::path& folder)
{
    chosenFolder() = std::filesystem::absolute(folder / "").lexically_normal().parent_path();
}

std::filesystem::path profileFolder()
{
    if (chosenFolder().empty())
        useProfile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/qpx");

    const std::filesystem::path& folder = chosenFolder();
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        std::filesystem::create_directories(folder.parent_path(), ignored);
        if (::mkdir(folder.c_str(), S_IRWXU) != 0 && !std::filesystem::is_directory(folder, ignored))
            throw Error(ErrorCode::FileAccess, "The profile folder " + folder.string() + " cannot be made");
    }
    return folder;
}

} // namespace qpx::system

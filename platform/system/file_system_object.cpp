/*
 * Answers questions about files and folders and creates or deletes them, after nativePath has
 * translated each path. The two queries share one lookup that turns failures into "not there",
 * while the two changing methods report them as errors.
 */
#include "platform/system/file_system_object.h"

#include "platform/automation/describe.h"
#include "platform/system/files.h"

namespace qpx::system {

namespace {

namespace fs = std::filesystem;

fs::file_type typeAt(const std::string& path)
{
    if (path.empty())
        return fs::file_type::not_found;
    try {
        std::error_code unreadable;
        // The status follows links, so a link to a file counts as a file. If it cannot be read,
        // the type matches neither query and both answer false.
        return fs::status(nativePath(path), unreadable).type();
    } catch (const Error&) {
        return fs::file_type::not_found; // On a drive that we do not have.
    }
}

} // namespace

const TypeInfo& FileSystemObject::type() const
{
    static const auto info = describe<FileSystemObject>(progId)
                                 .method("FileExists", &FileSystemObject::FileExists, {"FileSpec"})
                                 .method("FolderExists", &FileSystemObject::FolderExists, {"FolderSpec"})
                                 .method("CreateFolder", &FileSystemObject::CreateFolder, {"Path"})
                                 .method("DeleteFile", &FileSystemObject::DeleteFile, {"FileSpec"});
    return info;
}

bool FileSystemObject::FileExists(const std::string& path) const
{
    return typeAt(path) == fs::file_type::regular;
}

bool FileSystemObject::FolderExists(const std::string& path) const
{
    return typeAt(path) == fs::file_type::directory;
}

void FileSystemObject::CreateFolder(const std::string& path)
{
    std::error_code failure;
    if (fs::create_directory(nativePath(path), failure))
        return;
    // A folder that is already there makes create_directory return false without an error; any
    // other entry of that name gives file_exists.
    if (!failure || failure == std::errc::file_exists)
        throw Error(ErrorCode::FileAlreadyExists);
    // Only the last folder is created: c:\a\b without c:\a ends here.
    if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory)
        throw Error(ErrorCode::PathNotFound);
    throw Error(ErrorCode::PermissionDenied);
}

void FileSystemObject::DeleteFile(const std::string& path)
{
    // fs::remove would also delete an empty folder, so anything but a file is turned away first.
    if (!FileExists(path))
        throw Error(ErrorCode::FileNotFound);
    if (std::error_code failure; !fs::remove(nativePath(path), failure))
        throw Error(ErrorCode::PermissionDenied);
}

} // namespace qpx::system

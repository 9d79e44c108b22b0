#pragma once

#include "platform/automation/object.h"

namespace qpx::system {

/// The file-system object, "Scripting.FileSystemObject". It takes the paths that nativePath understands.
class FileSystemObject : public Object {
public:
    static constexpr auto progId = "Scripting.FileSystemObject";

    const TypeInfo& type() const override;

    bool FileExists(const std::string& path) const;
    bool FolderExists(const std::string& path) const;
    /// An entry of that name is the file-already-exists error, and a missing parent the path-not-found error.
    void CreateFolder(const std::string& path);
    /// Read-only or not. A path without a file is the file-not-found error.
    void DeleteFile(const std::string& path);
};

} // namespace qpx::system

#pragma once

#include <filesystem>

namespace qpx::system {

/// A library loaded at run time. It stays loaded until the process ends, since its objects may live that long.
class SharedLibrary {
public:
    /// A file that does not load is the file-not-found error, with the loader's reason.
    explicit SharedLibrary(const std::filesystem::path& file);

    /// The exported function of that name, or a null pointer.
    template <typename Function>
    Function* find(const char* name) const
    {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    void* handle_;
};

} // namespace qpx::system

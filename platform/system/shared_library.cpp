#include "platform/system/shared_library.h"

#include "platform/automation/error.h"

#include <dlfcn.h>

namespace qpx::system {

SharedLibrary::SharedLibrary(const std::filesystem::path& file) : handle_(::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        throw Error(ErrorCode::FileNotFound, std::string("File not found: ") + ::dlerror());
}

void* SharedLibrary::address(const char* name) const
{
    return ::dlsym(handle_, name);
}

} // namespace qpx::system

#include "platform/runtime/classes.h"

#include "platform/automation/classes.h"
#include "platform/automation/collection.h"
#include "platform/system/shared_library.h"

#include <set>

namespace qpx::runtime {

void registerPlatformClasses()
{
    registerClass<Collection>("VBA.Collection");
}

void loadClassLibrary(const std::filesystem::path& file)
{
    auto* const registerClasses = system::SharedLibrary(file).find<decltype(qpxRegisterClasses)>("qpxRegisterClasses");
    if (!registerClasses)
        throw Error(ErrorCode::InvalidFileFormat, file.string() + " is not a class library");
    registerClasses();
}

void loadClassLibraries(const std::filesystem::path& folder)
{
    std::set<std::filesystem::path> files;
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missingFolder)) {
        if (entry.path().extension() == ".so")
            files.insert(entry.path());
    }
    for (const auto& file : files)
        loadClassLibrary(file);
}

} // namespace qpx::runtime

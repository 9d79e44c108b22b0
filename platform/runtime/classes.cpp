/*
 * Fills the registry that objects are created from by ProgID, with the platform's own classes and
 * with those that shared libraries bring. Loading a folder collects and sorts its files, then
 * hands them one at a time to the single-library load, which looks up an entry point by name and
 * calls it.
 */
#include "platform/runtime/classes.h"

#include "platform/automation/classes.h"
#include "platform/automation/collection.h"
#include "platform/data/recordset.h"
#include "platform/http/request.h"
#include "platform/imagekit/scanner.h"
#include "platform/reportkit/designer/designer.h"
#include "platform/reportkit/model/report.h"
#include "platform/security/encrypt.h"
#include "platform/system/file_system_object.h"
#include "platform/system/shared_library.h"
#include "platform/system/shell.h"
#include "platform/xml/document.h"

#include <set>

namespace qpx::runtime {

void registerPlatformClasses()
{
    registerClass<Collection>(Collection::progId);
    registerClass<data::Recordset>(data::Recordset::progId);
    registerClass<xml::Document>(xml::Document::progId);
    // A second ProgID for the same class, so either name leads to xml::Document.
    registerClass<xml::Document>("MSXML2.DOMDocument.6.0");
    registerClass<http::Request>(http::Request::progId);
    registerClass<imagekit::Raster>(imagekit::Raster::progId);
    registerClass<imagekit::Scanner>(imagekit::Scanner::progId);
    registerClass<reportkit::Designer>(reportkit::Designer::progId);
    registerClass<reportkit::Report>(reportkit::Report::progId);
    registerClass<security::Encrypt>(security::Encrypt::progId);
    registerClass<system::FileSystemObject>(system::FileSystemObject::progId);
    registerClass<system::Shell>(system::Shell::progId);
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
    // The iterator promises no order. The set sorts the paths, so the libraries register in the
    // same order on every run.
    std::set<std::filesystem::path> files;
    std::error_code missingFolder;
    // With an error code passed in, a folder that cannot be opened yields no entries, and nothing
    // is loaded.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missingFolder)) {
        // Only the last suffix counts: a.so is taken, while a.so.1 has the extension .1 and is
        // passed over.
        if (entry.path().extension() == ".so")
            files.insert(entry.path());
    }
    // A library that throws ends the loop, and the ones after it are not loaded.
    for (const auto& file : files)
        loadClassLibrary(file);
}

} // namespace qpx::runtime

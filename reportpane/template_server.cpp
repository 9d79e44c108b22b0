/*
 * Asks the background-report service for layouts and pictures through the host's call object, and
 * reads the answers from the recordsets it returns. A fetched picture is written to a file first,
 * since pictures are loaded by path; the host's own is loaded from the same folder without a call.
 */
#include "reportpane/template_server.h"

#include "platform/data/recordset.h"
#include "platform/system/files.h"

namespace qpx::reportpane {
namespace {

const std::string imageFolder = "c:\\temp";

enum class IdentifierKind : std::int16_t { Template = 1, Version = 2 };

template <typename... Values>
data::RecordsetPtr ask(Object& exec, std::string_view method, Values&&... arguments)
{
    exec.put("Path", "/TarskPractice/common/process.asp");
    return objectAs<data::Recordset>(
        exec.call("QPXEXEC", "QPXBackgroundRpt.IBackgroundRpt", method, std::forward<Values>(arguments)...));
}

bool namesAVersion(const Variant& version)
{
    return !version.isNull() && !(isNumeric(version) && toDouble(version) == -1);
}

void makeImageFolder(Object& exec)
{
    // If the host returns no object here, nothing is created, and the folder must already exist
    // for the write that follows.
    const Variant fileSystem = exec.call("QPXClientFileSystem");
    const ObjectPtr files = fileSystem.isObject() ? toObject(fileSystem) : nullptr;
    if (files && !toBoolean(files->call("FolderExists", imageFolder)))
        files->call("CreateFolder", imageFolder);
}

} // namespace

Variant fetchLayout(Object& exec, const Variant& templateid, const std::optional<Variant>& version)
{
    const auto kind =
        version && namesAVersion(plainValue(*version)) ? IdentifierKind::Version : IdentifierKind::Template;
    // A local variable, so that inOut refers to it and not to the caller's value. Template 12 with
    // version 7 asks for 7 as a Version; with version -1 it asks for 12 as a Template.
    Variant identifier = plainValue(kind == IdentifierKind::Version ? *version : templateid);
    return ask(exec, "GetReportTemplate", inOut(identifier), "-1", "Report Viewer", toVariant(kind))->value("template");
}

forms::PicturePtr fetchBackground(Object& exec, std::string imagePath, std::int16_t templateid)
{
    const Bytes image = toBytes(ask(exec, "GetBackgroundImage", inOut(imagePath))->value("image"));
    makeImageFolder(exec);

    // Template 12 gets "image12.jpg", which the next fetch for that template replaces.
    const std::string file = imageFolder + "\\image" + std::to_string(templateid) + ".jpg";
    system::replaceFile(system::nativePath(file), std::string(image.begin(), image.end()));
    return forms::Picture::load(file);
}

forms::PicturePtr hostsBackground()
{
    return forms::Picture::load(imageFolder + "\\tempimage.jpg");
}

} // namespace qpx::reportpane

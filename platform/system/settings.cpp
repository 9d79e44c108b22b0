#include "platform/system/settings.h"

#include "platform/system/profile.h"
#include "platform/system/qt/json_file.h"

#include <QJsonArray>

namespace qpx::system {

namespace {

// Each of these reads one kind of value, and tells whether that is what it found.

bool read(const QJsonValue& value, std::string& text)
{
    text = value.toString().toStdString();
    return value.isString();
}

bool read(const QJsonValue& value, std::int32_t& number)
{
    number = value.toInt();
    return value.isDouble() && value.toDouble() == number;
}

bool read(const QJsonValue& value, std::vector<std::string>& texts)
{
    for (const QJsonValue& element : value.toArray()) {
        if (!read(element, texts.emplace_back()))
            return false;
    }
    return value.isArray();
}

bool read(const QJsonValue& value, Login& login)
{
    return read(value["user"], login.user) && read(value["password"], login.password);
}

template <typename T>
bool read(const QJsonValue& value, std::optional<T>& setting)
{
    return read(value, setting.emplace());
}

} // namespace

Settings settings()
{
    const auto file = profileFolder() / "settings.json";
    const QJsonObject values = readJsonFile(file);
    const auto take = [&](const char* name, auto& setting) {
        const QJsonValue value = values[QLatin1String(name)];
        if (!value.isUndefined() && !value.isNull() && !read(value, setting))
            throw damagedFile(file, std::string(name) + " has the wrong kind of value");
    };

    Settings result;
    take("filePrinters", result.filePrinters);
    take("defaultPrinter", result.defaultPrinter);
    take("terminalSession", result.terminalSession);
    take("developmentServer", result.developmentServer);
    take("readerLibrary", result.readerLibrary);
    take("libraries", result.libraries);
    take("viewerTestConnection", result.viewerTestConnection);
    take("workstationLogin", result.workstationLogin);
    return result;
}

} // namespace qpx::system

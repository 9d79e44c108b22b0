#include "platform/system/registry.h"

#include "platform/automation/convert.h"
#include "platform/automation/text.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "platform/system/qt/json_file.h"

#include <QJsonDocument>

#include <array>

namespace qpx::system {

namespace {

/// In the order of Hive.
constexpr std::array<std::string_view, 6> hiveNames{"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE",
                                                    "HKEY_USERS",        "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};

std::filesystem::path registryFile()
{
    return profileFolder() / "registry.json";
}

QJsonObject readKeys()
{
    const QJsonObject keys = readJsonFile(registryFile());
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        if (!key->isObject())
            throw damagedFile(registryFile(), "the key " + key.key().toStdString() + " holds no object");
    }
    return keys;
}

std::string fullKey(Hive hive, std::string_view key)
{
    std::string path(hiveNames[static_cast<std::size_t>(hive)]);
    for (const std::string& step : text::split(key, "\\")) {
        if (!step.empty())
            path += '\\' + step;
    }
    return path;
}

/// The name as the object already spells it, or else as it is given.
QString spelling(const QJsonObject& object, std::string_view name)
{
    for (const QString& existing : object.keys()) {
        if (text::equalsIgnoringCase(existing.toStdString(), name))
            return existing;
    }
    return QString::fromUtf8(name.data(), std::ssize(name));
}

} // namespace

std::optional<Hive> hiveNamed(std::string_view name)
{
    for (std::size_t index = 0; index < hiveNames.size(); ++index) {
        if (text::equalsIgnoringCase(hiveNames[index], name))
            return static_cast<Hive>(index);
    }
    return std::nullopt;
}

Variant readRegistry(Hive hive, std::string_view key, std::string_view name)
{
    const QJsonObject keys = readKeys();
    const QJsonObject values = keys[spelling(keys, fullKey(hive, key))].toObject();
    const QJsonValue value = values[spelling(values, name)];
    if (value.isString())
        return value.toString().toStdString();
    if (value.isDouble())
        return static_cast<std::int32_t>(value.toInteger());
    return {};
}

void writeRegistry(Hive hive, std::string_view key, std::string_view name, const Variant& value)
{
    QJsonObject keys = readKeys();
    const QString keyName = spelling(keys, fullKey(hive, key));
    QJsonObject values = keys.value(keyName).toObject();
    const auto* number = value.getIf<std::int32_t>();
    values.insert(spelling(values, name), number ? QJsonValue(*number) : QString::fromStdString(toString(value)));
    keys.insert(keyName, values);
    replaceFile(registryFile(), QJsonDocument(keys).toJson().toStdString(), FileAccess::OwnerOnly);
}

} // namespace qpx::system

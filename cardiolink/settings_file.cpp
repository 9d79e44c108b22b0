#include "cardiolink/settings_file.h"

#include "cardiolink/file_link.h"
#include "cardiolink/system_calls.h"
#include "platform/security/data_protection.h"
#include "platform/system/files.h"

namespace qpx::cardiolink {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view installLocation = "InstallLocation";
constexpr std::string_view connectionKey = R"(SOFTWARE\Cardio Control\MDW\ConnectionString)";

constexpr std::pair<std::string_view, std::string_view> defaultRegistryEntries[] = {
    {"Provider", connectionKey},
    {"Data Source", connectionKey},
    {"Database", connectionKey},
    {installLocation, R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\{B23E22CE-9634-44BC-8030-17D97AADCF2D})"},
};

std::string settingsPath()
{
    return std::string(system::componentFolder) + "\\QpxWA.xml";
}

/// A file that does not load may hold the only copy of the database's login, so it is moved aside and never replaced.
void keepDamagedFile()
{
    const fs::path file = system::nativePath(settingsPath());
    std::error_code failure;
    if (!fs::exists(file, failure))
        return;

    fs::path kept = fs::path(file) += ".damaged";
    for (int number = 2; fs::exists(kept, failure); ++number)
        kept.replace_extension(".damaged" + std::to_string(number));
    fs::rename(file, kept, failure);
    if (failure)
        throw Error(ErrorCode::FileAccess,
                    settingsPath() + " is damaged and cannot be moved: " + system::systemReason(failure.value()));
    fs::permissions(kept, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, failure);
}

} // namespace

SettingsFile::SettingsFile()
{
    if (!document_->load(settingsPath())) {
        buildDefaults();
        keepDamagedFile();
        save();
    } else if (!configuration()) {
        addReferenceSettings(*document_->documentElement()->appendElement("configuration"));
        save();
    }
}

void SettingsFile::buildDefaults()
{
    const xml::ElementPtr root = document_->appendElement("root");
    const xml::ElementPtr configuration = root->appendElement("configuration");
    const xml::ElementPtr entries = root->appendElement("RegStrings");
    for (const auto& [name, path] : defaultRegistryEntries) {
        const xml::ElementPtr entry = entries->appendElement("RegString");
        entry->setAttribute("Key", name);
        entry->setAttribute("lHive", std::to_string(localMachineHive));
        entry->setAttribute("strPath", path);
    }

    const system::Login login = system::settings().workstationLogin.value_or(system::Login());
    root->setAttribute("user", login.user);
    root->setAttribute("password", security::protect(login.password));
    addReferenceSettings(*configuration);
}

void SettingsFile::addReferenceSettings(xml::Element& configuration)
{
    configuration.appendChild(referenceSettings(*document_, installationFolder()));
}

void SettingsFile::save()
{
    // A password that was typed into the file by hand is not written back in the clear.
    const xml::ElementPtr root = document_->documentElement();
    if (const auto password = root->attribute("password"); password && !security::isProtected(*password))
        root->setAttribute("password", security::protect(*password));

    std::error_code reportedBySaving;
    fs::create_directories(system::nativePath(system::componentFolder), reportedBySaving);
    document_->save(settingsPath(), system::FileAccess::OwnerOnly);
}

std::string SettingsFile::installationFolder() const
{
    return GetRegString(localMachineHive, GetNodeAttribute(*registryEntry(installLocation), "strPath"),
                        installLocation);
}

std::string SettingsFile::connectionString() const
{
    return "Provider=" + registryValue("Provider") + ";Data Source=" + dataSource() +
           ";Database=" + registryValue("Database") + ";";
}

std::string SettingsFile::dataSource() const
{
    return registryValue("Data Source");
}

system::Login SettingsFile::login() const
{
    const xml::ElementPtr root = document_->selectElement("//root");
    const std::string password = GetNodeAttribute(required(root), "password");
    return {GetNodeAttribute(*root, "user"),
            security::isProtected(password) ? security::unprotect(password) : password};
}

xml::ElementPtr SettingsFile::configuration() const
{
    return document_->selectElement("//configuration");
}

std::string SettingsFile::imageFolder() const
{
    const xml::ElementPtr entry = document_->selectElement("//add[@key=" + xml::xpathLiteral(imageFolderKey) + "]");
    return entry ? GetNodeAttribute(*entry, "value") : "";
}

xml::ElementPtr SettingsFile::registryEntry(std::string_view name) const
{
    return objectAs<xml::Element>(document_->selectElement("//RegString[@Key=" + xml::xpathLiteral(name) + "]"));
}

std::string SettingsFile::registryValue(std::string_view name) const
{
    const xml::ElementPtr entry = registryEntry(name);
    return GetRegString(toLong(GetNodeAttribute(*entry, "lHive")), GetNodeAttribute(*entry, "strPath"), name);
}

} // namespace qpx::cardiolink

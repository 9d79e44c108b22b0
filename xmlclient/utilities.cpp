#include "xmlclient/utilities.h"

#include "platform/automation/classes.h"
#include "platform/automation/text.h"
#include "platform/system/programs.h"

namespace qpx::xmlclient {

namespace {

using system::environmentVariable;
using system::Hive;
using system::quoteArgument;

constexpr std::string_view pageSetupKey = "Software\\Microsoft\\Internet Explorer\\PageSetup";
/// With its terminating zero, a string value must fit 2048 bytes.
constexpr std::size_t longestRegString = 2047;

Variant readOrEmpty(Hive hive, std::string_view key, std::string_view name)
{
    try {
        return system::readRegistry(hive, key, name);
    } catch (const Error&) {
        return {};
    }
}

} // namespace

inline namespace Registy {

std::string GetRegString(Hive hive, std::string_view key, std::string_view name)
{
    const Variant value = readOrEmpty(hive, key, name);
    const auto* stored = value.getIf<std::string>();
    return stored && text::length(*stored) <= longestRegString ? *stored : "";
}

bool SetRegString(Hive hive, std::string_view key, std::string_view name, const std::string& text)
{
    try {
        system::writeRegistry(hive, key, name, text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace Registy

std::string readPageSetup(std::string_view name)
{
    return GetRegString(Hive::CurrentUser, pageSetupKey, name);
}

void writePageSetup(std::string_view name, const std::string& text)
{
    SetRegString(Hive::CurrentUser, pageSetupKey, name, text);
}

inline namespace IsTabletInstalled {

std::string ReadTabletInstalled()
{
    const Variant value = readOrEmpty(Hive::LocalMachine, "SYSTEM\\WPA\\TabletPC", "Installed");
    return value.type() == Variant::Type::Long ? toString(value) : "";
}

bool IsTabletPC()
{
    return ReadTabletInstalled() == "1";
}

} // namespace IsTabletInstalled

void DeleteTempFiles()
{
    constexpr std::int32_t hiddenWindow = 0;
    const std::string folder = environmentVariable("HOMEDRIVE") + environmentVariable("HOMEPATH") +
                               "\\Local Settings\\Temporary Internet Files";
    createObject("WScript.Shell")->call("run", "cmd /c RMDIR /S /Q " + quoteArgument(folder), hiddenWindow, true);
}

void KillBrowser()
{
    system::endProcess(0);
}

void StartDOVAR(const std::string& serverName)
{
    const std::string program = environmentVariable("windir") + "\\system32\\Corvanta\\DOVAR.exe";
    createObject("WScript.Shell")->call("run", quoteArgument(program) + " " + quoteArgument(serverName));
    KillBrowser();
}

} // namespace qpx::xmlclient

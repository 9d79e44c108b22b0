#include "cardiolink/control.h"
#include "cardiolink/file_link.h"
#include "cardiolink/system_calls.h"
#include "platform/forms/label.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"

namespace qpx::cardiolink {

namespace {

constexpr int logOnAttempts = 5;
constexpr system::Milliseconds logOnPause{500};

bool CheckWACPInstalled()
try {
    const std::string folder = GetRegString(localMachineHive, R"(SOFTWARE\Cardio Control\MDW)", "InstallDir");
    std::error_code unreadable;
    return !folder.empty() && is_regular_file(system::nativePath(folder + "\\mdw.exe"), unreadable);
} catch (const Error&) {
    return false; // The folder is on a drive that this machine does not have.
}

} // namespace

QPXWACtl::QPXWACtl() : UserControl({1335, 375}), installed_(CheckWACPInstalled())
{
    add<forms::Label>("Label1", {120, 75, 1095, 240}, "QPX WACtl");
}

bool QPXWACtl::ConnectWACP()
{
    for (const auto connect : {workstation::Workstation::attach, workstation::Workstation::start}) {
        try {
            QPXoMDW = connect();
            relayEvents();
            return true;
        } catch (const Error&) {
            // Without a workstation, the first operation on it reports the missing object.
        }
    }
    return isRunning();
}

bool QPXWACtl::LogIn(Text username, Text password)
{
    if (!CheckWAConfigFile()) {
        // The file-link program reads its configuration only when it starts.
        KillProcessByName(fileLinkProgram);
        StartFileLink();
    }
    ConnectWACP();

    // A workstation that is still starting accepts the request and does nothing, so only the check counts.
    for (int attempt = 0; attempt < logOnAttempts; ++attempt) {
        system::clock().sleep(logOnPause);
        mdw().logOn(username, password);
        system::clock().sleep(logOnPause);
        if (mdw().isLoggedOn()) {
            HideWACP();
            return true;
        }
    }
    return false;
}

void QPXWACtl::ShowWACP()
{
    mdw().show();
    hidden_ = false;
}

void QPXWACtl::HideWACP()
{
    mdw().hide();
    hidden_ = true;
}

void QPXWACtl::BringToFront()
{
    mdw().bringToFront();
}

Variant QPXWACtl::QuitWACP()
{
    if (isRunning())
        mdw().quit();
    return {};
}

Variant QPXWACtl::CurrentUserName() const
{
    return mdw().isLoggedOn() ? mdw().currentUserName() : "";
}

const SettingsFile& QPXWACtl::LoadWAConfig()
{
    return settings_ ? *settings_ : settings_.emplace();
}

bool QPXWACtl::StartFileLink()
{
    return startFileLink(LoadWAConfig().installationFolder());
}

Variant QPXWACtl::CreateConfigNode(const Variant& doc)
{
    return referenceSettings(*objectAs<xml::Document>(doc), LoadWAConfig().installationFolder());
}

bool QPXWACtl::CheckWAConfigFile()
{
    const SettingsFile& settings = LoadWAConfig();
    return checkFileLinkConfiguration(*settings.configuration(), settings.installationFolder());
}

} // namespace qpx::cardiolink

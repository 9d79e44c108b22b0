/*
 * Prepares the simulated machine that the control's tests share: a login, an installation folder,
 * the registry entries that lead to it, and a control placed on a stage. Tests derive from it and
 * alter files or registry values to suit their case.
 */
#pragma once

#include "cardiolink/control.h"
#include "platform/system/files.h"
#include "platform/system/processes.h"
#include "platform/system/registry.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"
#include "tests/support/manual_clock.h"
#include "tests/support/paths.h"
#include "tests/support/profile.h"

namespace qpx::cardiolink {

/// A control on a machine where the workstation is installed in c:\MDW.
class CardioLink : public testing::Test {
protected:
    static constexpr auto password = "s3cr<et'word";
    static constexpr auto uninstallKey =
        R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\{B23E22CE-9634-44BC-8030-17D97AADCF2D})";

    CardioLink()
    {
        // Has to repeat the password constant, whose < needs escaping in XML.
        test::writeProfileFile("settings.json", R"({"workstationLogin": {"user": "sa", "password": "s3cr<et'word"}})");
        test::writeProfileFile("drive_c/MDW/mdw.exe", "");
        // A real program is needed, because tests start it and look for its process.
        copy_file(test::buildPath("lib/standins/simulated-file-link"), test::profilePath("drive_c/MDW/CPFileLink.exe"));
        registerValue(R"(SOFTWARE\Cardio Control\MDW)", "InstallDir", "c:\\MDW");
        registerValue(uninstallKey, "InstallLocation", "c:\\MDW\\");
        control = stage.embed<QPXWACtl>();
    }

    // Ends the processes that a test has left running, such as the file link.
    ~CardioLink() override
    {
        for (const system::Process& process : system::runningProcesses())
            system::terminateProcess(process.id);
    }

    static void registerValue(std::string_view key, std::string_view name, const Variant& value)
    {
        system::writeRegistry(system::Hive::LocalMachine, key, name, value);
    }

    static void registerConnection(std::string_view name, const Variant& value)
    {
        registerValue(R"(SOFTWARE\Cardio Control\MDW\ConnectionString)", name, value);
    }

    static std::string contentOf(const std::string& path) { return system::readFile(system::nativePath(path)); }

    // Members are destroyed in reverse order, so the fixture lets go of the control before the
    // stage and the clock.
    test::ManualClock clock;
    test::Stage stage;
    std::shared_ptr<QPXWACtl> control;
};

} // namespace qpx::cardiolink

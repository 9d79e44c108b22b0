#include "platform/forms/application.h"
#include "platform/runtime/classes.h"
#include "platform/system/profile.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace {

/// Gives every test a profile of its own and the platform's own classes, whatever the test before it did.
class FreshPlatform : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        folder_ = std::filesystem::temp_directory_path() / "qpx-test-XXXXXX";
        if (!::mkdtemp(folder_.data()))
            throw std::runtime_error("Cannot make a profile in " + folder_);
        qpx::system::useProfile(folder_);
        qpx::runtime::registerPlatformClasses();
    }

    void OnTestEnd(const ::testing::TestInfo&) override { std::filesystem::remove_all(folder_); }

    std::string folder_;
};

} // namespace

/// A folder for what Qt and ODBC would otherwise keep in the user's home, such as a file dialog's last folder.
class PrivateHome {
public:
    PrivateHome()
    {
        if (!::mkdtemp(folder_.data()))
            throw std::runtime_error("Cannot make a folder in " + folder_);
        ::setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
        ::setenv("ODBCINI", (folder_ + "/odbc.ini").c_str(), 1);
    }
    ~PrivateHome() { std::filesystem::remove_all(folder_); }

private:
    std::string folder_ = (std::filesystem::temp_directory_path() / "qpx-test-home-XXXXXX").string();
};

int main(int argc, char** argv)
{
    // No test sees the printers of the machine that it runs on, or writes into the home of the user who runs it.
    ::setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    const PrivateHome home;

    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPlatform);
    const qpx::forms::Application application(qpx::forms::Display::Headless);
    return RUN_ALL_TESTS();
}

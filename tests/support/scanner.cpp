#include "tests/support/scanner.h"

#include "platform/system/files.h"

#include <QTemporaryDir>

#include <cstdlib>

namespace qpx::test {
namespace {

/// Two inches by one.
constexpr auto usualSettings = R"(number_of_devices 2
mode Gray
depth 8
three-pass false
hand-scanner false
ppl-loss 0
resolution 100.0
scan-source Flatbed
test-picture "Color pattern"
read-status-code "Default"
geometry_quant 0.1
br_x 50.9
br_y 25.5
)";

void writeConfiguration(const char* file, const std::string& content)
{
    // SANE reads the variable once in a process, so the folder cannot lie in a test's profile.
    static const QTemporaryDir folder;
    const std::filesystem::path path = folder.path().toStdString();
    ::setenv("SANE_CONFIG_DIR", path.c_str(), 1);
    system::replaceFile(path / file, content);
}

} // namespace

void installTestScanners(const std::string& settings)
{
    writeConfiguration("dll.conf", "test\n");
    writeConfiguration("test.conf", usualSettings + settings + "\n");
}

void removeAllScanners()
{
    writeConfiguration("dll.conf", "");
}

} // namespace qpx::test

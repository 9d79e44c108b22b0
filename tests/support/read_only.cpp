#include "tests/support/read_only.h"

#include "tests/support/automation.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace qpx::test {

namespace {

namespace fs = std::filesystem;

/// For as long as it lives, nothing may be added to the folder or removed from it. The calling thread heeds that even
/// if it runs as root; other threads keep their powers, since capabilities belong to each thread.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder)
        : folder_(std::move(folder)), permissions_(fs::status(folder_).permissions())
    {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        ::syscall(SYS_capget, &header_, capabilities_.data());
        auto heeding = capabilities_;
        heeding[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER);
        ::syscall(SYS_capset, &header_, heeding.data());
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    ~ReadOnlyFolder()
    {
        ::syscall(SYS_capset, &header_, capabilities_.data());
        fs::permissions(folder_, permissions_);
    }

private:
    fs::path folder_;
    fs::perms permissions_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities_{};
};

} // namespace

Error errorInAReadOnlyFolder(const std::filesystem::path& folder, const std::function<void()>& action)
{
    const ReadOnlyFolder readOnly(folder);
    return errorOf(action);
}

} // namespace qpx::test

#include "tests/support/full_disk.h"

#include "tests/support/automation.h"

#include <sys/resource.h>

#include <csignal>

namespace qpx::test {

namespace {

/// For as long as it lives, a write beyond the limit fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) : ignoring_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &earlier_);
        const rlimit limit{bytes, earlier_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &earlier_);
        std::signal(SIGXFSZ, ignoring_);
    }

private:
    rlimit earlier_{};
    void (*ignoring_)(int);
};

} // namespace

Error errorOnAFullDisk(std::size_t bytes, const std::function<void()>& action)
{
    const FileSizeLimit limit(bytes);
    return errorOf(action);
}

} // namespace qpx::test

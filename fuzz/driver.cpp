#include "fuzz/targets/targets.h"
#include "platform/forms/application.h"

#include <cstdlib>
#include <iostream>

// libFuzzer's entry points: qpx-fuzz --target=NAME [libFuzzer's options] [folders or files]

namespace {

const qpx::fuzz::Target* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    constexpr std::string_view option = "--target=";
    for (const std::string_view argument : std::span(*arguments, *count)) {
        for (const auto& target : qpx::fuzz::targets) {
            if (argument.starts_with(option) && argument.substr(option.size()) == target.name)
                chosen = &target;
        }
    }
    if (!chosen) {
        std::cerr << "Name one of the folders of fuzz/inputs with --target=NAME.\n";
        std::exit(2);
    }

    // libFuzzer ends the process from within, and Qt cannot be shut down that late.
    [[maybe_unused]] static const auto* volatile application =
        new qpx::forms::Application(qpx::forms::Display::Headless);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    chosen->refusalOf({data, size});
    return 0;
}

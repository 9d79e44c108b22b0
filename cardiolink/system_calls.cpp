#include "cardiolink/system_calls.h"

#include "platform/automation/convert.h"
#include "platform/automation/text.h"
#include "platform/system/processes.h"
#include "platform/system/registry.h"

namespace qpx::cardiolink {

namespace {

constexpr std::size_t longestValue = 2047;

std::optional<system::Hive> hiveWithHandle(std::int32_t handle)
{
    switch (static_cast<std::uint32_t>(handle)) {
    case 0x8000'0000: return system::Hive::ClassesRoot;
    case 0x8000'0001: return system::Hive::CurrentUser;
    case 0x8000'0002: return system::Hive::LocalMachine;
    case 0x8000'0003: return system::Hive::Users;
    case 0x8000'0005: return system::Hive::CurrentConfig;
    case 0x8000'0006: return system::Hive::DynData;
    default: return std::nullopt;
    }
}

} // namespace

bool KillProcess(std::int32_t processId)
{
    return system::terminateProcess(processId);
}

std::int32_t GetProcessIDByName(std::string_view name)
{
    if (name.empty())
        return 0;
    for (const system::Process& process : system::runningProcesses()) {
        if (text::lower(process.executable).ends_with(text::lower(name)))
            return process.id;
    }
    return 0;
}

void KillProcessByName(std::string_view name)
{
    KillProcess(GetProcessIDByName(name));
}

std::string GetRegString(std::int32_t hive, std::string_view keyPath, std::string_view valueName)
try {
    const auto known = hiveWithHandle(hive);
    const std::string value = known ? toString(system::readRegistry(*known, keyPath, valueName)) : "";
    return text::length(value) <= longestValue ? value : "";
} catch (const Error&) {
    return {};
}

} // namespace qpx::cardiolink

#pragma once

#include "platform/automation/variant.h"

#include <optional>

// The registry, kept in the profile's registry.json. Keys and value names ignore letter case. A damaged file is an
// error that names it, and is never overwritten.

namespace qpx::system {

enum class Hive { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig, DynData };

/// The hive with this name, such as "HKEY_CURRENT_USER", in any letter case.
std::optional<Hive> hiveNamed(std::string_view name);

/// A String or a Long; Empty when the key or the value is missing.
Variant readRegistry(Hive hive, std::string_view key, std::string_view name);

/// Stores a Long as a number and anything else as text, and makes the key if need be.
void writeRegistry(Hive hive, std::string_view key, std::string_view name, const Variant& value);

} // namespace qpx::system

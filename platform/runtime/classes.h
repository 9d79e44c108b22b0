#pragma once

#include <filesystem>

// What a host does before it creates its first object. This folder stands on top of the rest of the platform.

namespace qpx::runtime {

/// Registers the classes that the platform itself offers by ProgID.
void registerPlatformClasses();

/// Loads one class library and lets it register its classes.
void loadClassLibrary(const std::filesystem::path& file);

/// Loads every class library in the folder, in the order of their names.
void loadClassLibraries(const std::filesystem::path& folder);

} // namespace qpx::runtime

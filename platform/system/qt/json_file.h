#pragma once

#include "platform/automation/error.h"

#include <QJsonObject>

#include <filesystem>

namespace qpx::system {

/// The object that a JSON file holds. A file that is not there holds an empty one; any other trouble is an error.
QJsonObject readJsonFile(const std::filesystem::path& file);

/// The error for a file whose content makes no sense.
Error damagedFile(const std::filesystem::path& file, const std::string& reason);

} // namespace qpx::system

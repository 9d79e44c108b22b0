#pragma once

#include "platform/xml/document.h"

// The workstation's file-link program and its configuration. `folder` is the workstation's installation folder.

namespace qpx::cardiolink {

constexpr std::string_view fileLinkProgram = "CPFileLink.exe";
constexpr std::string_view imageFolderKey = "txtImageOutDir.Text";

/// The bits of CompareChildren's rules.
constexpr std::uint8_t firstInSecond = 1;
constexpr std::uint8_t secondInFirst = 2;

/// The settings that the program should have, as a detached `appSettings` element of that document.
xml::ElementPtr referenceSettings(xml::Document& document, const std::string& folder);

/// A relative XPath for elements with this name and these attribute values; "" for an element without attributes.
std::string BuildXPath(const xml::Element& node);

/// Whether each child with attributes has its like among the other node's children, in the directions of `rules`.
bool CompareChildren(const xml::Element& node1, const xml::Element& node2, std::uint8_t rules);

/// True if the program's configuration holds the reference settings. If not, it becomes a copy of `configuration`.
bool checkFileLinkConfiguration(const xml::Element& configuration, const std::string& folder);

/// False when no folder is registered.
bool startFileLink(const std::string& folder);

} // namespace qpx::cardiolink

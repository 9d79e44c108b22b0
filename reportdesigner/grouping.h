#pragma once

#include "platform/xml/document.h"
#include "reportdesigner/workspace.h"

// Grouping levels, counted from 1. A level lives only in the names of its sections: "qpxHeader1" and "qpxFooter1".

namespace qpx::reportdesigner {

/// Brings the levels in line with a grouping document. Text that does not parse asks for none.
void setGroupBys(Workspace& workspace, const std::string& groupXMLStr);
xml::DocumentPtr getGroups(Workspace& workspace);

/// Makes the level next to the detail section, or rebinds it if it exists. It breaks on `sIDField` and shows
/// `sNameField`.
void addGroup(Workspace& workspace, const std::string& sNameField, const std::string& sIDField, std::int16_t index);
void removeGroup(Workspace& workspace, std::int16_t iGroupIndex);
/// Adopts a group that the user made by hand as this level.
void setGroupName(Workspace& workspace, std::int16_t index, const std::string& sHeaderName);
/// Sets a key field. This index counts the group headers from the top, whatever their names.
void updateGroup(Workspace& workspace, const Variant& iGroupIndex, const Variant& sDataField);

} // namespace qpx::reportdesigner

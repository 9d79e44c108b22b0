#pragma once

#include "platform/xml/document.h"
#include "reportdesigner/workspace.h"

// A report's page header: its title, and the page number, date and time at its right end.

namespace qpx::reportdesigner {

/// Changes the title, or adds one. A control named by `titleReplace` gives way to a new title label.
void addReportTitle(Workspace& workspace, const std::string& rptTitle, const std::string& titleReplace);
Variant getTitle(Workspace& workspace);
/// The labels and fields that a title might replace.
xml::DocumentPtr getTitleControls(Workspace& workspace);

/// The names stand from index 1 on.
void removeControls(Workspace& workspace, const std::string& section, const Variant& arrControls);

enum class HeaderItem { PageNumber, Date, Time };

/// The mode is "new", "replace" or "remove". Removing an item that is not there is the subscript error.
void editHeaderItem(Workspace& workspace, HeaderItem item, const std::string& mode);
/// The name of the first field that shows the item, or the empty text.
std::string headerItemControl(Workspace& workspace, HeaderItem item);
void setPageHeaderOptions(Workspace& workspace, bool bIncludePageNumber, bool bIncludeDate, bool bIncludeTime);

/// Whether the formatting page looks after this control, so that the user may not delete it.
bool belongsToFormatting(const Control& control);

} // namespace qpx::reportdesigner

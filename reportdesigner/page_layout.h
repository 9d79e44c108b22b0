#pragma once

#include "reportdesigner/workspace.h"

// What the formatting page reads and sets. It gives lengths in inches and gets them back in twips.

namespace qpx::reportdesigner {

/// Applies the whole formatting form: title, page-header items, margins, paper and grouping.
void saveFormattingOptions(Workspace& workspace, const std::string& rptTitle, const std::string& titleReplace,
                           bool bIncludePageNumber, bool bIncludeDate, bool bIncludeTime, const Variant& iTopMargin,
                           const Variant& iBottomMargin, const Variant& iLeftMargin, const Variant& iRightMargin,
                           const Variant& iSelectedPageWidth, const Variant& iSelectedPageHeight,
                           const Variant& iOrientation, const std::string& groupXMLStr);

/// "top,bottom,left,right".
std::string getMargins(Workspace& workspace);
void setMargins(Workspace& workspace, const Variant& iTopMargin, const Variant& iBottomMargin,
                const Variant& iLeftMargin, const Variant& iRightMargin);

/// "width,height,orientation".
std::string getPrinterSetup(Workspace& workspace);
/// Gives the paper the page's size and fits the layout to it.
void setPrinterOptions(Workspace& workspace, const Variant& iOrientation);
void fitPaperToPage(Workspace& workspace);
/// Fits the print width, and a letter's body, between the margins.
void resetSize(Workspace& workspace);

/// Offers to shrink the sections of a report that end well below their last label or field.
void checkExtraSpace(Workspace& workspace);

} // namespace qpx::reportdesigner

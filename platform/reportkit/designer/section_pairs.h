#pragma once

#include "platform/reportkit/designer/elements.h"

// Headers and footers come and go in pairs.

namespace qpx::reportkit::designer {

enum class SectionPair { Report, Page, Group };

/// A report has any number of groups, and one of each other pair.
bool canAdd(const Report& report, SectionPair pair);

/// Inserts what the report lacks of the pair, and returns the header. A new group is the innermost.
SectionPtr addPair(Report& report, SectionPair pair);

/// A header's footer or a footer's header, or a null pointer.
SectionPtr partnerOf(const Report& report, const Section& section);

} // namespace qpx::reportkit::designer

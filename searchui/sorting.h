#pragma once

#include "searchui/search_form.h"

namespace qpx::searchui {

/// Fills the three sort lists, and makes each sort the grid when an entry is picked.
void offerSortOrders(SearchForm& form);

} // namespace qpx::searchui

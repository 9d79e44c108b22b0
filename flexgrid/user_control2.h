#pragma once

#include "platform/forms/user_control.h"
#include "platform/grid/flex_grid.h"

namespace qpx::flexgrid {

/// The platform's flexible grid as a control for pages. It holds no data: every property, method and event is the
/// inner grid's, by way of the tables in forwarding.cpp and relays.cpp.
class UserControl2 : public forms::UserControl {
public:
    UserControl2();

    const TypeInfo& type() const override;

    grid::FlexGrid& grid() const { return MSFlexGrid1; }

    /// Listens to the inner grid for as long as this control lives. A page that holds the grid may outlive it.
    Connection listenToGrid(std::string_view event, EventHandler handler);

private:
    void readProperties(const PropertyBag& bag) override;
    void resized() override;

    grid::FlexGrid& MSFlexGrid1;
    std::vector<ScopedConnection> listeners_;
};

} // namespace qpx::flexgrid

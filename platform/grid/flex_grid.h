#pragma once

#include "platform/forms/control.h"
#include "platform/grid/data_object.h"
#include "platform/grid/model.h"

namespace qpx::grid {

enum class Dragging : std::int16_t {
    Manual,
    /// Pressing the left button picks the whole control up, instead of selecting.
    Automatic,
};

/// The `State` argument of DragOver and OLEDragOver.
enum class DragState : std::int16_t { Enter, Leave, Over };

/// The flexible grid as a control. Cells, selection and sorting are in Model; place, font and focus in Control.
///
///     grid::FlexGrid& grdResults = add<grid::FlexGrid>("grdResults", {120, 1680, 8895, 2655});
///     grdResults.setFixedCols(0);
///     grdResults.setTextMatrix(0, 1, "Last Name");
///     grdResults.editStyle().BackColorSel = forms::rgb(191, 172, 179);
///     grdResults.Compare.connect([&](int row1, int row2, std::int16_t& cmp) { cmp = …; });
///     grdResults.Sort(grid::SortOrder::Custom);
class FlexGrid : public forms::Control, public Model {
public:
    static constexpr auto interfaceName = "MSFlexGrid";

    FlexGrid();

    const TypeInfo& type() const override;

    /// While this is off, the screen keeps showing what it showed.
    bool Redraw() const;
    void setRedraw(bool redraw);

    /// The cell nearest to where the pointer last was.
    int MouseRow() const;
    int MouseCol() const;

    Dragging DragMode() const { return dragMode_; }
    void setDragMode(Dragging mode);
    /// While a mouse button is down, starts dragging whatever the handlers of OLEStartDrag supply.
    void OLEDrag();

    void completeReading(forms::Reading& reading) const override;
    std::optional<forms::Point> pointOfCell(Cell cell) override;

    /// A click raises LeaveCell, EnterCell, RowColChange, MouseDown, SelChange, MouseUp and Click, in this order.
    Event<> Click;
    Event<> DblClick;
    /// Button, Shift, x and y. All coordinates are twips from inside the border.
    using MouseEvent = Event<std::int16_t&, std::int16_t&, float, float>;
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;

    /// A control is dragged over this one, or dropped on it: Source, x, y and State.
    Event<std::shared_ptr<forms::Control>&, float, float, DragState&> DragOver;
    Event<std::shared_ptr<forms::Control>&, float, float> DragDrop;

    using Data = std::shared_ptr<DataObject>;
    /// As the source of dragged data: Data and AllowedEffects; Effect and DefaultCursors; Data and DataFormat; Effect.
    Event<Data&, std::int32_t&> OLEStartDrag;
    Event<std::int32_t&, bool&> OLEGiveFeedback;
    Event<Data&, std::int16_t&> OLESetData;
    Event<std::int32_t&> OLECompleteDrag;
    /// As its target, if OLEDropMode says so: Data, Effect, Button, Shift, x, y and State.
    Event<Data&, std::int32_t&, std::int16_t&, std::int16_t&, float, float, DragState&> OLEDragOver;
    Event<Data&, std::int32_t&, std::int16_t&, std::int16_t&, float, float> OLEDragDrop;

private:
    friend class View;

    forms::Size outerSize() const override { return bounds().size(); }
    Twips headingWidth(const std::string& text) const override;
    void changed() override;
    void resized() override;
    void appearanceChanged() override;

    Dragging dragMode_ = Dragging::Manual;
};

} // namespace qpx::grid

#pragma once

#include "platform/forms/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace qpx::forms {

struct Cell {
    int row = 0;
    int col = 0;

    bool operator==(const Cell&) const = default;
};

/// What a user sees of a control.
struct Reading {
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool focused = false;
    std::optional<bool> checked;
    std::optional<std::vector<std::string>> items;
    /// Rows of texts.
    std::optional<std::vector<std::vector<std::string>>> cells;
};

/// Something with a name that a control paints itself, such as a field on a design surface.
struct PaintedPart {
    /// Where to press the mouse on it.
    Point grip;
    Reading reading;
};

/// The left button goes down at one point and comes up at another.
struct Stroke {
    Point from;
    Point to;
};

/// How a control that paints its own content tells the simulated user (user.h) where things are. Points are measured
/// from the control's top-left corner, after scrolling the thing into view. Child widgets need none of this: they are
/// found by their object names, and buttons, tools and menu entries by their captions too.
class UserTarget {
public:
    /// Adds what the widget alone does not tell.
    virtual void completeReading(Reading&) const {}
    virtual std::optional<Point> pointOfCell(Cell) { return std::nullopt; }
    virtual std::optional<PaintedPart> findPart(const std::string& /*name*/) { return std::nullopt; }
    /// The stroke that carries an entry of the control's list to a place in one of its sections.
    virtual std::optional<Stroke> dropStroke(const std::string& /*entry*/, const std::string& /*section*/, Point)
    {
        return std::nullopt;
    }

protected:
    virtual ~UserTarget() = default;
};

} // namespace qpx::forms

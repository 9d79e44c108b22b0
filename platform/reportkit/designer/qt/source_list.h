#pragma once

#include "platform/reportkit/designer/elements.h"

#include <QListWidget>

namespace qpx::reportkit::designer {

class Canvas;

/// A list from which the user drags new controls onto the canvas: the toolbox or the field list.
class SourceList : public QListWidget {
public:
    SourceList(const QString& name, Canvas& canvas);

    void addTool(const QString& caption, const char* glyph, const char* progId);
    /// Replaces the entries with a bound field for each column.
    void showColumns(const std::vector<std::string>& columns);

    /// Scrolls the entry into view, and returns where it then is on the screen.
    std::optional<QPoint> reveal(const std::string& entry);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ControlPtr takeCarried();

    Canvas& canvas_;
    std::vector<std::string> columns_;
    /// Stands for the control to come while the button is down.
    ControlPtr carried_;
};

} // namespace qpx::reportkit::designer

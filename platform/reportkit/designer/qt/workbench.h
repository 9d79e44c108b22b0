#pragma once

#include "platform/reportkit/designer/layout_editor.h"

#include <QBasicTimer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace qpx::reportkit::designer {

class Canvas;
class FormatBar;
class PropertyList;
class SourceList;

/// The designer's widget: the canvas amid its toolbars and lists.
class Workbench : public QWidget {
public:
    Workbench();
    ~Workbench() override;

    LayoutEditor& editor() { return editor_; }
    Canvas& canvas() const { return *canvas_; }
    /// Scrolls an entry of the field list, or else a tool, into view, and returns where it then is on the screen.
    std::optional<QPoint> revealEntry(const std::string& entry) const;

    /// Catches up with the report and the selection.
    void follow();
    /// The same, when events next run.
    void followSoon();

    /// Sums of the `toolbar` bits. They take effect with follow().
    std::int32_t shownToolbars;
    std::int32_t enabledToolbars;

    Event<Command> commanded;

protected:
    void timerEvent(QTimerEvent*) override { follow(); }

private:
    QWidget* makeCommands();
    QWidget* makeToolbox();
    QWidget* makeSectionButtons();
    QWidget* makeSidePanel();
    QWidget* asToolbar(std::int32_t bit, QWidget* widget);
    void followStatus();

    LayoutEditor editor_;
    Canvas* canvas_;
    SourceList* toolbox_;
    SourceList* fields_;
    FormatBar* format_;
    PropertyList* properties_;
    QLabel* status_;
    QToolButton* delete_ = nullptr;
    std::vector<std::pair<SectionPair, QToolButton*>> sectionButtons_;
    std::vector<std::pair<std::int32_t, QWidget*>> toolbars_;
    QBasicTimer following_;
};

} // namespace qpx::reportkit::designer

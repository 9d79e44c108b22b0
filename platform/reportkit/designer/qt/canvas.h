#pragma once

#include "platform/reportkit/designer/gesture.h"
#include "platform/system/clock.h"

#include <QAbstractScrollArea>

namespace qpx::reportkit::designer {

class Ruler;
class TextEditor;

/// The sections between their rulers. It turns the mouse and the keys into the editor's edits.
class Canvas : public QAbstractScrollArea {
public:
    explicit Canvas(LayoutEditor& editor);

    /// Catches up with the report and the selection.
    void follow();

    TextEditor& textEditor() const { return *textEditor_; }
    /// Asks first if that would take a section's controls with it.
    void deleteSelection();

    /// Shows where a control that the user carries over from a list would land. Returns whether it would.
    bool hover(const ControlPtr& sample, QPoint globalPoint);
    void endHover();
    void drop(const ControlPtr& sample, QPoint globalPoint);

    /// Scrolls a point of the surface into view, and returns where it then is on the screen.
    QPoint reveal(Point point);

    /// What the user is about to do.
    const Proposal& proposal() const;
    Event<> proposalChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { follow(); }
    void scrollContentsBy(int, int) override { arrange(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent*) override { takeGesture(); }

private:
    /// Where the surface's origin lies in the viewport.
    QPoint origin() const;
    Point toSurface(QPoint viewportPoint) const;
    Hit hitAt(QPoint viewportPoint) const;
    std::optional<Placement> landingOf(const ControlPtr& sample, QPoint globalPoint) const;

    void arrange();
    void scrollTo(QPoint viewportPoint, int margin);
    void showProposal();
    /// Carries a drag that is outside the viewport a step further, and sets the alarm for the next step.
    void scrollOnward();
    std::optional<Gesture> takeGesture();
    bool nudge(const QKeyEvent& event);
    void openSelection();

    LayoutEditor& editor_;
    Ruler* topRuler_;
    Ruler* sideRuler_;
    TextEditor* textEditor_;

    std::optional<Gesture> gesture_;
    Proposal carried_;
    bool opensOnRelease_ = false;
    /// Set while a drag is outside the viewport.
    std::unique_ptr<system::Alarm> scrolling_;
    QPoint pointer_;
};

} // namespace qpx::reportkit::designer

#pragma once

#include "platform/reportkit/designer/layout_editor.h"
#include "platform/reportkit/designer/text_format.h"

#include <QTextEdit>

namespace qpx::reportkit::designer {

/// Lies over a label or a letter's body while the user types in it. Every keystroke goes into the report at once, so
/// there is nothing to commit before the layout is saved.
class TextEditor : public QTextEdit {
public:
    TextEditor(LayoutEditor& editor, QWidget* parent);

    /// Rich text that is bound to a column gets its text from there.
    static bool canEdit(const Control& control);

    void begin(const ControlPtr& control);
    void end();
    /// A null pointer between edits.
    const ControlPtr& control() const { return control_; }

    /// Ends the edit if its control is no longer the selected one, and takes up changes that others made to it.
    void follow();

    /// Whether formats go to the marked text, rather than to whole controls.
    bool formatsRuns() const { return control_ && control_->as<RichEdit>(); }
    TextFormat formatAtCursor() const;
    void changeMarkedText(const FormatChange& change);

    /// The cursor has moved, or what is typed there has another format.
    Event<> cursorChanged;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    RichText contentOfControl() const;
    CharacterStyle styleOfControl() const;
    void load();
    void store();

    LayoutEditor& editor_;
    ControlPtr control_;
    /// The control's content when the two last agreed.
    RichText agreed_;
    bool loading_ = false;
};

} // namespace qpx::reportkit::designer

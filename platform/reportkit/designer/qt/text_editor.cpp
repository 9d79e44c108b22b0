/*
 * Edits one control's text in place and keeps document and report in step. begin loads the
 * content, each textChanged leads to store, which writes to the control through the LayoutEditor,
 * and follow loads again when the content was changed elsewhere. agreed_ holds what both sides
 * last had in common; without it, the user's own typing would look like an outside change and the
 * reload would throw the cursor to the end.
 */
#include "platform/reportkit/designer/qt/text_editor.h"

#include "platform/reportkit/designer/qt/text_document.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace qpx::reportkit::designer {
namespace {

QTextCharFormat changed(const QTextCharFormat& format, const FormatChange& change)
{
    // Starts from the exact style, since the format's own font is rounded to whole pixels. An
    // alignment set by the change is ignored here; changeBlock applies it to the paragraph.
    CharacterStyle style = styleOf(format);
    TextFormat result{style.font};
    change(result);
    style.font = result.font;
    return toCharFormat(style);
}

/// Changes the paragraph, and those of its characters that lie between the two positions of the document.
void changeBlock(const QTextBlock& block, int from, int to, const FormatChange& change)
{
    QTextCursor cursor(block);
    Paragraph paragraph = paragraphOf(block.blockFormat());
    TextFormat result{.alignment = paragraph.alignment};
    change(result);
    paragraph.alignment = result.alignment;
    cursor.setBlockFormat(toBlockFormat(paragraph));
    // An empty block has no characters for the loop below to change, so its typing format is
    // changed here.
    if (block.text().isEmpty())
        cursor.setBlockCharFormat(changed(block.charFormat(), change));

    // Runs count from the block's start. For a block at 100, a run at 5 of length 10 and marked
    // text from 108 to 200, the piece from 108 to 115 changes. The list is a copy, so it stays
    // valid while the new formats are set.
    for (const auto& run : block.textFormats()) {
        const int start = std::max(from, block.position() + run.start);
        const int end = std::min(to, block.position() + run.start + run.length);
        if (start >= end)
            continue;
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(changed(run.format, change));
    }
}

} // namespace

TextEditor::TextEditor(LayoutEditor& editor, QWidget* parent) : QTextEdit(parent), editor_(editor)
{
    setObjectName("TextEditor");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptRichText(false);
    setTabStopDistance(forms::pixelsPerInch / 2);
    document()->setUseDesignMetrics(true);
    document()->setDocumentMargin(0);
    hide();

    connect(this, &QTextEdit::textChanged, this, [this] { store(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { cursorChanged(); });
}

bool TextEditor::canEdit(const Control& control)
{
    return control.as<Label>() || (control.as<RichEdit>() && control.DataField.empty());
}

void TextEditor::begin(const ControlPtr& control)
{
    control_ = control;
    load();
    // formatsRuns reads control_, so this must follow the assignment. In a label, Tab leaves the
    // editor and the whole caption starts out marked; in rich text, Tab is typed and the cursor
    // goes to the end.
    setTabChangesFocus(!formatsRuns());
    formatsRuns() ? moveCursor(QTextCursor::End) : selectAll();
    show();
    setFocus();
}

void TextEditor::end()
{
    // Reset first, so that anything set off by the change of focus or by hiding finds no edit
    // under way.
    control_.reset();
    // If the focus has already gone elsewhere, it is left there.
    if (window()->focusWidget() == this)
        parentWidget()->setFocus();
    hide();
}

void TextEditor::follow()
{
    if (!control_)
        return;
    if (editor_.selection() != Elements{control_})
        end();
    else if (contentOfControl() != agreed_)
        load();
}

CharacterStyle TextEditor::styleOfControl() const
{
    return control_->as<TextControl>()->characterStyle();
}

RichText TextEditor::contentOfControl() const
{
    const auto* label = control_->as<Label>();
    if (!label)
        return control_->as<RichEdit>()->Content;
    // A label becomes rich text with a single style and alignment, so that load, store and follow
    // can treat both kinds alike.
    RichText text = RichText::fromPlainText(label->Caption, label->characterStyle());
    for (Paragraph& paragraph : text.paragraphs)
        paragraph.alignment = label->Alignment;
    return text;
}

void TextEditor::load()
{
    // Filling the document raises textChanged, and store would otherwise write half-loaded text
    // into the control.
    const QScopedValueRollback loading(loading_, true);
    agreed_ = contentOfControl();
    fill(*document(), agreed_, styleOfControl());
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

void TextEditor::store()
{
    if (!control_ || loading_)
        return;
    const RichText text = richTextOf(*document(), styleOfControl());
    // A signal without a real difference must not count as a modification of the report.
    if (text == agreed_)
        return;
    editor_.modify(ControlPtr(control_), [&] {
        if (auto* label = control_->as<Label>())
            label->Caption = text.plainText();
        else
            control_->as<RichEdit>()->Content = text;
        // Read back from the control, because a label keeps only the plain text and its content
        // may differ from what the document gave.
        agreed_ = contentOfControl();
    });
}

TextFormat TextEditor::formatAtCursor() const
{
    return {styleOf(currentCharFormat()).font, paragraphOf(textCursor().blockFormat()).alignment};
}

void TextEditor::changeMarkedText(const FormatChange& change)
{
    QTextCursor marked = textCursor();
    // Worked out before the blocks change. With nothing marked, changeBlock reaches no characters,
    // and this format is what the next typed one gets.
    const QTextCharFormat typedNext = changed(currentCharFormat(), change);
    const int from = marked.selectionStart();
    const int to = marked.selectionEnd();

    // Makes the whole change one step for undo, and holds textChanged back until the end.
    marked.beginEditBlock();
    for (auto block = document()->findBlock(from); block.isValid() && block.position() <= to; block = block.next())
        changeBlock(block, from, to, change);
    marked.endEditBlock();
    if (from == to)
        setCurrentCharFormat(typedNext);
    // A new format does not move the cursor, so listeners have to be told explicitly.
    cursorChanged();
}

void TextEditor::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Shift+Enter goes on to the toolkit, which breaks the line within the paragraph; that is how
    // a label gets a second line.
    if (event->key() == Qt::Key_Escape || (enter && !formatsRuns() && !(event->modifiers() & Qt::ShiftModifier)))
        end();
    else if (enter && !(event->modifiers() & Qt::ShiftModifier))
        textCursor().insertBlock(); // The toolkit's own Enter strips an empty paragraph of its format instead.
    else
        QTextEdit::keyPressEvent(event);
    // Keys that the text has no use for must not reach the surface, where they would move or delete the control.
    event->accept();
}

} // namespace qpx::reportkit::designer

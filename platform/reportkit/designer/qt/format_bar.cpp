/*
 * Shows the font and alignment in force and applies changes to them. Both directions make the same
 * choice: if the text editor formats runs, its text counts, and otherwise the selected controls
 * that have a format. A box or button passes a small change to apply(), which carries it out and
 * calls follow() to show the outcome. Here follow() is connected to the text cursor only, so a
 * change of selection needs a call from outside.
 */
#include "platform/reportkit/designer/qt/format_bar.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/designer/qt/canvas.h"
#include "platform/reportkit/designer/qt/look.h"
#include "platform/reportkit/designer/qt/text_editor.h"
#include "platform/reportkit/designer/qt/value_boxes.h"

#include <QBoxLayout>
#include <QToolButton>

namespace qpx::reportkit::designer {
namespace {

constexpr double smallestSize = 1;
constexpr double largestSize = 400;

} // namespace

FormatBar::FormatBar(LayoutEditor& editor, Canvas& canvas)
    : editor_(editor),
      canvas_(canvas),
      face_(new ChoiceBox(ChoiceBox::Typing::Allowed)),
      size_(new ChoiceBox(ChoiceBox::Typing::Allowed))
{
    face_->setObjectName("Format.Font");
    face_->setToolTip("Font");
    face_->setFixedWidth(150);
    face_->setChoices(fontNames());
    face_->entered = [this](const QString& text) {
        const std::string name = text.trimmed().toStdString();
        // An empty name changes nothing; follow() only brings the bar up to date.
        name.empty() ? follow() : apply([&](TextFormat& format) { format.font.name = name; });
    };

    size_->setObjectName("Format.Size");
    size_->setToolTip("Font Size");
    size_->setFixedWidth(56);
    size_->setChoices({"6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "24", "36"});
    size_->entered = [this](const QString& text) {
        const double points = text.toDouble();
        // Text that is no number converts to 0 and so falls below the smallest size. Both limits
        // are allowed themselves: 400 is taken, 400.5 is not.
        const bool sensible = points >= smallestSize && points <= largestSize;
        sensible ? apply([&](TextFormat& format) { format.font.size = points; }) : follow();
    };

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(face_);
    row->addWidget(size_);
    row->addSpacing(6);
    addStyle("Bold", glyphs::bold, &forms::Font::bold);
    addStyle("Italic", glyphs::italic, &forms::Font::italic);
    addStyle("Underline", glyphs::underline, &forms::Font::underline);
    row->addSpacing(6);
    addAlignment("Align Left", glyphs::alignLeft, TextAlignment::Left);
    addAlignment("Center", glyphs::alignCenter, TextAlignment::Center);
    addAlignment("Align Right", glyphs::alignRight, TextAlignment::Right);

    canvas.textEditor().cursorChanged.connect([this] { follow(); });
}

QToolButton* FormatBar::addSwitch(const QString& caption, const char* glyph,
                                  std::function<bool(const TextFormat&)> isOn)
{
    QToolButton* button = makeToolButton(caption, glyph, Qt::ToolButtonIconOnly);
    button->setCheckable(true);
    layout()->addWidget(button);
    switches_.push_back({button, std::move(isOn)});
    return button;
}

void FormatBar::addStyle(const QString& caption, const char* glyph, bool forms::Font::*style)
{
    const auto* button = addSwitch(caption, glyph, [=](const TextFormat& format) { return format.font.*style; });
    connect(button, &QToolButton::clicked, this,
            [this, style](bool on) { apply([&](TextFormat& format) { format.font.*style = on; }); });
}

void FormatBar::addAlignment(const QString& caption, const char* glyph, TextAlignment alignment)
{
    const auto* button =
        addSwitch(caption, glyph, [=](const TextFormat& format) { return format.alignment == alignment; });
    // A click on the alignment already in force switches its button off, but apply() ends in
    // follow(), which switches it on again.
    connect(button, &QToolButton::clicked, this,
            [this, alignment] { apply([&](TextFormat& format) { format.alignment = alignment; }); });
}

std::optional<TextFormat> FormatBar::currentFormat() const
{
    if (canvas_.textEditor().formatsRuns())
        return canvas_.textEditor().formatAtCursor();
    // The first selected control that has a format speaks for all, even if others differ.
    for (const auto& control : editor_.selectedControls()) {
        if (const auto format = formatOf(*control))
            return format;
    }
    return std::nullopt;
}

void FormatBar::follow()
{
    const auto format = currentFormat();
    for (const auto& [box, text] : {std::pair(face_, format ? forms::toQString(format->font.name) : QString()),
                                    std::pair(size_, format ? QString::number(format->font.size) : QString())}) {
        // Half typed text stays, unless nothing is left that it could apply to.
        if (!format || !box->isBeingTypedIn())
            box->showValue(text);
        box->setEnabled(format.has_value());
    }
    for (const auto& [button, isOn] : switches_) {
        button->setEnabled(format.has_value());
        // Setting the check mark emits toggled, not clicked, so it does not start another change.
        button->setChecked(format && isOn(*format));
    }
}

void FormatBar::apply(const FormatChange& change)
{
    TextEditor& typing = canvas_.textEditor();
    if (typing.formatsRuns()) {
        typing.changeMarkedText(change);
    } else {
        for (const auto& control : editor_.selectedControls()) {
            // Controls without a format, which the selection may well include, are passed over.
            // Each other one is changed inside modify(), so that the editor learns of it.
            if (formatOf(*control))
                editor_.modify(control, [&] { changeFormat(*control, change); });
        }
    }
    // Typing in a box has taken the focus from the text, so it is given back for the user to write
    // on.
    if (typing.control())
        typing.setFocus();
    follow();
}

} // namespace qpx::reportkit::designer

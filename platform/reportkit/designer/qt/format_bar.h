#pragma once

#include "platform/reportkit/designer/layout_editor.h"
#include "platform/reportkit/designer/text_format.h"

#include <QWidget>

class QToolButton;

namespace qpx::reportkit::designer {

class Canvas;
class ChoiceBox;

/// Font and alignment, for the marked text while the user types in a letter's body, and else for the selection.
class FormatBar : public QWidget {
public:
    FormatBar(LayoutEditor& editor, Canvas& canvas);

    /// Catches up with the selection and the text cursor.
    void follow();

private:
    struct Switch {
        QToolButton* button;
        std::function<bool(const TextFormat&)> isOn;
    };

    void addStyle(const QString& caption, const char* glyph, bool forms::Font::*style);
    void addAlignment(const QString& caption, const char* glyph, TextAlignment alignment);
    QToolButton* addSwitch(const QString& caption, const char* glyph, std::function<bool(const TextFormat&)> isOn);
    std::optional<TextFormat> currentFormat() const;
    void apply(const FormatChange& change);

    LayoutEditor& editor_;
    Canvas& canvas_;
    ChoiceBox* face_;
    ChoiceBox* size_;
    std::vector<Switch> switches_;
};

} // namespace qpx::reportkit::designer

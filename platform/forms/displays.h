#pragma once

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

// Controls that only show something.

namespace qpx::forms {

/// Progress from 0 to 100.
class ProgressBar : public Control {
public:
    ProgressBar();

    double value() const { return value_; }
    /// A value outside the range is the invalid-property-value error.
    void setValue(double value);

private:
    double value_ = 0;
};

enum class PictureFit { TopLeft, Stretch };

class PictureBox : public Control {
public:
    PictureBox();

    const PicturePtr& picture() const { return picture_; }
    /// No picture leaves the back colour.
    void setPicture(PicturePtr picture, PictureFit fit = PictureFit::TopLeft);

private:
    PicturePtr picture_;
};

struct TextRun {
    std::string text;
    bool bold = false;
    Color color = Color::WindowText;

    bool operator==(const TextRun&) const = default;
};

/// Formatted text in the control's font, which the user can only read.
class RichTextBox : public Control {
public:
    RichTextBox();

    const std::vector<TextRun>& runs() const { return runs_; }
    void setRuns(std::vector<TextRun> runs);
    std::string text() const;
    void setText(const std::string& text) { setRuns({{text}}); }

private:
    std::vector<TextRun> runs_;
};

} // namespace qpx::forms

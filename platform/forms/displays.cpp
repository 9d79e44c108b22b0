/*
 * Implements the controls that only display: each setter keeps the value in the control and then
 * redraws the Qt widget from it. Reading back uses the kept value and never asks the widget, so
 * rounding or reformatting by Qt does not show.
 */
#include "platform/forms/displays.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"

#include <QFrame>
#include <QPainter>
#include <QProgressBar>
#include <QTextEdit>

namespace qpx::forms {

namespace {

constexpr double fullProgress = 100;

class PictureWidget : public QFrame {
public:
    PictureWidget()
    {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // Fills the area with the back colour, which is what remains visible around a small
        // picture or without one.
        setAutoFillBackground(true);
    }

    QImage image;
    PictureFit fit = PictureFit::TopLeft;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fit == PictureFit::Stretch ? inside : QRect(inside.topLeft(), image.size()), image);
        // Drawn last, because a picture larger than the box runs over the right and bottom borders
        // when it keeps its own size.
        drawFrame(&painter);
    }
};

} // namespace

ProgressBar::ProgressBar() : Control(makePeer<QProgressBar>())
{
    widgetOf<QProgressBar>(*this).setTextVisible(false);
    setValue(0);
}

void ProgressBar::setValue(double value)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0 && value <= fullProgress))
        throw Error(ErrorCode::InvalidPropertyValue);
    value_ = value;
    // The bar shows whole steps: 33.4 is drawn as 33, while value() still returns 33.4.
    widgetOf<QProgressBar>(*this).setValue(qRound(value));
}

PictureBox::PictureBox() : Control(makePeer<PictureWidget>()) {}

void PictureBox::setPicture(PicturePtr picture, PictureFit fit)
{
    picture_ = std::move(picture);
    auto& widget = widgetOf<PictureWidget>(*this);
    widget.image = picture_ ? toQImage(*picture_) : QImage();
    widget.fit = fit;
    widget.update();
}

RichTextBox::RichTextBox() : Control(makePeer<QTextEdit>())
{
    auto& widget = widgetOf<QTextEdit>(*this);
    widget.setReadOnly(true);
    widget.setFocusPolicy(Qt::NoFocus);
}

void RichTextBox::setRuns(std::vector<TextRun> runs)
{
    runs_ = std::move(runs);
    auto& widget = widgetOf<QTextEdit>(*this);
    widget.clear();
    QTextCursor end(widget.document());
    for (const auto& run : runs_) {
        // A fresh format for each run keeps bold type from spilling into the next one.
        QTextCharFormat format;
        format.setForeground(toQColor(run.color));
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        end.insertText(toQString(run.text), format);
    }
    // Brings a long text back to its beginning.
    widget.moveCursor(QTextCursor::Start);
}

std::string RichTextBox::text() const
{
    std::string text;
    for (const auto& run : runs_)
        text += run.text;
    return text;
}

} // namespace qpx::forms

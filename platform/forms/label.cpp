/*
 * Shows captions in a QLabel and outlines in a bare QFrame. The widget holds the only copy of the
 * caption, which is read back from it when asked for. Size and font together decide whether the
 * text wraps, so a change of either one leads to resized.
 */
#include "platform/forms/label.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"

#include <QLabel>
#include <QMouseEvent>

namespace qpx::forms {

namespace {

class LabelWidget : public QLabel {
public:
    // Plain text makes a caption with markup in it appear literally.
    explicit LabelWidget(Label& label) : label_(label) { setTextFormat(Qt::PlainText); }

protected:
    // Accepting the press makes Qt send the matching release here; QLabel would let it pass to the
    // parent.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A left button released outside the label raises no Click, so the user can drag away to
        // call it off.
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            label_.guarded([this] { label_.Click(); });
    }

private:
    Label& label_;
};

Qt::Alignment toQtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Centre: return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::LeftMiddle: return Qt::AlignLeft | Qt::AlignVCenter;
    // Left shares the final return with values outside the enumeration.
    case Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

Label::Label(const std::string& caption, Alignment alignment) : Control(makePeer<LabelWidget>(*this))
{
    widgetOf<QLabel>(*this).setAlignment(toQtAlignment(alignment));
    setCaption(caption);
}

std::string Label::caption() const
{
    return widgetOf<QLabel>(*this).text().toStdString();
}

void Label::setCaption(const std::string& caption)
{
    widgetOf<QLabel>(*this).setText(toQString(caption));
}

Twips Label::captionWidth() const
{
    const auto& widget = widgetOf<QLabel>(*this);
    // The spare pixel is added before conversion: an advance of 40 pixels gives 41, or 615 twips.
    return toTwips(widget.fontMetrics().horizontalAdvance(widget.text()) + 1);
}

void Label::resized()
{
    // A caption that is a pixel too wide must not lose its last word to a line that cannot be seen.
    auto& widget = widgetOf<QLabel>(*this);
    // With a line height of 13 pixels, a label 26 high wraps and one 25 high does not.
    widget.setWordWrap(widget.height() >= 2 * widget.fontMetrics().height());
}

void Label::appearanceChanged()
{
    Control::appearanceChanged();
    widgetOf(*this).setAutoFillBackground(backColor() != Color::ButtonFace);
    // A new font may have another line height, so wrapping is decided again.
    resized();
}

Shape::Shape() : Control(makePeer<QFrame>())
{
    auto& widget = widgetOf<QFrame>(*this);
    widget.setFrameStyle(QFrame::Box | QFrame::Plain);
    // Clicks inside the outline go to whatever lies beneath it.
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    setForeColor(Color::ButtonShadow);
}

} // namespace qpx::forms

/*
 * Lists the properties that the inspected elements share, each with a box to edit it. follow()
 * takes over the inspected elements, picks the page built for that set of properties, or builds
 * it, and fills its boxes. What the user enters comes back through a box's entered callback to
 * enter(), which converts it, sets it in the editor and follows again. shown_ holds the elements
 * that the boxes stand for, and both reading and writing values depend on it.
 */
#include "platform/reportkit/designer/qt/property_list.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/designer/property_text.h"
#include "platform/reportkit/designer/qt/look.h"
#include "platform/reportkit/designer/qt/picture_choice.h"
#include "platform/reportkit/designer/qt/value_boxes.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace qpx::reportkit::designer {
namespace {

using forms::toQString;

constexpr int boxHeight = 20;

QString captionOf(const Element& element)
{
    return dynamic_cast<const Report*>(&element) ? "(Report)" : toQString(element.Name);
}

QLabel* makeComplaint()
{
    auto* complaint = new QLabel;
    complaint->setObjectName("Properties.Complaint");
    complaint->setTextFormat(Qt::PlainText);
    complaint->setWordWrap(true);
    complaint->setMargin(6);
    QPalette palette;
    palette.setColor(QPalette::WindowText, colors::error);
    complaint->setPalette(palette);
    complaint->hide();
    return complaint;
}

} // namespace

PropertyList::PropertyList(LayoutEditor& editor)
    : editor_(editor),
      elements_(new ChoiceBox(ChoiceBox::Typing::Refused)),
      stack_(new QStackedWidget),
      complaint_(makeComplaint())
{
    elements_->setObjectName("ElementList");
    elements_->entered = [this](const QString&) {
        const Elements all = elementsOf(editor_.report());
        // followElements() fills the list in the order of elementsOf(), so an index leads straight
        // to its element. The check covers -1, for no choice, and a report that has since lost
        // elements.
        if (const int index = elements_->currentIndex(); index >= 0 && index < std::ssize(all))
            editor_.select({all[index]});
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(makeHeading("Properties"));
    column->addWidget(elements_);
    column->addWidget(stack_, 1);
    column->addWidget(complaint_);
}

void PropertyList::follow()
{
    const Elements inspected = editor_.inspected();
    const bool sameElements = std::exchange(shown_, inspected) == inspected;
    if (!sameElements)
        complaint_->hide();
    followElements();

    // What was half typed for other elements is thrown away before the focus leaves it, which would enter it.
    const PropertySet properties = commonProperties(inspected);
    const Page& page = pageFor(properties);
    for (const auto& [set, other] : pages_) {
        for (ValueBox* box : other.boxes) {
            if (!sameElements && box->isBeingTypedIn())
                box->showValue({});
        }
    }
    for (std::size_t i = 0; i < properties.size(); ++i) {
        // A box in use keeps its text, so a change elsewhere in the report does not wipe out what
        // the user is typing.
        if (!page.boxes[i]->isBeingTypedIn())
            showValue(*page.boxes[i], *properties[i]);
    }
    stack_->setCurrentWidget(page.widget);
}

void PropertyList::followElements()
{
    const Elements all = elementsOf(editor_.report());
    QStringList captions;
    for (const auto& element : all)
        captions.append(captionOf(*element));
    elements_->setChoices(captions);
    elements_->setPlaceholderText(QString("%1 controls").arg(shown_.size()));
    // This reads the first element whatever the count, so there must be at least one. With three
    // elements the index is -1, and the placeholder "3 controls" shows instead.
    const auto position = std::ranges::find(all, shown_.front()) - all.begin();
    elements_->setCurrentIndex(shown_.size() == 1 ? static_cast<int>(position) : -1);
}

void PropertyList::showValue(ValueBox& box, const Property& property)
{
    if (const auto choices = choicesFor(property, *editor_.report())) {
        QStringList texts;
        for (const auto& choice : *choices)
            texts.append(toQString(choice));
        // The cast relies on makeBox(), which makes a ChoiceBox for a property with choices unless
        // it is a Script. The choices are set each time because they may depend on the report.
        static_cast<ChoiceBox&>(box).setChoices(texts);
    }
    box.showValue(toQString(propertyText(shown_, property.name)));
}

const PropertyList::Page& PropertyList::pageFor(const PropertySet& properties)
{
    Page& page = pages_[properties];
    // The lookup adds an empty page for a new set, and a missing widget tells that it has yet to
    // be built. Later calls with the same set reuse its boxes.
    if (page.widget)
        return page;

    auto* sheet = new QWidget;
    auto* rows = new QFormLayout(sheet);
    rows->setContentsMargins(6, 2, 2, 2);
    rows->setVerticalSpacing(1);
    rows->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const Property* property : properties) {
        ValueBox& box = *page.boxes.emplace_back(makeBox(*property));
        box.widget().setObjectName("Properties." + toQString(property->name));
        box.widget().setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // The callback keeps the property's address, so the property must outlive the page.
        box.entered = [this, property](const QString& text) { enter(*property, text); };
        addRow(*rows, *property, box);
    }

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(sheet);
    stack_->addWidget(scroller);
    page.widget = scroller;
    return page;
}

void PropertyList::addRow(QFormLayout& rows, const Property& property, ValueBox& box)
{
    const QString label = toQString(captionOf(property));
    // A script takes the full width below its label and skips the fixed height, which would leave
    // room for one line only.
    if (property.kind == PropertyKind::Script) {
        rows.addRow(new QLabel(label));
        rows.addRow(&box.widget());
        return;
    }
    box.widget().setFixedHeight(boxHeight);
    if (property.kind == PropertyKind::Length)
        box.widget().setToolTip("In twips: 1440 to the inch");
    rows.addRow(label, property.kind == PropertyKind::Picture ? withPictureButtons(box, property) : &box.widget());
}

ValueBox* PropertyList::makeBox(const Property& property)
{
    if (property.kind == PropertyKind::Script)
        return new LinesBox;
    if (property.kind != PropertyKind::FontName && !choicesFor(property, *editor_.report()))
        return new LineBox;
    auto* box = new ChoiceBox(hasFixedChoices(property) ? ChoiceBox::Typing::Refused : ChoiceBox::Typing::Allowed);
    if (property.kind == PropertyKind::FontName)
        box->setChoices(fontNames());
    return box;
}

QWidget* PropertyList::withPictureButtons(ValueBox& box, const Property& property)
{
    // A picture is chosen, not typed. The cast holds as long as choicesFor() offers nothing for
    // pictures, since makeBox() then makes a LineBox.
    static_cast<LineBox&>(box).setReadOnly(true);
    QToolButton* choose = makeToolButton("Choose Picture", glyphs::open, Qt::ToolButtonIconOnly);
    QToolButton* remove = makeToolButton("Remove Picture", glyphs::remove, Qt::ToolButtonIconOnly);
    connect(choose, &QToolButton::clicked, this, [this, &property] { choosePicture(editor_, property.name); });
    connect(remove, &QToolButton::clicked, this,
            [this, &property] { editor_.setProperty(property.name, Variant::nothing()); });

    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(&box.widget(), 1);
    row->addWidget(choose);
    row->addWidget(remove);
    return cell;
}

// A complaint is no message box, since the user may be in the middle of clicking elsewhere.
void PropertyList::enter(const Property& property, const QString& text)
{
    complaint_->hide();
    try {
        // A box may enter its text when the focus leaves it, by which time other elements may be
        // selected. The text is then dropped, so that it does not land on them.
        if (editor_.inspected() == shown_)
            editor_.setProperty(property.name, propertyValue(property, text.toStdString()));
    } catch (const Error& error) {
        complaint_->setText(toQString(error.description()));
        complaint_->show();
    }
    // Runs after a failure too, so a refused text gives way to the value that still holds, unless
    // it is still being typed in.
    follow();
}

} // namespace qpx::reportkit::designer

/*
 * Builds the designer's widget around a single LayoutEditor and keeps its parts in step with it.
 * The constructor hands that editor, the canvas or both to the lists and bars, and files each part
 * that can be hidden under its toolbar bits. Edits reach the editor through the parts, and its
 * stale event then leads to follow(), which refreshes toolbars, buttons, lists and status line
 * from the report. A change of the canvas's proposal alone, as during a drag, refreshes only the
 * status line. The buttons made here first move the focus to the canvas and then act.
 */
#include "platform/reportkit/designer/qt/workbench.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/designer/designer.h"
#include "platform/reportkit/designer/qt/canvas.h"
#include "platform/reportkit/designer/qt/format_bar.h"
#include "platform/reportkit/designer/qt/look.h"
#include "platform/reportkit/designer/qt/property_list.h"
#include "platform/reportkit/designer/qt/source_list.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>

namespace qpx::reportkit::designer {
namespace {

// In pixels.
constexpr int sidePanelWidth = 150;
constexpr int propertyListWidth = 222;

/// A widget with a layout that wastes no room.
QWidget* makeBox(QBoxLayout::Direction direction, const std::vector<QWidget*>& children)
{
    auto* box = new QWidget;
    auto* layout = new QBoxLayout(direction, box);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (QWidget* child : children)
        layout->addWidget(child);
    return box;
}

QString inches(Twips length)
{
    // With 1440 twips to the inch, 2070 twips come out as 1.44".
    return QString::number(static_cast<double>(length) / forms::twipsPerInch, 'f', 2) + '"';
}

QString describe(const Section& section, const Rect& bounds)
{
    // One call of arg() with all five strings fills the places in a single pass, so a section name
    // that happens to contain %2 is left as it is.
    return QString("%1     Left %2   Top %3     %4 × %5")
        .arg(forms::toQString(section.Name), inches(bounds.left), inches(bounds.top), inches(bounds.width),
             inches(bounds.height));
}

} // namespace

// Members are initialised in the order of their declaration, so in the header canvas_ must stay
// above the lists and the format bar, which take a reference to it, and editor_ above them all.
Workbench::Workbench()
    : shownToolbars(toolbar::all),
      enabledToolbars(toolbar::all),
      canvas_(new Canvas(editor_)),
      toolbox_(new SourceList("Toolbox", *canvas_)),
      fields_(new SourceList("FieldList", *canvas_)),
      format_(new FormatBar(editor_, *canvas_)),
      properties_(new PropertyList(editor_)),
      status_(new QLabel)
{
    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 3, 4, 3);
    top->setSpacing(18);
    top->addWidget(asToolbar(toolbar::commands, makeCommands()));
    top->addWidget(asToolbar(toolbar::format, format_));
    top->addStretch();

    auto* middle = new QSplitter;
    // Otherwise the user could drag a side panel down to no width at all.
    middle->setChildrenCollapsible(false);
    middle->addWidget(makeSidePanel());
    middle->addWidget(canvas_);
    middle->addWidget(asToolbar(toolbar::properties, properties_));
    // Index 1 is the canvas. It alone has a stretch factor, so it takes up the change when the
    // window is resized.
    middle->setStretchFactor(1, 1);
    middle->setSizes({sidePanelWidth, 1, propertyListWidth});

    status_->setObjectName("StatusLine");
    // The line shows section names, which must not be read as markup.
    status_->setTextFormat(Qt::PlainText);
    status_->setContentsMargins(6, 3, 6, 3);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    // Lets the host make the workbench smaller than its children would like.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->addLayout(top);
    column->addWidget(middle, 1);
    column->addWidget(asToolbar(toolbar::status, status_));
    setAutoFillBackground(true);
    setFocusProxy(canvas_);

    editor_.stale.connect([this] { follow(); });
    canvas_->proposalChanged.connect([this] { followStatus(); });
    // Nothing has been reported stale yet, so the first state is fetched by hand.
    follow();
}

// The children refer to the editor, and react to losing the focus, so they must go first.
Workbench::~Workbench()
{
    // The focus goes while all the children still exist, so that a box which enters its text on
    // losing it can still reach the editor and its siblings.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // Left to itself, QWidget would delete the children in its own destructor, which runs after
    // editor_ and the other members are gone.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// Files the widget for follow() and hands it back, so that a call can stand inside the expression
// that builds a layout.
QWidget* Workbench::asToolbar(std::int32_t bit, QWidget* widget)
{
    toolbars_.emplace_back(bit, widget);
    return widget;
}

QWidget* Workbench::makeCommands()
{
    const auto makeCommand = [this](const QString& caption, const char* glyph, std::function<void()> run) {
        QToolButton* button = makeToolButton(caption, glyph, Qt::ToolButtonTextBesideIcon);
        // The click comes long after makeCommand has returned, so run is captured by value.
        connect(button, &QToolButton::clicked, this, [this, run] {
            // Moving the focus enters a property that is still being typed.
            canvas_->setFocus();
            run();
        });
        return button;
    };
    QToolButton* open = makeCommand("Open", glyphs::open, [this] { commanded(Command::Open); });
    QToolButton* save = makeCommand("Save", glyphs::save, [this] { commanded(Command::Save); });
    delete_ = makeCommand("Delete", glyphs::remove, [this] { canvas_->deleteSelection(); });
    return makeBox(QBoxLayout::LeftToRight, {open, save, delete_});
}

QWidget* Workbench::makeToolbox()
{
    toolbox_->addTool("Label", glyphs::label, Label::progId);
    toolbox_->addTool("Field", glyphs::field, Field::progId);
    toolbox_->addTool("Image", glyphs::image, Image::progId);
    toolbox_->addTool("Line", glyphs::line, Line::progId);
    toolbox_->addTool("Shape", glyphs::shape, Shape::progId);
    return makeBox(QBoxLayout::TopToBottom, {makeHeading("Toolbox"), toolbox_});
}

QWidget* Workbench::makeSectionButtons()
{
    std::vector<QWidget*> rows{makeHeading("Add Sections")};
    for (const auto& [pair, caption] :
         {std::pair(SectionPair::Report, "Report Header/Footer"), std::pair(SectionPair::Page, "Page Header/Footer"),
          std::pair(SectionPair::Group, "Group Header/Footer")}) {
        QToolButton* button = makeToolButton(caption, glyphs::sections, Qt::ToolButtonTextBesideIcon);
        // The loop's binding refers to an element of a temporary list, so the button keeps a copy
        // of the pair.
        connect(button, &QToolButton::clicked, this, [this, added = pair] {
            // As with the commands, a property that is still being typed is entered before the
            // report changes.
            canvas_->setFocus();
            editor_.addSections(added);
        });
        sectionButtons_.emplace_back(pair, button);
        rows.push_back(button);
    }
    return makeBox(QBoxLayout::TopToBottom, rows);
}

QWidget* Workbench::makeSidePanel()
{
    QWidget* fieldList = makeBox(QBoxLayout::TopToBottom, {makeHeading("Fields"), fields_});
    QWidget* panel = makeBox(QBoxLayout::TopToBottom, {asToolbar(toolbar::toolbox, makeToolbox()),
                                                       asToolbar(toolbar::sections, makeSectionButtons()),
                                                       asToolbar(toolbar::fields, fieldList)});
    // The cast holds because makeBox gives every box a QBoxLayout.
    auto* column = static_cast<QBoxLayout*>(panel->layout());
    column->setStretchFactor(fieldList, 1);
    // While the field list shows, its stretch factor wins it the spare height. When it is hidden,
    // this stretch takes the height instead and keeps the rest at the top.
    column->addStretch();
    // With three bits, the panel shows as long as one of its parts does, and gives up its room
    // when all are hidden.
    return asToolbar(toolbar::toolbox | toolbar::sections | toolbar::fields, panel);
}

std::optional<QPoint> Workbench::revealEntry(const std::string& entry) const
{
    for (SourceList* list : {fields_, toolbox_}) {
        // A list whose toolbar is switched off is passed over. Visibility is asked relative to the
        // workbench, so it does not matter whether the workbench itself is on the screen.
        if (const auto point = list->isVisibleTo(this) ? list->reveal(entry) : std::nullopt)
            return point;
    }
    return std::nullopt;
}

void Workbench::followSoon()
{
    // Starting a running timer only restarts it, so several calls in a row lead to one follow().
    following_.start(0, this);
}

void Workbench::follow()
{
    // The timer repeats until it is stopped, and a direct call makes a pending one needless.
    following_.stop();
    for (const auto& [bits, widget] : toolbars_) {
        widget->setHidden(!(shownToolbars & bits));
        widget->setEnabled(enabledToolbars & bits);
    }
    delete_->setEnabled(editor_.canDelete());
    for (const auto& [pair, button] : sectionButtons_)
        button->setEnabled(canAdd(*editor_.report(), pair));
    fields_->showColumns(columnsOf(*editor_.report()));
    canvas_->follow();
    format_->follow();
    properties_->follow();
    followStatus();
}

void Workbench::followStatus()
{
    const auto& proposed = canvas_->proposal().placements;
    const auto selected = editor_.selectedControls();
    // A proposed placement goes before the selection, so the numbers run along with a drag. Of
    // several placements the first is described.
    if (!proposed.empty())
        status_->setText(describe(*proposed.front().section, proposed.front().bounds));
    else if (selected.size() == 1 && !selected.front()->as<DataControl>())
        status_->setText(describe(*sectionOf(*editor_.report(), *selected.front()), selected.front()->bounds()));
    else
        status_->setText("Drag a field or a tool onto a section. Hold Shift to select several controls.");
}

} // namespace qpx::reportkit::designer

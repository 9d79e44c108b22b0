#include "platform/forms/lists.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>

namespace qpx::forms {

namespace {

// A closed list may be too narrow for its entries, as the wizards' lists of fields are, so its drop-down shows them
// whole, as wide as the longest needs.
class DropDownList : public QComboBox {
protected:
    void showPopup() override
    {
        const auto entryWidth =
            view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width();
        view()->setMinimumWidth(std::max(width(), entryWidth));
        QComboBox::showPopup();
    }
};

} // namespace

ListControl::ListControl(std::unique_ptr<Peer> peer) : Control(std::move(peer))
{
    // The mouse wheel must not move the focus, since that would get round validation.
    widgetOf(*this).setFocusPolicy(Qt::StrongFocus);
}

void ListControl::addItem(const std::string& text, int index)
{
    if (index < 0 || index > listCount())
        throw Error(ErrorCode::InvalidCall);
    items_.insert(items_.begin() + index, text);
    if (index <= index_)
        ++index_;

    const QSignalBlocker notByTheUser(widgetOf(*this));
    insertRow(index, text);
    selectRow(index_);
}

void ListControl::clear()
{
    items_.clear();
    index_ = noItem;

    const QSignalBlocker notByTheUser(widgetOf(*this));
    removeRows();
}

void ListControl::setListIndex(int index)
{
    if (index < noItem || index >= listCount())
        throw Error(ErrorCode::InvalidPropertyValue);
    if (std::exchange(index_, index) == index)
        return;

    {
        const QSignalBlocker notByTheUser(widgetOf(*this));
        selectRow(index);
    }
    Click();
}

std::string ListControl::text() const
{
    return index_ == noItem ? std::string() : items_[index_];
}

void ListControl::userChose(int index)
{
    index_ = index;
    guarded([this] { Click(); });
}

ComboBox::ComboBox(const std::vector<std::string>& items) : ListControl(makePeer<DropDownList>())
{
    for (const auto& item : items)
        addItem(item);
    QObject::connect(&widgetOf<QComboBox>(*this), &QComboBox::activated, [this](int index) { userChose(index); });
}

void ComboBox::insertRow(int index, const std::string& text)
{
    widgetOf<QComboBox>(*this).insertItem(index, toQString(text));
}

void ComboBox::removeRows()
{
    widgetOf<QComboBox>(*this).clear();
}

void ComboBox::selectRow(int index)
{
    widgetOf<QComboBox>(*this).setCurrentIndex(index);
}

ListBox::ListBox() : ListControl(makePeer<QListWidget>())
{
    auto& widget = widgetOf<QListWidget>(*this);
    // A list that gets the focus makes its first row current without choosing it, so only the selection counts.
    QObject::connect(&widget, &QListWidget::itemSelectionChanged, [this, &widget] {
        const auto chosen = widget.selectedItems();
        userChose(chosen.empty() ? noItem : widget.row(chosen.front()));
    });
    QObject::connect(&widget, &QListWidget::itemDoubleClicked, [this] { guarded([this] { DblClick(); }); });
}

ListBox::~ListBox()
{
    widgetOf(*this).blockSignals(true);
}

void ListBox::insertRow(int index, const std::string& text)
{
    widgetOf<QListWidget>(*this).insertItem(index, toQString(text));
}

void ListBox::removeRows()
{
    widgetOf<QListWidget>(*this).clear();
}

void ListBox::selectRow(int index)
{
    widgetOf<QListWidget>(*this).setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

} // namespace qpx::forms

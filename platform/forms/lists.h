#pragma once

#include "platform/forms/control.h"

namespace qpx::forms {

/// A list of texts, of which at most one is chosen.
class ListControl : public Control {
public:
    static constexpr int noItem = -1;

    const std::vector<std::string>& items() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    /// Adding never changes which entry is chosen. An index past the end is the invalid-call error.
    void addItem(const std::string& text) { addItem(text, listCount()); }
    void addItem(const std::string& text, int index);
    void clear();

    int listIndex() const { return index_; }
    /// An index outside the list, other than noItem, is the invalid-property-value error.
    void setListIndex(int index);
    /// The chosen entry, or the empty text.
    std::string text() const;

    /// The user has picked an entry, or setListIndex has changed the choice.
    Event<> Click;

protected:
    explicit ListControl(std::unique_ptr<Peer> peer);

    void userChose(int index);

private:
    virtual void insertRow(int index, const std::string& text) = 0;
    virtual void removeRows() = 0;
    virtual void selectRow(int index) = 0;

    std::vector<std::string> items_;
    int index_ = noItem;
};

/// A drop-down list. The user picks from it and cannot type a text of their own.
class ComboBox : public ListControl {
public:
    explicit ComboBox(const std::vector<std::string>& items = {});

private:
    void insertRow(int index, const std::string& text) override;
    void removeRows() override;
    void selectRow(int index) override;
};

class ListBox : public ListControl {
public:
    ListBox();
    ~ListBox() override;

    Event<> DblClick;

private:
    void insertRow(int index, const std::string& text) override;
    void removeRows() override;
    void selectRow(int index) override;
};

} // namespace qpx::forms

#pragma once

#include "platform/reportkit/designer/layout_editor.h"

#include <QWidget>

#include <map>

class QFormLayout;
class QLabel;
class QStackedWidget;

namespace qpx::reportkit::designer {

class ChoiceBox;
class ValueBox;

/// The properties of the selection, below a list of everything in the report. A property's box is named after it, as
/// in "Properties.Font.Size".
class PropertyList : public QWidget {
public:
    explicit PropertyList(LayoutEditor& editor);

    /// Catches up with the report and the selection.
    void follow();

private:
    using PropertySet = std::vector<const Property*>;

    /// Pages are kept, since a box may be in the middle of its own signal when a listener changes the selection.
    struct Page {
        QWidget* widget = nullptr;
        /// One for each property.
        std::vector<ValueBox*> boxes;
    };

    const Page& pageFor(const PropertySet& properties);
    void addRow(QFormLayout& rows, const Property& property, ValueBox& box);
    ValueBox* makeBox(const Property& property);
    QWidget* withPictureButtons(ValueBox& box, const Property& property);
    void followElements();
    void showValue(ValueBox& box, const Property& property);
    void enter(const Property& property, const QString& text);

    LayoutEditor& editor_;
    ChoiceBox* elements_;
    QStackedWidget* stack_;
    QLabel* complaint_;
    std::map<PropertySet, Page> pages_;
    Elements shown_;
};

} // namespace qpx::reportkit::designer

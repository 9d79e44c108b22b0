/*
 * Asks for a picture file, loads it and sets it on the selection; cancelling changes nothing, and
 * an Error from loading or setting it ends in a message box.
 */
#include "platform/reportkit/designer/qt/picture_choice.h"

#include "platform/forms/dialogs.h"

namespace qpx::reportkit::designer {

void choosePicture(LayoutEditor& editor, const std::string& property)
{
    try {
        if (const auto path = forms::askOpenFileName("Pictures|*.bmp;*.gif;*.jpg;*.jpeg;*.png|All files|*"))
            editor.setProperty(property, forms::Picture::load(*path));
    } catch (const Error& error) {
        forms::showMessage(error.description(), "Choose Picture", forms::Icon::Exclamation);
    }
}

} // namespace qpx::reportkit::designer

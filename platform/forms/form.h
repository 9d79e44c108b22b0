#pragma once

#include "platform/forms/dialogs.h"
#include "platform/forms/window.h"

namespace qpx::forms {

/// A modal form of a fixed size. Its controls keep their contents when it is hidden or unloaded: to start again from
/// the design, make a new one.
class Form : public Window {
public:
    Form(const std::string& caption, Size clientSize);

    bool loaded() const { return loaded_; }
    /// Raises Load unless the form is loaded already.
    void load();
    /// Loads and shows the form, raises Activate, and returns when the form has been hidden or unloaded.
    void showModal();
    void hide();
    /// Raises Unload and hides the form, if it is loaded. The close box does the same.
    void unload();

    Event<> Load;
    Event<> Activate;
    Event<> Unload;

protected:
    void resized() override;

    /// For a form whose Activate handler itself waits for the user: asks the dialog handler now, as showModal would
    /// after that handler, and unloads the form unless it is left to a person.
    void awaitUser();

    /// A form that serves as one of the standard dialogs says which, and acts on the dialog handler's answer.
    virtual DialogKind dialogKind() const { return DialogKind::Form; }
    virtual void takeAnswer(const std::string&) {}

private:
    bool loaded_ = false;
};

} // namespace qpx::forms

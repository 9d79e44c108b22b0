#pragma once

#include "platform/forms/user.h"
#include "platform/forms/user_control.h"
#include "platform/forms/window.h"

#include <deque>

namespace qpx::test {

/// Stands where a page's window would: shows a control, so that forms::user can work it, and answers its dialogs.
///
///     test::Stage stage;
///     const auto search = stage.embed<CtlSearch>();
///     stage.answers = {"No"};
///     forms::user::click("cmdSearch");
///     EXPECT_THAT(stage.takeMessages(), ElementsAre(HasSubstr("criteria")));
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Makes a component's control, starts it as the host does and shows it.
    template <std::derived_from<forms::UserControl> T>
    std::shared_ptr<T> embed(const PropertyBag* saved = nullptr)
    {
        const auto control = std::make_shared<T>();
        control->start(pageScript, saved);
        show(control);
        return control;
    }

    /// Shows any control at its own size, below those shown earlier.
    void show(const std::shared_ptr<forms::Control>& control);
    forms::Window& window() { return *window_; }

    /// The texts of the message boxes since the last call.
    std::vector<std::string> takeMessages();

    /// Set this before embedding a control that calls its page.
    ObjectPtr pageScript;
    /// Every dialog so far.
    std::vector<forms::Dialog> dialogs;
    /// For the coming message, file and print dialogs. When they run out, a message takes its default button and the
    /// others are cancelled.
    std::deque<Variant> answers;
    /// Works each modal form that opens.
    std::function<void(const forms::Dialog&)> onForm;

private:
    Variant answer(const forms::Dialog& dialog);

    std::shared_ptr<forms::Window> window_;
    forms::DialogHandler earlierHandler_;
    std::vector<std::string> messages_;
};

} // namespace qpx::test

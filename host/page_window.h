#pragma once

#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/user_control.h"
#include "platform/forms/window.h"

namespace qpx::host {

/// The page's window: a menu on the left, status lines at the bottom, and between them the page's content from top to
/// bottom. It grows to fit the content, and shares out any other room among the controls that can stretch.
class PageWindow : public forms::Window {
public:
    /// A block has a row to itself. Inline pieces stand side by side for as long as they fit.
    enum class Flow { Block, Inline };

    explicit PageWindow(const std::string& title);

    void append(const std::shared_ptr<forms::Control>& control, Flow flow, forms::Stretch stretch = {});
    /// The next inline piece starts a row.
    void breakRow() { breaksRow_ = true; }
    /// Does nothing if the object is not part of the content.
    void takeOut(const Object& object);
    std::vector<std::shared_ptr<forms::Control>> content() const;

    /// Shows the menu.
    forms::ListBox& menu();
    void showStatus(const std::string& text) { showLine(status_, text); }
    void showNavigation(const std::string& target) { showLine(navigation_, "Navigated to " + target); }
    void hideNavigation();

protected:
    void resized() override { arrange(); }
    void childResized(forms::Control& child) override;

private:
    struct Item {
        std::shared_ptr<forms::Control> control;
        /// As designed, or as code last set it.
        forms::Size wanted;
        forms::Size given;
        Flow flow;
        bool startsRow;
        bool stretchesAcross;
        bool stretchesDown;
    };

    void showLine(forms::Label& line, const std::string& text);
    forms::Rect contentArea() const;
    /// The items' places in the content area, before any stretches down.
    std::vector<forms::Rect> flow(forms::Twips width) const;
    void growToFit();
    void arrange();

    forms::ListBox& menu_ = add<forms::ListBox>("lstMenu", {});
    forms::Label& navigation_ = add<forms::Label>("lblNavigation", {});
    forms::Label& status_ = add<forms::Label>("lblStatus", {});
    std::vector<Item> items_;
    bool breaksRow_ = false;
    bool arranging_ = false;
};

} // namespace qpx::host

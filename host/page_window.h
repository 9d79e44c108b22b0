#pragma once

#include "host/page_content.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/window.h"

namespace qpx::host {

/// The page's window: a menu on the left, status lines at the bottom, and between them the page's content. It grows to
/// fit the content, as far as the screen allows.
class PageWindow : public forms::Window {
public:
    explicit PageWindow(const std::string& title);

    PageContent& content() { return content_; }
    /// Shows the menu.
    forms::ListBox& menu();
    void showStatus(const std::string& text) { showLine(status_, text); }
    void showNavigation(const std::string& target) { showLine(navigation_, "Navigated to " + target); }
    void hideNavigation();

protected:
    void resized() override { arrange(); }

private:
    void showLine(forms::Label& line, const std::string& text);
    void growToFit();
    void arrange();

    forms::ListBox& menu_ = add<forms::ListBox>("lstMenu", {});
    PageContent& content_ = add<PageContent>("", {});
    forms::Label& navigation_ = add<forms::Label>("lblNavigation", {});
    forms::Label& status_ = add<forms::Label>("lblStatus", {});
};

} // namespace qpx::host

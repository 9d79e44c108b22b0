/*
 * Raises the opening event before each message box and the closed event after it.
 */
#include "searchui/messages.h"

namespace qpx::searchui {

void Messages::show(const std::string& text, const std::string& title, forms::Icon icon) const
{
    opening_();
    forms::showMessage(text, title, icon);
    closed_();
}

bool Messages::ask(const std::string& text, const std::string& title, const std::function<void(bool)>& settle) const
{
    opening_();
    const bool yes = forms::askYesNo(text, title);
    // The callback is optional, and calling an empty std::function would throw.
    if (settle)
        settle(yes);
    closed_();
    return yes;
}

} // namespace qpx::searchui

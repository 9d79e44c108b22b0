#pragma once

#include "host/page_window.h"

namespace qpx::host {

class Page;

/// What a page puts into its window: components' controls, and the few plain ones that it needs around them.
/// window.js describes them from the page's side.
class Furniture : public Object {
public:
    Furniture(Page& page, std::shared_ptr<PageWindow> window);

    const TypeInfo& type() const override;

private:
    ObjectPtr embed(const std::string& progId, const std::optional<Variant>& params);
    ObjectPtr label(const std::string& text);
    ObjectPtr button(const std::string& caption, const Variant& onClick);
    ObjectPtr textBox(const std::string& name, const std::optional<std::string>& text,
                      std::optional<forms::Twips> width);
    ObjectPtr list(const std::string& name, const Array& items, const std::optional<Variant>& onChoose);
    ObjectPtr output(const std::string& name);
    ObjectPtr picture(const std::string& name);
    ObjectPtr menu(const Array& items, const Variant& onChoose);
    void clear();

    template <typename T, typename... Arguments>
    std::shared_ptr<T> make(const std::string& name, forms::Size size, Arguments&&... arguments);
    forms::Twips widthOf(const std::string& text);
    ObjectPtr listPiece(forms::ListControl& list, const Array& items, const std::optional<Variant>& onChoose);

    Page& page_;
    std::shared_ptr<PageWindow> window_;
    ScopedConnection navigations_;
    ScopedConnection releases_;
};

} // namespace qpx::host

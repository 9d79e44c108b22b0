/*
 * Builds the controls that a page's script asks for and lays them out in the page's window. The
 * script reaches the methods through the member table in type(); most of those that build
 * something make a control in the window's font, append it to the content and hand back a Piece,
 * whose text and enabled act on that control. Clicks travel the other way, from the control's
 * Click to a script handler that was converted when the control was built. Controls leave the
 * content again through clear, or when the page releases them.
 */
#include "host/furniture.h"

#include "host/page.h"
#include "platform/automation/classes.h"
#include "platform/automation/describe.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/displays.h"
#include "platform/forms/text_box.h"

#include <algorithm>

namespace qpx::host {

using forms::Twips;
using Flow = PageContent::Flow;

namespace {

// Sizes are in twips, 1440 to the inch. At 96 dots an inch 15 twips make a pixel, so a row of 390
// is 26 pixels high.
constexpr Twips rowHeight = 390;
constexpr Twips textBoxWidth = 2400;
constexpr Twips leastButtonWidth = 1200;
/// Beside a button's caption or a list's entries.
constexpr Twips padding = 540;
constexpr forms::Size outputSize{6000, 1500};
constexpr forms::Size pictureSize{3825, 4950};

/// A piece of furniture as the page holds it.
class Piece : public Object {
public:
    // The two functions come with their control already bound. The control is also kept by itself,
    // for the enabled property.
    Piece(std::shared_ptr<forms::Control> control, std::function<std::string()> read,
          std::function<void(const std::string&)> write)
        : control_(std::move(control)), read_(std::move(read)), write_(std::move(write))
    {
    }

    const TypeInfo& type() const override
    {
        // Built once and shared by all pieces, which is why the lambdas take the piece as an
        // argument and capture nothing.
        static const auto info = describe<Piece>("Piece")
                                     .property(
                                         "text", [](Piece& piece) { return piece.read_(); },
                                         [](Piece& piece, const std::string& text) { piece.write_(text); })
                                     .property(
                                         "enabled", [](Piece& piece) { return piece.control_->enabled(); },
                                         [](Piece& piece, bool enabled) { piece.control_->setEnabled(enabled); });
        return info;
    }

private:
    std::shared_ptr<forms::Control> control_;
    std::function<std::string()> read_;
    std::function<void(const std::string&)> write_;
};

// Binds the control as the first argument of both functions, so a member function serves as well
// as a lambda: with &forms::Button::setCaption, writing "OK" calls control->setCaption("OK"). The
// bound copies of the pointer keep the control alive as long as the piece.
template <typename T>
ObjectPtr pieceOf(const std::shared_ptr<T>& control, auto read, auto write)
{
    return std::make_shared<Piece>(control, std::bind_front(read, control), std::bind_front(write, control));
}

// Selects an entry by its text. Of equal entries the first is taken: in A, B, B, writing "B"
// selects index 1.
void chooseItem(const std::shared_ptr<forms::ListControl>& list, const std::string& text)
{
    list->setListIndex(static_cast<int>(std::ranges::find(list->items(), text) - list->items().begin()));
}

// Works on a control itself, such as embed returns. A Piece only holds its control and is not one.
void resizeControl(Furniture&, const Variant& control, Twips width, Twips height)
{
    objectAs<forms::Control>(control)->setSize({width, height});
}

} // namespace

// Both handlers use this object, so the connections kept here must not outlive it. The second one
// takes an object out of the window as soon as the page releases it.
Furniture::Furniture(Page& page, std::shared_ptr<PageWindow> window)
    : page_(page),
      window_(std::move(window)),
      navigations_(page.navigated.connect([this](const std::string& target) { window_->showNavigation(target); })),
      releases_(page.releasing.connect([this](const ObjectPtr& object) { window_->content().takeOut(*object); }))
{
}

const TypeInfo& Furniture::type() const
{
    static const auto info =
        describe<Furniture>("Furniture")
            .method("embed", &Furniture::embed)
            .method("resize", &resizeControl)
            .method("label", &Furniture::label)
            .method("button", &Furniture::button)
            .method("textBox", &Furniture::textBox)
            .method("list", &Furniture::list)
            .method("output", &Furniture::output)
            .method("picture", &Furniture::picture)
            .method("menu", &Furniture::menu)
            .method("clear", &Furniture::clear)
            .method("newRow", [](Furniture& self) { self.window_->content().breakRow(); })
            .method("status", [](Furniture& self, const std::string& text) { self.window_->showStatus(text); })
            .method("title", [](Furniture& self, const std::string& text) { self.window_->setCaption(text); })
            .method("alert",
                    [](Furniture& self, const std::string& text) {
                        forms::showMessage(text, self.window_->caption(), forms::Icon::Exclamation);
                    })
            .method("loadPicture", [](Furniture&, const std::string& path) { return forms::Picture::load(path); })
            .method("resizeWindow",
                    [](Furniture& self, std::int16_t width, std::int16_t height) {
                        // Each side is limited by itself, so the proportions may change: with a
                        // largest size of 9000 by 6000 twips, a request that comes to 12000 by
                        // 4500 gives 9000 by 4500.
                        const forms::Size largest = self.window_->largestSize();
                        self.window_->setSize({std::min(forms::toTwips(width), largest.width),
                                               std::min(forms::toTwips(height), largest.height)});
                    })
            .method("closeWindow", [](Furniture& self) { self.window_->close(); });
    return info;
}

ObjectPtr Furniture::embed(const std::string& progId, const std::optional<Variant>& params)
{
    // Stays empty when the page passes no parameters or null. The control is then started with a
    // null pointer, not with an empty bag.
    std::optional<PropertyBag> saved;
    if (params && !params->isNull()) {
        saved.emplace();
        for (const auto& [name, value] : page_.script().readRecord(*params))
            saved->write(name, value);
    }

    // The cast gives null for an object of any other class, which the page gets as an error before
    // anything is placed.
    const auto control = std::dynamic_pointer_cast<forms::UserControl>(createObject(progId));
    if (!control)
        throw Error(ErrorCode::TypeMismatch, progId + " is not a control");
    // The control is already in the content when it starts, so a start that fails has to take it
    // out again.
    window_->content().append(control, Flow::Block, control->stretch());
    try {
        control->start(page_.window(), saved ? &*saved : nullptr);
    } catch (...) {
        window_->content().takeOut(*control);
        throw;
    }
    return control;
}

// Sets up what the controls have in common but does not place them. That is left to the caller,
// which knows the flow and the stretch.
template <typename T, typename... Arguments>
std::shared_ptr<T> Furniture::make(const std::string& name, forms::Size size, Arguments&&... arguments)
{
    const auto control = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    control->setName(name);
    control->setFont(window_->font());
    control->setSize(size);
    return control;
}

// Measures with a label that is not placed and is gone on return. It has the window's font, as the
// real controls do, so the width fits them.
Twips Furniture::widthOf(const std::string& text)
{
    return make<forms::Label>("", {}, text)->captionWidth();
}

ObjectPtr Furniture::label(const std::string& text)
{
    const auto label = make<forms::Label>("", {widthOf(text), rowHeight}, text, forms::Alignment::LeftMiddle);
    window_->content().append(label, Flow::Inline);
    // The caption is set first, since the new width is measured from it.
    return pieceOf(label, &forms::Label::caption, [](const auto& label, const std::string& text) {
        label->setCaption(text);
        label->setWidth(label->captionWidth());
    });
}

ObjectPtr Furniture::button(const std::string& caption, const Variant& onClick)
{
    // A caption 500 wide would need 1040 with its padding and gets the least width, 1200; one 1000
    // wide gets 1540.
    const auto button =
        make<forms::Button>("", {std::max(widthOf(caption) + padding, leastButtonWidth), rowHeight}, caption);
    // The handler is converted once, here, and not at each click. The page is held by reference
    // and must still exist when a click arrives.
    button->Click.connect(
        [&page = page_, handler = page_.script().toScript(onClick)] { page.script().runCallback(handler); });
    window_->content().append(button, Flow::Inline);
    return pieceOf(button, &forms::Button::caption, &forms::Button::setCaption);
}

ObjectPtr Furniture::textBox(const std::string& name, const std::optional<std::string>& text,
                             std::optional<Twips> width)
{
    // A width that the page gives is used as it is, with no least value.
    const auto box = make<forms::TextBox>(name, {width.value_or(textBoxWidth), rowHeight}, text.value_or(""));
    window_->content().append(box, Flow::Inline);
    return pieceOf(box, &forms::TextBox::text, &forms::TextBox::setText);
}

ObjectPtr Furniture::list(const std::string& name, const Array& items, const std::optional<Variant>& onChoose)
{
    const auto list = make<forms::ComboBox>(name, {leastButtonWidth, rowHeight});
    // Fills the list, so it must come before the loop, which widens the list to its entries.
    // Entries 500 and 900 wide give 1200 and then 1440.
    const ObjectPtr piece = listPiece(*list, items, onChoose);
    for (const std::string& item : list->items())
        list->setWidth(std::max(list->width(), widthOf(item) + padding));
    window_->content().append(list, Flow::Inline);
    return piece;
}

// The list belongs to the window, so nothing is made or placed in the content here.
ObjectPtr Furniture::menu(const Array& items, const Variant& onChoose)
{
    return listPiece(window_->menu(), items, onChoose);
}

ObjectPtr Furniture::listPiece(forms::ListControl& list, const Array& items, const std::optional<Variant>& onChoose)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        list.addItem(toString(items.at(i)));
    // Comes before the handler is connected, so this first selection cannot run the page's
    // callback. An empty list has no entry 0 to select.
    if (list.listCount() > 0)
        list.setListIndex(0);
    if (onChoose) {
        // The list is captured by reference, since a shared pointer to it within its own Click
        // would keep it alive forever.
        list.Click.connect([&page = page_, &list, handler = page_.script().toScript(*onChoose)] {
            // A click with nothing selected is not passed on. Choosing the second of Day and Week
            // calls the handler with "Week" and 1.
            if (list.listIndex() != forms::ListControl::noItem)
                page.script().runCallback(handler, {page.script().toScript(list.text()), list.listIndex()});
        });
    }
    return pieceOf(share(list), &forms::ListControl::text, &chooseItem);
}

ObjectPtr Furniture::output(const std::string& name)
{
    // Fills the space in both directions. Writing the piece's text replaces all that the box
    // shows.
    const auto box = make<forms::RichTextBox>(name, outputSize);
    window_->content().append(box, Flow::Block, forms::Stretch::Both);
    return pieceOf(box, &forms::RichTextBox::text, &forms::RichTextBox::setText);
}

ObjectPtr Furniture::picture(const std::string& name)
{
    const auto box = make<forms::PictureBox>(name, pictureSize);
    window_->content().append(box, Flow::Block);
    // Reading and writing are separate functions, so they share the path through this pointer. It
    // is empty until the page sets a picture.
    const auto path = std::make_shared<std::string>();
    return std::make_shared<Piece>(
        box, [path] { return *path; },
        [path, box](const std::string& newPath) {
            // The path is stored last, so if loading throws, the piece still names the picture
            // before it.
            box->setPicture(forms::Picture::load(newPath), forms::PictureFit::Stretch);
            *path = newPath;
        });
}

void Furniture::clear()
{
    window_->hideNavigation();
    // Walks a copy, because takeOut changes the content's own list of controls during the loop.
    for (const auto& control : std::vector(window_->content().controls())) {
        window_->content().takeOut(*control);
        page_.script().release(*control);
    }
}

} // namespace qpx::host

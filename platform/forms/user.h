#pragma once

#include "platform/forms/dialogs.h"
#include "platform/forms/input.h"
#include "platform/forms/user_target.h"
#include "platform/system/clock.h"

#include <filesystem>

// Plays the user, with real input events on the real widgets. dialogs.h has the handler that answers what is modal.
//
// A name is a control's name, or else the caption of a button, tool or menu entry, and is looked up in the topmost
// window first. It is an error to name what does not exist, or to work what cannot be seen. Working a disabled control
// does nothing, as it would for a person.

namespace qpx::forms::user {

/// `shift` has the bits of the keys that are held meanwhile.
void click(const std::string& name, std::optional<Cell> cell = {}, std::int16_t button = leftButton,
           std::int16_t shift = 0);
void doubleClick(const std::string& name, std::optional<Cell> cell = {});

/// Focuses the control, selects all its text and types over it. Types nothing if the field being left keeps the focus.
/// A label or a letter's body in a designer is opened with a double click first.
void type(const std::string& name, const std::string& text);
/// A key such as "Enter", "Tab", "Delete", "+" or "Shift+Down", for whatever has the focus.
void press(const std::string& key);
/// Picks a list entry by its text.
void choose(const std::string& name, const std::string& item);

/// Drags an entry of a designer's field list to a place in a section.
void drop(const std::string& entry, const std::string& section, Point place);
void drag(const std::string& name, Twips dx, Twips dy);
/// Turns the mouse wheel over the control, by notches: down the page if positive, up it if negative.
void wheel(const std::string& name, int notches, std::int16_t shift = 0);

Reading read(const std::string& name);

/// Lets events run.
void wait(system::Milliseconds duration);
/// Closes the topmost form or dialog, if there is one, as its close box would.
void close();
/// Writes a PNG of the topmost window.
void screenshot(const std::filesystem::path& file);

} // namespace qpx::forms::user

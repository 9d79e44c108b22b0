#pragma once

#include "platform/forms/text_box.h"

// What the entry fields of the two search controls have in common. A field's check is its Validate event.

namespace qpx::common {

constexpr auto validationTitle = "Data Validation";

/// Puts the user in the field, ready to type over its text.
void returnTo(forms::TextBox& field);

/// Makes `accepts` the field's check. It explains a refusal to the user, who is then kept in the field.
void checkWith(forms::TextBox& field, std::function<bool()> accepts);

/// Runs the fields' checks in this order, up to the first that refuses.
bool passChecks(std::initializer_list<forms::TextBox*> fields);

enum class OuterBlanks { Ignored, Refused };

/// Makes the field accept a blank, "unknown" or an SSN, which it rewrites as "###-##-####".
void checkSsn(forms::TextBox& field, OuterBlanks blanks, const char* messageTitle);

/// Whether the text has a character with this code, which is at most 128, or a higher one.
bool reachesCode(std::string_view entry, std::uint8_t code);

/// The right mouse button empties the clipboard, so that the field's menu has nothing to paste.
void preventPasting(forms::TextBox& field);

/// Shows a birth date that is being typed in red for as long as `entry` makes no usable date.
void colourBirthDate(forms::TextBox& field, std::string_view entry);

/// Rewrites the field as `normalText`, its date text, and gives the reason why that is no birth date, if there is one.
/// `normalText` is empty when the entry is no date at all.
std::optional<std::string> settleBirthDate(forms::TextBox& field, const std::string& normalText);

} // namespace qpx::common

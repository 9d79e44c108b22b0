/*
 * Finds a named SANE option among those the device has active, then reads or writes its value
 * through sane_control_option. When no option matches, descriptor_ stays null; isText and isNumber
 * test for that, so getters give an empty value or 0 and setters return early. Both setters ask
 * textChoices or allows first, and numbers pass through toWord because a backend may hold them as
 * fixed point.
 */
#include "platform/imagekit/sane/option.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qpx::imagekit::sane {

Option::Option(SANE_Handle device, std::string_view name) : device_(device)
{
    // Option 0 holds the number of options.
    SANE_Int count = 0;
    sane_control_option(device, 0, SANE_ACTION_GET_VALUE, &count, nullptr);
    // The count includes option 0, so a count of 3 means that indices 1 and 2 are tried. If the
    // call above leaves the count at 0, the loop does not run.
    for (SANE_Int index = 1; index < count && !descriptor_; ++index) {
        const SANE_Option_Descriptor* candidate = sane_get_option_descriptor(device, index);
        if (candidate && candidate->name && candidate->name == name && SANE_OPTION_IS_ACTIVE(candidate->cap)) {
            index_ = index;
            descriptor_ = candidate;
        }
    }
}

std::string Option::text() const
{
    if (!isText())
        return {};
    std::string buffer(descriptor_->size, '\0');
    sane_control_option(device_, index_, SANE_ACTION_GET_VALUE, buffer.data(), nullptr);
    // Going through c_str() ends the text at the first null byte; a 16-byte option that holds
    // "Gray" gives 4 characters.
    return buffer.c_str();
}

std::vector<std::string> Option::textChoices() const
{
    std::vector<std::string> choices;
    if (isText() && descriptor_->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
        for (const SANE_String_Const* choice = descriptor_->constraint.string_list; *choice; ++choice)
            choices.emplace_back(*choice);
    }
    return choices;
}

void Option::setText(const std::string& text)
{
    if (std::ranges::count(textChoices(), text) == 0)
        return;
    // A backend may read or rewrite the buffer up to the option's full size.
    std::string buffer = text;
    buffer.resize(std::max<std::size_t>(text.size(), descriptor_->size));
    sane_control_option(device_, index_, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
}

int Option::number() const
{
    if (!isNumber())
        return 0;
    SANE_Word word = 0;
    sane_control_option(device_, index_, SANE_ACTION_GET_VALUE, &word, nullptr);
    return descriptor_->type == SANE_TYPE_FIXED ? static_cast<int>(std::lround(SANE_UNFIX(word))) : word;
}

bool Option::allows(int number) const
{
    // The largest whole number that SANE_FIX can hold: 32767 * 65536 is 2147418112, while 32768
    // would overflow the 32-bit word.
    constexpr int largestFixed = 32767;
    if (!isNumber() || number < 0 || number > largestFixed)
        return false;

    const SANE_Word word = toWord(number);
    const auto& constraint = descriptor_->constraint;
    switch (descriptor_->constraint_type) {
    case SANE_CONSTRAINT_RANGE: return word >= constraint.range->min && word <= constraint.range->max;
    case SANE_CONSTRAINT_WORD_LIST:
        // Element 0 is the length, so {3, 75, 150, 300} is searched from 75 on.
        return std::ranges::count(std::span(constraint.word_list + 1, constraint.word_list[0]), word) > 0;
    default: return true;
    }
}

void Option::setNumber(int number)
{
    if (!allows(number))
        return;
    SANE_Word word = toWord(number);
    sane_control_option(device_, index_, SANE_ACTION_SET_VALUE, &word, nullptr);
}

bool Option::isText() const
{
    return descriptor_ && descriptor_->type == SANE_TYPE_STRING;
}

bool Option::isNumber() const
{
    // A numeric option may be an array. number and setNumber pass the address of a single word, so
    // larger options are refused.
    return descriptor_ && (descriptor_->type == SANE_TYPE_INT || descriptor_->type == SANE_TYPE_FIXED) &&
           descriptor_->size == sizeof(SANE_Word);
}

SANE_Word Option::toWord(int number) const
{
    return descriptor_->type == SANE_TYPE_FIXED ? SANE_FIX(number) : number;
}

} // namespace qpx::imagekit::sane

#pragma once

#include <sane/sane.h>

#include <string>
#include <string_view>
#include <vector>

namespace qpx::imagekit::sane {

/// One setting of an open device. If the device lacks it or has switched it off, it has no value and no choices, and
/// ignores what is set. Setting one option may change the others, so do not keep it.
class Option {
public:
    Option(SANE_Handle device, std::string_view name);

    std::string text() const;
    std::vector<std::string> textChoices() const;
    /// Does nothing unless the text is one of the choices.
    void setText(const std::string& text);

    int number() const;
    bool allows(int number) const;
    /// Does nothing unless the number is allowed.
    void setNumber(int number);

private:
    bool isText() const;
    bool isNumber() const;
    SANE_Word toWord(int number) const;

    SANE_Handle device_;
    SANE_Int index_ = 0;
    const SANE_Option_Descriptor* descriptor_ = nullptr;
};

} // namespace qpx::imagekit::sane

/*
 * Exposes a plain Font value to pages as an object with properties. Each property write copies the
 * font, changes one member and hands the copy to setValue(), which checks the size, stores the
 * font and raises Changed for the owner to follow.
 */
#include "platform/forms/font_object.h"

#include "platform/automation/describe.h"

namespace qpx::forms {

namespace {

constexpr std::int16_t normalWeight = 400;
constexpr std::int16_t boldWeight = 700;

template <typename T>
auto reader(T Font::*member)
{
    return [member](FontObject& object) { return object.value().*member; };
}

template <typename T>
auto writer(T Font::*member)
{
    // Going through setValue() instead of writing the member in place is what gets the size
    // checked and the change announced.
    return [member](FontObject& object, T value) {
        Font font = object.value();
        font.*member = std::move(value);
        object.setValue(std::move(font));
    };
}

std::int16_t weight(FontObject& object)
{
    return object.value().bold ? boldWeight : normalWeight;
}

void setWeight(FontObject& object, std::int16_t weight)
{
    // The line lies halfway, at 550: 550 is normal and 551 bold. Only the flag is kept, so a
    // weight of 600 reads back as 700.
    writer (&Font::bold)(object, weight > (normalWeight + boldWeight) / 2);
}

} // namespace

const TypeInfo& FontObject::type() const
{
    static const auto info = describe<FontObject>("StdFont")
                                 .property("Name", reader(&Font::name), writer(&Font::name))
                                 .property("Size", reader(&Font::size), writer(&Font::size))
                                 .property("Bold", reader(&Font::bold), writer(&Font::bold))
                                 .property("Italic", reader(&Font::italic), writer(&Font::italic))
                                 .property("Underline", reader(&Font::underline), writer(&Font::underline))
                                 .property("Strikethrough", reader(&Font::strikethrough), writer(&Font::strikethrough))
                                 .property("Weight", &weight, &setWeight)
                                 .byDefault("Name");
    return info;
}

void FontObject::setValue(Font font)
{
    // Throws before anything is stored, so a bad size leaves the font as it was.
    checkedFontSize(font.size);
    // Setting an equal font raises nothing, which spares the followers a needless restyling.
    if (font == font_)
        return;
    font_ = std::move(font);
    Changed();
}

} // namespace qpx::forms

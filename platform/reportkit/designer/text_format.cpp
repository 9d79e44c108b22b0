/*
 * Reads and changes font and alignment alike for plain controls, which have one of each, and for
 * rich text, which has a font per run and an alignment per paragraph. A change is a function
 * applied to each stored format in turn, so whatever it leaves alone survives.
 */
#include "platform/reportkit/designer/text_format.h"

namespace qpx::reportkit::designer {
namespace {

void changeFormat(forms::Font& font, TextAlignment& alignment, const FormatChange& change)
{
    TextFormat format{font, alignment};
    change(format);
    font = format.font;
    alignment = format.alignment;
}

} // namespace

std::optional<TextFormat> formatOf(const Control& control)
{
    if (const auto* plain = control.as<PlainTextControl>())
        return TextFormat{plain->Font, plain->Alignment};
    const auto* rich = control.as<RichEdit>();
    if (!rich)
        return std::nullopt;
    const auto& paragraphs = rich->Content.paragraphs;
    // Without a first run, the control's own font stands in, with left alignment.
    if (paragraphs.empty() || paragraphs.front().runs.empty())
        return TextFormat{rich->Font};
    return TextFormat{paragraphs.front().runs.front().style.font, paragraphs.front().alignment};
}

void changeFormat(Control& control, const FormatChange& change)
{
    if (auto* plain = control.as<PlainTextControl>()) {
        changeFormat(plain->Font, plain->Alignment, change);
    } else if (auto* rich = control.as<RichEdit>()) {
        // The control's own font has no alignment beside it, so what the change does to this one
        // is dropped.
        auto unused = TextAlignment::Left;
        changeFormat(rich->Font, unused, change);
        for (auto& paragraph : rich->Content.paragraphs) {
            // The alignment passes through the change once per run, so a change should set it and
            // not toggle it: two runs would toggle it back.
            for (auto& run : paragraph.runs)
                changeFormat(run.style.font, paragraph.alignment, change);
        }
    }
}

} // namespace qpx::reportkit::designer

/*
 * Converts rich text to an editable document and back. On the way in, fill turns styles and
 * paragraphs into pixel formats for display and attaches the originals as a property; on the way
 * out, richTextOf takes text from the document but styles and measures from that property alone.
 * Formats must therefore be changed by building them anew with toCharFormat or toBlockFormat, as a
 * change to the visible part would be lost.
 */
#include "platform/reportkit/designer/qt/text_document.h"

#include "platform/forms/qt/conversions.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qpx::reportkit::designer {
namespace {

constexpr int exactValues = QTextFormat::UserProperty;

/// In the order of TextAlignment.
constexpr Qt::AlignmentFlag alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};

double inPixels(double twips)
{
    return twips / forms::twipsPerPixel;
}

} // namespace

QTextCharFormat toCharFormat(const CharacterStyle& style)
{
    // The font comes in whole pixels. Spacing makes up the difference, so that lines break where they will in print.
    QFont font = forms::toQFont(style.font);
    // 100 leaves the spacing as it is. If the exact size is 13.3 pixels and the font has 13, the
    // result is about 102. This needs a font sized in pixels, because pixelSize() is -1 for one
    // sized in points.
    font.setLetterSpacing(QFont::PercentageSpacing,
                          100 * inPixels(style.font.size * forms::twipsPerPoint) / font.pixelSize());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);

    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(forms::toQColor(style.color));
    format.setProperty(exactValues, QVariant::fromValue(style));
    return format;
}

CharacterStyle styleOf(const QTextCharFormat& format)
{
    return format.property(exactValues).value<CharacterStyle>();
}

QTextBlockFormat toBlockFormat(const Paragraph& paragraph)
{
    QTextBlockFormat format;
    format.setAlignment(alignments[static_cast<std::size_t>(paragraph.alignment)]);
    format.setLeftMargin(inPixels(paragraph.leftIndent));
    format.setRightMargin(inPixels(paragraph.rightIndent));
    format.setTextIndent(inPixels(paragraph.firstIndent));
    format.setTopMargin(inPixels(paragraph.spaceBefore));
    format.setBottomMargin(inPixels(paragraph.spaceAfter));

    QList<QTextOption::Tab> tabs;
    for (const Twips stop : paragraph.tabStops)
        tabs.append({inPixels(stop), QTextOption::LeftTab});
    format.setTabPositions(tabs);

    Paragraph bare = paragraph;
    // The document itself holds the text, so a copy of the runs in the format would go stale with
    // the first keystroke.
    bare.runs.clear();
    format.setProperty(exactValues, QVariant::fromValue(bare));
    return format;
}

Paragraph paragraphOf(const QTextBlockFormat& format)
{
    return format.property(exactValues).value<Paragraph>();
}

void fill(QTextDocument& document, const RichText& text, const CharacterStyle& style)
{
    // Switching undo off also empties its history, so the user cannot step back into the content
    // that was there before.
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.setBlockCharFormat(toCharFormat(style));
    for (const Paragraph& paragraph : text.paragraphs) {
        // A cleared document still has one block, which takes the first paragraph.
        if (&paragraph != &text.paragraphs.front())
            cursor.insertBlock();
        cursor.setBlockFormat(toBlockFormat(paragraph));
        // An empty paragraph has no characters to carry a style, so the block's own format keeps
        // it for typing and for richTextOf.
        cursor.setBlockCharFormat(toCharFormat(paragraph.runs.empty() ? style : paragraph.runs.front().style));
        // A plain newline would start a new block and so split the paragraph in two.
        for (const TextRun& run : paragraph.runs)
            cursor.insertText(forms::toQString(run.text).replace('\n', QChar::LineSeparator), toCharFormat(run.style));
    }
    document.setUndoRedoEnabled(true);
}

RichText richTextOf(const QTextDocument& document, const CharacterStyle& style)
{
    const auto styleOrDefault = [&](const QTextCharFormat& format) {
        return format.hasProperty(exactValues) ? styleOf(format) : style;
    };
    RichText text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph& paragraph = text.paragraphs.emplace_back(paragraphOf(block.blockFormat()));
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            paragraph.append(fragment.text().replace(QChar::LineSeparator, '\n').toStdString(),
                             styleOrDefault(fragment.charFormat()));
        }
        // The textless run preserves the style of an empty paragraph, which fill reads from the
        // front run.
        if (paragraph.runs.empty())
            paragraph.runs.push_back({"", styleOrDefault(block.charFormat())});
    }
    return text;
}

} // namespace qpx::reportkit::designer

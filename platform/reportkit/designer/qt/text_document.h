#pragma once

#include "platform/reportkit/text/rich_text.h"

#include <QTextFormat>

class QTextDocument;

// Between rich text and the toolkit's editable document. The document measures in whole pixels, so its formats also
// carry the exact values, and what the user does not touch comes back as it was.

namespace qpx::reportkit::designer {

QTextCharFormat toCharFormat(const CharacterStyle& style);
CharacterStyle styleOf(const QTextCharFormat& format);

/// All but the runs.
QTextBlockFormat toBlockFormat(const Paragraph& paragraph);
Paragraph paragraphOf(const QTextBlockFormat& format);

/// Replaces the document's content. Empty text is typed in `style`.
void fill(QTextDocument& document, const RichText& text, const CharacterStyle& style);
/// Text without a format of ours has `style`.
RichText richTextOf(const QTextDocument& document, const CharacterStyle& style);

} // namespace qpx::reportkit::designer

#include "platform/reportkit/pages/drawing.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>

namespace qpx::reportkit {

namespace {

/// The renderer recurses for each level.
constexpr int maxDepth = 64;

/// Whether the address holds a PNG, JPEG or GIF picture itself. An embedded SVG could refer onwards to a file.
bool isEmbeddedRaster(QStringView address)
{
    constexpr QStringView marker = u"base64,";
    constexpr std::array<QStringView, 3> signatures{u"iVBOR", u"/9j/", u"R0lGOD"};
    const auto content = address.lastIndexOf(marker);
    return address.startsWith(u"data:") && content >= 0 && std::ranges::any_of(signatures, [&](QStringView signature) {
               return address.mid(content + marker.size()).trimmed().startsWith(signature);
           });
}

bool staysInside(const QXmlStreamReader& element)
{
    const auto attributes = element.attributes();
    const auto leadsOut = [&](const QXmlStreamAttribute& attribute) {
        if (!attribute.qualifiedName().endsWith(u"href"))
            return false;
        return element.name() == u"image" ? !isEmbeddedRaster(attribute.value())
                                          : element.name() == u"use" && !attribute.value().startsWith(u'#');
    };
    return element.name() != u"script" && std::ranges::none_of(attributes, leadsOut);
}

} // namespace

std::shared_ptr<const Drawing> Drawing::fromSvg(std::string_view document)
{
    QXmlStreamReader reader(QByteArray(document.data(), std::ssize(document)).trimmed());
    reader.setNamespaceProcessing(false);
    if (!reader.readNextStartElement() || reader.name() != u"svg")
        return nullptr;

    // Only elements and their text are copied, which leaves the document type and style-sheet links behind.
    QByteArray copy;
    QXmlStreamWriter writer(&copy);
    for (int depth = 0; !reader.hasError(); reader.readNext()) {
        if (reader.isStartElement() && (depth == maxDepth || !staysInside(reader))) {
            reader.skipCurrentElement();
        } else if (reader.isStartElement()) {
            ++depth;
            writer.writeStartElement(reader.name().toString());
            for (const auto& attribute : reader.attributes())
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        } else if (reader.isCharacters()) {
            writer.writeCharacters(reader.text().toString());
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
            if (--depth == 0)
                break;
        }
    }
    writer.writeEndDocument(); // Closes what a damaged document left open.
    return std::shared_ptr<const Drawing>(new Drawing(copy.trimmed().toStdString()));
}

} // namespace qpx::reportkit

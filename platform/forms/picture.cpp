/*
 * Decodes picture files and grey bytes into a QImage, and keeps the encoded bytes beside the
 * pixels. File content passes the check for outside references before it reaches the decoder.
 * Pictures built from pixels alone start without encoded bytes, and get them on the first call of
 * bytes.
 */
#include "platform/forms/picture.h"

#include "platform/automation/describe.h"
#include "platform/forms/qt/conversions.h"
#include "platform/system/files.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>

namespace qpx::forms {

// Defined here so that the header needs no Qt image type.
struct Picture::Pixels {
    QImage image;
};

namespace {

constexpr std::int16_t bitmapType = 1;

/// Pages get a picture's extent in hundredths of a millimetre.
std::int32_t toHimetric(Twips length)
{
    // 1440 twips, or 96 pixels, give 2540; a single pixel of 15 twips gives 26.
    return qRound(length * 2540.0 / twipsPerInch);
}

} // namespace

bool mayReferOutside(std::string_view encoded)
{
    // Pictures come in layouts and replies. Compression, entities and wide characters could hide a reference.
    using namespace std::string_view_literals;
    // The last sign is one zero byte, which the sv suffix keeps as a character of the text. Wide
    // encodings put such bytes beside plain letters.
    constexpr std::array signs{"href"sv, "<!ENTITY"sv, "\0"sv};

    QBuffer file;
    // The buffer borrows the bytes without copying, so `encoded` must outlive it, as it does
    // within this call.
    file.setData(QByteArray::fromRawData(encoded.data(), std::ssize(encoded)));
    file.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&file);
    const auto shows = [&](std::string_view sign) { return encoded.find(sign) != std::string_view::npos; };
    // Compressed SVG is refused unread, since its text cannot be searched here. Plain SVG is
    // refused if it shows any sign, and other formats pass.
    return format == "svgz" || (format == "svg" && std::ranges::any_of(signs, shows));
}

PicturePtr Picture::fromBytes(Bytes encoded)
{
    // This must come before decoding, because decoding an SVG already draws it.
    if (mayReferOutside({reinterpret_cast<const char*>(encoded.data()), encoded.size()}))
        throw Error(ErrorCode::InvalidPicture);
    QImage image = QImage::fromData(QByteArrayView(encoded.data(), std::ssize(encoded)));
    if (image.isNull())
        throw Error(ErrorCode::InvalidPicture);
    return std::make_shared<Picture>(std::make_unique<Pixels>(Pixels{std::move(image)}), std::move(encoded));
}

PicturePtr Picture::fromGreys(int width, int height, const Bytes& greys)
{
    // Widening to 64 bits before multiplying keeps large dimensions from overflowing. A 3 by 2
    // picture needs exactly 6 bytes.
    if (width <= 0 || height <= 0 || std::ssize(greys) != std::int64_t{width} * height)
        throw Error(ErrorCode::InvalidPicture);
    // Rows follow each other without padding, hence a stride of `width`. The QImage only borrows
    // the caller's bytes, so copy() gives the picture its own.
    return toPicture(QImage(greys.data(), width, height, width, QImage::Format_Grayscale8).copy());
}

PicturePtr Picture::load(std::string_view path)
{
    if (path.empty())
        return nullptr;
    const std::string content = system::readFile(system::nativePath(path));
    return fromBytes(Bytes(content.begin(), content.end()));
}

Picture::Picture(std::unique_ptr<Pixels> pixels, Bytes encoded)
    : pixels_(std::move(pixels)), encoded_(std::move(encoded))
{
}

// Must stay in this file, where Pixels is complete, for unique_ptr to delete it.
Picture::~Picture() = default;

const TypeInfo& Picture::type() const
{
    static const auto info = describe<Picture>("StdPicture")
                                 .get("Type", [](Picture&) { return bitmapType; })
                                 .get("Width", [](Picture& picture) { return toHimetric(picture.size().width); })
                                 .get("Height", [](Picture& picture) { return toHimetric(picture.size().height); });
    return info;
}

const Bytes& Picture::bytes() const
{
    // Empty means not yet encoded: content that fromBytes accepted is never empty. The PNG is
    // kept, so later calls return the same bytes.
    if (encoded_.empty()) {
        QBuffer buffer;
        pixels_->image.save(&buffer, "PNG");
        encoded_.assign(buffer.data().begin(), buffer.data().end());
    }
    return encoded_;
}

int Picture::pixelWidth() const
{
    return pixels_->image.width();
}

int Picture::pixelHeight() const
{
    return pixels_->image.height();
}

const QImage& toQImage(const Picture& picture)
{
    // The reference is valid only as long as the picture lives.
    return picture.pixels().image;
}

PicturePtr toPicture(QImage image)
{
    return std::make_shared<Picture>(std::make_unique<Picture::Pixels>(Picture::Pixels{std::move(image)}));
}

} // namespace qpx::forms

#pragma once

#include "platform/automation/object.h"
#include "platform/forms/geometry.h"

namespace qpx::forms {

class Picture;

/// Pictures never change, so they are shared freely. A null pointer is "no picture".
using PicturePtr = std::shared_ptr<Picture>;

/// Whether the content of a picture file could make drawing it read something else: SVG can name a file of this
/// machine, which would then be drawn into the picture. Such content is refused wherever pictures are read.
bool mayReferOutside(std::string_view encoded);

/// A raster picture, which pages see as "StdPicture". qt/conversions.h reaches its pixels.
class Picture : public Object {
public:
    static constexpr auto interfaceName = "Picture";
    struct Pixels;

    /// From the content of a picture file. Anything else is the invalid-picture error.
    static PicturePtr fromBytes(Bytes encoded);
    /// From a byte for each pixel, row by row from the top, 0 being black.
    static PicturePtr fromGreys(int width, int height, const Bytes& greys);
    /// From a path as components and pages write it. The empty path gives no picture.
    static PicturePtr load(std::string_view path);

    /// Without `encoded`, the pixels are encoded as PNG when the bytes are first asked for.
    explicit Picture(std::unique_ptr<Pixels> pixels, Bytes encoded = {});
    ~Picture() override;

    const TypeInfo& type() const override;

    /// The file's content exactly as it came, so that saving a picture loses nothing.
    const Bytes& bytes() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// The natural size: one pixel of the picture to one of the screen.
    Size size() const { return {toTwips(pixelWidth()), toTwips(pixelHeight())}; }

    const Pixels& pixels() const { return *pixels_; }

private:
    std::unique_ptr<Pixels> pixels_;
    mutable Bytes encoded_;
};

} // namespace qpx::forms

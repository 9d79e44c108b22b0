#pragma once

#include "platform/forms/color.h"
#include "platform/forms/picture.h"

#include <string_view>
#include <vector>

namespace qpx::imagekit {

/// Dots to the inch.
struct Resolution {
    int horizontal = 0;
    int vertical = 0;

    bool operator==(const Resolution&) const = default;
};

/// The pixels of one page. Copies are cheap: they share their pixels until one of them changes.
class Image {
public:
    struct Pixels;

    static constexpr std::size_t largestPalette = 256;

    /// An empty image, of no size.
    Image();
    explicit Image(Pixels pixels);

    /// Reads the first page of an image file. A damaged or cut-off file is the invalid-picture error.
    static Image load(std::string_view path);
    /// Writes a TIFF file with the image's own depth and resolution, and loses nothing.
    void saveAsTiff(std::string_view path) const;

    bool empty() const;
    int width() const;
    int height() const;
    /// 1, 8 or 24; 0 for an empty image.
    int bitsPerPixel() const;
    Resolution resolution() const;

    /// The colour of each pixel value. An image of more than 8 bits per pixel has none.
    std::vector<forms::Color> palette() const;
    /// A sheet of one colour, with this image's size and resolution. It has the given palette, of at most
    /// `largestPalette` colours, and as few bits per pixel as that needs.
    Image filled(forms::Color color, const std::vector<forms::Color>& palette) const;
    /// Copies a palette image of the same size over this one. Each pixel takes the nearest colour of this palette.
    void combine(const Image& source);
    /// Resamples the image. Its resolution follows, so it keeps its size on paper.
    void resize(int width, int height);

    /// For drawing and printing. It is the same picture each time, so a document stores all copies of a page once.
    const forms::PicturePtr& toPicture() const;

private:
    std::shared_ptr<const Pixels> pixels_;
    mutable forms::PicturePtr picture_;
};

} // namespace qpx::imagekit

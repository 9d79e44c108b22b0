#pragma once

#include "platform/automation/object.h"
#include "platform/imagekit/image.h"

namespace qpx::imagekit {

/// The number by which an image travels between pages and controls. 0 stands for no image.
using BitmapHandle = std::int32_t;

/// "QPXImageKit.Raster": holds one image and gives it a handle.
class Raster : public Object {
public:
    static constexpr auto progId = "QPXImageKit.Raster";

    Raster() = default;
    explicit Raster(Image image);
    ~Raster() override;

    const TypeInfo& type() const override;

    /// If the file cannot be read, the raster is left without an image.
    void Load(const std::string& path);
    /// Good for as long as the raster holds this image. No other image ever gets the same number.
    BitmapHandle Bitmap() const { return handle_; }

private:
    void hold(Image image);
    void clear();

    BitmapHandle handle_ = 0;
};

/// The image behind a handle, which is empty for 0. Any other number that is no handle is the invalid-picture error.
Image imageOf(BitmapHandle handle);

} // namespace qpx::imagekit

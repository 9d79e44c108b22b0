/*
 * Keeps the images of all rasters in one map, keyed by handle, so that imageOf() can find an image
 * from its number alone. A raster owns its entry: hold() adds it, and clear() removes it on
 * reloading or destruction.
 */
#include "platform/imagekit/raster.h"

#include "platform/automation/describe.h"

#include <map>

namespace qpx::imagekit {
namespace {

std::map<BitmapHandle, Image>& heldImages()
{
    static std::map<BitmapHandle, Image> images;
    return images;
}

} // namespace

Raster::Raster(Image image)
{
    hold(std::move(image));
}

Raster::~Raster()
{
    clear();
}

const TypeInfo& Raster::type() const
{
    static const auto info =
        describe<Raster>(progId).method("Load", &Raster::Load, {"Path"}).get("Bitmap", &Raster::Bitmap);
    return info;
}

void Raster::Load(const std::string& path)
{
    // Clearing first means that a failed load leaves the handle at 0.
    clear();
    hold(Image::load(path));
}

// The raster must hold nothing at this point, or its former entry would stay in the map with no
// owner.
void Raster::hold(Image image)
{
    // Far from any page number or index that a page might pass by mistake.
    static BitmapHandle lastHandle = 0x10000000;
    handle_ = ++lastHandle;
    heldImages().emplace(handle_, std::move(image));
}

void Raster::clear()
{
    // For a raster without an image this erases key 0, which is not in the map, since handles
    // start at 0x10000001.
    heldImages().erase(std::exchange(handle_, 0));
}

Image imageOf(BitmapHandle handle)
{
    if (handle == 0)
        return {};
    const auto held = heldImages().find(handle);
    if (held == heldImages().end())
        throw Error(ErrorCode::InvalidPicture, "Invalid bitmap handle");
    // The caller gets a copy, which stays good after the raster lets go of its image.
    return held->second;
}

} // namespace qpx::imagekit

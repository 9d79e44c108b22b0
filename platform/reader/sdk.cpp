/*
 * Binds a fingerprint reader library's functions at run time and gives its handles an owner. Once
 * the constructor has found every function, the calls that open or make something pass their
 * result and handle through made(), which returns either a failure or a Resource. A Resource
 * carries its own copy of the release function, so it does not refer back to the Sdk.
 */
#include "platform/reader/sdk.h"

#include "platform/automation/error.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "platform/system/shared_library.h"

#include <cstring>

namespace qpx::reader {

namespace {

system::SharedLibrary loadLibrary()
{
    const auto path = system::settings().readerLibrary;
    if (!path)
        throw Error(ErrorCode::FileNotFound, "The settings name no fingerprint reader library");
    return system::SharedLibrary(system::nativePath(*path));
}

/// What a failed call leaves in its out-argument is no handle, and a call that claims success without one has failed.
Made made(FpResult outcome, FpHandle handle, std::function<FpResult(FpHandle)> release)
{
    if (outcome != result::ok)
        return {outcome, {}};
    // A result of 0 with a handle of 0 thus becomes 1, and callers need to test only the result.
    if (!handle)
        return {result::generalError, {}};
    return {outcome, Resource(handle, std::move(release))};
}

} // namespace

Resource& Resource::operator=(Resource&& other) noexcept
{
    // What was held goes first, and its result is dropped. The move constructor also comes through
    // here, with a handle of 0, so nothing is released then.
    release();
    handle_ = std::exchange(other.handle_, 0);
    release_ = std::move(other.release_);
    return *this;
}

FpResult Resource::release()
{
    // The handle is cleared before the library is called, so a second release does nothing and
    // gives ok, even if the first one failed.
    return handle_ ? release_(std::exchange(handle_, 0)) : result::ok;
}

Sdk::Sdk()
{
    const system::SharedLibrary library = loadLibrary();
    // The function's type is deduced from the member that receives it, so only the name has to be
    // given.
    const auto bind = [&]<typename Function>(Function*& function, const char* name) {
        function = library.find<Function>(name);
        if (!function)
            throw Error(ErrorCode::InvalidFileFormat, std::string("The fingerprint reader library lacks ") + name);
    };
    // Inside the class these names mean the member pointers, which hide the global declarations of
    // the same names. That is why nothing has to be linked.
    bind(FpApiVersion, "FpApiVersion");
    bind(FpOpenSource, "FpOpenSource");
    bind(FpCloseSource, "FpCloseSource");
    bind(FpOpenEngine, "FpOpenEngine");
    bind(FpCloseEngine, "FpCloseEngine");
    bind(FpCreateCompatibleImage, "FpCreateCompatibleImage");
    bind(FpGetFingerPrint, "FpGetFingerPrint");
    bind(FpCopyImage, "FpCopyImage");
    bind(FpImageToBitmap, "FpImageToBitmap");
    bind(FpDeleteImage, "FpDeleteImage");
    bind(FpBuildModel, "FpBuildModel");
    bind(FpModelToStream, "FpModelToStream");
    bind(FpDeleteModel, "FpDeleteModel");
}

Made Sdk::openSource(const char* device) const
{
    FpHandle source = 0;
    const FpResult outcome = FpOpenSource(device, &source);
    return made(outcome, source, FpCloseSource);
}

Made Sdk::openEngine(const char* name) const
{
    FpHandle engine = 0;
    const FpResult outcome = FpOpenEngine(name, &engine);
    return made(outcome, engine, FpCloseEngine);
}

Made Sdk::createImage(FpHandle source) const
{
    FpHandle image = 0;
    const FpResult outcome = FpCreateCompatibleImage(&image, source);
    // This function takes the address of a handle where the other release functions take the
    // handle itself. The pointer is captured by value, not through `this`.
    return made(outcome, image, [deleteImage = FpDeleteImage](FpHandle handle) { return deleteImage(&handle); });
}

Made Sdk::buildModel(FpHandle engine, Purpose purpose, FpBuildCallback callback, void* userData) const
{
    FpHandle model = 0;
    const FpResult outcome = FpBuildModel(engine, static_cast<std::int32_t>(purpose), &model, callback, userData);
    return made(outcome, model, FpDeleteModel);
}

std::optional<Bitmap> Sdk::bitmapOf(FpHandle image) const
{
    const FpImageHeader header = headerOf(image);
    // The limit also keeps the product below in range: 4096 * 4096 is 16,777,216, which fits an
    // int.
    const auto isSensible = [](std::int32_t side) { return side > 0 && side <= longestImageSide; };
    if (!isSensible(header.width) || !isSensible(header.height))
        return std::nullopt;

    Bitmap bitmap{header.width, header.height, std::vector<std::uint8_t>(header.width * header.height)};
    // The canvas only borrows the bitmap's pixels, so the vector must not be resized before the
    // library has drawn.
    FpCanvas canvas{bitmap.width, bitmap.height, bitmap.pixels.data()};
    FpHandle drawn = 0;
    if (FpImageToBitmap(&canvas, &drawn, image) != result::ok || !drawn)
        return std::nullopt;
    return bitmap;
}

FpImageHeader headerOf(FpHandle image)
{
    FpImageHeader header;
    // The copy is a snapshot. To follow the progress of an arriving image, ask again.
    std::memcpy(&header, reinterpret_cast<const void*>(image), sizeof header);
    return header;
}

} // namespace qpx::reader

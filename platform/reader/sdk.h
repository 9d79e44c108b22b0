#pragma once

#include "platform/reader/api.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qpx::reader {

/// Something of the reader library's, released when this ends.
class Resource {
public:
    Resource() = default;
    Resource(FpHandle handle, std::function<FpResult(FpHandle)> release) : handle_(handle), release_(std::move(release))
    {
    }
    Resource(Resource&& other) noexcept { *this = std::move(other); }
    Resource& operator=(Resource&& other) noexcept;
    ~Resource() { release(); }

    FpHandle handle() const { return handle_; }
    explicit operator bool() const { return handle_ != 0; }
    /// Lets go now, and gives the library's result.
    FpResult release();

private:
    FpHandle handle_ = 0;
    std::function<FpResult(FpHandle)> release_;
};

/// What a call made. After a failure there is no resource.
struct Made {
    FpResult result;
    Resource resource;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    /// As in FpCanvas.
    std::vector<std::uint8_t> pixels;
};

/// The reader library that the setting `readerLibrary` names.
class Sdk {
public:
    static constexpr std::int32_t longestImageSide = 4096;

    /// Raises an Error when there is no such setting, the library does not load or it lacks a function.
    Sdk();

    Made openSource(const char* device) const;
    Made openEngine(const char* name) const;
    Made createImage(FpHandle source) const;
    Made buildModel(FpHandle engine, Purpose purpose, FpBuildCallback callback, void* userData) const;

    /// Nothing when the image's size is absurd or the library draws nothing.
    std::optional<Bitmap> bitmapOf(FpHandle image) const;

    decltype(::FpApiVersion)* FpApiVersion;
    decltype(::FpGetFingerPrint)* FpGetFingerPrint;
    decltype(::FpCopyImage)* FpCopyImage;
    decltype(::FpModelToStream)* FpModelToStream;

private:
    decltype(::FpOpenSource)* FpOpenSource;
    decltype(::FpCloseSource)* FpCloseSource;
    decltype(::FpOpenEngine)* FpOpenEngine;
    decltype(::FpCloseEngine)* FpCloseEngine;
    decltype(::FpCreateCompatibleImage)* FpCreateCompatibleImage;
    decltype(::FpImageToBitmap)* FpImageToBitmap;
    decltype(::FpDeleteImage)* FpDeleteImage;
    decltype(::FpBuildModel)* FpBuildModel;
    decltype(::FpDeleteModel)* FpDeleteModel;
};

/// `image` must not be 0.
FpImageHeader headerOf(FpHandle image);

} // namespace qpx::reader

#pragma once

#include <cstdint>

// What we ask of a fingerprint reader's library. Nothing links to these functions: sdk.h finds them at run time.

extern "C" {

/// 0 for success, else one of the library's result codes.
using FpResult = std::int32_t;
/// A source, an engine, an image, a model or a bitmap. 0 is none.
using FpHandle = std::intptr_t;

/// An image's handle is the address of its memory, which begins with this.
struct FpImageHeader {
    std::int32_t reserved1[2];
    std::int32_t width;
    std::int32_t height;
    std::int32_t reserved2;
    /// Counts up to the height while the image arrives.
    std::int32_t progress;
    std::int32_t reserved3[2];
};

/// Where FpImageToBitmap draws: a byte for each pixel, row by row from the top, 0 for a ridge and 255 for none.
struct FpCanvas {
    std::int32_t width;
    std::int32_t height;
    std::uint8_t* pixels;
};

/// Called again and again during a capture. `wait` is in milliseconds. A result of 7 cancels.
using FpCaptureCallback = FpResult (*)(FpHandle source, std::int32_t state, std::int32_t wait, FpHandle image,
                                       void* userData);
/// Kind 0 asks for `image` to be filled; kinds 1 and 2 are notices.
using FpBuildCallback = FpResult (*)(FpHandle engine, std::int32_t kind, FpHandle image, void* userData);

FpResult FpApiVersion(std::int32_t* version);

FpResult FpOpenSource(const char* device, FpHandle* source);
FpResult FpCloseSource(FpHandle source);
FpResult FpOpenEngine(const char* name, FpHandle* engine);
FpResult FpCloseEngine(FpHandle engine);

FpResult FpCreateCompatibleImage(FpHandle* image, FpHandle source);
FpResult FpGetFingerPrint(FpHandle source, std::int32_t purpose, FpHandle image, std::int32_t timeout,
                          FpCaptureCallback callback, void* userData);
FpResult FpCopyImage(FpHandle target, FpHandle image, std::int32_t flags);
/// The canvas has the image's size. `bitmap` stays 0 when nothing was drawn, and needs no release.
FpResult FpImageToBitmap(FpCanvas* canvas, FpHandle* bitmap, FpHandle image);
FpResult FpDeleteImage(FpHandle* image);

FpResult FpBuildModel(FpHandle engine, std::int32_t purpose, FpHandle* model, FpBuildCallback callback, void* userData);
FpResult FpModelToStream(FpHandle model, std::uint8_t* buffer, std::int32_t size, std::int32_t* length);
FpResult FpDeleteModel(FpHandle model);
}

static_assert(sizeof(FpImageHeader) == 32);

namespace qpx::reader {

/// The result codes that we act on.
namespace result {
constexpr FpResult ok = 0;
constexpr FpResult generalError = 1;
constexpr FpResult notImplemented = 2;
constexpr FpResult invalidParameter = 3;
constexpr FpResult cancelled = 7;
constexpr FpResult noDevice = 100;
} // namespace result

enum class Purpose : std::int32_t { Verification = 0, Enrolment = 1 };

enum class State : std::int32_t {
    Idle = 0,
    Busy = 1,
    WantsFinger = 2,
    WantsFingerLifted = 3,
    Captured = 4,
    Receiving = 5,
    Scanned = 6,
    Suspended = 7,
    Asleep = 8,
};

enum class BuildStep : std::int32_t { NeedsImage = 0, FirstNotice = 1, SecondNotice = 2 };

} // namespace qpx::reader

// The simulated reader library's side of platform/reader/api.h.

#include "platform/automation/text.h"
#include "platform/reader/api.h"
#include "standins/reader/ridges.h"
#include "standins/reader/simulation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <utility>

namespace qpx::standins {

namespace result = reader::result;
using reader::State;

namespace {

// Passed to the capture callback with every state. Nothing here waits, so any pacing is up to the
// callback.
constexpr std::int32_t stepMilliseconds = 30;
constexpr std::int32_t receivingSteps = 10;
constexpr int imagesToEnrol = 3;

// Sources and engines have no content. They are distinct types so that their handles are kept
// apart and counted.
struct Source {};
struct Engine {};

struct Image {
    Image() { pixels.fill(noRidge); }

    // A claimed width changes only what the header says. The pixels keep their real size, so a
    // test can present a header that disagrees with them.
    FpImageHeader header{.width = simulation().ClaimedWidth ? simulation().ClaimedWidth : imageWidth,
                         .height = imageHeight};
    std::array<std::uint8_t, imageWidth * imageHeight> pixels;
};

struct Model {
    std::uint32_t seed = 0;
};

// One map per type, so a handle of one kind is not found when used as another.
template <typename T>
std::map<FpHandle, std::unique_ptr<T>> opened;

template <typename T>
FpHandle open(T value = {})
{
    // The handle is the object's address. Moving the unique_ptr into the map does not move the
    // object, so the address stays valid until close.
    auto object = std::make_unique<T>(std::move(value));
    const auto handle = reinterpret_cast<FpHandle>(object.get());
    opened<T>.emplace(handle, std::move(object));
    return handle;
}

/// A real library would crash on a handle that is not open, and a test should not pass where that would happen.
template <typename T>
T& use(FpHandle handle)
{
    const auto found = opened<T>.find(handle);
    if (found == opened<T>.end())
        std::abort();
    return *found->second;
}

template <typename T>
FpResult close(FpHandle handle)
{
    // Aborts on a handle that is not open, which also catches closing the same one twice.
    use<T>(handle);
    opened<T>.erase(handle);
    return result::ok;
}

/// Does the work of a function, unless that one has been told to fail.
FpResult perform(std::string_view function, auto work)
{
    // A simulated failure skips the work, so output parameters stay untouched. Callers pass
    // __func__ from outside their lambda, since inside it the name would be that of the lambda's
    // call operator. The closing functions do not come through here and cannot be told to fail.
    return simulation().FailingFunction == function ? simulation().FailureCode : work();
}

/// Plays one touch of the finger. `tell` reports a state, and answers whether to go on.
bool scan(Image& image, auto tell)
{
    // Reports a state the given number of times and answers whether all reports were accepted.
    const auto hold = [&](State state, int steps) {
        while (steps > 0 && tell(state))
            --steps;
        return steps == 0;
    };
    bool going = tell(State::Busy) && hold(State::WantsFinger, 8);
    // With no finger set, this goes on until one is set, for instance during a callback, or until
    // tell declines.
    while (going && simulation().Finger == 0)
        going = tell(State::WantsFinger);

    // Read once, so that a change of finger during the scan cannot mix two patterns in one image.
    const std::int32_t finger = simulation().Finger;
    for (std::int32_t step = 1; going && step <= receivingSteps; ++step) {
        // The header's progress is the row counter itself, so each step continues where the last
        // one stopped. With a height of 256, step 3 would end before row 76 and step 10 at 256,
        // which leaves no row out despite the rounding.
        for (std::int32_t& y = image.header.progress; y < imageHeight * step / receivingSteps; ++y) {
            for (std::int32_t x = 0; x < imageWidth; ++x)
                image.pixels[y * imageWidth + x] = ridgeAt(finger, x, y);
        }
        going = tell(State::Receiving) && tell(State::Idle);
    }
    // Declining any of these late reports also makes the whole scan count as cancelled, although
    // the image is already complete.
    return going && tell(State::Scanned) && tell(State::Captured) && hold(State::Idle, 3) &&
           hold(State::WantsFingerLifted, 4);
}

// Equal images give equal seeds. Pixels 2 and 3 give 2 * 31 + 3 = 65, and larger values wrap
// around in 32 bits.
Model modelOf(const Image& image)
{
    Model model;
    for (const std::uint8_t pixel : image.pixels)
        model.seed = model.seed * 31 + pixel;
    return model;
}

} // namespace

// Returns to zero when everything opened has been closed, so a leftover shows up as a positive
// number.
std::int32_t openHandles()
{
    return static_cast<std::int32_t>(opened<Source>.size() + opened<Engine>.size() + opened<Image>.size() +
                                     opened<Model>.size());
}

extern "C" {

FpResult FpApiVersion(std::int32_t* version)
{
    return perform(__func__, [&] {
        *version = 1;
        return result::ok;
    });
}

FpResult FpOpenSource(const char* device, FpHandle* source)
{
    return perform(__func__, [&] {
        // The device must equal one of the comma-separated names. Otherwise the source handle is
        // not written.
        if (std::ranges::count(text::split(simulation().Devices, ","), device) == 0)
            return result::noDevice;
        *source = open<Source>();
        return result::ok;
    });
}

FpResult FpCloseSource(FpHandle source)
{
    return close<Source>(source);
}

FpResult FpOpenEngine(const char*, FpHandle* engine)
{
    return perform(__func__, [&] {
        *engine = open<Engine>();
        return result::ok;
    });
}

FpResult FpCloseEngine(FpHandle engine)
{
    return close<Engine>(engine);
}

FpResult FpCreateCompatibleImage(FpHandle* image, FpHandle source)
{
    return perform(__func__, [&] {
        use<Source>(source);
        *image = open<Image>();
        return result::ok;
    });
}

FpResult FpGetFingerPrint(FpHandle source, std::int32_t, FpHandle image, std::int32_t, FpCaptureCallback callback,
                          void* userData)
{
    const auto tell = [&](State state) {
        // Checked at every report, because the callback itself might close the source in the
        // middle of a scan.
        use<Source>(source);
        return callback(source, static_cast<std::int32_t>(state), stepMilliseconds, image, userData) == result::ok;
    };
    // Without an image the call succeeds at once and the callback is not called.
    return perform(__func__, [&] { return !image || scan(use<Image>(image), tell) ? result::ok : result::cancelled; });
}

FpResult FpCopyImage(FpHandle target, FpHandle image, std::int32_t)
{
    return perform(__func__, [&] {
        use<Image>(target) = use<Image>(image);
        return result::ok;
    });
}

FpResult FpImageToBitmap(FpCanvas* canvas, FpHandle* bitmap, FpHandle image)
{
    return perform(__func__, [&] {
        // The copy below writes a full image without further checks, so the canvas must have
        // exactly the real size, whatever width the header claims. The bitmap handle is the
        // canvas's own address: it is in no map and is not counted as open.
        if (canvas->width != imageWidth || canvas->height != imageHeight)
            return result::invalidParameter;
        std::ranges::copy(use<Image>(image).pixels, canvas->pixels);
        *bitmap = reinterpret_cast<FpHandle>(canvas);
        return result::ok;
    });
}

FpResult FpDeleteImage(FpHandle* image)
{
    // The caller's handle is zeroed before the image is closed, so deleting through it again
    // aborts.
    return close<Image>(std::exchange(*image, 0));
}

FpResult FpBuildModel(FpHandle engine, std::int32_t purpose, FpHandle* model, FpBuildCallback callback, void* userData)
{
    use<Engine>(engine);
    const FpHandle image = open<Image>();
    const int images = static_cast<reader::Purpose>(purpose) == reader::Purpose::Enrolment ? imagesToEnrol : 1;
    FpResult answer = result::ok;
    // The callback is asked for an image three times for enrolment and once otherwise, each time
    // with the same handle. The first answer other than ok ends the loop and becomes the result.
    for (int i = 0; i < images && answer == result::ok; ++i)
        answer = callback(engine, static_cast<std::int32_t>(reader::BuildStep::NeedsImage), image, userData);
    // The model is taken before the image is closed, and the image is closed before any return, so
    // a refused build leaves no handle open. Only the image's final content shapes the model.
    const Model built = modelOf(use<Image>(image));
    close<Image>(image);
    if (answer != result::ok)
        return answer;

    // A simulated failure of this function shows only here, after the callback has supplied its
    // images.
    return perform(__func__, [&] {
        *model = open(built);
        return result::ok;
    });
}

FpResult FpModelToStream(FpHandle model, std::uint8_t* buffer, std::int32_t size, std::int32_t* length)
{
    return perform(__func__, [&] {
        // Seeded from the model, so the same image yields the same bytes each time.
        std::minstd_rand bytes(use<Model>(model).seed);
        *length = simulation().ModelLength;
        // Writes no more than the buffer holds, while length reports the full size. A model length
        // of 500 with a buffer of 400 writes 400 bytes, reports 500 and still answers ok.
        std::generate_n(buffer, std::min(*length, size), [&] { return static_cast<std::uint8_t>(bytes()); });
        return result::ok;
    });
}

FpResult FpDeleteModel(FpHandle model)
{
    return close<Model>(model);
}
}

} // namespace qpx::standins

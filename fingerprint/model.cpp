// The capture service's models: building them from images, and writing them as streams.

#include "fingerprint/capture_service.h"

namespace qpx::fingerprint {

namespace result = reader::result;
using reader::BuildStep;
using reader::Purpose;

namespace {

constexpr auto engineName = "Biolink";
constexpr auto cannotGetModel = "Cannot get model";

} // namespace

// What BuildModelCallback gets back through the library's untyped pointer. It lives on the stack
// of BuildModel, which outlasts the build call.
struct CaptureService::BuildContext {
    CaptureService& service;
    FpHandle source;
    Purpose purpose;
    /// The last capture failed, and its report says more than one about the build could.
    bool reported = false;
};

struct CaptureService::Stream {
    FpResult result;
    /// As the reader's library states it.
    std::int32_t length;
    /// Nothing unless the call succeeded and the length is one that the buffer can hold.
    std::optional<Bytes> bytes;
};

reader::Resource CaptureService::BuildModel(Purpose purpose)
{
    if (!checkDevice())
        return {};
    ClearImage();
    // Has to follow ClearImage, which sets the cancel flag; left set, it would cancel the first
    // capture. A closed window still counts as cancelled.
    ResetFlags();

    const auto failToOpen = [this](FpResult code, const std::string& text) {
        record(code, text);
        ReportResult(code, text);
        return reader::Resource();
    };
    const auto source = sdk_->openSource(sDeviceName.c_str());
    if (source.result != result::ok)
        return failToOpen(source.result, cannotOpenDevice());
    const auto engine = sdk_->openEngine(engineName);
    if (engine.result != result::ok)
        return failToOpen(engine.result, std::string("Unable to open \"") + engineName + "\" engine");

    BuildContext context{*this, source.resource.handle(), purpose};
    auto [built, model] = sdk_->buildModel(engine.resource.handle(), purpose, BuildModelCallback, &context);
    // A failed capture has been reported already, and a cancellation gets no report here. A model
    // that was built all the same is dropped.
    if (context.reported || cancelled())
        return {};
    if (!model) {
        // An ok result without a model becomes a general error. The arguments are evaluated before
        // record stores anything, so the text of an earlier failure such as "Copy image" survives;
        // after a good capture the text is "Cannot get model".
        record(built != result::ok ? built : result::generalError,
               lLastResult != result::ok ? sLastResultText : cannotGetModel);
        ReportResult(lLastResult, "");
    }
    // The move is spelled out because a structured binding is not moved implicitly on return.
    return std::move(model);
}

FpResult CaptureService::BuildModelCallback(FpHandle, std::int32_t kind, FpHandle image, void* context)
{
    auto& build = *static_cast<BuildContext*>(context);
    try {
        switch (static_cast<BuildStep>(kind)) {
        case BuildStep::NeedsImage: return build.service.supplyImage(build, image);
        case BuildStep::FirstNotice: build.service.notify(CaptureEvent::FirstBuildNotice); return result::ok;
        case BuildStep::SecondNotice: build.service.notify(CaptureEvent::SecondBuildNotice); return result::ok;
        }
        return result::notImplemented;
    } catch (...) {
        return result::generalError; // Nothing may unwind through the reader's library.
    }
}

FpResult CaptureService::supplyImage(BuildContext& context, FpHandle image)
{
    context.reported = !CaptureImage(context.source, context.purpose);
    if (context.reported)
        return lLastResult;
    // The library gets a copy in its own image, and the current image stays available for drawing.
    const FpResult copied = sdk_->FpCopyImage(image, lCurrentImage.handle(), 0);
    if (copied != result::ok)
        record(copied, "Copy image");
    return copied;
}

CaptureService::Stream CaptureService::streamOf(const reader::Resource& model) const
{
    Bytes buffer(longestStream + 1);
    std::int32_t length = 0;
    const FpResult outcome = sdk_->FpModelToStream(model.handle(), buffer.data(), longestStream, &length);
    // A stated length of 5000 yields no bytes but is passed on, so a caller can tell a stream that
    // is too long from a failed call.
    if (outcome != result::ok || length <= 0 || length > longestStream)
        return {outcome, length, std::nullopt};
    buffer.resize(length);
    return {outcome, length, std::move(buffer)};
}

std::optional<Bytes> CaptureService::ModelToBuffer(const reader::Resource& model, std::int32_t size)
{
    Stream stream = streamOf(model);
    if (stream.result != result::ok || stream.length <= 0) {
        ReportResult(stream.result != result::ok ? stream.result : result::generalError, cannotGetModel);
        return std::nullopt;
    }
    // The window gets its copy before the size is checked, or empty bytes with the stated length
    // if the stream was too long. Being a copy, it leaves the stream intact for the return below.
    notify(CaptureEvent::ModelStreamed, stream.bytes.value_or(Bytes()), stream.length);
    // Length 1200 with size 1000 ends here. It is reported as information, not as an error, since
    // the call itself succeeded.
    if (!stream.bytes || stream.length > size) {
        ReportResult(result::ok, "Buffer too small, need more than " + std::to_string(stream.length) + " bytes");
        return std::nullopt;
    }
    return std::move(stream.bytes);
}

std::optional<Bytes> CaptureService::GetModel(Purpose type, std::int32_t size)
{
    // Bad arguments are refused before the build, so the user is not asked for a finger in vain.
    if (size == 0) {
        ReportResult(result::generalError, "No buffer size was set");
        return std::nullopt;
    }
    if (type != Purpose::Verification && type != Purpose::Enrolment) {
        ReportResult(result::generalError, "Unknown model type");
        return std::nullopt;
    }
    const reader::Resource model = BuildModel(type);
    return model ? ModelToBuffer(model, size) : std::nullopt;
}

std::optional<Bytes> CaptureService::learnModel()
{
    const reader::Resource model = BuildModel(Purpose::Enrolment);
    // Goes past ModelToBuffer, so neither its ModelStreamed event nor its reports occur.
    return model ? streamOf(model).bytes : std::nullopt;
}

} // namespace qpx::fingerprint

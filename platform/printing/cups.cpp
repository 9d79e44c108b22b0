#include "platform/automation/error.h"
#include "platform/printing/device.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>

namespace qpx::printing {
namespace {

/// CUPS measures paper in hundredths of a millimetre.
constexpr double cupsUnitsPerTwip = 2540.0 / 1440;

int toCupsUnits(std::int32_t twips)
{
    return static_cast<int>(std::lround(twips * cupsUnitsPerTwip));
}

std::int32_t toTwips(int cupsUnits)
{
    return static_cast<std::int32_t>(std::lround(cupsUnits / cupsUnitsPerTwip));
}

struct FreeDestination {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;

class CupsPrinter : public Device {
public:
    using Device::Device;

    Margins margins(PaperSize paper) const override
    {
        // Label stock and other paper of the user's own size is laid out from edge to edge.
        if (std::ranges::count(standardPapers(), paper, &StandardPaper::size) == 0)
            return {};

        const auto queue = destination();
        const std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)> info(
            cupsCopyDestInfo(CUPS_HTTP_DEFAULT, queue.get()), cupsFreeDestInfo);
        cups_size_t media{};
        if (!info || !cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, queue.get(), info.get(), toCupsUnits(paper.width),
                                             toCupsUnits(paper.height), CUPS_MEDIA_FLAGS_DEFAULT, &media))
            return {};
        return {toTwips(std::max(media.left, media.right)), toTwips(std::max(media.top, media.bottom))};
    }

    void print(std::string_view pdf, const JobSettings& settings) const override
    {
        // The destination brings the user's own options for the queue, such as two-sided printing.
        const auto queue = destination();
        const auto setOption = [&](const char* option, const char* value) {
            queue->num_options = cupsAddOption(option, value, queue->num_options, &queue->options);
        };
        setOption(CUPS_COPIES, std::to_string(settings.copies).c_str());
        // The pages are turned already. This only tells the printer so.
        setOption(CUPS_ORIENTATION, settings.orientation == Orientation::Landscape ? CUPS_ORIENTATION_LANDSCAPE
                                                                                   : CUPS_ORIENTATION_PORTRAIT);
        setOption("multiple-document-handling", "separate-documents-collated-copies");
        // Labels and pre-printed forms depend on every length staying as it is.
        setOption("print-scaling", "none");
        const PaperSize paper = settings.paper;
        if (const pwg_media_t* media = pwgMediaForSize(toCupsUnits(paper.width), toCupsUnits(paper.height)))
            setOption(CUPS_MEDIA, media->pwg);

        // Everyone who shares the printer can read a job's title, so it says nothing about the document.
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue->name, "QPX", queue->num_options, queue->options);
        if (job == 0)
            throw refusal();
        if (!send(job, pdf)) {
            const Error error = refusal();
            cupsCancelJob(queue->name, job);
            throw error;
        }
    }

private:
    Destination destination() const
    {
        Destination queue(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name().c_str(), nullptr));
        if (!queue)
            throw refusal();
        return queue;
    }

    bool send(int job, std::string_view pdf) const
    {
        const char* queue = name().c_str();
        constexpr int lastDocument = 1;
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue, job, nullptr, CUPS_FORMAT_PDF, lastDocument) !=
            HTTP_STATUS_CONTINUE)
            return false;
        const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
        return cupsFinishDocument(CUPS_HTTP_DEFAULT, queue) <= IPP_STATUS_OK_CONFLICTING && written;
    }

    Error refusal() const
    {
        const char* reason = cupsLastErrorString();
        return {ErrorCode::PrinterError, "The printer \"" + name() + "\" refused the job: " + (reason ? reason : "")};
    }
};

} // namespace

std::vector<CupsQueue> cupsQueues()
{
    std::vector<CupsQueue> queues;
    const cups_dest_cb_t collect = [](void* list, unsigned, cups_dest_t* destination) {
        if (!destination->instance)
            static_cast<std::vector<CupsQueue>*>(list)->push_back({destination->name, destination->is_default != 0});
        return 1;
    };
    // Printers that merely announce themselves on the network are not installed, and listening for them is slow.
    cupsEnumDests(CUPS_DEST_FLAGS_NONE, 0, nullptr, 0, CUPS_PRINTER_DISCOVERED, collect, &queues);
    return queues;
}

std::unique_ptr<Device> openCupsQueue(std::string name)
{
    return std::make_unique<CupsPrinter>(std::move(name));
}

} // namespace qpx::printing

/*
 * Spools each job as a numbered PDF with a JSON ticket of the same number. print() claims a number
 * by creating an empty PDF, then fills that file, and writes the ticket last. If a step after the
 * claim fails, the PDF is removed, and the failure reaches the caller as the printer error.
 */
#include "platform/automation/error.h"
#include "platform/printing/device.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qpx::printing {
namespace {

/// Takes the next job number by making its PDF file, which only one process can do.
std::filesystem::path claimJobFile()
{
    const QDir spool(system::profileFolder() / "spool");
    spool.mkpath(".");

    qint64 number = 0;
    // The number is the part before the first dot, so 0007.pdf and 0007.json both give 7, and a
    // part that is not a number counts as 0.
    for (const QString& name : spool.entryList(QDir::Files, QDir::Unsorted))
        number = std::max<qint64>(number, name.section('.', 0, 0).toInt());

    for (;;) {
        const std::filesystem::path file =
            spool.filePath(QString("%1.pdf").arg(++number, 4, 10, QChar('0'))).toStdString();
        // O_EXCL makes the call fail with EEXIST if the name was taken since the listing, and the
        // loop then tries the next number. A folder that could not be made shows up here as
        // another error.
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            return file;
        }
        if (errno != EEXIST)
            throw system::fileAccessError(file, errno);
    }
}

class FilePrinter : public Device {
public:
    using Device::Device;

    Margins margins(PaperSize) const override { return {}; }

    void print(std::string_view pdf, const JobSettings& settings) const override
    {
        const QJsonObject ticket{{"printer", QString::fromStdString(name())},
                                 {"copies", settings.copies},
                                 {"orientation", static_cast<int>(settings.orientation)}};
        // The inner handler covers only what follows the claim, when there is a file to remove. A
        // failed claim goes straight to the outer one.
        try {
            const auto file = claimJobFile();
            try {
                system::replaceFile(file, pdf);
                // The ticket comes last: whoever sees it may take the job.
                system::replaceFile(std::filesystem::path(file).replace_extension(".json"),
                                    QJsonDocument(ticket).toJson().toStdString());
            } catch (const Error&) {
                // A job that failed leaves nothing behind, and its number goes to the next one.
                std::error_code ignored;
                std::filesystem::remove(file, ignored);
                throw;
            }
        } catch (const Error& error) {
            throw Error(ErrorCode::PrinterError,
                        "The job for \"" + name() + "\" could not be spooled: " + error.description());
        }
    }
};

} // namespace

std::unique_ptr<Device> openFilePrinter(std::string name)
{
    return std::make_unique<FilePrinter>(std::move(name));
}

} // namespace qpx::printing

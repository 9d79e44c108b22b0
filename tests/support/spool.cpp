/*
 * Deals with the file printers through the profile alone: their names go into settings.json, and
 * the jobs are read back from the spool folder, where each is a JSON ticket beside a PDF of the
 * same base name.
 */
#include "tests/support/spool.h"

#include "platform/system/files.h"
#include "tests/support/profile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qpx::test {

void installFilePrinters(const std::vector<std::string>& names)
{
    QJsonArray printers;
    for (const std::string& name : names)
        printers.append(QString::fromStdString(name));
    writeProfileFile("settings.json", QJsonDocument(QJsonObject{{"filePrinters", printers}}).toJson().toStdString());
}

std::vector<SpooledJob> spooledJobs()
{
    std::vector<SpooledJob> jobs;
    // The order of the jobs is that of their ticket names.
    for (const QFileInfo& entry : QDir(profilePath("spool")).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        auto file = entry.filesystemFilePath();
        const QJsonDocument ticket = QJsonDocument::fromJson(QByteArray::fromStdString(system::readFile(file)));
        // replace_extension changes the path itself, so the ticket has to be read before.
        jobs.push_back({ticket["printer"].toString().toStdString(), ticket["copies"].toInt(),
                        ticket["orientation"].toInt(), file.replace_extension(".pdf")});
    }
    return jobs;
}

} // namespace qpx::test

#include "platform/system/qt/json_file.h"

#include "platform/system/files.h"

#include <QJsonDocument>

namespace qpx::system {

QJsonObject readJsonFile(const std::filesystem::path& file)
{
    if (std::error_code trouble; !std::filesystem::exists(file, trouble) && !trouble)
        return {};

    QJsonParseError problem;
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(readFile(file)), &problem);
    if (problem.error != QJsonParseError::NoError)
        throw damagedFile(file, problem.errorString().toStdString() + " at byte " + std::to_string(problem.offset));
    if (!document.isObject())
        throw damagedFile(file, "it holds no JSON object");
    return document.object();
}

Error damagedFile(const std::filesystem::path& file, const std::string& reason)
{
    return Error(ErrorCode::InvalidFileFormat, file.string() + " is damaged: " + reason);
}

} // namespace qpx::system

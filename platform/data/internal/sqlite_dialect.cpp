#include "platform/data/internal/sqlite_dialect.h"

#include "platform/automation/text.h"

#include <QRegularExpression>

namespace qpx::data {

std::string toSqliteCommand(std::string_view command)
{
    // Quoted text and names are matched too, so that they are passed over whole, and put back.
    static const QRegularExpression pattern(
        R"((?:\bWITH\s*)?\(\s*NOLOCK\s*\)|(?:\bdbo|\[dbo\])\.|('[^']*'|"[^"]*"|\[[^\]]*\]))",
        QRegularExpression::CaseInsensitiveOption);
    return QString::fromUtf8(command).replace(pattern, "\\1").toStdString();
}

FieldType sqliteFieldType(std::string_view declaredType)
{
    // As in SQLite itself, the first word that the declaration contains decides.
    constexpr std::pair<std::string_view, FieldType> words[] = {
        {"date", FieldType::DBTimeStamp}, {"timestamp", FieldType::DBTimeStamp}, {"bigint", FieldType::BigInt},
        {"int", FieldType::Integer},      {"bit", FieldType::Boolean},           {"bool", FieldType::Boolean},
        {"money", FieldType::Currency},   {"decimal", FieldType::Numeric},       {"numeric", FieldType::Numeric},
        {"real", FieldType::Double},      {"float", FieldType::Double},          {"double", FieldType::Double},
        {"blob", FieldType::VarBinary},   {"binary", FieldType::VarBinary},
    };
    for (const auto& [word, type] : words) {
        if (text::containsIgnoringCase(declaredType, word))
            return type;
    }
    return FieldType::VarWChar;
}

} // namespace qpx::data

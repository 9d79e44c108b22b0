#include "platform/system/programs.h"

#include "platform/automation/error.h"
#include "platform/system/files.h"

#include <QProcess>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qpx::system {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> standardVariables{{
    {"windir", "c:\\Windows"},
    {"HOMEDRIVE", "c:"},
    {"HOMEPATH", "\\Documents and Settings\\User"},
}};

void prepare(QProcess& process, std::string_view path, const std::vector<std::string>& arguments)
{
    const std::filesystem::path program = nativePath(path);
    if (std::error_code unreadable; !is_regular_file(program, unreadable))
        throw Error(ErrorCode::FileNotFound, "File not found: " + std::string(path));
    QStringList words;
    for (const std::string& argument : arguments)
        words.append(QString::fromStdString(argument));
    process.setProgram(QString::fromStdString(program.string()));
    process.setArguments(words);
    process.setStandardInputFile(QProcess::nullDevice());
    // A program that outlives us must not keep our output open: whoever reads it would wait for that program too.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

Error cannotStart(std::string_view path)
{
    return Error(ErrorCode::PermissionDenied, "The program cannot be started: " + std::string(path));
}

} // namespace

std::int32_t startProgram(std::string_view path, const std::vector<std::string>& arguments)
{
    QProcess process;
    prepare(process, path, arguments);
    qint64 id = 0;
    if (!process.startDetached(&id))
        throw cannotStart(path);
    return static_cast<std::int32_t>(id);
}

std::int32_t runProgram(std::string_view path, const std::vector<std::string>& arguments)
{
    constexpr int withoutLimit = -1;
    QProcess process;
    prepare(process, path, arguments);
    process.start();
    if (!process.waitForStarted(withoutLimit))
        throw cannotStart(path);
    process.waitForFinished(withoutLimit);
    return process.exitCode();
}

void endProcess(int exitStatus)
{
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}

std::string environmentVariable(const std::string& name)
{
    if (const char* value = std::getenv(name.c_str()))
        return value;
    for (const auto& [standardName, value] : standardVariables) {
        if (standardName == name)
            return std::string(value);
    }
    return {};
}

std::string quoteArgument(std::string_view text)
{
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char character : text) {
        if (character == '"')
            quoted.append(backslashes + 1, '\\');
        backslashes = character == '\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    return quoted.append(backslashes, '\\') + '"';
}

std::vector<std::string> splitCommandLine(std::string_view line)
{
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    std::size_t backslashes = 0;
    for (const char character : line) {
        const std::size_t precedingBackslashes = std::exchange(backslashes, character == '\\' ? backslashes + 1 : 0);
        if (!inQuotes && (character == ' ' || character == '\t')) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true))
            words.emplace_back();
        std::string& word = words.back();
        if (character == '"') {
            word.resize(word.size() - (precedingBackslashes + 1) / 2);
            if (precedingBackslashes % 2 == 0) {
                inQuotes = !inQuotes;
                continue;
            }
        }
        word += character;
    }
    return words;
}

} // namespace qpx::system

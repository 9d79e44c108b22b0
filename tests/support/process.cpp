/*
 * Starts a program with fork and exec and joins its standard output and standard error in one
 * pipe, which the parent reads as a stream. readLine takes lines while the program runs; finish
 * drains the rest and then collects the exit status, after which the destructor has no process
 * left to kill.
 */
#include "tests/support/process.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace qpx::test {

ChildProcess::ChildProcess(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0 || (pid_ = ::fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start " + command.front());
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::execvp(arguments.front(), arguments.data());
        // Reached only if execvp fails. The message goes into the pipe, and 127 is the shell's
        // status for an unknown command.
        std::perror(arguments.front());
        ::_exit(127);
    }
    ::close(ends[1]);
    // The stream can end only because the parent has closed its own copy of the write end.
    output_ = ::fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    std::fclose(output_);
}

std::string ChildProcess::readLine()
{
    std::string line;
    for (int character = 0; (character = std::fgetc(output_)) != EOF && character != '\n';)
        line += static_cast<char>(character);
    return line;
}

Finished ChildProcess::finish()
{
    Finished result;
    char buffer[4096];
    // Reading comes before waitpid, since a child that has filled the pipe would block and never
    // exit.
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, output_))
        result.output.append(buffer, count);

    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Keeps the destructor from signalling a pid that is already reaped and may be in use again.
    pid_ = 0;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

Finished runProgram(const std::vector<std::string>& command)
{
    return ChildProcess(command).finish();
}

} // namespace qpx::test

// Stands in for the workstation's file-link program. It only stays running, for as long as its own file exists.

#include <chrono>
#include <filesystem>
#include <thread>

int main(int, char** arguments)
{
    for (std::error_code unreadable; std::filesystem::exists(arguments[0], unreadable);)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

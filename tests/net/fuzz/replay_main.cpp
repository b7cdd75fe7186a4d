// Runs a fuzz target's entry point over stored inputs, without libFuzzer: every file named on
// the command line, and every file under each folder named there.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string currentInput;

// A failing input stops the program; say which one before it goes.
void nameTheInput(int signal) {
    constexpr char Prefix[] = "while replaying ";
    [[maybe_unused]] auto written = ::write(STDERR_FILENO, Prefix, sizeof Prefix - 1);
    written = ::write(STDERR_FILENO, currentInput.data(), currentInput.size());
    written = ::write(STDERR_FILENO, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::vector<std::uint8_t> bytesOfFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int index = 1; index < argc; ++index) {
        const std::filesystem::path path(argv[index]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
        } else if (std::filesystem::is_regular_file(path)) {
            files.push_back(path);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[index]);
            return 1;
        }
    }
    // An empty corpus would pass without checking anything.
    if (files.empty()) {
        std::fprintf(stderr, "usage: %s <file or folder>... (no inputs found)\n", argv[0]);
        return 1;
    }
    std::sort(files.begin(), files.end());
    for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, nameTheInput);
    for (const auto& file : files) {
        currentInput = file.string();
        const std::vector<std::uint8_t> bytes = bytesOfFile(file);
        // libFuzzer never passes a null pointer, even for an empty input.
        const std::uint8_t none = 0;
        LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
    }
    std::printf("%s: %zu inputs replayed\n", argv[0], files.size());
    return 0;
}

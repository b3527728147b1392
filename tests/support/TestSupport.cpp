#include "support/TestSupport.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace TestSupport
{

std::filesystem::path SourceDir()
{
    return std::filesystem::path(CV_SOURCE_DIR);
}

TempDir::TempDir()
{
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto name = "cindervault-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(rd());
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

} // namespace TestSupport

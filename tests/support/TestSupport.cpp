/*
 * Reads shipped assets from the source tree and gives tests scoped process resources, a unique
 * temp folder and a file size cap, each undone by its destructor.
 */
#include "support/TestSupport.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

namespace TestSupport
{

std::filesystem::path SourceDir()
{
    return std::filesystem::path(CV_SOURCE_DIR);
}

std::string ShippedAsset(const std::string& path)
{
    std::ifstream file(SourceDir() / "assets" / (path + ".json"), std::ios::binary);
    std::ostringstream text;
    // A missing file leaves the stream without a buffer to read, so the text stays empty and
    // nothing throws.
    text << file.rdbuf();
    return text.str();
}

std::string ShippedTable(const std::string& name)
{
    return ShippedAsset("Configs/" + name);
}

TempDir::TempDir()
{
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The counter separates folders within one process, the pid those of parallel runs.
    auto name = "cindervault-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(rd());
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir()
{
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

ScopedFileSizeLimit::ScopedFileSizeLimit(std::uint64_t bytes)
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    _oldSoft = old.rlim_cur;
    _oldHard = old.rlim_max;
    // By default this signal kills the process; ignored, the write fails with EFBIG.
    _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // Only the soft limit drops, since an unprivileged process could not raise the hard one again.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    rlimit old{static_cast<rlim_t>(_oldSoft), static_cast<rlim_t>(_oldHard)};
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, _oldHandler);
}

} // namespace TestSupport

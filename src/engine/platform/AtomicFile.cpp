/*
 * Writes go to a temporary file beside the target, which is synced, closed and only then renamed
 * over it, so a reader sees either the old contents or the new. Each step runs only if those
 * before it succeeded, and a failure before or at the rename removes the temporary file.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace stel {

namespace {
std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// One write may take only part of the data: if 4 of 10 bytes go out, the loop carries on with the
// other 6. A call interrupted by a signal is retried.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}
}  // namespace

std::optional<std::string> AtomicFile::Write(const std::string& path, std::string_view contents,
                                             bool ownerOnly) {
    // A failure here is not checked, as it shows up when the open below fails.
    std::error_code ec;
    auto dir = std::filesystem::path(path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    const std::string temp = TempPath(path);
    const mode_t mode = ownerOnly ? 0600 : 0644;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return Reason("cannot create", temp);
    // A temp file left by a crash keeps its old mode through O_TRUNC.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
    // The message reads errno, so it is built before close and unlink can change it.
    std::string failure = ok ? "" : Reason("cannot write", temp);
    // A close error is reported only if nothing failed earlier, which keeps the first reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = Reason("cannot close", temp);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return failure;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        failure = Reason("cannot rename over", path);
        ::unlink(temp.c_str());
        return failure;
    }
    // Make the rename itself durable.
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace stel

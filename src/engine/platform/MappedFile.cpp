/*
 * Maps a file into memory on Open and unmaps it when the returned object is destroyed, so spans
 * from bytes() must not outlive it.
 */
#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stel {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* data = MAP_FAILED;
    // mmap rejects a zero length, so an empty file keeps MAP_FAILED and leaves by the failure
    // return.
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        data = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);  // the mapping keeps the file
    if (data == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(
        new MappedFile(static_cast<const std::uint8_t*>(data), static_cast<size_t>(info.st_size)));
}

MappedFile::~MappedFile() {
    munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace stel

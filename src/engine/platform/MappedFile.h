#pragma once
// A whole file seen read-only in memory, its pages read in as they are first touched: a large file of
// which little is read (a font, of which a run uses a few dozen glyphs) costs only what is read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace stel {

class MappedFile {
public:
    // Null when the file cannot be opened or is empty.
    static std::unique_ptr<MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace stel

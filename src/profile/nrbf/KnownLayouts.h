#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "profile/nrbf/StreamView.h"

namespace stel::nrbf {

// Class metadata a reader expects to meet, learnt once from streams written beforehand. A class record
// whose metadata is the same bytes as a learnt one takes that layout whole, without its names and
// types being read one by one: the metadata of a save file's own classes is most of its reading.
class KnownLayouts {
public:
    // Where a member typed by a class of a named library has the library's id in the metadata: the id
    // is one each stream hands out, so those four bytes may differ and are read from the stream.
    struct LibraryId {
        uint32_t at;      // from the start of the metadata
        uint32_t member;  // whose type names the library
    };
    struct Known {
        const LayoutView* layout;
        std::span<const MemberView> members;
        std::vector<LibraryId> libraryIds;  // in the order they stand
    };

    // Learns the class records of a stream; false when it does not read.
    bool Learn(std::vector<uint8_t> stream);

    // The learnt layout of the class called name, or null.
    const Known* Find(std::string_view className) const {
        for (const Known& known : known_) {
            if (known.layout->name == className) return &known;
        }
        return nullptr;
    }

    // The layout whose metadata the bytes begin with, library ids aside, if any.
    const Known* Match(std::span<const uint8_t> bytes) const {
        for (const Known& known : known_) {
            const std::string_view metadata = known.layout->metadata;
            // The name's length and first letters turn away most of the others at once.
            if (metadata.size() <= bytes.size() && Prefix(metadata.data()) == Prefix(bytes.data()) &&
                SameBytes(known, bytes.data()))
                return &known;
        }
        return nullptr;
    }

private:
    // Metadata starts with the class name's length and the name, at least five bytes in all.
    static uint32_t Prefix(const void* metadata) {
        uint32_t bytes = 0;
        std::memcpy(&bytes, metadata, sizeof bytes);
        return bytes;
    }
    static bool SameBytes(const Known& known, const uint8_t* bytes) {
        const char* metadata = known.layout->metadata.data();
        size_t from = 0;
        for (const LibraryId& id : known.libraryIds) {
            if (std::memcmp(metadata + from, bytes + from, id.at - from) != 0) return false;
            from = id.at + sizeof(int32_t);
        }
        return std::memcmp(metadata + from, bytes + from, known.layout->metadata.size() - from) == 0;
    }
    struct Sample {
        std::vector<uint8_t> bytes;
        std::optional<StreamView> view;
    };
    std::vector<std::unique_ptr<Sample>> samples_;  // own the bytes the known layouts point into
    std::vector<Known> known_;
};

}  // namespace stel::nrbf

#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "profile/nrbf/StreamView.h"

namespace stel::nrbf {

// Class metadata a reader expects to meet, learnt once from streams written beforehand. A class record
// whose metadata is the same bytes as a learnt one takes that layout whole, without its names and
// types being read one by one: the metadata of a save file's own classes is most of its reading.
class KnownLayouts {
public:
    struct Known {
        const LayoutView* layout;
        std::span<const MemberView> members;
    };

    // Learns the class records of a stream; false when it does not read. Those with a member typed by a
    // class of a named library are left out: the library is named by an id each stream hands out.
    bool Learn(std::vector<uint8_t> stream);

    // The layout whose metadata the bytes begin with, if any.
    const Known* Match(std::span<const uint8_t> bytes) const {
        for (const Known& known : known_) {
            const std::string_view metadata = known.layout->metadata;
            // The name's length and first letters turn away most of the others at once.
            if (metadata.size() <= bytes.size() && Prefix(metadata.data()) == Prefix(bytes.data()) &&
                std::memcmp(metadata.data(), bytes.data(), metadata.size()) == 0)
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
    struct Sample {
        std::vector<uint8_t> bytes;
        std::optional<StreamView> view;
    };
    std::vector<std::unique_ptr<Sample>> samples_;  // own the bytes the known layouts point into
    std::vector<Known> known_;
};

}  // namespace stel::nrbf

/*
 * Emits records one after another into a single buffer while remembering which strings and
 * libraries already have ids. A record must not be interrupted by another, so libraries are
 * declared before the record that names them is begun. Array and class records only open their
 * object; the caller must follow them with exactly the announced elements or member values.
 */
#include "profile/nrbf/StreamWriter.h"

#include <algorithm>

namespace stel::nrbf {
namespace {

// Past this many strings a hash beats looking through them in order.
constexpr size_t kStringsLookedUpInOrder = 16;

}  // namespace

void StreamWriter::Header(int32_t rootId) {
    Tag(RecordType::SerializedStreamHeader);
    out_.I32(rootId);
    out_.I32(-1);  // header id, as the runtime writes it
    out_.I32(1);   // major version
    out_.I32(0);   // minor version
}

int32_t StreamWriter::Library(std::string_view name) {
    // Scanned in order; a repeated name returns its id and writes nothing.
    for (const auto& [known, id] : libraries_) {
        if (known == name) return id;
    }
    const int32_t id = NewId();
    libraries_.emplace_back(name, id);
    Tag(RecordType::BinaryLibrary);
    out_.I32(id);
    out_.String(name);
    return id;
}

void StreamWriter::ClassWithId(int32_t id, int32_t metadataId) {
    Tag(RecordType::ClassWithId);
    out_.I32(id);
    out_.I32(metadataId);
}

void StreamWriter::Reference(int32_t id) {
    Tag(RecordType::MemberReference);
    out_.I32(id);
}

// Count must be at least 1. A run of 255 still fits the one-byte count; 256 needs the wide form.
void StreamWriter::NullRun(int32_t count) {
    if (count == 1) {
        Tag(RecordType::ObjectNull);
    } else if (count < 256) {
        Tag(RecordType::ObjectNullMultiple256);
        out_.U8(static_cast<uint8_t>(count));
    } else {
        Tag(RecordType::ObjectNullMultiple);
        out_.I32(count);
    }
}

void StreamWriter::String(std::string_view text) {
    // An empty hash means the strings are still in the short list; once it is filled, the list is
    // no longer consulted.
    if (manyStrings_.empty()) {
        const auto known = std::find_if(strings_.begin(), strings_.end(),
                                        [&](const auto& entry) { return entry.first == text; });
        if (known != strings_.end()) return Reference(known->second);
    } else if (const auto known = manyStrings_.find(text); known != manyStrings_.end()) {
        return Reference(known->second);
    }
    StringObject(NewId(), text);
}

// Records the text without looking for an earlier copy, so that String can refer to it later. If
// the text is already known, the first id keeps being used for references.
void StreamWriter::StringObject(int32_t id, std::string_view text) {
    if (!manyStrings_.empty()) {
        manyStrings_.emplace(text, id);
    } else if (strings_.size() < kStringsLookedUpInOrder) {
        strings_.emplace_back(text, id);
    } else {
        // The 17th string moves the 16 listed ones into the hash along with itself.
        manyStrings_.insert(strings_.begin(), strings_.end());
        manyStrings_.emplace(text, id);
    }
    Tag(RecordType::BinaryObjectString);
    out_.I32(id);
    out_.String(text);
}

void StreamWriter::PrimitiveArray(int32_t id, int32_t length, PrimitiveType element) {
    Tag(RecordType::ArraySinglePrimitive);
    out_.I32(id);
    out_.I32(length);
    out_.U8(static_cast<uint8_t>(element));
}

void StreamWriter::ObjectArray(int32_t id, int32_t length, BinaryType element) {
    Tag(element == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
    out_.I32(id);
    out_.I32(length);
}

void StreamWriter::BinaryArray(int32_t id, int32_t length, BinaryType elementType, PrimitiveType primitive,
                               std::string_view className, std::string_view library) {
    // Declared ahead of the tag; otherwise the library record would land in the middle of this one
    // when AdditionalInfo asks for the id.
    if (elementType == BinaryType::Class) Library(library);
    Tag(RecordType::BinaryArray);
    out_.I32(id);
    out_.U8(0);  // a single-dimensional array
    out_.I32(1);
    out_.I32(length);
    out_.U8(static_cast<uint8_t>(elementType));
    AdditionalInfo(elementType, primitive, className, library);
}

void StreamWriter::AdditionalInfo(BinaryType binaryType, PrimitiveType primitive, std::string_view className,
                                  std::string_view library) {
    switch (binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out_.U8(static_cast<uint8_t>(primitive));
            break;
        case BinaryType::SystemClass:
            out_.String(className);
            break;
        case BinaryType::Class:
            out_.String(className);
            // Callers have declared the library by now, so this only looks up its id.
            out_.I32(Library(library));
            break;
        // Strings, objects and arrays of either are fully described by their type byte and add
        // nothing.
        default:
            break;
    }
}

}  // namespace stel::nrbf

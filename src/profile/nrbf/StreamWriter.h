#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "profile/nrbf/ByteWriter.h"
#include "profile/nrbf/NrbfTypes.h"

namespace stel::nrbf {

// Writes the records of one binary serialization stream into one buffer and keeps what the stream
// has declared so far: the ids handed out, the libraries and the strings, each written once and
// referred to by id afterwards, as the .NET binary formatter does. Names and texts are kept as views:
// they must outlive the writer.
class StreamWriter {
public:
    explicit StreamWriter(size_t expectedSize) { out_.Reserve(expectedSize); }

    // Objects, strings and libraries share one run of ids.
    int32_t NewId() { return nextId_++; }
    void Header(int32_t rootId);
    void End() { Tag(RecordType::MessageEnd); }
    std::vector<uint8_t> Take() { return out_.Take(); }

    // The id of a library, declared in the stream on first use.
    int32_t Library(std::string_view name);

    // The record that opens an object with its class metadata, declaring the libraries it names
    // first. A Layout has name, library (empty for the runtime's own classes) and members, each with
    // a name and a type as MemberType has them.
    template <class Layout>
    void ClassWithMembersAndTypes(int32_t id, const Layout& layout);
    // The record that opens an object of a class whose metadata object metadataId carried.
    void ClassWithId(int32_t id, int32_t metadataId);

    void Reference(int32_t id);
    void Null() { Tag(RecordType::ObjectNull); }
    void NullRun(int32_t count);
    // A string value: the string object where the text first occurs, a reference to it afterwards.
    void String(std::string_view text);
    // A string object as a record of its own, under an id already handed out.
    void StringObject(int32_t id, std::string_view text);

    void PrimitiveArray(int32_t id, int32_t length, PrimitiveType element);
    void ObjectArray(int32_t id, int32_t length, BinaryType element);  // of strings or of objects
    // A single-dimensional array of classes, of system classes or of arrays.
    void BinaryArray(int32_t id, int32_t length, BinaryType elementType, PrimitiveType primitive,
                     std::string_view className, std::string_view library);

    void I32(int32_t value) { out_.I32(value); }
    void F32(float value) { out_.F32(value); }
    void Boolean(bool value) { out_.U8(value ? 1 : 0); }

private:
    void Tag(RecordType type) { out_.U8(static_cast<uint8_t>(type)); }
    void AdditionalInfo(BinaryType binaryType, PrimitiveType primitive, std::string_view className,
                        std::string_view library);
    template <class Type>
    void AdditionalInfo(const Type& type) {
        AdditionalInfo(type.binaryType, type.primitive, type.className, type.library);
    }

    ByteWriter out_;
    int32_t nextId_ = 1;
    std::vector<std::pair<std::string_view, int32_t>> libraries_;
    // Strings by text: looked up in order while few, hashed once many.
    std::vector<std::pair<std::string_view, int32_t>> strings_;
    std::unordered_map<std::string_view, int32_t> manyStrings_;
};

template <class Layout>
void StreamWriter::ClassWithMembersAndTypes(int32_t id, const Layout& layout) {
    const bool system = std::string_view(layout.library).empty();
    if (!system) Library(layout.library);
    for (const auto& member : layout.members) {
        if (member.type.binaryType == BinaryType::Class) Library(member.type.library);
    }
    Tag(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    out_.I32(id);
    out_.String(layout.name);
    out_.I32(static_cast<int32_t>(std::size(layout.members)));
    for (const auto& member : layout.members)
        out_.String(member.name);
    for (const auto& member : layout.members)
        out_.U8(static_cast<uint8_t>(member.type.binaryType));
    for (const auto& member : layout.members)
        AdditionalInfo(member.type);
    if (!system) out_.I32(Library(layout.library));
}

}  // namespace stel::nrbf

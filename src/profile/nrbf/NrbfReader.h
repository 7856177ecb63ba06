#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "profile/nrbf/ByteReader.h"
#include "profile/nrbf/ObjectGraph.h"

namespace stel::nrbf {

struct ReadResult {
    std::optional<ObjectGraph> graph;
    std::string error;  // why the stream was refused, when graph is empty
};

// Reads one binary serialization stream into an object graph. Every length, count, id and
// reference is checked against the bytes present; a stream that fails any check is refused with a
// reason, never followed further. Bytes after the message end are ignored, as the runtime does.
class NrbfReader {
public:
    static ReadResult Read(std::span<const uint8_t> bytes);

private:
    // A run of nulls packs many array slots into a few bytes, so object arrays share an allowance of
    // slots in proportion to the stream's size: generous for any list's spare capacity, and still
    // far below what a hostile length could ask for.
    static constexpr size_t kSlotsPerByte = 8;

    explicit NrbfReader(std::span<const uint8_t> bytes)
        : in_(bytes), slotBudget_(kSlotsPerByte * bytes.size() + 1024) {}

    ObjectGraph Run();
    void ReadHeader();
    void ReadLibrary();
    Value ReadObject(RecordType type, int depth);
    Value ReadClass(RecordType type, int depth);
    Value ReadClassWithId(int depth);
    Value ReadString();
    Value ReadPrimitiveArray();
    Value ReadArray(RecordType type, int depth);
    std::shared_ptr<ClassLayout> ReadClassInfo(int32_t& objectId);
    void ReadMemberTypes(ClassLayout& layout);
    MemberType ReadAdditionalInfo(BinaryType binaryType);
    PrimitiveType ReadPrimitiveType();
    Value ReadPrimitive(PrimitiveType type);
    Value ReadValue(const MemberType& type, int depth);
    Value ReadValueRecord(const MemberType& type, int depth);
    void ReadElements(ArrayObject& array, int32_t length, int depth);
    Value ReadMembers(int32_t objectId, std::shared_ptr<const ClassLayout> layout, int depth);
    void TakeSlots(int32_t length);
    Value Register(int32_t objectId, Object object);
    Value Reference(int32_t id);
    [[noreturn]] void Fail(const std::string& why) const;

    ByteReader in_;
    ObjectGraph graph_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>>
        layouts_;                      // by the object that declared it
    std::vector<int32_t> references_;  // every id referred to, checked once the stream is read
    size_t slotBudget_;
};

}  // namespace stel::nrbf

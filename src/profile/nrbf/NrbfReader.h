#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "profile/nrbf/ByteReader.h"
#include "profile/nrbf/KnownLayouts.h"
#include "profile/nrbf/ObjectGraph.h"
#include "profile/nrbf/StreamView.h"

namespace stel::nrbf {

struct ReadResult {
    std::optional<ObjectGraph> graph;
    std::string error;  // why the stream was refused, when graph is empty
};

struct ViewResult {
    std::optional<StreamView> view;
    std::string error;  // why the stream was refused, when view is empty
};

// Reads one binary serialization stream. Every length, count, id and reference is checked against
// the bytes present; a stream that fails any check is refused with a reason, never followed further.
// Bytes after the message end are ignored, as the runtime does.
class NrbfReader {
public:
    // The objects seen in place: nothing is copied, so the bytes must outlive the view. Class metadata
    // found among the known layouts is taken from there, which must then outlive the view too.
    static ViewResult ReadView(std::span<const uint8_t> bytes, const KnownLayouts* known = nullptr);
    // The objects copied out into a graph of their own.
    static ReadResult Read(std::span<const uint8_t> bytes);

private:
    // A run of nulls packs many array slots into a few bytes, so object arrays share an allowance of
    // slots in proportion to the stream's size: generous for any list's spare capacity, and still
    // far below what a hostile length could ask for.
    static constexpr size_t kSlotsPerByte = 8;

    NrbfReader(std::span<const uint8_t> bytes, const KnownLayouts* known)
        : known_(known),
          in_(bytes),
          view_(bytes),
          libraries_(view_.memory_.get()),
          references_(view_.memory_.get()),
          libraryIndex_(bytes.size(), view_.memory_.get()),
          slotBudget_(kSlotsPerByte * bytes.size() + 1024) {}

    StreamView Run();
    void ReadHeader();
    void ReadLibrary();
    // The library declared under id; what names the class or type that asks, for the error.
    std::string_view Library(int32_t id, const char* kind, std::string_view name);
    ValueView ReadObject(RecordType type, int depth);
    ValueView ReadClass(RecordType type, int depth);
    ValueView ReadClassWithId(int depth);
    ValueView ReadString();
    ValueView ReadPrimitiveArray();
    ValueView ReadArray(RecordType type, int depth);
    // The class name, member names and member types that open a class record; its layout's index.
    uint32_t ReadClassMetadata();
    uint32_t AdoptKnown(const KnownLayouts::Known& known);
    uint32_t ReadClassInfo();
    void ReadMemberTypes(LayoutView& layout);
    TypeView ReadAdditionalInfo(BinaryType binaryType);
    PrimitiveType ReadPrimitiveType();
    ValueView ReadPrimitive(PrimitiveType type);
    ValueView ReadValueRecord(BinaryType binaryType, int depth);
    void ReadElements(ObjectView& array, uint32_t count, const TypeView& elementType, int depth);
    ValueView ReadMembers(int32_t objectId, uint32_t layout, bool declaresLayout, int depth);
    void ReadPrimitives(const MemberView* run, ValueView* values);
    void TakeSlots(int32_t length);
    // Adds an object under its id, for the caller to fill in before it reads anything further. It and
    // Reference are taken for every object and reference, so they are built into their callers.
    [[gnu::always_inline]] ObjectView& Register(ObjectView::Kind kind, int32_t id);
    [[gnu::always_inline]] ValueView Reference(int32_t id);
    // Kept out of line and cold, so that no check builds its message on the reading path.
    [[noreturn, gnu::cold, gnu::noinline]] void Fail(std::string_view why) const;
    [[noreturn, gnu::cold, gnu::noinline]] void Fail(const char* before, int64_t number,
                                                     const char* after = "") const;
    [[noreturn, gnu::cold, gnu::noinline]] void Undeclared(int32_t library, const char* kind,
                                                           std::string_view name) const;

    const KnownLayouts* known_;
    ByteReader in_;
    StreamView view_;
    std::pmr::vector<std::string_view> libraries_;
    std::pmr::vector<int32_t> references_;  // every id referred to, checked once the stream is read
    IdIndex libraryIndex_;
    size_t slotBudget_;
};

}  // namespace stel::nrbf

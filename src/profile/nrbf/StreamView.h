#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "profile/nrbf/ByteReader.h"
#include "profile/nrbf/NrbfTypes.h"

namespace stel::nrbf {

// Positions by object id: a plain table for the small positive ids every writer hands out, a map for
// any others, so that a stream of a few hundred objects is indexed without a node per object.
class IdIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    IdIndex(size_t denseLimit, std::pmr::memory_resource* memory)
        : denseLimit_(denseLimit), dense_(memory), sparse_(memory) {}
    // False when the id is taken; the first position stays.
    bool Insert(int32_t id, uint32_t position) {
        if (id <= 0 || static_cast<size_t>(id) > denseLimit_) return InsertSparse(id, position);
        const auto at = static_cast<size_t>(id);
        if (at >= dense_.size()) Grow(at);
        if (dense_[at] != kNone) return false;
        dense_[at] = position;
        return true;
    }
    // The position of an id, or kNone. A plain number, not an optional: the reader looks up every
    // reference, and an optional handed back through memory stalls each lookup on its flag byte.
    uint32_t Find(int32_t id) const {
        if (id > 0 && static_cast<size_t>(id) < dense_.size()) return dense_[static_cast<size_t>(id)];
        return FindSparse(id);
    }

private:
    static constexpr size_t kFirstDenseSize = 64;  // ids of a profile's stream, at one allocation
    uint32_t FindSparse(int32_t id) const;
    bool InsertSparse(int32_t id, uint32_t position) { return sparse_.emplace(id, position).second; }
    void Grow(size_t at);
    size_t denseLimit_;
    std::pmr::vector<uint32_t> dense_;
    std::pmr::unordered_map<int32_t, uint32_t> sparse_;
};

// A member or element value as read: a primitive, a null or a reference to an object by id.
class ValueView {
public:
    enum class Kind : uint8_t { Null, Boolean, Int32, Single, Ref };

    static ValueView Of(Kind kind, int32_t bits) { return ValueView(kind, bits); }
    ValueView() = default;

    Kind kind() const { return kind_; }
    bool Boolean() const { return bits_ != 0; }
    int32_t Int32() const { return bits_; }
    float Single() const { return std::bit_cast<float>(bits_); }
    int32_t RefId() const { return bits_; }

private:
    ValueView(Kind kind, int32_t bits) : kind_(kind), bits_(bits) {}
    Kind kind_ = Kind::Null;
    int32_t bits_ = 0;
};

// A member type whose names are seen in place in the stream.
struct TypeView {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string_view className;
    std::string_view library;
};

struct MemberView {
    std::string_view name;
    TypeView type;
    uint32_t offset = 0;  // where its value lies in an object of primitives only
    // Primitive members from this one on, up to the next that holds objects, and their bytes: read
    // as one block.
    uint32_t run = 0;
    uint32_t runBytes = 0;
};

// Position of the member called name among members, trying the expected position first; -1 if none.
int IndexOf(std::span<const MemberView> members, std::string_view name, size_t expected = 0);

struct LayoutView {
    std::string_view name;
    std::string_view library;  // empty for the runtime's own classes
    uint32_t firstMember = 0;
    uint32_t memberCount = 0;
    // The known layout it was read as, if any, and that layout's members when it shares them.
    const LayoutView* learnt = nullptr;
    const MemberView* learntMembers = nullptr;
    std::string_view names;     // the member names as written, each after its length
    std::string_view metadata;  // as written from the class name to the last member type
    // Every member a primitive: the values of an object lie in place, in this many bytes.
    bool primitivesOnly = false;
    uint32_t primitiveBytes = 0;
};

struct ObjectView {
    enum class Kind : uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    int32_t id = 0;
    uint32_t layout = 0;          // Class: its layout; Array: its element type
    bool inPlace = false;         // of primitives only: the values are the stream's bytes at first
    bool declaresLayout = false;  // Class: its record carried the metadata, for later ones to reuse
    uint32_t first = 0;           // the first value, or the offset of the bytes in place or of the text
    uint32_t count = 0;           // members, elements or bytes of text
};

// The objects of one stream as read, without copying it: names and texts are views into the stream's
// bytes, which must outlive the view.
class StreamView {
public:
    int32_t RootId() const { return rootId_; }
    std::span<const ObjectView> Objects() const { return objects_; }
    const ObjectView* Find(int32_t id) const {
        const uint32_t position = index_.Find(id);
        return position == IdIndex::kNone ? nullptr : &objects_[position];
    }
    // The object a reference value names, when it is of the kind asked for.
    const ObjectView* FindClass(const ValueView& value) const {
        return FindKind(value, ObjectView::Kind::Class);
    }
    const ObjectView* FindArray(const ValueView& value) const {
        return FindKind(value, ObjectView::Kind::Array);
    }
    // The text of a reference to a string object.
    std::optional<std::string_view> FindString(const ValueView& value) const;

    size_t LayoutCount() const { return layouts_.size(); }
    const LayoutView& Layout(uint32_t index) const { return layouts_[index]; }
    const LayoutView& Layout(const ObjectView& object) const { return layouts_[object.layout]; }
    std::span<const MemberView> Members(const LayoutView& layout) const {
        if (layout.learntMembers) return {layout.learntMembers, layout.memberCount};
        return std::span(members_).subspan(layout.firstMember, layout.memberCount);
    }
    // The value of a class object's member, by its position in the layout.
    ValueView Value(const ObjectView& object, size_t member) const {
        if (!object.inPlace) return values_[object.first + member];
        const MemberView& seen = Members(layouts_[object.layout])[member];
        return InPlace(seen.type.primitive, object.first + seen.offset);
    }
    const TypeView& ElementType(const ObjectView& array) const { return elementTypes_[array.layout]; }
    ValueView Element(const ObjectView& array, size_t index) const {
        if (!array.inPlace) return values_[array.first + index];
        const PrimitiveType type = ElementType(array).primitive;
        return InPlace(type, array.first + index * (type == PrimitiveType::Boolean ? 1 : 4));
    }
    // The raw little-endian values of an object or array of primitives that lies in place.
    const uint8_t* InPlaceBytes(const ObjectView& object) const { return bytes_.data() + object.first; }
    std::string_view Text(const ObjectView& string) const {
        return {reinterpret_cast<const char*>(bytes_.data()) + string.first, string.count};
    }
    // Position of the member called name in the layout, trying the expected position first.
    int IndexOf(const LayoutView& layout, std::string_view name, size_t expected = 0) const;

private:
    friend class NrbfReader;
    // Every table of a view lives in one block of memory, taken at once and given back whole.
    explicit StreamView(std::span<const uint8_t> bytes)
        : memory_(std::make_unique<std::pmr::monotonic_buffer_resource>(4 * bytes.size() + 4096)),
          bytes_(bytes),
          objects_(memory_.get()),
          values_(memory_.get()),
          layouts_(memory_.get()),
          members_(memory_.get()),
          elementTypes_(memory_.get()),
          index_(bytes.size(), memory_.get()) {}
    ValueView InPlace(PrimitiveType type, size_t offset) const {
        const uint8_t* at = bytes_.data() + offset;
        if (type == PrimitiveType::Boolean) return ValueView::Of(ValueView::Kind::Boolean, *at != 0);
        return ValueView::Of(type == PrimitiveType::Int32 ? ValueView::Kind::Int32 : ValueView::Kind::Single,
                             LoadI32(at));
    }
    const ObjectView* FindKind(const ValueView& value, ObjectView::Kind kind) const {
        if (value.kind() != ValueView::Kind::Ref) return nullptr;
        const ObjectView* object = Find(value.RefId());
        return object && object->kind == kind ? object : nullptr;
    }

    std::unique_ptr<std::pmr::monotonic_buffer_resource> memory_;
    std::span<const uint8_t> bytes_;
    int32_t rootId_ = 0;
    std::pmr::vector<ObjectView> objects_;
    std::pmr::vector<ValueView> values_;
    std::pmr::vector<LayoutView> layouts_;
    std::pmr::vector<MemberView> members_;
    std::pmr::vector<TypeView> elementTypes_;  // of the arrays
    IdIndex index_;                            // objects by id
};

}  // namespace stel::nrbf

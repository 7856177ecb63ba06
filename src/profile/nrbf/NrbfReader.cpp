#include "profile/nrbf/NrbfReader.h"

#include "profile/nrbf/FormatError.h"

namespace stel::nrbf {
namespace {

// Objects written inside other objects nest no deeper than this.
constexpr int kMaxDepth = 32;

size_t SizeOf(PrimitiveType type) {
    return type == PrimitiveType::Boolean ? 1 : 4;
}

bool HoldsObjects(const MemberType& type) {
    return type.binaryType != BinaryType::Primitive;
}

}  // namespace

ReadResult NrbfReader::Read(std::span<const uint8_t> bytes) {
    try {
        return {NrbfReader(bytes).Run(), {}};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

void NrbfReader::Fail(const std::string& why) const {
    throw FormatError(why + " at offset " + std::to_string(in_.Offset()));
}

ObjectGraph NrbfReader::Run() {
    ReadHeader();
    for (;;) {
        const auto type = static_cast<RecordType>(in_.U8());
        if (type == RecordType::MessageEnd) break;
        if (type == RecordType::BinaryLibrary) {
            ReadLibrary();
        } else {
            ReadObject(type, 0);
        }
    }
    for (const int32_t id : references_) {
        if (!graph_.Find(id)) throw FormatError("reference to missing object " + std::to_string(id));
    }
    const Object* root = graph_.Find(graph_.RootId());
    if (!root || !std::holds_alternative<ClassObject>(*root))
        throw FormatError("the root is not a class object");
    return std::move(graph_);
}

void NrbfReader::ReadHeader() {
    if (static_cast<RecordType>(in_.U8()) != RecordType::SerializedStreamHeader) Fail("no stream header");
    const int32_t rootId = in_.I32();
    in_.I32();  // header id: carries nothing
    const int32_t major = in_.I32();
    const int32_t minor = in_.I32();
    if (major != 1 || minor != 0)
        Fail("unknown format version " + std::to_string(major) + "." + std::to_string(minor));
    if (rootId == 0) Fail("root id 0");
    graph_.SetRoot(rootId);
}

void NrbfReader::ReadLibrary() {
    const int32_t id = in_.I32();
    std::string name = in_.String();
    if (!libraries_.emplace(id, std::move(name)).second)
        Fail("library " + std::to_string(id) + " declared twice");
}

Value NrbfReader::ReadObject(RecordType type, int depth) {
    if (depth > kMaxDepth) Fail("objects nested too deeply");
    switch (type) {
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
            return ReadClass(type, depth);
        case RecordType::ClassWithId:
            return ReadClassWithId(depth);
        case RecordType::BinaryObjectString:
            return ReadString();
        case RecordType::ArraySinglePrimitive:
            return ReadPrimitiveArray();
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
        case RecordType::BinaryArray:
            return ReadArray(type, depth);
        default:
            Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
    }
}

void NrbfReader::TakeSlots(int32_t length) {
    if (static_cast<size_t>(length) > slotBudget_)
        Fail("array length " + std::to_string(length) + " exceeds the stream");
    slotBudget_ -= length;
}

Value NrbfReader::Register(int32_t objectId, Object object) {
    if (objectId == 0) Fail("object id 0");
    if (!graph_.AddWithId(objectId, std::move(object)))
        Fail("object id " + std::to_string(objectId) + " used twice");
    return Ref{objectId};
}

Value NrbfReader::Reference(int32_t id) {
    if (id == 0) Fail("reference to object id 0");
    references_.push_back(id);
    return Ref{id};
}

std::shared_ptr<ClassLayout> NrbfReader::ReadClassInfo(int32_t& objectId) {
    auto layout = std::make_shared<ClassLayout>();
    objectId = in_.I32();
    layout->name = in_.String();
    // Each member takes at least its name's length byte and its type byte.
    const int32_t count = in_.Count("member count", 2);
    layout->members.resize(count);
    for (MemberInfo& member : layout->members)
        member.name = in_.String();
    return layout;
}

Value NrbfReader::ReadClass(RecordType type, int depth) {
    int32_t objectId = 0;
    std::shared_ptr<ClassLayout> layout = ReadClassInfo(objectId);
    ReadMemberTypes(*layout);
    if (type == RecordType::ClassWithMembersAndTypes) {
        const int32_t libraryId = in_.I32();
        const auto library = libraries_.find(libraryId);
        if (library == libraries_.end())
            Fail("class " + layout->name + " names undeclared library " + std::to_string(libraryId));
        layout->library = library->second;
    }
    layouts_.emplace(objectId, layout);
    return ReadMembers(objectId, std::move(layout), depth);
}

Value NrbfReader::ReadClassWithId(int depth) {
    const int32_t objectId = in_.I32();
    const int32_t metadataId = in_.I32();
    const auto layout = layouts_.find(metadataId);
    if (layout == layouts_.end()) Fail("class metadata " + std::to_string(metadataId) + " not seen before");
    return ReadMembers(objectId, layout->second, depth);
}

Value NrbfReader::ReadMembers(int32_t objectId, std::shared_ptr<const ClassLayout> layout, int depth) {
    ClassObject object;
    object.values.reserve(layout->members.size());
    for (const MemberInfo& member : layout->members)
        object.values.push_back(ReadValue(member.type, depth));
    object.layout = std::move(layout);
    return Register(objectId, std::move(object));
}

void NrbfReader::ReadMemberTypes(ClassLayout& layout) {
    std::vector<BinaryType> kinds;
    kinds.reserve(layout.members.size());
    for (size_t i = 0; i < layout.members.size(); ++i) {
        const uint8_t kind = in_.U8();
        if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("unknown member type " + std::to_string(kind));
        kinds.push_back(static_cast<BinaryType>(kind));
    }
    for (size_t i = 0; i < kinds.size(); ++i)
        layout.members[i].type = ReadAdditionalInfo(kinds[i]);
}

MemberType NrbfReader::ReadAdditionalInfo(BinaryType binaryType) {
    MemberType type;
    type.binaryType = binaryType;
    switch (binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = ReadPrimitiveType();
            break;
        case BinaryType::SystemClass:
            type.className = in_.String();
            break;
        case BinaryType::Class: {
            type.className = in_.String();
            const int32_t libraryId = in_.I32();
            const auto library = libraries_.find(libraryId);
            if (library == libraries_.end())
                Fail("type " + type.className + " names undeclared library " + std::to_string(libraryId));
            type.library = library->second;
            break;
        }
        default:
            break;
    }
    return type;
}

PrimitiveType NrbfReader::ReadPrimitiveType() {
    const uint8_t code = in_.U8();
    const auto type = static_cast<PrimitiveType>(code);
    if (type != PrimitiveType::Boolean && type != PrimitiveType::Int32 && type != PrimitiveType::Single) {
        Fail("unsupported primitive type " + std::to_string(code));
    }
    return type;
}

Value NrbfReader::ReadPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return in_.U8() != 0;
        case PrimitiveType::Int32:
            return in_.I32();
        default:
            return in_.F32();
    }
}

Value NrbfReader::ReadValue(const MemberType& type, int depth) {
    if (!HoldsObjects(type)) return ReadPrimitive(type.primitive);
    return ReadValueRecord(type, depth);
}

Value NrbfReader::ReadValueRecord(const MemberType& type, int depth) {
    for (;;) {
        const auto record = static_cast<RecordType>(in_.U8());
        switch (record) {
            case RecordType::ObjectNull:
                return Null{};
            case RecordType::MemberReference:
                return Reference(in_.I32());
            case RecordType::BinaryLibrary:
                ReadLibrary();  // may stand just before the object that needs it
                continue;
            case RecordType::MemberPrimitiveTyped:
                if (type.binaryType != BinaryType::Object) Fail("boxed primitive in a typed member");
                return ReadPrimitive(ReadPrimitiveType());
            default:
                return ReadObject(record, depth + 1);
        }
    }
}

Value NrbfReader::ReadString() {
    const int32_t objectId = in_.I32();
    return Register(objectId, StringObject{in_.String()});
}

Value NrbfReader::ReadPrimitiveArray() {
    const int32_t objectId = in_.I32();
    const size_t at = in_.Offset();
    const int32_t length = in_.I32();
    const PrimitiveType element = ReadPrimitiveType();
    if (length < 0 || static_cast<size_t>(length) > in_.Remaining() / SizeOf(element)) {
        throw FormatError("array length " + std::to_string(length) + " at offset " + std::to_string(at) +
                          " exceeds the stream");
    }
    ArrayObject array{MemberType::Of(element), {}};
    array.items.reserve(length);
    for (int32_t i = 0; i < length; ++i)
        array.items.push_back(ReadPrimitive(element));
    return Register(objectId, std::move(array));
}

Value NrbfReader::ReadArray(RecordType type, int depth) {
    const int32_t objectId = in_.I32();
    ArrayObject array;
    int32_t length = 0;
    if (type == RecordType::BinaryArray) {
        const uint8_t shape = in_.U8();
        const int32_t rank = in_.I32();
        if (shape != 0 || rank != 1)
            Fail("unsupported array shape " + std::to_string(shape) + " of rank " + std::to_string(rank));
        length = in_.Count("array length", 0);
        const uint8_t kind = in_.U8();
        if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("unknown element type " + std::to_string(kind));
        array.elementType = ReadAdditionalInfo(static_cast<BinaryType>(kind));
        if (!HoldsObjects(array.elementType) &&
            static_cast<size_t>(length) > in_.Remaining() / SizeOf(array.elementType.primitive)) {
            Fail("array length " + std::to_string(length) + " exceeds the stream");
        }
    } else {
        length = in_.Count("array length", 0);
        array.elementType = type == RecordType::ArraySingleString ? MemberType::String() : MemberType{};
    }
    if (HoldsObjects(array.elementType)) TakeSlots(length);
    ReadElements(array, length, depth);
    return Register(objectId, std::move(array));
}

void NrbfReader::ReadElements(ArrayObject& array, int32_t length, int depth) {
    array.items.reserve(length);
    if (!HoldsObjects(array.elementType)) {
        for (int32_t i = 0; i < length; ++i)
            array.items.push_back(ReadPrimitive(array.elementType.primitive));
        return;
    }
    while (static_cast<int32_t>(array.items.size()) < length) {
        const auto record = static_cast<RecordType>(in_.Peek());
        if (record != RecordType::ObjectNullMultiple256 && record != RecordType::ObjectNullMultiple) {
            array.items.push_back(ReadValueRecord(array.elementType, depth));
            continue;
        }
        in_.U8();
        const int64_t nulls = record == RecordType::ObjectNullMultiple256 ? in_.U8() : in_.I32();
        if (nulls < 1 || nulls > length - static_cast<int64_t>(array.items.size()))
            Fail("null run of " + std::to_string(nulls) + " overruns its array");
        array.items.resize(array.items.size() + nulls, Null{});
    }
}

}  // namespace stel::nrbf

#include "profile/nrbf/NrbfWriter.h"

#include <stdexcept>

namespace stel::nrbf {
namespace {

void Tag(ByteWriter& out, RecordType type) {
    out.U8(static_cast<uint8_t>(type));
}

bool IsPrimitive(const MemberType& type) {
    return type.binaryType == BinaryType::Primitive;
}

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const ObjectGraph& graph) {
    return NrbfWriter(graph).Run();
}

std::vector<uint8_t> NrbfWriter::Run() {
    if (!graph_.Find(graph_.RootId())) throw std::logic_error("graph has no root");
    Tag(out_, RecordType::SerializedStreamHeader);
    out_.I32(StreamIdOf(graph_.RootId()));
    out_.I32(-1);  // header id, as the runtime writes it
    out_.I32(1);   // major version
    out_.I32(0);   // minor version
    while (!pending_.empty()) {
        const int32_t next = pending_.front();
        pending_.pop_front();
        WriteObject(next);
    }
    Tag(out_, RecordType::MessageEnd);
    return out_.Take();
}

int32_t NrbfWriter::StreamIdOf(int32_t graphId) {
    const auto [it, added] = streamIds_.try_emplace(graphId, nextStreamId_);
    if (added) {
        ++nextStreamId_;
        pending_.push_back(graphId);
    }
    return it->second;
}

int32_t NrbfWriter::LibraryId(const std::string& library) {
    const auto [it, added] = libraryIds_.try_emplace(library, nextStreamId_);
    if (added) {
        ++nextStreamId_;
        Tag(out_, RecordType::BinaryLibrary);
        out_.I32(it->second);
        out_.String(library);
    }
    return it->second;
}

void NrbfWriter::DeclareLibraries(const ClassLayout& layout) {
    if (!layout.library.empty()) LibraryId(layout.library);
    for (const MemberInfo& member : layout.members) {
        if (member.type.binaryType == BinaryType::Class) LibraryId(member.type.library);
    }
}

void NrbfWriter::WriteObject(int32_t graphId) {
    const int32_t streamId = streamIds_.at(graphId);
    const Object& object = *graph_.Find(graphId);
    if (const auto* instance = std::get_if<ClassObject>(&object)) {
        WriteClass(streamId, *instance);
    } else if (const auto* array = std::get_if<ArrayObject>(&object)) {
        WriteArray(streamId, *array);
    } else {
        // A string reached only through a reference: written on its own, as a top-level record.
        const std::string& text = std::get<StringObject>(object).text;
        stringIds_.emplace(text, streamId);
        Tag(out_, RecordType::BinaryObjectString);
        out_.I32(streamId);
        out_.String(text);
    }
}

void NrbfWriter::WriteClass(int32_t streamId, const ClassObject& object) {
    const ClassLayout& layout = *object.layout;
    if (object.values.size() != layout.members.size()) {
        throw std::logic_error("object of " + layout.name + " has the wrong number of values");
    }
    const auto [known, added] = classIds_.try_emplace({layout.library, layout.name}, streamId);
    if (!added) {
        Tag(out_, RecordType::ClassWithId);
        out_.I32(streamId);
        out_.I32(known->second);
    } else {
        DeclareLibraries(layout);
        Tag(out_, layout.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                         : RecordType::ClassWithMembersAndTypes);
        out_.I32(streamId);
        out_.String(layout.name);
        out_.I32(static_cast<int32_t>(layout.members.size()));
        for (const MemberInfo& member : layout.members)
            out_.String(member.name);
        WriteMemberTypes(layout);
        if (!layout.library.empty()) out_.I32(LibraryId(layout.library));
    }
    for (size_t i = 0; i < layout.members.size(); ++i)
        WriteValue(layout.members[i].type, object.values[i]);
}

void NrbfWriter::WriteMemberTypes(const ClassLayout& layout) {
    for (const MemberInfo& member : layout.members)
        out_.U8(static_cast<uint8_t>(member.type.binaryType));
    for (const MemberInfo& member : layout.members)
        WriteAdditionalInfo(member.type);
}

void NrbfWriter::WriteAdditionalInfo(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out_.U8(static_cast<uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            out_.String(type.className);
            break;
        case BinaryType::Class:
            out_.String(type.className);
            out_.I32(LibraryId(type.library));
            break;
        default:
            break;
    }
}

void NrbfWriter::WriteValue(const MemberType& type, const Value& value) {
    if (IsPrimitive(type)) return WritePrimitive(type.primitive, value);
    if (std::holds_alternative<Null>(value)) return Tag(out_, RecordType::ObjectNull);
    if (const auto* text = graph_.FindString(value)) return WriteString(*text);
    const Ref* ref = std::get_if<Ref>(&value);
    if (!ref || !graph_.Find(ref->id)) throw std::logic_error("value of an object member is no object");
    Tag(out_, RecordType::MemberReference);
    out_.I32(StreamIdOf(ref->id));
}

void NrbfWriter::WritePrimitive(PrimitiveType type, const Value& value) {
    if (type == PrimitiveType::Int32 && std::holds_alternative<int32_t>(value))
        return out_.I32(std::get<int32_t>(value));
    if (type == PrimitiveType::Single && std::holds_alternative<float>(value))
        return out_.F32(std::get<float>(value));
    if (type == PrimitiveType::Boolean && std::holds_alternative<bool>(value))
        return out_.U8(std::get<bool>(value));
    throw std::logic_error("primitive value does not match its type");
}

void NrbfWriter::WriteString(const std::string& text) {
    const auto it = stringIds_.find(text);
    if (it != stringIds_.end()) {
        Tag(out_, RecordType::MemberReference);
        out_.I32(it->second);
        return;
    }
    const int32_t id = nextStreamId_++;
    stringIds_.emplace(text, id);
    Tag(out_, RecordType::BinaryObjectString);
    out_.I32(id);
    out_.String(text);
}

void NrbfWriter::WriteNullRun(int32_t count) {
    if (count == 1) {
        Tag(out_, RecordType::ObjectNull);
    } else if (count < 256) {
        Tag(out_, RecordType::ObjectNullMultiple256);
        out_.U8(static_cast<uint8_t>(count));
    } else {
        Tag(out_, RecordType::ObjectNullMultiple);
        out_.I32(count);
    }
}

void NrbfWriter::WriteArray(int32_t streamId, const ArrayObject& array) {
    const MemberType& element = array.elementType;
    const auto length = static_cast<int32_t>(array.items.size());
    if (IsPrimitive(element)) {
        Tag(out_, RecordType::ArraySinglePrimitive);
        out_.I32(streamId);
        out_.I32(length);
        out_.U8(static_cast<uint8_t>(element.primitive));
    } else if (element.binaryType == BinaryType::String) {
        Tag(out_, RecordType::ArraySingleString);
        out_.I32(streamId);
        out_.I32(length);
    } else if (element.binaryType == BinaryType::Object) {
        Tag(out_, RecordType::ArraySingleObject);
        out_.I32(streamId);
        out_.I32(length);
    } else {
        if (element.binaryType == BinaryType::Class) LibraryId(element.library);
        Tag(out_, RecordType::BinaryArray);
        out_.I32(streamId);
        out_.U8(0);  // a single-dimensional array
        out_.I32(1);
        out_.I32(length);
        out_.U8(static_cast<uint8_t>(element.binaryType));
        WriteAdditionalInfo(element);
    }
    WriteElements(array);
}

void NrbfWriter::WriteElements(const ArrayObject& array) {
    int32_t nulls = 0;
    for (const Value& item : array.items) {
        if (!IsPrimitive(array.elementType) && std::holds_alternative<Null>(item)) {
            ++nulls;
            continue;
        }
        if (nulls > 0) WriteNullRun(nulls);
        nulls = 0;
        WriteValue(array.elementType, item);
    }
    if (nulls > 0) WriteNullRun(nulls);
}

}  // namespace stel::nrbf

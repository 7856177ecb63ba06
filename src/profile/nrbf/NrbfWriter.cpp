/*
 * Turns an object graph into stream records breadth first, starting at the root. Giving an object
 * its stream id also queues it, and the loop in Run takes objects off the queue, each adding the
 * ones it refers to, until none is left. Objects that cannot be reached from the root are
 * therefore left out. Stream ids come from the stream writer's counter and are independent of the
 * graph's ids.
 */
#include "profile/nrbf/NrbfWriter.h"

#include <stdexcept>

namespace stel::nrbf {
namespace {

bool IsPrimitive(const MemberType& type) {
    return type.binaryType == BinaryType::Primitive;
}

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const ObjectGraph& graph) {
    return NrbfWriter(graph).Run();
}

std::vector<uint8_t> NrbfWriter::Run() {
    if (!graph_.Find(graph_.RootId())) throw std::logic_error("graph has no root");
    // The root is the first to ask for an id, so it gets 1 and heads the queue.
    out_.Header(StreamIdOf(graph_.RootId()));
    while (!pending_.empty()) {
        const int32_t next = pending_.front();
        pending_.pop_front();
        WriteObject(next);
    }
    out_.End();
    return out_.Take();
}

// The id is handed out before the object is written, so references may point forward and cycles
// end: a second request finds the id and does not queue the object again. For a root of a library
// class with members "a", an object and "a" again, the ids run root 1, library 2, "a" 3, object 4,
// then a reference to 3.
int32_t NrbfWriter::StreamIdOf(int32_t graphId) {
    const auto known = streamIds_.find(graphId);
    if (known != streamIds_.end()) return known->second;
    const int32_t id = out_.NewId();
    streamIds_.emplace(graphId, id);
    pending_.push_back(graphId);
    return id;
}

void NrbfWriter::WriteObject(int32_t graphId) {
    const int32_t streamId = streamIds_.at(graphId);
    // Find cannot fail here: Run checks the root and WriteValue checks each reference before its
    // id is queued. WriteValue also resolves references to strings itself, so only a root can
    // reach the string branch.
    const Object& object = *graph_.Find(graphId);
    if (const auto* instance = std::get_if<ClassObject>(&object)) {
        WriteClass(streamId, *instance);
    } else if (const auto* array = std::get_if<ArrayObject>(&object)) {
        WriteArray(streamId, *array);
    } else {
        // A string reached only through a reference: written on its own, as a top-level record.
        out_.StringObject(streamId, std::get<StringObject>(object).text);
    }
}

void NrbfWriter::WriteClass(int32_t streamId, const ClassObject& object) {
    const ClassLayout& layout = *object.layout;
    if (object.values.size() != layout.members.size()) {
        throw std::logic_error("object of " + layout.name + " has the wrong number of values");
    }
    // The first object of a class carries the metadata, and its stream id becomes the one later
    // objects of that class name.
    const auto [known, added] = classIds_.try_emplace({layout.library, layout.name}, streamId);
    if (added) {
        out_.ClassWithMembersAndTypes(streamId, layout);
    } else {
        out_.ClassWithId(streamId, known->second);
    }
    // Values follow the record with no count or names of their own, so they must keep layout
    // order.
    for (size_t i = 0; i < layout.members.size(); ++i)
        WriteValue(layout.members[i].type, object.values[i]);
}

// Strings are tested before references because FindString also follows a reference to a string
// object, which is then written in place or as a repeat. What remains must be a reference to an
// object in the graph.
void NrbfWriter::WriteValue(const MemberType& type, const Value& value) {
    if (IsPrimitive(type)) return WritePrimitive(type.primitive, value);
    if (std::holds_alternative<Null>(value)) return out_.Null();
    if (const auto* text = graph_.FindString(value)) return out_.String(*text);
    const Ref* ref = std::get_if<Ref>(&value);
    if (!ref || !graph_.Find(ref->id)) throw std::logic_error("value of an object member is no object");
    out_.Reference(StreamIdOf(ref->id));
}

// The value must hold exactly the declared type; an int32_t under Single throws rather than being
// converted.
void NrbfWriter::WritePrimitive(PrimitiveType type, const Value& value) {
    if (type == PrimitiveType::Int32 && std::holds_alternative<int32_t>(value))
        return out_.I32(std::get<int32_t>(value));
    if (type == PrimitiveType::Single && std::holds_alternative<float>(value))
        return out_.F32(std::get<float>(value));
    if (type == PrimitiveType::Boolean && std::holds_alternative<bool>(value))
        return out_.Boolean(std::get<bool>(value));
    throw std::logic_error("primitive value does not match its type");
}

void NrbfWriter::WriteArray(int32_t streamId, const ArrayObject& array) {
    const MemberType& element = array.elementType;
    const auto length = static_cast<int32_t>(array.items.size());
    if (IsPrimitive(element)) {
        out_.PrimitiveArray(streamId, length, element.primitive);
    } else if (element.binaryType == BinaryType::String || element.binaryType == BinaryType::Object) {
        out_.ObjectArray(streamId, length, element.binaryType);
    } else {
        out_.BinaryArray(streamId, length, element.binaryType, element.primitive, element.className,
                         element.library);
    }
    WriteElements(array);
}

// Gathers neighbouring nulls into one record: null, null, null, x, null gives a run of 3, x, then
// a run of 1. Primitive elements have no null record, so a null among them goes on to
// WritePrimitive, which throws.
void NrbfWriter::WriteElements(const ArrayObject& array) {
    int32_t nulls = 0;
    for (const Value& item : array.items) {
        if (!IsPrimitive(array.elementType) && std::holds_alternative<Null>(item)) {
            ++nulls;
            continue;
        }
        if (nulls > 0) out_.NullRun(nulls);
        nulls = 0;
        WriteValue(array.elementType, item);
    }
    // Nulls at the end have no later item to flush them.
    if (nulls > 0) out_.NullRun(nulls);
}

}  // namespace stel::nrbf

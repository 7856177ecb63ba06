/*
 * Stores objects by id and resolves values to them. The typed lookups share one path: a reference
 * is looked up by id, then checked for its kind, and anything else yields nullptr, so callers need
 * no separate test for a dangling id.
 */
#include "profile/nrbf/ObjectGraph.h"

namespace stel::nrbf {

int32_t ObjectGraph::Add(Object object) {
    // Skips ids taken through AddWithId: with 1 and 2 taken, the first Add returns 3.
    while (objects_.contains(nextId_))
        ++nextId_;
    const int32_t id = nextId_++;
    objects_.emplace(id, std::move(object));
    return id;
}

bool ObjectGraph::AddWithId(int32_t id, Object object) {
    // When the id is taken, the object already stored stays.
    return objects_.emplace(id, std::move(object)).second;
}

const Object* ObjectGraph::Find(int32_t id) const {
    const auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
}

const ClassObject* ObjectGraph::FindClass(const Value& value) const {
    const Ref* ref = std::get_if<Ref>(&value);
    const Object* object = ref ? Find(ref->id) : nullptr;
    return object ? std::get_if<ClassObject>(object) : nullptr;
}

const ArrayObject* ObjectGraph::FindArray(const Value& value) const {
    const Ref* ref = std::get_if<Ref>(&value);
    const Object* object = ref ? Find(ref->id) : nullptr;
    return object ? std::get_if<ArrayObject>(object) : nullptr;
}

const std::string* ObjectGraph::FindString(const Value& value) const {
    // Text held in place is returned as a pointer into the value itself, so it lasts only as long
    // as that value.
    if (const auto* text = std::get_if<std::string>(&value)) return text;
    const Ref* ref = std::get_if<Ref>(&value);
    const Object* object = ref ? Find(ref->id) : nullptr;
    const auto* string = object ? std::get_if<StringObject>(object) : nullptr;
    return string ? &string->text : nullptr;
}

}  // namespace stel::nrbf

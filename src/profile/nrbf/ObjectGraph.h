#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "profile/nrbf/NrbfTypes.h"

namespace stel::nrbf {

struct Null {
    bool operator==(const Null&) const = default;
};
// A reference to another object of the graph by its id.
struct Ref {
    int32_t id = 0;
    bool operator==(const Ref&) const = default;
};

// A member or element value. A std::string stands for a string object written in place; the reader
// always hands strings back as references to string objects so that repeated ones are stored once.
using Value = std::variant<Null, bool, int32_t, float, std::string, Ref>;

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  // one per layout member, in layout order
};

struct ArrayObject {
    MemberType elementType;
    std::vector<Value> items;
};

struct StringObject {
    std::string text;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

// The objects of one stream by id, and which of them is the root.
class ObjectGraph {
public:
    int32_t Add(Object object);
    // Adds under a given id; false when the id is taken.
    bool AddWithId(int32_t id, Object object);
    void SetRoot(int32_t id) { rootId_ = id; }
    int32_t RootId() const { return rootId_; }

    const Object* Find(int32_t id) const;
    const ClassObject* FindClass(const Value& value) const;
    const ArrayObject* FindArray(const Value& value) const;
    // The text of a string value, whether in place or referenced; nullptr when it is no string.
    const std::string* FindString(const Value& value) const;
    size_t Size() const { return objects_.size(); }

private:
    std::unordered_map<int32_t, Object> objects_;
    int32_t rootId_ = 0;
    int32_t nextId_ = 1;
};

}  // namespace stel::nrbf

#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "profile/nrbf/ObjectGraph.h"
#include "profile/nrbf/StreamWriter.h"

namespace stel::nrbf {

// Writes an object graph as one binary serialization stream, laid out the way the .NET binary
// formatter lays it out: the root first, every other object after the record that first refers to
// it, strings in place where they first occur and referred to afterwards, the metadata of a class
// written once and reused by id, libraries declared before their first use.
class NrbfWriter {
public:
    // Throws std::logic_error when the graph does not match its own layouts.
    static std::vector<uint8_t> Write(const ObjectGraph& graph);

private:
    explicit NrbfWriter(const ObjectGraph& graph) : graph_(graph), out_(4096) {}

    std::vector<uint8_t> Run();
    int32_t StreamIdOf(int32_t graphId);
    void WriteObject(int32_t graphId);
    void WriteClass(int32_t streamId, const ClassObject& object);
    void WriteArray(int32_t streamId, const ArrayObject& array);
    void WriteValue(const MemberType& type, const Value& value);
    void WritePrimitive(PrimitiveType type, const Value& value);
    void WriteElements(const ArrayObject& array);

    const ObjectGraph& graph_;
    StreamWriter out_;
    std::unordered_map<int32_t, int32_t> streamIds_;                   // graph id -> stream id
    std::map<std::pair<std::string, std::string>, int32_t> classIds_;  // (library, class) -> first object
    std::deque<int32_t> pending_;  // graph ids referred to, not yet written
};

}  // namespace stel::nrbf

#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "profile/nrbf/ByteWriter.h"
#include "profile/nrbf/ObjectGraph.h"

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
    explicit NrbfWriter(const ObjectGraph& graph) : graph_(graph) {}

    std::vector<uint8_t> Run();
    int32_t StreamIdOf(int32_t graphId);
    int32_t LibraryId(const std::string& library);
    void DeclareLibraries(const ClassLayout& layout);
    void WriteObject(int32_t graphId);
    void WriteClass(int32_t streamId, const ClassObject& object);
    void WriteArray(int32_t streamId, const ArrayObject& array);
    void WriteMemberTypes(const ClassLayout& layout);
    void WriteAdditionalInfo(const MemberType& type);
    void WriteValue(const MemberType& type, const Value& value);
    void WritePrimitive(PrimitiveType type, const Value& value);
    void WriteString(const std::string& text);
    void WriteNullRun(int32_t count);
    void WriteElements(const ArrayObject& array);

    const ObjectGraph& graph_;
    ByteWriter out_;
    int32_t nextStreamId_ = 1;
    std::unordered_map<int32_t, int32_t> streamIds_;       // graph id -> stream id
    std::unordered_map<std::string, int32_t> stringIds_;   // text -> stream id of its string object
    std::unordered_map<std::string, int32_t> libraryIds_;  // library name -> library id
    std::map<std::pair<std::string, std::string>, int32_t> classIds_;  // (library, class) -> first object
    std::deque<int32_t> pending_;  // graph ids referred to, not yet written
};

}  // namespace stel::nrbf

/*
 * Tests the graph writer by handing its output to the reader and comparing the graph that comes
 * back. Graphs are built from the bottom up, because Add returns the id through which arrays and
 * the root refer to their parts. Besides equal contents, the round trip checks what is shared:
 * objects, strings, class metadata and the library declaration. A second test covers graphs that
 * cannot be written, for which the writer throws.
 */
#include "profile/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "profile/nrbf/NrbfReader.h"

namespace stel::nrbf {
namespace {

std::shared_ptr<const ClassLayout> ItemLayout() {
    return std::make_shared<const ClassLayout>(ClassLayout{
        "Item", "Lib", {{"n", MemberType::Of(PrimitiveType::Int32)}, {"s", MemberType::String()}}});
}

// Counts plain bytes, not records: a number, length or character of the same value counts too. The
// test data must avoid the tag's value, or the expected count of one no longer holds.
size_t CountByte(const std::vector<uint8_t>& bytes, RecordType tag) {
    return std::count(bytes.begin(), bytes.end(), static_cast<uint8_t>(tag));
}

// A graph with every kind of value the writer knows, and runs of nulls of each length class.
TEST(NrbfWriter, WhatItWritesReadsBackTheSame) {
    const auto item = ItemLayout();
    ObjectGraph graph;
    const int32_t a = graph.Add(ClassObject{item, {int32_t{1}, std::string("shared")}});
    const int32_t b = graph.Add(ClassObject{item, {int32_t{2}, std::string("shared")}});
    std::vector<Value> objects(301, Null{});
    // Filling only slots 0, 2 and 300 leaves two runs of nulls: a single one at index 1, and 300 -
    // 3 = 297 from 3 to 299, more than a one-byte count can express.
    objects[0] = Ref{a};
    objects[2] = Ref{b};
    objects[300] = Ref{a};
    const int32_t classes = graph.Add(ArrayObject{MemberType::Class("Item", "Lib"), objects});
    const int32_t strings =
        graph.Add(ArrayObject{MemberType::String(), {std::string("x"), Null{}, std::string("x")}});
    const int32_t floats = graph.Add(ArrayObject{MemberType::Of(PrimitiveType::Single), {1.5f, -0.25f}});
    const auto rootLayout = std::make_shared<const ClassLayout>(
        ClassLayout{"Root",
                    "Lib",
                    {{"flag", MemberType::Of(PrimitiveType::Boolean)},
                     {"name", MemberType::String()},
                     {"none", MemberType::String()},
                     {"classes", MemberType::Class("Item[]", "Lib")},
                     {"strings", MemberType{BinaryType::StringArray, PrimitiveType::None, {}, {}}},
                     {"floats", MemberType::ArrayOf(PrimitiveType::Single)}}});
    graph.SetRoot(graph.Add(ClassObject{
        rootLayout, {true, std::string("shared"), Null{}, Ref{classes}, Ref{strings}, Ref{floats}}}));

    const std::vector<uint8_t> bytes = NrbfWriter::Write(graph);
    EXPECT_EQ(CountByte(bytes, RecordType::BinaryLibrary), 1u);
    const ReadResult read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read.graph) << read.error;
    const ObjectGraph& back = *read.graph;
    const auto& root = std::get<ClassObject>(*back.Find(back.RootId()));
    // This compares contents, since the reader builds layout objects of its own. The check on the
    // two items further down compares pointers, which are equal only if both items share one
    // layout object.
    EXPECT_EQ(*root.layout, *rootLayout);
    EXPECT_EQ(std::get<bool>(root.values[0]), true);
    EXPECT_EQ(*back.FindString(root.values[1]), "shared");
    EXPECT_TRUE(std::holds_alternative<Null>(root.values[2]));

    const ArrayObject* items = back.FindArray(root.values[3]);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->items.size(), 301u);
    EXPECT_EQ(items->elementType, MemberType::Class("Item", "Lib"));
    const ClassObject* first = back.FindClass(items->items[0]);
    const ClassObject* second = back.FindClass(items->items[2]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first, back.FindClass(items->items[300]));  // one object, referred to twice
    EXPECT_EQ(first->layout, second->layout);             // metadata written once
    EXPECT_EQ(std::get<int32_t>(second->values[0]), 2);
    // The text went in as three separate std::string values, in both items and the root, and comes
    // back as references to a string object.
    EXPECT_EQ(std::get<Ref>(first->values[1]), std::get<Ref>(root.values[1]));  // the string is stored once
    for (size_t i : {1u, 3u, 4u, 299u})
        EXPECT_TRUE(std::holds_alternative<Null>(items->items[i])) << i;

    const ArrayObject* texts = back.FindArray(root.values[4]);
    ASSERT_TRUE(texts && texts->items.size() == 3);
    EXPECT_EQ(*back.FindString(texts->items[2]), "x");
    EXPECT_TRUE(std::holds_alternative<Null>(texts->items[1]));
    EXPECT_EQ(back.FindArray(root.values[5])->items, (std::vector<Value>{1.5f, -0.25f}));
}

TEST(NrbfWriter, RefusesValuesThatContradictTheirLayout) {
    ObjectGraph graph;
    // The layout declares n as an int32, but the value given is a float.
    graph.SetRoot(graph.Add(ClassObject{ItemLayout(), {1.5f, std::string("s")}}));
    EXPECT_THROW(NrbfWriter::Write(graph), std::logic_error);
    ObjectGraph empty;
    EXPECT_THROW(NrbfWriter::Write(empty), std::logic_error);
}

}  // namespace
}  // namespace stel::nrbf

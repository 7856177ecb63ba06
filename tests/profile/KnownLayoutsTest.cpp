#include "profile/nrbf/KnownLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "profile/nrbf/NrbfReader.h"
#include "profile/nrbf/NrbfWriter.h"

namespace stel::nrbf {
namespace {

struct Shape {
    std::string rootLibrary = "Lib";  // none: a class of the runtime's own
    bool items = true;
    std::string itemLibrary = "Lib";
};

// A root holding a flag, a string, a list of ints and, if asked for, an array of items.
std::vector<uint8_t> Stream(const Shape& shape = {}) {
    const std::string& itemLibrary = shape.itemLibrary;
    const auto item = std::make_shared<const ClassLayout>(ClassLayout{
        "Item", itemLibrary, {{"n", MemberType::Of(PrimitiveType::Int32)}, {"s", MemberType::String()}}});
    const auto ints = std::make_shared<const ClassLayout>(
        ClassLayout{"List`1[[System.Int32]]",
                    "",
                    {{"_items", MemberType::ArrayOf(PrimitiveType::Int32)},
                     {"_size", MemberType::Of(PrimitiveType::Int32)}}});
    ClassLayout root{"Root",
                     shape.rootLibrary,
                     {{"flag", MemberType::Of(PrimitiveType::Boolean)},
                      {"name", MemberType::String()},
                      {"ints", MemberType::SystemClass(ints->name)}}};
    if (shape.items) root.members.push_back({"items", MemberType::Class("Item[]", itemLibrary)});
    ObjectGraph graph;
    const int32_t a = graph.Add(ClassObject{item, {int32_t{1}, std::string("a")}});
    const int32_t b = graph.Add(ClassObject{item, {int32_t{2}, Null{}}});
    const int32_t items = graph.Add(ArrayObject{MemberType::Class("Item", itemLibrary), {Ref{a}, Null{}, Ref{b}}});
    const int32_t numbers = graph.Add(ArrayObject{MemberType::Of(PrimitiveType::Int32), {int32_t{7}, int32_t{8}}});
    const int32_t list = graph.Add(ClassObject{ints, {Ref{numbers}, int32_t{2}}});
    ClassObject top{std::make_shared<const ClassLayout>(root), {}};
    top.values.emplace_back(true);
    top.values.emplace_back(std::string("root"));
    top.values.emplace_back(Ref{list});
    if (shape.items) top.values.emplace_back(Ref{items});
    graph.SetRoot(graph.Add(std::move(top)));
    return NrbfWriter::Write(graph);
}

std::string Text(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Everything a view says about its classes and objects, to compare two readings of one stream.
std::string Describe(const StreamView& view) {
    std::ostringstream out;
    for (size_t i = 0; i < view.LayoutCount(); ++i) {
        const LayoutView& layout = view.Layout(static_cast<uint32_t>(i));
        out << "class " << Text(layout.name) << " of " << Text(layout.library) << " in place "
            << layout.primitivesOnly << " " << layout.primitiveBytes << " names " << Text(layout.names)
            << " metadata " << Text(layout.metadata) << "\n";
        for (const MemberView& member : view.Members(layout)) {
            out << "  " << Text(member.name) << " " << static_cast<int>(member.type.binaryType) << " "
                << static_cast<int>(member.type.primitive) << " " << Text(member.type.className) << " "
                << Text(member.type.library) << " at " << member.offset << "\n";
        }
    }
    for (const ObjectView& object : view.Objects()) {
        out << "object " << object.id << " kind " << static_cast<int>(object.kind) << " layout " << object.layout
            << " in place " << object.inPlace << " declares " << object.declaresLayout << ":";
        for (size_t i = 0; object.kind == ObjectView::Kind::Class && i < object.count; ++i) {
            const ValueView value = view.Value(object, i);
            out << " " << static_cast<int>(value.kind()) << "/" << value.Int32();
        }
        out << "\n";
    }
    return out.str();
}

std::string Read(std::span<const uint8_t> bytes, const KnownLayouts* known) {
    const ViewResult read = NrbfReader::ReadView(bytes, known);
    return read.view ? Describe(*read.view) : "refused: " + read.error;
}

KnownLayouts LearntFrom(const std::vector<uint8_t>& stream) {
    KnownLayouts known;
    EXPECT_TRUE(known.Learn(stream));
    return known;
}

TEST(KnownLayouts, AStreamReadsTheSameWithTheLayoutsItTaughtAsWithout) {
    const std::vector<uint8_t> stream = Stream();
    const KnownLayouts known = LearntFrom(stream);
    EXPECT_EQ(Read(stream, &known), Read(stream, nullptr));
    EXPECT_NE(Read(stream, nullptr).find("class 'Root' of 'Lib'"), std::string::npos);
}

// Every stream cut short, inside the learnt metadata or anywhere else, is refused for the same reason.
TEST(KnownLayouts, AStreamCutShortIsRefusedAsItIsWithout) {
    const std::vector<uint8_t> stream = Stream();
    const KnownLayouts known = LearntFrom(stream);
    for (size_t length = 0; length < stream.size(); ++length) {
        const std::span<const uint8_t> cut(stream.data(), length);
        const std::string with = Read(cut, &known);
        EXPECT_TRUE(with.starts_with("refused: ")) << length;
        EXPECT_EQ(with, Read(cut, nullptr)) << length;
    }
}

// A class keeps the library its own record names, not the one it had where it was learnt, and a member
// typed by a class of a library names the library the stream declared under that id.
TEST(KnownLayouts, AClassTakesItsLibraryFromTheStreamItIsReadFrom) {
    const KnownLayouts known = LearntFrom(Stream());
    const KnownLayouts knownWithoutItems = LearntFrom(Stream({.items = false}));
    const std::vector<std::pair<const KnownLayouts*, Shape>> cases{
        {&known, {.rootLibrary = "Other", .itemLibrary = "Other"}},
        {&knownWithoutItems, {.rootLibrary = "Other", .items = false}},
        {&knownWithoutItems, {.rootLibrary = "", .items = false}},
    };
    for (const auto& [learnt, shape] : cases) {
        const std::vector<uint8_t> other = Stream(shape);
        const std::string with = Read(other, learnt);
        EXPECT_EQ(with, Read(other, nullptr));
        EXPECT_EQ(with.find("'Lib'"), std::string::npos) << with;
    }
    // The learnt root is met: the root of the runtime's own names no library at all.
    EXPECT_NE(Read(Stream({.rootLibrary = "", .items = false}), &knownWithoutItems).find("class 'Root' of ''"),
              std::string::npos);
}

// A member's library id the stream never declared is refused at the same place as without the layouts.
TEST(KnownLayouts, AMemberNamingAnUndeclaredLibraryIsRefusedAsItIsWithout) {
    std::vector<uint8_t> stream = Stream();
    const KnownLayouts known = LearntFrom(stream);
    const std::string type = "Item[]";
    const auto name = std::search(stream.begin(), stream.end(), type.begin(), type.end());
    ASSERT_NE(name, stream.end());
    const auto id = name + static_cast<std::ptrdiff_t>(type.size());
    std::fill(id, id + 4, uint8_t{0x7f});
    const std::string with = Read(stream, &known);
    EXPECT_NE(with.find("names undeclared library"), std::string::npos) << with;
    EXPECT_EQ(with, Read(stream, nullptr));
}

TEST(KnownLayouts, WhatIsNoStreamTeachesNothing) {
    KnownLayouts known;
    std::vector<uint8_t> cut = Stream();
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(known.Learn(cut));
    const std::vector<uint8_t> stream = Stream();
    EXPECT_EQ(Read(stream, &known), Read(stream, nullptr));
}

}  // namespace
}  // namespace stel::nrbf

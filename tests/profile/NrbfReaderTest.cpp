/*
 * Checks the reader from two sides: a sample written by the .NET runtime must come out as the
 * expected object graph, and damaged or hand-made streams must be refused with an error text. The
 * sample is walked from its root, finding members by name through the layout and following
 * references through the graph. Hand-made streams start from a fixed header, and each case appends
 * its records in order. They are gathered in a table with a part of the expected reason, which the
 * last test runs through the reader.
 */
#include "profile/nrbf/NrbfReader.h"

#include <gtest/gtest.h>

#include "profile/nrbf/ByteWriter.h"
#include "tests/profile/TestFiles.h"

namespace stel::nrbf {
namespace {

// Values stand in the same order as the layout's members, so a name's index in the layout picks
// the value, which the graph then resolves to an object.
const ClassObject& MemberClass(const ObjectGraph& graph, const ClassObject& owner, const char* name) {
    const ClassObject* object = graph.FindClass(owner.values.at(owner.layout->IndexOf(name)));
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

// A generic List is serialised as its private fields: _items is the backing array, as long as the
// capacity, while _size says how many slots are in use.
const ArrayObject& Items(const ObjectGraph& graph, const ClassObject& list) {
    return *graph.FindArray(list.values.at(list.layout->IndexOf("_items")));
}

// A stream written by the .NET runtime's binary formatter (see data/RuntimeSample.cs): shared
// strings, nulls, runs of nulls, class metadata reused by id, arrays of primitives, strings and classes.
TEST(NrbfReader, ReadsWhatTheRuntimeWrites) {
    const ReadResult read = NrbfReader::Read(test::ReadBytes(test::ProfileTestData("runtime_sample.bin")));
    ASSERT_TRUE(read.graph) << read.error;
    const ObjectGraph& graph = *read.graph;
    const auto& root = std::get<ClassObject>(*graph.Find(graph.RootId()));
    EXPECT_EQ(root.layout->name, "Sample");
    EXPECT_EQ(root.layout->library, "RuntimeSample, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    const auto value = [&](const char* name) { return root.values.at(root.layout->IndexOf(name)); };

    EXPECT_EQ(std::get<int32_t>(value("A")), 5);
    EXPECT_EQ(std::get<bool>(value("Q")), true);
    EXPECT_EQ(*graph.FindString(value("S")), "h\u00e9");
    EXPECT_EQ(std::get<Ref>(value("S2")), std::get<Ref>(value("S")));  // one string object, referred to again
    EXPECT_TRUE(std::holds_alternative<Null>(value("N")));

    const ClassObject& ints = MemberClass(graph, root, "L");
    EXPECT_TRUE(ints.layout->name.starts_with("System.Collections.Generic.List`1[[System.Int32,"));
    EXPECT_EQ(std::get<int32_t>(ints.values.at(ints.layout->IndexOf("_size"))), 3);
    const ArrayObject& intItems = Items(graph, ints);
    ASSERT_EQ(intItems.items.size(), 4u);  // the list's capacity
    EXPECT_EQ(std::get<int32_t>(intItems.items[2]), 3);
    EXPECT_EQ(std::get<float>(Items(graph, MemberClass(graph, root, "F")).items[0]), 1.5f);

    const ArrayObject& items = Items(graph, MemberClass(graph, root, "B"));
    ASSERT_EQ(items.items.size(), 4u);
    const ClassObject* first = graph.FindClass(items.items[0]);
    const ClassObject* second = graph.FindClass(items.items[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->layout, second->layout);  // the second item reuses the first one's metadata
    EXPECT_EQ(*graph.FindString(second->values[1]), "g");
    EXPECT_TRUE(std::holds_alternative<Null>(items.items[3]));

    const ArrayObject* names = graph.FindArray(value("Names"));
    ASSERT_TRUE(names);
    ASSERT_EQ(names->items.size(), 4u);
    EXPECT_EQ(*graph.FindString(names->items[0]), "x");
    EXPECT_TRUE(std::holds_alternative<Null>(names->items[2]));
    EXPECT_EQ(*graph.FindString(names->items[3]), "h\u00e9");

    const ArrayObject* sparse = graph.FindArray(value("Sparse"));
    ASSERT_TRUE(sparse);
    ASSERT_EQ(sparse->items.size(), 300u);
    // Slots 298 and 299 lie on either side of the point where the nulls end, so a run counted one
    // short or one long shows up here.
    EXPECT_TRUE(std::holds_alternative<Null>(sparse->items[298]));
    EXPECT_NE(graph.FindClass(sparse->items[299]), nullptr);
}

TEST(NrbfReader, RefusesEveryTruncation) {
    const std::vector<uint8_t> whole = test::ReadBytes(test::ProfileTestData("runtime_sample.bin"));
    // Without this, a sample that is refused even when whole would pass the loop below.
    ASSERT_TRUE(NrbfReader::Read(whole).graph);
    for (size_t length = 0; length < whole.size(); ++length) {
        const ReadResult read = NrbfReader::Read(std::span(whole.data(), length));
        EXPECT_FALSE(read.graph) << "accepted a stream cut at " << length;
        EXPECT_FALSE(read.error.empty());
    }
}

// Builds a stream from the header on: root id 1.
class HostileStream {
public:
    // The tag and four int32s take 17 bytes, with the root id at offset 1 and the others at 5, 9
    // and 13. As the root id is fixed, an acceptable stream needs a class record with id 1.
    HostileStream() {
        Tag(RecordType::SerializedStreamHeader);
        out.I32(1);
        out.I32(-1);
        out.I32(1);
        out.I32(0);
    }
    HostileStream& Tag(RecordType type) {
        out.U8(static_cast<uint8_t>(type));
        return *this;
    }
    // The class records below always name library 2, so Library(2) has to come before them unless
    // its absence is the point of the case.
    HostileStream& Library(int32_t id) {
        Tag(RecordType::BinaryLibrary);
        out.I32(id);
        out.String("Lib");
        return *this;
    }
    // A class record with one int32 member, declared in library 2.
    HostileStream& IntClass(int32_t id, int32_t value) {
        Tag(RecordType::ClassWithMembersAndTypes);
        out.I32(id);
        out.String("C");
        out.I32(1);
        out.String("v");
        // The member's type comes in two parts, first that it is a primitive and then which one.
        // The library id follows the types, and the value comes last.
        out.U8(static_cast<uint8_t>(BinaryType::Primitive));
        out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
        out.I32(2);
        out.I32(value);
        return *this;
    }
    // A class record with one member of type Object, whose value follows.
    HostileStream& ObjectClass(int32_t id) {
        Tag(RecordType::ClassWithMembersAndTypes);
        out.I32(id);
        out.String("O");
        out.I32(1);
        out.String("o");
        // An Object member has no second type byte, so the library id follows at once. The record
        // stays incomplete until the caller appends the member's value.
        out.U8(static_cast<uint8_t>(BinaryType::Object));
        out.I32(2);
        return *this;
    }
    // Takes the bytes out of the writer, so it is the last call on a stream. A case that must stop
    // in mid-record calls out.Take() instead, which leaves the end record off.
    std::vector<uint8_t> End() {
        Tag(RecordType::MessageEnd);
        return out.Take();
    }
    ByteWriter out;
};

struct HostileCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;  // part of the reason given
};

std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases;
    // The control case: several refused streams below differ from it in one point, so their
    // refusal comes from that point and not from the builder.
    cases.push_back({"valid", HostileStream().Library(2).IntClass(1, 7).End(), ""});
    cases.push_back({"no header", {static_cast<uint8_t>(RecordType::MessageEnd)}, "no stream header"});
    {
        auto bytes = HostileStream().Library(2).IntClass(1, 7).End();
        // Offset 13 is the low byte of the header's last int32, which goes from 0 to 2 while the
        // rest of the stream stays as it was.
        bytes[13] = 2;  // major version
        cases.push_back({"unknown version", bytes, "unknown format version"});
    }
    cases.push_back({"undeclared library", HostileStream().IntClass(1, 7).End(), "undeclared library"});
    cases.push_back(
        {"library twice", HostileStream().Library(2).Library(2).IntClass(1, 7).End(), "declared twice"});
    cases.push_back(
        {"id used twice", HostileStream().Library(2).IntClass(1, 7).IntClass(1, 8).End(), "used twice"});
    cases.push_back({"root missing", HostileStream().Library(2).IntClass(5, 7).End(), "root"});
    {
        HostileStream s;
        // The chained calls return s itself, so out at the end of the chain is its own writer and
        // s.End() closes the same bytes.
        s.Library(2).ObjectClass(1).Tag(RecordType::MemberReference).out.I32(9);
        cases.push_back({"dangling reference", s.End(), "missing object 9"});
    }
    {
        HostileStream s;
        s.Library(2).Tag(RecordType::ClassWithId).out.I32(1);
        s.out.I32(3);
        cases.push_back({"unknown metadata", s.End(), "metadata 3"});
    }
    {
        HostileStream s;
        s.Library(2).Tag(RecordType::BinaryObjectString).out.I32(1);
        // Each length byte carries seven bits, lowest first, and its top bit says that another
        // follows. Five of them give 35 bits, more than an int32 holds.
        s.out.U8(0xff);  // a length of 2^35 - 1
        s.out.U8(0xff);
        s.out.U8(0xff);
        s.out.U8(0xff);
        s.out.U8(0x7f);
        cases.push_back({"string length out of range", s.End(), "string length"});
    }
    {
        HostileStream s;
        s.Library(2).Tag(RecordType::BinaryObjectString).out.I32(1);
        s.out.U8(0xff);
        s.out.U8(0xff);
        // 127 + 127 * 128 + 3 * 16384 = 65535, which is in range as a length, so here the refusal
        // comes from the bytes running out.
        s.out.U8(0x03);  // 65535 bytes promised, none there
        cases.push_back({"string longer than the stream", s.End(), "inside a string"});
    }
    {
        HostileStream s;
        s.Library(2).Tag(RecordType::ClassWithMembersAndTypes).out.I32(1);
        s.out.String("C");
        s.out.I32(0x7fffffff);
        cases.push_back({"member count beyond the stream", s.End(), "member count"});
    }
    {
        HostileStream s;
        s.Library(2).Tag(RecordType::ArraySinglePrimitive).out.I32(1);
        s.out.I32(0x7fffffff);
        s.out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
        cases.push_back({"primitive array beyond the stream", s.End(), "array length"});
    }
    {
        HostileStream s;
        s.Library(2).ObjectClass(1).Tag(RecordType::ArraySingleObject).out.I32(2);
        s.out.I32(0x7fffffff);
        // The run matches the array's length exactly, so the two records agree and stand for over
        // two billion items in a few bytes; the length itself has to be refused.
        s.Tag(RecordType::ObjectNullMultiple).out.I32(0x7fffffff);
        cases.push_back({"object array beyond the stream", s.End(), "array length"});
    }
    {
        HostileStream s;
        s.Library(2).ObjectClass(1).Tag(RecordType::ArraySingleObject).out.I32(2);
        s.out.I32(3);
        s.Tag(RecordType::ObjectNullMultiple256).out.U8(4);
        cases.push_back({"null run past its array", s.End(), "null run"});
    }
    {
        HostileStream s;
        s.Library(2).ObjectClass(1).Tag(RecordType::ObjectNullMultiple256).out.U8(2);
        cases.push_back({"null run as a member", s.End(), "unexpected record type 13"});
    }
    {
        HostileStream s;
        s.Library(2);
        // Forty levels exceed the reader's depth limit, which must stop it before the innermost
        // object, whose value is absent.
        for (int32_t id = 1; id <= 40; ++id)
            s.ObjectClass(id);  // each one's value is the next
        cases.push_back({"nesting bomb", s.End(), "nested too deeply"});
    }
    {
        HostileStream s;
        s.Library(2)
            .ObjectClass(1)
            .Tag(RecordType::MemberPrimitiveTyped)
            .out.U8(static_cast<uint8_t>(PrimitiveType::None) + 6);
        cases.push_back({"unsupported primitive", s.End(), "unsupported primitive type 6"});
    }
    {
        // Members int32, bool and Object, read in one block up to the object; the stream ends after
        // the int32 and the refusal names the bool, where the bytes ran out.
        HostileStream s;
        s.Library(2).Tag(RecordType::ClassWithMembersAndTypes).out.I32(1);
        s.out.String("M");
        s.out.I32(3);
        for (const char* name : {"a", "b", "o"})
            s.out.String(name);
        for (const BinaryType type : {BinaryType::Primitive, BinaryType::Primitive, BinaryType::Object})
            s.out.U8(static_cast<uint8_t>(type));
        s.out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
        s.out.U8(static_cast<uint8_t>(PrimitiveType::Boolean));
        s.out.I32(2);
        s.out.I32(7);
        // The header takes 17 bytes, the library 9, tag, id and class name 7, the count 4, member
        // names 6, type bytes 5, the library id 4 and the int32 4, which makes 56. End is not used
        // because its tag would be read as the bool.
        cases.push_back({"cut inside a run of primitives", s.out.Take(), "inside a byte at offset 56"});
    }
    cases.push_back({"unknown record", HostileStream().Tag(static_cast<RecordType>(0x42)).End(),
                     "unexpected record type 66"});
    {
        HostileStream s;
        s.Library(2).Tag(RecordType::BinaryObjectString).out.I32(1);
        // Id 1 does exist here, so the stream gets past the search for the root and fails on the
        // kind of object found.
        s.out.String("text");
        cases.push_back({"root is a string", s.End(), "root is not a class"});
    }
    return cases;
}

TEST(NrbfReader, RefusesHostileStreamsWithAReason) {
    for (const HostileCase& c : HostileCases()) {
        const ReadResult read = NrbfReader::Read(c.bytes);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(read.graph) << c.name << ": " << read.error;
        } else {
            EXPECT_FALSE(read.graph) << c.name;
            // Matching part of the reason keeps a case from passing when its stream is refused for
            // something other than the defect it was built to show.
            EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
        }
    }
}

}  // namespace
}  // namespace stel::nrbf

/*
 * Parses a binary serialization stream in one forward pass into flat tables of objects, layouts,
 * members and values, which refer to each other by index and to the input by position. Run reads
 * the header and then records up to the end mark; ReadObject handles each object and comes back
 * through ReadMembers or ReadElements and ReadValueRecord for objects written inside it.
 * References may point forward, so they are gathered and checked after the last record. Malformed
 * input throws, and ReadView turns that into an empty view with a message. Read copies a finished
 * view into an object graph that owns its data.
 */
#include "profile/nrbf/NrbfReader.h"

#include <memory>

#include "profile/nrbf/FormatError.h"

namespace stel::nrbf {
namespace {

// Objects written inside other objects nest no deeper than this.
constexpr int kMaxDepth = 32;

// Tells apart only what ReadPrimitiveType lets through: one byte for a Boolean, four for an Int32
// or a Single.
size_t SizeOf(PrimitiveType type) {
    return type == PrimitiveType::Boolean ? 1 : 4;
}

// A primitive array counts as an object too: it is a record of its own, and the slot holds a
// reference to it.
bool HoldsObjects(BinaryType type) {
    return type != BinaryType::Primitive;
}

MemberType CopyOut(const TypeView& type) {
    return {type.binaryType, type.primitive, std::string(type.className), std::string(type.library)};
}

// A reference stays an id, so shared objects stay shared and cycles need no special care.
Value CopyOut(const ValueView& value) {
    switch (value.kind()) {
        case ValueView::Kind::Boolean:
            return value.Boolean();
        case ValueView::Kind::Int32:
            return value.Int32();
        case ValueView::Kind::Single:
            return value.Single();
        case ValueView::Kind::Ref:
            return Ref{value.RefId()};
        default:
            return Null{};
    }
}

}  // namespace

// The view points into bytes and, where a learnt layout was adopted, into what known holds, so
// both must outlive it.
ViewResult NrbfReader::ReadView(std::span<const uint8_t> bytes, const KnownLayouts* known) {
    try {
        return {NrbfReader(bytes, known).Run(), {}};
    } catch (const std::exception& error) {
        // Catches std::exception, not just FormatError, so a failed allocation also ends as a
        // failed read.
        return {std::nullopt, error.what()};
    }
}

ReadResult NrbfReader::Read(std::span<const uint8_t> bytes) {
    ViewResult read = ReadView(bytes);
    if (!read.view) return {std::nullopt, std::move(read.error)};
    const StreamView& view = *read.view;
    ObjectGraph graph;
    graph.SetRoot(view.RootId());
    // One layout object per class record, shared by every object that reuses its metadata.
    std::vector<std::shared_ptr<const ClassLayout>> layouts(view.layouts_.size());
    // References are copied as ids, so an object may be added before those it names; Run has
    // already checked that each id exists.
    for (const ObjectView& object : view.Objects()) {
        if (object.kind == ObjectView::Kind::String) {
            graph.AddWithId(object.id, StringObject{std::string(view.Text(object))});
        } else if (object.kind == ObjectView::Kind::Array) {
            ArrayObject array{CopyOut(view.ElementType(object)), {}};
            array.items.reserve(object.count);
            for (size_t i = 0; i < object.count; ++i)
                array.items.push_back(CopyOut(view.Element(object, i)));
            graph.AddWithId(object.id, std::move(array));
        } else {
            // A reference to the slot, so the layout built for the first object of a class is
            // there for the next one with the same index.
            std::shared_ptr<const ClassLayout>& layout = layouts[object.layout];
            if (!layout) {
                const LayoutView& seen = view.Layout(object);
                auto copy = std::make_shared<ClassLayout>();
                copy->name = seen.name;
                copy->library = seen.library;
                for (const MemberView& member : view.Members(seen))
                    copy->members.push_back({std::string(member.name), CopyOut(member.type)});
                layout = std::move(copy);
            }
            ClassObject copy{layout, {}};
            copy.values.reserve(object.count);
            for (size_t i = 0; i < object.count; ++i)
                copy.values.push_back(CopyOut(view.Value(object, i)));
            graph.AddWithId(object.id, std::move(copy));
        }
    }
    return {std::move(graph), {}};
}

// The offset is where reading stands, which is past a faulty value that has been read already. A
// wrong version, found after one type byte and four int32s, is reported at offset 17.
void NrbfReader::Fail(std::string_view why) const {
    throw FormatError(std::string(why) + " at offset " + std::to_string(in_.Offset()));
}

void NrbfReader::Fail(const char* before, int64_t number, const char* after) const {
    Fail(before + std::to_string(number) + after);
}

StreamView NrbfReader::Run() {
    // Room for what a stream of this size usually holds, so the tables rarely grow.
    view_.objects_.reserve(in_.Size() / 64 + 8);
    // For 6400 bytes this makes room for 816 values, and the line above for 108 objects; these are
    // estimates, not limits.
    view_.values_.reserve(in_.Size() / 8 + 16);
    view_.layouts_.reserve(16);
    view_.elementTypes_.reserve(16);
    view_.members_.reserve(in_.Size() / 64 + 16);
    references_.reserve(in_.Size() / 64 + 16);
    ReadHeader();
    // Bytes after the end mark are not looked at. A stream without the mark fails when U8 finds no
    // byte left.
    for (;;) {
        const auto type = static_cast<RecordType>(in_.U8());
        if (type == RecordType::MessageEnd) break;
        if (type == RecordType::BinaryLibrary) {
            ReadLibrary();
        } else {
            // The returned reference is dropped: a top-level object fills no slot and is found by
            // its id.
            ReadObject(type, 0);
        }
    }
    for (const int32_t id : references_) {
        if (!view_.Find(id)) throw FormatError("reference to missing object " + std::to_string(id));
    }
    // The root, too, may stand anywhere in the stream, so it is looked up last. A missing root and
    // one that is a string or an array fail alike.
    const ObjectView* root = view_.Find(view_.rootId_);
    if (!root || root->kind != ObjectView::Kind::Class) throw FormatError("the root is not a class object");
    // The tables move out with the view, so a reader serves for one stream only.
    return std::move(view_);
}

void NrbfReader::ReadHeader() {
    if (static_cast<RecordType>(in_.U8()) != RecordType::SerializedStreamHeader) Fail("no stream header");
    const int32_t rootId = in_.I32();
    in_.I32();  // header id: carries nothing
    const int32_t major = in_.I32();
    const int32_t minor = in_.I32();
    if (major != 1 || minor != 0)
        Fail("unknown format version " + std::to_string(major) + "." + std::to_string(minor));
    // Refused here because Register takes no object with id 0, so such a root could not exist.
    if (rootId == 0) Fail("root id 0");
    view_.rootId_ = rootId;
}

void NrbfReader::ReadLibrary() {
    const int32_t id = in_.I32();
    const std::string_view name = in_.String();
    // Maps the stream's id to the position the name is about to take in libraries_, so this must
    // come before the push_back.
    if (!libraryIndex_.Insert(id, static_cast<uint32_t>(libraries_.size())))
        Fail("library ", id, " declared twice");
    libraries_.push_back(name);
}

// Unlike an object reference, a library id is resolved at once, so the library must be declared
// earlier in the stream.
std::string_view NrbfReader::Library(int32_t id, const char* kind, std::string_view name) {
    const uint32_t library = libraryIndex_.Find(id);
    if (library == IdIndex::kNone) [[unlikely]]
        Undeclared(id, kind, name);
    return libraries_[library];
}

// Must not return: Library would go on to index libraries_ with kNone. The kind says whether a
// class record or a member's type named the library.
void NrbfReader::Undeclared(int32_t library, const char* kind, std::string_view name) const {
    Fail(std::string(kind) + " " + std::string(name) + " names undeclared library " +
         std::to_string(library));
}

ValueView NrbfReader::ReadObject(RecordType type, int depth) {
    // Bounds the recursion on the call stack. A top-level object has depth 0, so depth 32 still
    // reads and 33 fails.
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
        // A null, a reference or a run of nulls at the top level ends here, since only a member or
        // an element can hold one.
        default:
            Fail("unexpected record type ", static_cast<int>(type));
    }
}

void NrbfReader::TakeSlots(int32_t length) {
    // One short record can stand for many null slots, so the bytes left say little about how many
    // slots an array may have. Instead all arrays of objects draw on one budget for the whole
    // stream, and many arrays cannot together claim more than one could. Count has refused
    // negative lengths before this, so the cast keeps the value.
    if (static_cast<size_t>(length) > slotBudget_) Fail("array length ", length, " exceeds the stream");
    slotBudget_ -= length;
}

// Filled in where it lies, not copied in from the caller's stack: an object just written field by field
// and read back whole stalls on every one of the stream's objects.
inline ObjectView& NrbfReader::Register(ObjectView::Kind kind, int32_t id) {
    if (id == 0) Fail("object id 0");
    // The index stored is the one the object gets from the emplace_back below.
    if (!view_.index_.Insert(id, static_cast<uint32_t>(view_.objects_.size())))
        Fail("object id ", id, " used twice");
    // The reference handed back holds only until the next object is registered, as objects_ may
    // then move.
    ObjectView& object = view_.objects_.emplace_back();
    object.kind = kind;
    object.id = id;
    return object;
}

inline ValueView NrbfReader::Reference(int32_t id) {
    if (id == 0) Fail("reference to object id 0");
    // Only ids read from reference records are noted. A nested object's Ref value is made
    // directly, since that object is registered by then and needs no check at the end.
    references_.push_back(id);
    return ValueView::Of(ValueView::Kind::Ref, id);
}

// Metadata runs from the class name to the last member's type information. The object id before it
// and the class's own library id after it are left out, as they would differ between records of
// the same class.
uint32_t NrbfReader::ReadClassMetadata() {
    if (known_) {
        if (const KnownLayouts::Known* known = known_->Match(in_.Rest())) return AdoptKnown(*known);
    }
    const size_t start = in_.Offset();
    const uint32_t layout = ReadClassInfo();
    ReadMemberTypes(view_.layouts_[layout]);
    view_.layouts_[layout].metadata = {reinterpret_cast<const char*>(view_.bytes_.data()) + start,
                                       in_.Offset() - start};
    return layout;
}

// The same bytes read the same way: the learnt layout is taken whole, its members shared with it. A
// member typed by a class of a named library takes the library this stream declared under its id, so
// such a layout's members are copied in with their libraries looked up.
uint32_t NrbfReader::AdoptKnown(const KnownLayouts::Known& known) {
    LayoutView& layout = view_.layouts_.emplace_back(*known.layout);
    layout.learnt = known.layout;
    layout.library = {};  // the record that follows names its own
    // Points at this stream's bytes, not the learnt ones, since library ids inside may differ. It
    // must be set before the Bytes calls below move the reader on.
    layout.metadata = {reinterpret_cast<const char*>(in_.Rest().data()), layout.metadata.size()};
    if (known.libraryIds.empty()) {
        layout.learntMembers = known.members.data();
        in_.Bytes(layout.metadata.size(), "class metadata");
    } else {
        // Null makes ReadMembers take the members from view_.members_, where the copies with this
        // stream's libraries go.
        layout.learntMembers = nullptr;
        layout.firstMember = static_cast<uint32_t>(view_.members_.size());
        view_.members_.insert(view_.members_.end(), known.members.begin(), known.members.end());
        // Counts the metadata bytes consumed so far. With ids at 40 and 60 in 70 bytes, the loop
        // skips 40, reads 4, skips 16 and reads 4, and the last call skips the remaining 6.
        size_t read = 0;
        for (const KnownLayouts::LibraryId& id : known.libraryIds) {
            in_.Bytes(id.at - read, "class metadata");
            TypeView& type = view_.members_[layout.firstMember + id.member].type;
            type.library = Library(in_.I32(), "type", type.className);
            read = id.at + sizeof(int32_t);
        }
        in_.Bytes(layout.metadata.size() - read, "class metadata");
    }
    return static_cast<uint32_t>(view_.layouts_.size() - 1);
}

uint32_t NrbfReader::ReadClassInfo() {
    LayoutView layout;
    layout.name = in_.String();
    // Each member takes at least its name's length byte and its type byte.
    layout.memberCount = in_.Count("member count", 2);
    layout.firstMember = static_cast<uint32_t>(view_.members_.size());
    const size_t namesStart = in_.Offset();
    // All names stand before all types in the stream, so the members are made here with their
    // names, and ReadMemberTypes fills in the rest.
    view_.members_.resize(layout.firstMember + layout.memberCount);
    for (uint32_t i = 0; i < layout.memberCount; ++i)
        view_.members_[layout.firstMember + i].name = in_.String();
    layout.names = {reinterpret_cast<const char*>(view_.bytes_.data()) + namesStart,
                    in_.Offset() - namesStart};
    view_.layouts_.push_back(layout);
    return static_cast<uint32_t>(view_.layouts_.size() - 1);
}

ValueView NrbfReader::ReadClass(RecordType type, int depth) {
    const int32_t objectId = in_.I32();
    const uint32_t layout = ReadClassMetadata();
    // The library id follows the metadata, so it can be resolved only now. A system class record
    // has none, and its layout keeps an empty library.
    if (type == RecordType::ClassWithMembersAndTypes) {
        LayoutView& seen = view_.layouts_[layout];
        seen.library = Library(in_.I32(), "class", seen.name);
    }
    return ReadMembers(objectId, layout, true, depth);
}

ValueView NrbfReader::ReadClassWithId(int depth) {
    const int32_t objectId = in_.I32();
    const int32_t metadataId = in_.I32();
    // The metadata is named by the id of an earlier object, which must have declared its layout
    // itself; an object that merely reused one does not count.
    const ObjectView* declaring = view_.Find(metadataId);
    if (!declaring || declaring->kind != ObjectView::Kind::Class || !declaring->declaresLayout)
        Fail("class metadata ", metadataId, " not seen before");
    // The layout index goes by value: registering the new object may move objects_ and leave
    // declaring dangling.
    return ReadMembers(objectId, declaring->layout, false, depth);
}

// The object is known by its id before its members are read, so that an object nested in them may
// reuse its metadata.
ValueView NrbfReader::ReadMembers(int32_t objectId, uint32_t layout, bool declaresLayout, int depth) {
    const LayoutView& seen = view_.layouts_[layout];
    // Copied out because a nested class record may grow layouts_ and move what seen refers to.
    const uint32_t memberCount = seen.memberCount, firstMember = seen.firstMember;
    const MemberView* learnt = seen.learntMembers;
    ObjectView& object = Register(ObjectView::Kind::Class, objectId);
    object.layout = layout;
    object.declaresLayout = declaresLayout;
    object.count = memberCount;
    // An object with primitive members alone stays in the stream, and first is then a byte offset,
    // not an index into values_. Ten four-byte members and two Booleans take 42 bytes; a class
    // without members takes none. The Bytes call makes sure they are all there.
    if (seen.primitivesOnly) {
        object.inPlace = true;
        object.first = static_cast<uint32_t>(in_.Offset());
        in_.Bytes(seen.primitiveBytes, "an object");
        return ValueView::Of(ValueView::Kind::Ref, objectId);
    }
    const auto first = static_cast<uint32_t>(view_.values_.size());
    object.first = first;
    // The whole block is claimed before a member is read, so values of nested objects land behind
    // it and this object's own stay contiguous.
    view_.values_.resize(first + memberCount);
    for (uint32_t i = 0; i < memberCount;) {
        // Nested objects add objects, members and values: look them up again after each read.
        const MemberView& member = learnt ? learnt[i] : view_.members_[firstMember + i];
        if (member.run > 0) {
            // The pointer into values_ and the member reference hold through this call, as reading
            // primitives adds to no table.
            ReadPrimitives(&member, view_.values_.data() + first + i);
            i += member.run;
        } else {
            // Read into a local first: a nested object may grow values_, so the slot is looked up
            // only afterwards.
            const ValueView value = ReadValueRecord(member.type.binaryType, depth);
            view_.values_[first + i++] = value;
        }
    }
    return ValueView::Of(ValueView::Kind::Ref, objectId);
}

// A run of primitive members is checked against the bytes left once; a run the stream cuts short
// is read member by member, to fail where the bytes end.
void NrbfReader::ReadPrimitives(const MemberView* run, ValueView* values) {
    const uint32_t count = run->run, bytes = run->runBytes;
    if (bytes > in_.Remaining()) [[unlikely]] {
        // The run needs more bytes than are left, so one of these reads throws before the loop
        // ends.
        for (uint32_t i = 0; i < count; ++i)
            values[i] = ReadPrimitive(run[i].type.primitive);
        return;
    }
    const uint8_t* at = in_.Bytes(bytes, "an object").data();
    for (uint32_t i = 0; i < count; ++i) {
        const PrimitiveType type = run[i].type.primitive;
        if (type == PrimitiveType::Boolean) {
            values[i] = ValueView::Of(ValueView::Kind::Boolean, *at != 0);
            at += 1;
        } else {
            // A Single is carried as the int32 with the same bits, so 1.0f is held as 0x3F800000.
            values[i] = ValueView::Of(
                type == PrimitiveType::Int32 ? ValueView::Kind::Int32 : ValueView::Kind::Single, LoadI32(at));
            at += 4;
        }
    }
}

void NrbfReader::ReadMemberTypes(LayoutView& layout) {
    const std::span<MemberView> members =
        std::span(view_.members_).subspan(layout.firstMember, layout.memberCount);
    // One type byte per member comes first, and only then the additional information in member
    // order, so all the bytes are taken and checked before any is interpreted.
    const std::span<const uint8_t> kinds = in_.Bytes(members.size(), "member types");
    for (size_t i = 0; i < members.size(); ++i) {
        if (kinds[i] > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("unknown member type ", kinds[i]);
    }
    layout.primitivesOnly = true;
    for (size_t i = 0; i < members.size(); ++i) {
        TypeView& type = members[i].type;
        const auto kind = static_cast<BinaryType>(kinds[i]);
        if (kind == BinaryType::Primitive) {
            type.binaryType = kind;
            type.primitive = ReadPrimitiveType();
        } else {
            type = ReadAdditionalInfo(kind);
            layout.primitivesOnly = false;
        }
        // Offsets and their sum describe objects left in place, so they hold only when every
        // member is primitive. Int32, Boolean, Single gives offsets 0, 4 and 5 and 9 bytes in all.
        members[i].offset = layout.primitiveBytes;
        layout.primitiveBytes += static_cast<uint32_t>(SizeOf(type.primitive));
    }
    // Goes backwards so that each primitive member can add itself to the run that starts after it.
    // Int32, Boolean, String, Single gives runs of 2, 1, 0 and 1 members and 5, 1, 0 and 4 bytes.
    // A run of 0 sends ReadMembers to ReadValueRecord.
    for (size_t i = members.size(); i-- > 0;) {
        MemberView& member = members[i];
        if (member.type.binaryType != BinaryType::Primitive) continue;
        const bool last = i + 1 == members.size();
        member.run = (last ? 0 : members[i + 1].run) + 1;
        member.runBytes =
            (last ? 0 : members[i + 1].runBytes) + static_cast<uint32_t>(SizeOf(member.type.primitive));
    }
}

TypeView NrbfReader::ReadAdditionalInfo(BinaryType binaryType) {
    TypeView type;
    type.binaryType = binaryType;
    switch (binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = ReadPrimitiveType();
            break;
        case BinaryType::SystemClass:
            type.className = in_.String();
            break;
        case BinaryType::Class:
            type.className = in_.String();
            type.library = Library(in_.I32(), "type", type.className);
            break;
        // The other kinds are fully told by their type byte, so nothing more is read for them.
        default:
            break;
    }
    return type;
}

PrimitiveType NrbfReader::ReadPrimitiveType() {
    const uint8_t code = in_.U8();
    const auto type = static_cast<PrimitiveType>(code);
    // SizeOf, ReadPrimitive and ReadPrimitives rely on this check: they treat what is neither
    // Boolean nor Int32 as a four-byte Single. A further type admitted here needs a case in each
    // of them.
    if (type == PrimitiveType::Boolean || type == PrimitiveType::Int32 || type == PrimitiveType::Single)
        [[likely]]
        return type;
    Fail("unsupported primitive type ", code);
}

ValueView NrbfReader::ReadPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return ValueView::Of(ValueView::Kind::Boolean, in_.U8() != 0);
        case PrimitiveType::Int32:
            return ValueView::Of(ValueView::Kind::Int32, in_.I32());
        default:
            return ValueView::Of(ValueView::Kind::Single, in_.I32());
    }
}

ValueView NrbfReader::ReadValueRecord(BinaryType binaryType, int depth) {
    // Loops only for library declarations, which fill no slot; every other record yields the value
    // or fails.
    for (;;) {
        const auto record = static_cast<RecordType>(in_.U8());
        switch (record) {
            case RecordType::ObjectNull:
                return {};
            case RecordType::MemberReference:
                return Reference(in_.I32());
            case RecordType::BinaryLibrary:
                ReadLibrary();  // may stand just before the object that needs it
                continue;
            // A boxed primitive brings its own type byte, needed only where the declared type is
            // Object and says nothing of the value.
            case RecordType::MemberPrimitiveTyped:
                if (binaryType != BinaryType::Object) Fail("boxed primitive in a typed member");
                return ReadPrimitive(ReadPrimitiveType());
            default:
                // The one place where depth grows, so it counts how many objects enclose this one.
                return ReadObject(record, depth + 1);
        }
    }
}

ValueView NrbfReader::ReadString() {
    const int32_t id = in_.I32();
    const std::string_view text = in_.String();
    ObjectView& string = Register(ObjectView::Kind::String, id);
    // The text stays in the stream: first is its byte offset from the start and count its length
    // in bytes, not characters. For a record at offset 100 holding "hello", the id takes 101 to
    // 104 and the length 105, so first is 106 and count 5.
    string.first = static_cast<uint32_t>(text.data() - reinterpret_cast<const char*>(view_.bytes_.data()));
    string.count = static_cast<uint32_t>(text.size());
    return ValueView::Of(ValueView::Kind::Ref, id);
}

ValueView NrbfReader::ReadPrimitiveArray() {
    const int32_t id = in_.I32();
    // Kept for the error message: the length can be judged only once the element type after it is
    // known, and by then the reader has moved on.
    const size_t at = in_.Offset();
    const int32_t length = in_.I32();
    const PrimitiveType element = ReadPrimitiveType();
    // Dividing the bytes left avoids a product that could overflow. With 10 bytes left, an Int32
    // array may have at most 2 elements.
    if (length < 0 || static_cast<size_t>(length) > in_.Remaining() / SizeOf(element)) {
        throw FormatError("array length " + std::to_string(length) + " at offset " + std::to_string(at) +
                          " exceeds the stream");
    }
    ReadElements(Register(ObjectView::Kind::Array, id), static_cast<uint32_t>(length),
                 {BinaryType::Primitive, element, {}, {}}, 0);
    return ValueView::Of(ValueView::Kind::Ref, id);
}

ValueView NrbfReader::ReadArray(RecordType type, int depth) {
    const int32_t id = in_.I32();
    int32_t length = 0;
    TypeView elementType;
    if (type == RecordType::BinaryArray) {
        const uint8_t shape = in_.U8();
        const int32_t rank = in_.I32();
        // Refused before the length is read, since an array of another rank has one length per
        // dimension here.
        if (shape != 0 || rank != 1)
            Fail("unsupported array shape " + std::to_string(shape) + " of rank " + std::to_string(rank));
        // No minimum item size can be given yet: the element type comes later, and nulls may be
        // written as runs. The length is checked below, against the bytes left for primitives and
        // against the slot budget for objects.
        length = in_.Count("array length", 0);
        const uint8_t kind = in_.U8();
        if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("unknown element type ", kind);
        elementType = ReadAdditionalInfo(static_cast<BinaryType>(kind));
        if (!HoldsObjects(elementType.binaryType) &&
            static_cast<size_t>(length) > in_.Remaining() / SizeOf(elementType.primitive)) {
            Fail("array length ", length, " exceeds the stream");
        }
    } else {
        length = in_.Count("array length", 0);
        // These two records carry no element type; the record type itself implies it.
        elementType.binaryType =
            type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    }
    // Must precede ReadElements, which sizes values_ by this length, so that an excessive one
    // fails before memory is claimed for it.
    if (HoldsObjects(elementType.binaryType)) TakeSlots(length);
    ReadElements(Register(ObjectView::Kind::Array, id), static_cast<uint32_t>(length), elementType, depth);
    return ValueView::Of(ValueView::Kind::Ref, id);
}

// The array is filled in before its elements are read: an object among them moves it.
void NrbfReader::ReadElements(ObjectView& array, uint32_t count, const TypeView& elementType, int depth) {
    array.count = count;
    // For an array, layout is an index into elementTypes_, not layouts_.
    array.layout = static_cast<uint32_t>(view_.elementTypes_.size());
    view_.elementTypes_.push_back(elementType);
    if (!HoldsObjects(elementType.binaryType)) {
        // Checked against the bytes left by the caller; the elements stay where they are.
        array.inPlace = true;
        // A byte offset into the stream here, but an index into values_ for the arrays of objects
        // below.
        array.first = static_cast<uint32_t>(in_.Offset());
        in_.Bytes(count * SizeOf(elementType.primitive), "an array");
        return;
    }
    const auto first = static_cast<uint32_t>(view_.values_.size());
    array.first = first;
    view_.values_.resize(first + count);
    uint32_t filled = 0;
    while (filled < count) {
        // Only peeked at, because ReadValueRecord reads the type byte itself. Null runs are
        // handled here, as they fill several slots and so have a meaning only in arrays.
        const auto record = static_cast<RecordType>(in_.Peek());
        if (record != RecordType::ObjectNullMultiple256 && record != RecordType::ObjectNullMultiple) {
            const ValueView value = ReadValueRecord(elementType.binaryType, depth);
            view_.values_[first + filled++] = value;
            continue;
        }
        in_.U8();
        const int64_t nulls = record == RecordType::ObjectNullMultiple256 ? in_.U8() : in_.I32();
        // A run must fit the slots still open: with 7 of 10 filled, it may cover 1 to 3.
        if (nulls < 1 || nulls > static_cast<int64_t>(count - filled))
            Fail("null run of ", nulls, " overruns its array");
        filled += static_cast<uint32_t>(nulls);  // the slots are null already
    }
}

}  // namespace stel::nrbf

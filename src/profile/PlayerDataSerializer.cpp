#include "profile/PlayerDataSerializer.h"

#include <array>
#include <bit>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "profile/nrbf/ByteWriter.h"
#include "profile/nrbf/FormatError.h"
#include "profile/nrbf/KnownLayouts.h"
#include "profile/nrbf/NrbfReader.h"
#include "profile/nrbf/StreamView.h"
#include "profile/nrbf/StreamWriter.h"

namespace stel {
namespace {

using nrbf::BinaryType;
using nrbf::FormatError;
using nrbf::LayoutView;
using nrbf::MemberView;
using nrbf::ObjectView;
using nrbf::PrimitiveType;
using nrbf::StreamView;
using nrbf::StreamWriter;
using nrbf::TypeView;
using nrbf::ValueView;

constexpr std::string_view kRuntimeLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

// Meant for the element type of a list: a vector or an optional would pass this test too.
template <class T>
constexpr bool kIsRecord = std::is_class_v<T> && !std::is_same_v<T, std::string>;

template <class T>
constexpr bool kIsPrimitive =
    std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool>;

template <class T>
constexpr bool kIsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;

template <class T>
constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
    if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    // ListShape also asks this for record types, since both arms of its conditional must compile;
    // None is the answer there.
    return PrimitiveType::None;
}

// Falls back to Boolean for whatever is neither int32_t nor float, so ask it only about the three
// primitive types.
template <class T>
constexpr ValueView::Kind ValueKindOf() {
    if constexpr (std::is_same_v<T, int32_t>) return ValueView::Kind::Int32;
    if constexpr (std::is_same_v<T, float>) return ValueView::Kind::Single;
    return ValueView::Kind::Boolean;
}

template <class T>
constexpr std::string_view ElementClassName() {
    if constexpr (std::is_same_v<T, int32_t>) return "System.Int32";
    if constexpr (std::is_same_v<T, float>) return "System.Single";
    if constexpr (kIsRecord<T>) return T::kClassName;
}

// The class name of a list of T, as the runtime spells it with the element's full type name.
template <class T>
std::string_view ListClassName() {
    // For int32_t the name is the prefix, then System.Int32, a comma, kRuntimeLibrary and two
    // closing brackets. It is static because the shapes keep only views of it.
    static const std::string name =
        std::string(kListPrefix) + std::string(ElementClassName<T>()) + ", " +
        std::string(kIsRecord<T> ? PlayerDataSerializer::kLibraryName : kRuntimeLibrary) + "]]";
    return name;
}

// The comma after the element name has to match as well: without it a list of
// PlayerEnvironmentDefaultData would pass for a list of PlayerEnvironment.
template <class T>
bool IsListOf(std::string_view className) {
    if (!className.starts_with(kListPrefix)) return false;
    className.remove_prefix(kListPrefix.size());
    // Any library version of the element type will do, as it does for the runtime's binder.
    return className.starts_with(ElementClassName<T>()) &&
           className.substr(ElementClassName<T>().size()).starts_with(",");
}

template <class T>
std::string_view RecordArrayName() {
    // ListShape keeps a view of this text, so it has to outlive the call.
    static const std::string name = std::string(ElementClassName<T>()) + "[]";
    return name;
}

// The metadata of one class as the stream declares it, built once per run.
struct ClassShape {
    // The name and library are kept as views, so they must point at text that outlives the shape.
    ClassShape(std::string_view name, std::string_view library, std::vector<MemberView> members)
        : name(name), library(library), members(std::move(members)) {
        nrbf::ByteWriter out;
        // The parameter of the same name has been moved from by now, so the loop has to go through
        // this->members.
        for (const MemberView& member : this->members)
            out.String(member.name);
        const std::vector<uint8_t> bytes = out.Take();
        // The lengths keep neighbouring names apart when PlanOf compares these texts: "ab", "c"
        // and "a", "bc" do not come out equal.
        names.assign(bytes.begin(), bytes.end());
    }

    std::string_view name;
    std::string_view library;
    std::vector<MemberView> members;
    std::string names;  // the member names as the stream writes them, each after its length
};

template <class Field>
TypeView TypeOf() {
    // Text is tested first because string and optional have a value_type too and would otherwise
    // be taken for lists.
    if constexpr (kIsText<Field>) {
        return {BinaryType::String, PrimitiveType::None, {}, {}};
    } else if constexpr (requires { typename Field::value_type; }) {
        return {
            BinaryType::SystemClass, PrimitiveType::None, ListClassName<typename Field::value_type>(), {}};
    } else {
        return {BinaryType::Primitive, PrimitiveOf<Field>(), {}, {}};
    }
}

template <class Record>
const ClassShape& RecordShape() {
    static const ClassShape shape = [] {
        std::vector<MemberView> members;
        // A default record is visited just for its member names and field types; its values are
        // not used.
        const Record record;
        ForEachMember(record, [&](const char* name, const auto& field) {
            members.push_back({name, TypeOf<std::remove_cvref_t<decltype(field)>>()});
        });
        return ClassShape(Record::kClassName, PlayerDataSerializer::kLibraryName, std::move(members));
    }();
    return shape;
}

// The runtime's List`1 of T: its backing array, its element count and a change counter.
template <class T>
const ClassShape& ListShape() {
    // The order of these members must match what WriteList writes: the array reference, the size,
    // the version.
    static const ClassShape shape{
        ListClassName<T>(),
        {},
        {{"_items", kIsRecord<T> ? TypeView{BinaryType::Class, PrimitiveType::None, RecordArrayName<T>(),
                                            PlayerDataSerializer::kLibraryName}
                                 : TypeView{BinaryType::PrimitiveArray, PrimitiveOf<T>(), {}, {}}},
         {"_size", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}},
         {"_version", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}}}};
    return shape;
}

// Room for the metadata (3.3 KB) and every value of a record, so the one buffer seldom grows.
size_t ExpectedSize(const PlayerDataSerializeable& r) {
    // For instance, 3 environments and 10 star counts add 3 * 24 + 10 * 4 = 112 bytes. This is an
    // estimate, not a limit.
    size_t size = 3584 + r.playerName.size() + r.countryCode.size() + (r.userId ? r.userId->size() : 0);
    size += 4 * (r.StarsList.size() + r.StarsListMultiplayer.size() + r.StarsListBottle.size() +
                 r.BestTime.size());
    size += 48 * r.PlayersList.size() + 24 * r.envioronmentList.size();
    for (const PromoDataSerializeableScript& promo : r.promoList)
        size += 24 + promo.gameLink.size();
    return size;
}

// Writes a record straight into the stream, in the order the .NET formatter writes its object graph:
// the root first, then every object in the order it was first referred to.
class RecordEncoder {
public:
    // Room for 256 queued objects is a head start; the queue may grow past it.
    explicit RecordEncoder(size_t expectedSize) : out_(expectedSize) { pending_.reserve(256); }

    std::vector<uint8_t> Encode(const PlayerDataSerializeable& record) {
        const int32_t root = out_.NewId();
        out_.Header(root);
        WriteRecord<PlayerDataSerializeable>(root, &record);
        // Writers append to pending_ while this loop runs, so it goes by index and checks the size
        // again on every turn. With two record lists A and B the queue becomes A, B, the array of
        // A, the array of B, then the entries of A and those of B.
        for (size_t next = 0; next < pending_.size(); ++next) {
            // Taken as a copy, since a push_back inside the writer may move the queue's storage.
            const Pending work = pending_[next];
            (this->*work.write)(work.id, work.object);
        }
        out_.End();
        return out_.Take();
    }

private:
    using Writer = void (RecordEncoder::*)(int32_t id, const void* object);
    struct Pending {
        int32_t id;
        Writer write;
        // Points into the record given to Encode, which must stay alive and unchanged until the
        // queue has been worked off.
        const void* object;
    };

    // A reference to an object written later, under the id it takes now.
    void Refer(const void* object, Writer write) {
        const int32_t id = out_.NewId();
        pending_.push_back({id, write, object});
        out_.Reference(id);
    }

    // The full metadata for the first object of a class, a reference to it for every later one.
    void OpenClass(int32_t id, const ClassShape& shape) {
        // Shapes are static, one per type, so comparing addresses is enough to tell classes apart.
        for (const auto& [known, metadataId] : classIds_) {
            if (known == &shape) return out_.ClassWithId(id, metadataId);
        }
        // Later objects of this class name this id to find their metadata, so it must belong to
        // the object that carries the full metadata.
        classIds_.emplace_back(&shape, id);
        out_.ClassWithMembersAndTypes(id, shape);
    }

    template <class Record>
    void WriteRecord(int32_t id, const void* object) {
        // The metadata goes out before the values. RecordShape is built from the same
        // ForEachMember, so declared and written order agree.
        OpenClass(id, RecordShape<Record>());
        ForEachMember(*static_cast<const Record*>(object),
                      [&](const char*, const auto& field) { Write(field); });
    }

    template <class T>
    void WriteList(int32_t id, const void* object) {
        const auto& list = *static_cast<const std::vector<T>*>(object);
        OpenClass(id, ListShape<T>());
        // The list object and its array come from the same vector but take separate ids. An empty
        // list still gets an array, of length 0.
        Refer(object, &RecordEncoder::WriteItems<T>);
        const auto size = static_cast<int32_t>(list.size());
        out_.I32(size);
        out_.I32(size);  // _version: any value will do
    }

    template <class T>
    void WriteItems(int32_t id, const void* object) {
        const auto& list = *static_cast<const std::vector<T>*>(object);
        const auto length = static_cast<int32_t>(list.size());
        if constexpr (kIsRecord<T>) {
            // The array itself holds only references; the entries follow later as objects of their
            // own, even when two of them are equal.
            out_.BinaryArray(id, length, BinaryType::Class, PrimitiveType::None, ElementClassName<T>(),
                             PlayerDataSerializer::kLibraryName);
            for (const T& element : list)
                Refer(&element, &RecordEncoder::WriteRecord<T>);
        } else {
            out_.PrimitiveArray(id, length, PrimitiveOf<T>());
            for (const T element : list)
                Write(element);
        }
    }

    void Write(int32_t value) { out_.I32(value); }
    void Write(float value) { out_.F32(value); }
    void Write(bool value) { out_.Boolean(value); }
    void Write(const std::string& text) { out_.String(text); }
    // Null stands for an absent text alone. An empty one is written as a string and so comes back
    // as present.
    void Write(const std::optional<std::string>& text) { text ? out_.String(*text) : out_.Null(); }
    template <class T>
    void Write(const std::vector<T>& list) {
        Refer(&list, &RecordEncoder::WriteList<T>);
    }

    StreamWriter out_;
    std::vector<Pending> pending_;
    std::vector<std::pair<const ClassShape*, int32_t>> classIds_;  // the first object of each class
};

const nrbf::KnownLayouts& OwnLayouts();

// Reads a record out of the objects of a stream, checking every class, member and type on the way.
class RecordDecoder {
public:
    // The stream is kept by reference and must outlive the decoder. The budget caps the text
    // copied out, since one stored string can be referred to many times. A stream of 10000 bytes
    // allows 24096: a 5000-byte string fits four times, and the fifth use throws with 4096 left.
    RecordDecoder(const StreamView& stream, size_t streamSize)
        : stream_(stream), stringBudget_(2 * streamSize + 4096) {}

    // Fields are visited in ForEachMember order, which is also the order of the plan's entries, so
    // a plain counter links the two. Members the stream has beyond those of Record are not read.
    template <class Record>
    void Decode(const ObjectView& object, Record& record) {
        // This reference stays good while nested records of other types are decoded, as each type
        // has its own slot in known_.
        const Plan& plan = PlanOf<Record>(object.layout);
        const std::span<const MemberView> members = stream_.Members(stream_.Layout(object));
        const uint8_t* inPlace = object.inPlace ? stream_.InPlaceBytes(object) : nullptr;
        size_t member = 0;
        ForEachMember(record, [&](const char* name, auto& field) {
            const int index = plan.positions[member];
            using Field = std::remove_cvref_t<decltype(field)>;
            // A primitive is of the member's type, checked with the layout.
            if constexpr (kIsPrimitive<Field>) {
                // Objects lying in place are read at the offsets worked out by PlanOf; for the
                // others the stream looks the value up by its position.
                field = inPlace ? Load<Field>(inPlace + plan.offsets[member])
                                : As<Field>(stream_.Value(object, index));
            } else {
                DecodeField(members[index].type, stream_.Value(object, index), field, name);
            }
            ++member;
        });
    }

private:
    static constexpr size_t kMaxMembers = 64;
    // Filled for every member of the record before it is read, so left unset until then.
    struct Plan {
        std::array<int16_t, kMaxMembers> positions;  // of each member of the record in the layout
        std::array<uint32_t, kMaxMembers> offsets;   // of its value, in an object that lies in place
    };

    // A layout of the stream checked once against Record: its class, where each member stands and
    // the type of each primitive member. Every weapon after the first reuses the first one's layout,
    // and a layout read as the one we write takes the plan made for that once per run.
    template <class Record>
    const Plan& PlanOf(uint32_t layoutIndex) {
        auto& [known, plan, foreign] = std::get<KnownPlan<Record>>(known_);
        if (known == layoutIndex) return *plan;
        const LayoutView& layout = stream_.Layout(layoutIndex);
        const OwnPlan& own = OwnPlanOf<Record>();
        if (own.layout && layout.learnt == own.layout) {
            plan = &own.plan;
        } else {
            MakePlan<Record>(layout, stream_.Members(layout), foreign);
            plan = &foreign;
        }
        known = layoutIndex;
        return *plan;
    }

    template <class Record>
    static void MakePlan(const LayoutView& layout, std::span<const MemberView> members, Plan& plan) {
        if (layout.name != Record::kClassName) {
            throw FormatError("expected class " + std::string(Record::kClassName) + ", found " +
                              std::string(layout.name));
        }
        const ClassShape& shape = RecordShape<Record>();
        const std::vector<MemberView>& wanted = shape.members;
        // Names as we write them stand in our order; any others are looked up one by one.
        const bool ourOrder = layout.names == shape.names;
        for (size_t member = 0; member < wanted.size(); ++member) {
            const std::string_view name = wanted[member].name;
            const int index = ourOrder ? static_cast<int>(member) : nrbf::IndexOf(members, name, member);
            if (index < 0)
                throw FormatError(std::string(layout.name) + " has no member " + std::string(name));
            const TypeView& type = members[index].type;
            if (wanted[member].type.binaryType == BinaryType::Primitive &&
                (type.binaryType != BinaryType::Primitive ||
                 type.primitive != wanted[member].type.primitive)) {
                throw FormatError("member " + std::string(name) + " has the wrong type");
            }
            plan.positions.at(member) = static_cast<int16_t>(index);
            plan.offsets[member] = members[index].offset;
        }
    }

    // The plan for the layout our own writer gives Record, made once.
    struct OwnPlan {
        const LayoutView* layout = nullptr;  // null when we write no such class
        Plan plan;
    };
    template <class Record>
    static const OwnPlan& OwnPlanOf() {
        static const OwnPlan own = [] {
            OwnPlan made;
            if (const nrbf::KnownLayouts::Known* known = OwnLayouts().Find(Record::kClassName)) {
                MakePlan<Record>(*known->layout, known->members, made.plan);
                made.layout = known->layout;
            }
            return made;
        }();
        return own;
    }

    template <class T>
    static T Load(const uint8_t* at) {
        if constexpr (std::is_same_v<T, int32_t>) return nrbf::LoadI32(at);
        // The same four bytes taken as the bits of a float: 0x3F800000 becomes 1.0.
        if constexpr (std::is_same_v<T, float>) return std::bit_cast<float>(nrbf::LoadI32(at));
        if constexpr (std::is_same_v<T, bool>) return *at != 0;
    }

    template <class T>
    static T As(const ValueView& value) {
        if constexpr (std::is_same_v<T, int32_t>) return value.Int32();
        if constexpr (std::is_same_v<T, float>) return value.Single();
        if constexpr (std::is_same_v<T, bool>) return value.Boolean();
    }

    template <class T>
    void DecodePrimitive(const TypeView& type, const ValueView& value, T& field, const char* name) {
        // The declared type and the actual value must both match T, so an integer in a float
        // member throws and is not converted.
        if (type.binaryType != BinaryType::Primitive || type.primitive != PrimitiveOf<T>() ||
            value.kind() != ValueKindOf<T>()) {
            throw FormatError(std::string("member ") + name + " has the wrong type");
        }
        field = As<T>(value);
    }

    // The text of a string member, or nothing for a null.
    std::optional<std::string_view> DecodeText(const TypeView& type, const ValueView& value,
                                               const char* name) {
        // A member declared as a plain object may hold a string too; the value itself then
        // decides, through FindString.
        if (type.binaryType != BinaryType::String && type.binaryType != BinaryType::Object) {
            throw FormatError(std::string("member ") + name + " is no string");
        }
        if (value.kind() == ValueView::Kind::Null) return std::nullopt;
        const std::optional<std::string_view> text = stream_.FindString(value);
        if (!text) throw FormatError(std::string("member ") + name + " is no string");
        if (text->size() > stringBudget_) throw FormatError("strings repeated beyond the size of the stream");
        // Charged for every use, so a string shared by several members counts each time.
        stringBudget_ -= text->size();
        return text;
    }
    void DecodeField(const TypeView& type, const ValueView& value, std::optional<std::string>& field,
                     const char* name) {
        const std::optional<std::string_view> text = DecodeText(type, value, name);
        if (text) {
            field.emplace(*text);
        } else {
            // Drops a value the field may already hold, so that a null does not leave it standing.
            field.reset();
        }
    }
    void DecodeField(const TypeView& type, const ValueView& value, std::string& field, const char* name) {
        // A plain string cannot express null, so null becomes an empty text here.
        field.assign(DecodeText(type, value, name).value_or(""));
    }

    template <class T>
    void DecodeField(const TypeView& type, const ValueView& value, std::vector<T>& field, const char* name) {
        field.clear();
        if (type.binaryType == BinaryType::Primitive)
            throw FormatError(std::string("member ") + name + " is no list");
        if (value.kind() == ValueView::Kind::Null) return;
        const ObjectView* list = stream_.FindClass(value);
        // A list read as the one we write is of T, with its items and size where we write them.
        const bool ours = list && stream_.Layout(*list).learnt &&
                          stream_.Layout(*list).learnt == OwnListLayout<T>();
        if (!list || (!ours && !IsListOf<T>(stream_.Layout(*list).name))) {
            throw FormatError(std::string("member ") + name + " is not a list of " +
                              std::string(ElementClassName<T>()));
        }
        int32_t size = 0;
        const ObjectView& items = ListItems(*list, ours, size, name);
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float>) {
            if (items.inPlace && size > 0) return CopyElements(items, size, field, name);
        }
        field.reserve(size);
        for (int32_t i = 0; i < size; ++i)
            DecodeElement(stream_.ElementType(items), stream_.Element(items, i), field.emplace_back(), name);
    }

    // The elements of a primitive array as they lie in the stream, checked once for their type.
    template <class T>
    void CopyElements(const ObjectView& items, int32_t size, std::vector<T>& field, const char* name) {
        T first{};
        // One element is enough for the check, as the array has a single element type.
        DecodeElement(stream_.ElementType(items), stream_.Element(items, 0), first, name);
        field.resize(size);
        if constexpr (std::endian::native == std::endian::little) {
            // The stream stores numbers little-endian, so on such a host the bytes are already
            // what the vector needs: 10 ints are one copy of 40 bytes.
            std::memcpy(field.data(), stream_.InPlaceBytes(items), size * sizeof(T));
        } else {
            for (int32_t i = 0; i < size; ++i)
                DecodeElement(stream_.ElementType(items), stream_.Element(items, i), field[i], name);
        }
    }

    // The layout our own writer gives a list of T, learnt once.
    template <class T>
    static const LayoutView* OwnListLayout() {
        static const nrbf::KnownLayouts::Known* known = OwnLayouts().Find(ListClassName<T>());
        return known ? known->layout : nullptr;
    }

    const ObjectView& ListItems(const ObjectView& list, bool ours, int32_t& size, const char* name) {
        const LayoutView& layout = stream_.Layout(list);
        const int itemsIndex = ours ? 0 : stream_.IndexOf(layout, "_items", 0);
        const int sizeIndex = ours ? 1 : stream_.IndexOf(layout, "_size", 1);
        if (itemsIndex < 0 || sizeIndex < 0)
            throw FormatError(std::string("list ") + name + " lacks _items or _size");
        const ObjectView* items = stream_.FindArray(stream_.Value(list, itemsIndex));
        DecodePrimitive(stream_.Members(layout)[sizeIndex].type, stream_.Value(list, sizeIndex), size,
                        "_size");
        if (!items || size < 0 || static_cast<size_t>(size) > items->count) {
            throw FormatError(std::string("list ") + name + " has a bad size or no items");
        }
        return *items;
    }

    template <class T>
    void DecodeElement(const TypeView& elementType, const ValueView& value, T& element, const char* name) {
        if constexpr (kIsRecord<T>) {
            const ObjectView* object = stream_.FindClass(value);
            if (!object) throw FormatError(std::string("list ") + name + " holds an entry that is no record");
            // Goes back through Decode, where PlanOf checks the class of the entry.
            Decode(*object, element);
        } else {
            DecodePrimitive(elementType, value, element, name);
        }
    }

    template <class Record>
    struct KnownPlan {
        // Written out so that the plan is not zeroed first: every decode starts with four of them.
        KnownPlan() {}
        uint32_t layout = UINT32_MAX;
        const Plan* plan = nullptr;
        Plan foreign;  // for a layout other than the one we write
    };

    const StreamView& stream_;
    size_t stringBudget_;
    // std::get picks a slot by its record type, so every type given to Decode needs exactly one
    // entry here, or the code does not compile.
    std::tuple<KnownPlan<PlayerDataSerializeable>, KnownPlan<SCPlayerDataContainer>,
               KnownPlan<PlayerEnvironment>, KnownPlan<PromoDataSerializeableScript>>
        known_;
};

// The metadata of the classes we write, learnt from a record holding one of each, so that reading a save
// we wrote meets every class as a known layout.
const nrbf::KnownLayouts& OwnLayouts() {
    static const nrbf::KnownLayouts known = [] {
        PlayerDataSerializeable sample;
        sample.PlayersList.resize(1);
        sample.envioronmentList.resize(1);
        sample.promoList.resize(1);
        nrbf::KnownLayouts layouts;
        layouts.Learn(PlayerDataSerializer::Serialize(sample));
        return layouts;
    }();
    return known;
}

}  // namespace

std::vector<uint8_t> PlayerDataSerializer::Serialize(const PlayerDataSerializeable& record) {
    // An encoder serves a single record, as its queue and class ids are not reset afterwards.
    return RecordEncoder(ExpectedSize(record)).Encode(record);
}

PlayerDataReadResult PlayerDataSerializer::Deserialize(std::span<const uint8_t> bytes) {
    nrbf::ViewResult read = nrbf::NrbfReader::ReadView(bytes, &OwnLayouts());
    if (!read.view) return {std::nullopt, std::move(read.error)};
    try {
        PlayerDataReadResult result;
        RecordDecoder(*read.view, bytes.size())
            .Decode(*read.view->Find(read.view->RootId()), result.record.emplace());
        return result;
    } catch (const FormatError& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace stel

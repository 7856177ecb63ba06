#include "profile/PlayerDataSerializer.h"

#include <memory>
#include <type_traits>

#include "profile/nrbf/FormatError.h"
#include "profile/nrbf/NrbfReader.h"
#include "profile/nrbf/NrbfWriter.h"

namespace stel {
namespace {

using nrbf::ArrayObject;
using nrbf::BinaryType;
using nrbf::ClassLayout;
using nrbf::ClassObject;
using nrbf::FormatError;
using nrbf::MemberType;
using nrbf::Null;
using nrbf::ObjectGraph;
using nrbf::PrimitiveType;
using nrbf::Ref;
using nrbf::Value;

constexpr const char* kRuntimeLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

template <class T>
constexpr bool kIsRecord = std::is_class_v<T> && !std::is_same_v<T, std::string>;

template <class T>
PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
    if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    return PrimitiveType::None;
}

template <class T>
std::string ElementClassName() {
    if constexpr (std::is_same_v<T, int32_t>) return "System.Int32";
    if constexpr (std::is_same_v<T, float>) return "System.Single";
    if constexpr (kIsRecord<T>) return T::kClassName;
}

// The full type name of a list element as the list's generic argument spells it.
template <class T>
std::string ElementTypeName() {
    return ElementClassName<T>() + ", " +
           (kIsRecord<T> ? PlayerDataSerializer::kLibraryName : kRuntimeLibrary);
}

template <class T>
std::string ListClassName() {
    return std::string(kListPrefix) + ElementTypeName<T>() + "]]";
}

template <class Field>
MemberType MemberTypeOf() {
    if constexpr (std::is_same_v<Field, std::string> || std::is_same_v<Field, std::optional<std::string>>) {
        return MemberType::String();
    } else if constexpr (requires { typename Field::value_type; }) {
        return MemberType::SystemClass(ListClassName<typename Field::value_type>());
    } else {
        return MemberType::Of(PrimitiveOf<Field>());
    }
}

template <class T>
MemberType ItemsTypeOf() {
    if constexpr (kIsRecord<T>)
        return MemberType::Class(std::string(T::kClassName) + "[]", PlayerDataSerializer::kLibraryName);
    return MemberType::ArrayOf(PrimitiveOf<T>());
}

template <class T>
MemberType ElementTypeOf() {
    if constexpr (kIsRecord<T>) return MemberType::Class(T::kClassName, PlayerDataSerializer::kLibraryName);
    return MemberType::Of(PrimitiveOf<T>());
}

template <class Record>
std::shared_ptr<const ClassLayout> RecordLayout() {
    static const auto layout = [] {
        auto built = std::make_shared<ClassLayout>();
        built->name = Record::kClassName;
        built->library = PlayerDataSerializer::kLibraryName;
        Record record;
        ForEachMember(record, [&](const char* name, auto& field) {
            built->members.push_back({name, MemberTypeOf<std::remove_cvref_t<decltype(field)>>()});
        });
        return std::shared_ptr<const ClassLayout>(built);
    }();
    return layout;
}

template <class T>
std::shared_ptr<const ClassLayout> ListLayout() {
    static const auto layout = std::make_shared<const ClassLayout>(
        ClassLayout{ListClassName<T>(),
                    "",
                    {{"_items", ItemsTypeOf<T>()},
                     {"_size", MemberType::Of(PrimitiveType::Int32)},
                     {"_version", MemberType::Of(PrimitiveType::Int32)}}});
    return layout;
}

// Builds the object graph of a record.
class GraphEncoder {
public:
    template <class Record>
    int32_t Add(const Record& record) {
        ClassObject object{RecordLayout<Record>(), {}};
        ForEachMember(record,
                      [&](const char*, const auto& field) { object.values.push_back(Encode(field)); });
        return graph.Add(std::move(object));
    }

    ObjectGraph graph;

private:
    template <class T>
    Value Encode(const T& field) {
        if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string> &&
                      !std::is_same_v<T, std::optional<std::string>>) {
            return EncodeList(field);
        } else {
            return field;
        }
    }
    Value Encode(const std::optional<std::string>& text) { return text ? Value(*text) : Value(Null{}); }

    template <class T>
    Value EncodeList(const std::vector<T>& list) {
        ArrayObject items{ElementTypeOf<T>(), {}};
        items.items.reserve(list.size());
        for (const T& element : list) {
            if constexpr (kIsRecord<T>) {
                items.items.push_back(Ref{Add(element)});
            } else {
                items.items.push_back(element);
            }
        }
        const int32_t itemsId = graph.Add(std::move(items));
        const auto size = static_cast<int32_t>(list.size());
        return Ref{graph.Add(ClassObject{ListLayout<T>(), {Ref{itemsId}, size, size}})};
    }
};

// Reads a record out of an object graph, checking every class, member and type on the way.
class GraphDecoder {
public:
    GraphDecoder(const ObjectGraph& graph, size_t streamSize)
        : graph_(graph), stringBudget_(2 * streamSize + 4096) {}

    template <class Record>
    void Decode(const ClassObject& object, Record& record) {
        const ClassLayout& layout = *object.layout;
        if (layout.name != Record::kClassName) {
            throw FormatError("expected class " + std::string(Record::kClassName) + ", found " + layout.name);
        }
        ForEachMember(record, [&](const char* name, auto& field) {
            const int index = layout.IndexOf(name);
            if (index < 0) throw FormatError(layout.name + " has no member " + name);
            DecodeField(layout.members[index].type, object.values[index], field, name);
        });
    }

private:
    template <class T>
    void DecodePrimitive(const MemberType& type, const Value& value, T& field, const char* name) {
        const T* held = std::get_if<T>(&value);
        if (type.binaryType != BinaryType::Primitive || type.primitive != PrimitiveOf<T>() || !held) {
            throw FormatError(std::string("member ") + name + " has the wrong type");
        }
        field = *held;
    }
    void DecodeField(const MemberType& type, const Value& value, int32_t& field, const char* name) {
        DecodePrimitive(type, value, field, name);
    }
    void DecodeField(const MemberType& type, const Value& value, float& field, const char* name) {
        DecodePrimitive(type, value, field, name);
    }
    void DecodeField(const MemberType& type, const Value& value, bool& field, const char* name) {
        DecodePrimitive(type, value, field, name);
    }
    void DecodeField(const MemberType& type, const Value& value, std::optional<std::string>& field,
                     const char* name) {
        if (type.binaryType != BinaryType::String && type.binaryType != BinaryType::Object) {
            throw FormatError(std::string("member ") + name + " is no string");
        }
        if (std::holds_alternative<Null>(value)) {
            field.reset();
            return;
        }
        const std::string* text = graph_.FindString(value);
        if (!text) throw FormatError(std::string("member ") + name + " is no string");
        if (text->size() > stringBudget_) throw FormatError("strings repeated beyond the size of the stream");
        stringBudget_ -= text->size();
        field = *text;
    }
    void DecodeField(const MemberType& type, const Value& value, std::string& field, const char* name) {
        std::optional<std::string> text;
        DecodeField(type, value, text, name);
        field = text.value_or("");
    }

    template <class T>
    void DecodeField(const MemberType& type, const Value& value, std::vector<T>& field, const char* name) {
        field.clear();
        if (type.binaryType == BinaryType::Primitive)
            throw FormatError(std::string("member ") + name + " is no list");
        if (std::holds_alternative<Null>(value)) return;
        const ClassObject* list = graph_.FindClass(value);
        // Any library version of the element type will do, as it does for the runtime's binder.
        if (!list ||
            !list->layout->name.starts_with(std::string(kListPrefix) + ElementClassName<T>() + ",")) {
            throw FormatError(std::string("member ") + name + " is not a list of " + ElementClassName<T>());
        }
        int32_t size = 0;
        const ArrayObject& items = ListItems(*list, size, name);
        field.reserve(size);
        for (int32_t i = 0; i < size; ++i)
            field.push_back(DecodeElement<T>(items.elementType, items.items[i], name));
    }

    const ArrayObject& ListItems(const ClassObject& list, int32_t& size, const char* name) {
        const int itemsIndex = list.layout->IndexOf("_items");
        const int sizeIndex = list.layout->IndexOf("_size");
        if (itemsIndex < 0 || sizeIndex < 0)
            throw FormatError(std::string("list ") + name + " lacks _items or _size");
        const ArrayObject* items = graph_.FindArray(list.values[itemsIndex]);
        DecodePrimitive(list.layout->members[sizeIndex].type, list.values[sizeIndex], size, "_size");
        if (!items || size < 0 || static_cast<size_t>(size) > items->items.size()) {
            throw FormatError(std::string("list ") + name + " has a bad size or no items");
        }
        return *items;
    }

    template <class T>
    T DecodeElement(const MemberType& elementType, const Value& value, const char* name) {
        T element{};
        if constexpr (kIsRecord<T>) {
            const ClassObject* object = graph_.FindClass(value);
            if (!object) throw FormatError(std::string("list ") + name + " holds an entry that is no record");
            Decode(*object, element);
        } else {
            DecodePrimitive(elementType, value, element, name);
        }
        return element;
    }

    const ObjectGraph& graph_;
    size_t stringBudget_;
};

}  // namespace

std::vector<uint8_t> PlayerDataSerializer::Serialize(const PlayerDataSerializeable& record) {
    GraphEncoder encoder;
    encoder.graph.SetRoot(encoder.Add(record));
    return nrbf::NrbfWriter::Write(encoder.graph);
}

PlayerDataReadResult PlayerDataSerializer::Deserialize(std::span<const uint8_t> bytes) {
    nrbf::ReadResult read = nrbf::NrbfReader::Read(bytes);
    if (!read.graph) return {std::nullopt, read.error};
    try {
        PlayerDataSerializeable record;
        const auto* root = std::get_if<ClassObject>(read.graph->Find(read.graph->RootId()));
        GraphDecoder(*read.graph, bytes.size()).Decode(*root, record);
        return {std::move(record), {}};
    } catch (const FormatError& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace stel

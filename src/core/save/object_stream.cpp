/*
 * Holds the parts of encoding and decoding that need no templates. To encode, `MemberWriter` adds
 * an object to the graph, then appends each member to its layout and the value to the object.
 * Decoding walks a graph that has been read, and checks shape and class name before it takes an
 * object's contents. Both directions build the names of collections with `GenericType`, so a
 * change there affects what is written and what is accepted.
 */
#include "core/save/object_stream.h"

#include <fmt/format.h>

namespace nrbf {
namespace {

// Strings come first because their primitive is `None`, which would fall through to an empty name.
std::string FullName(const Type& type) {
    if (type.kind == Kind::String) return "System.String";
    switch (type.primitive) {
        case Primitive::Boolean: return "System.Boolean";
        case Primitive::Int32: return "System.Int32";
        case Primitive::Single: return "System.Single";
        case Primitive::UInt64: return "System.UInt64";
        case Primitive::None: break;
    }
    return type.name;
}

template <class Key>
const TypeName& Parsed(std::map<Key, TypeName>& known, const Key& key, std::string_view name,
                       std::string_view library) {
    // The name and library count only the first time a key is seen, so a key must always come with
    // the same two. The returned reference stays valid when more names are added, as `std::map`
    // does not move its entries.
    auto found = known.find(key);
    if (found == known.end()) {
        found = known.emplace(key, TypeName::Parse(name, library)).first;
    }
    return found->second;
}

const Object* AsObject(const Value& value, Object::Shape shape) {
    const auto* object = std::get_if<const Object*>(&value);
    return object && (*object)->shape == shape ? *object : nullptr;
}

}  // namespace

Type ArrayType(const Type& element) {
    if (element.kind == Kind::Primitive) return {Kind::PrimitiveArray, element.primitive, {}};
    if (element.kind == Kind::String) return {Kind::StringArray, Primitive::None, {}};
    return {element.kind, Primitive::None, element.name + "[]"};
}

Type GenericType(std::string_view name, std::initializer_list<Type> arguments) {
    std::string list;
    for (const Type& argument : arguments) {
        if (!list.empty()) list += ',';
        // Brackets around each argument keep the comma before its library apart from the comma
        // between arguments, as in `[System.Int32, ...],[System.String, ...]`.
        list += fmt::format("[{}, {}]", FullName(argument),
                            argument.kind == Kind::Class ? LIBRARY : CORE_LIBRARY);
    }
    return {Kind::SystemClass, Primitive::None, fmt::format("System.Collections.Generic.{}[{}]", name, list)};
}

// `layout` is declared before `object`, so it is ready when the graph object is made with it. The
// graph must keep that object in place while nested members add more.
Encoder::MemberWriter::MemberWriter(Encoder& encoder, Type type, Object::Shape shape)
    : encoder(encoder),
      layout(std::make_shared<Layout>(Layout{std::move(type), {}})),
      object(encoder.graph.Add(shape, layout)) {}

void Encoder::MemberWriter::Add(const char* name, Type type, Value value) {
    // Type and value go in as a pair, since the writer matches them by index.
    layout->members.push_back({name, std::move(type)});
    object.values.push_back(value);
}

void Encoder::MemberWriter::AddArray(const char* name, const Type& element, std::vector<Value> elements) {
    Object& array = encoder.graph.Add(Object::Shape::Array, std::make_shared<Layout>(Layout{element, {}}));
    array.values = std::move(elements);
    Add(name, ArrayType(element), &array);
}

Value Encoder::Encode(const std::string& text) {
    Object& string = graph.Add(Object::Shape::String);
    string.text = text;
    return &string;
}

Value Encoder::Encode(const NullableString& text) {
    // No value becomes null, while an empty string is still a string object.
    return text ? Encode(*text) : Value{};
}

Value Encoder::Encode(const SavedString& text) {
    // The cast picks the `std::string` overload; without it this function would call itself
    // without end.
    return text.IsNull() ? Value{} : Encode(static_cast<const std::string&>(text));
}

Value Encoder::EncodeDictionary(Type type, const Type& key, const Type& pair, std::vector<Value> pairs) {
    // The only keys that are classes are enums.
    const Type comparer =
        GenericType(key.kind == Kind::Class ? "EnumEqualityComparer`1" : "GenericEqualityComparer`1", {key});
    const auto count = static_cast<int32_t>(pairs.size());

    MemberWriter member(*this, std::move(type));
    member("Version", count);
    member.Add("Comparer", comparer, MemberWriter(*this, comparer).Result());
    // Three pairs give 7, and none gives 0.
    member("HashSize", count == 0 ? 0 : 2 * count + 1);
    // An empty dictionary is left with three members. `Elements` reads the missing one as an empty
    // array.
    if (count > 0) member.AddArray("KeyValuePairs", pair, std::move(pairs));
    return member.Result();
}

// Enums and dictionary pairs, encoded with the `Struct` shape, are checked here too, so `Read` has
// to give them the `Class` shape. Null is not an instance of any type.
bool Decoder::IsInstance(const Value& value, const Type& type) {
    const Object* object = AsObject(value, Object::Shape::Class);
    return object && NameOf(*object->layout).Matches(ExpectedName(type));
}

/// A class record keeps the assembly apart from the name, and one of the core library has no library record.
const TypeName& Decoder::NameOf(const Layout& layout) {
    const Type& type = layout.type;
    const std::string_view library =
        type.kind == Kind::Class ? std::string_view(graph.libraries.at(type.library)) : CORE_LIBRARY;
    return Parsed(namesRead, &layout, type.name, library);
}

const TypeName& Decoder::ExpectedName(const Type& type) {
    return Parsed(namesExpected, type.name, type.name, type.kind == Kind::Class ? LIBRARY : CORE_LIBRARY);
}

const Object& Decoder::Instance(const Value& value, const Type& type) {
    if (!IsInstance(value, type)) throw FormatError("expected an object of " + type.name);
    return *std::get<const Object*>(value);
}

const std::vector<Value>& Decoder::Elements(const Object& owner, const char* member) {
    // Static, because the caller gets a reference to it.
    static const std::vector<Value> none;
    const Value* value = owner.Find(member);
    if (!value || std::holds_alternative<std::monostate>(*value)) return none;
    const Object* array = AsObject(*value, Object::Shape::Array);
    if (!array) throw FormatError(fmt::format("expected {} to be an array", member));
    return array->values;
}

void Decoder::Spend(size_t work) {
    // Compared before subtracting, as the unsigned budget would wrap round. A string of 1000
    // characters costs 1001, so the starting 200'000 pays for decoding it 199 times.
    if (work > workLeft) throw FormatError("the record is too large");
    workLeft -= work;
}

void Decoder::Decode(const Value& value, NullableString& text) {
    text.reset();
    if (!std::holds_alternative<std::monostate>(value)) Decode(value, text.emplace());
}

void Decoder::Decode(const Value& value, SavedString& text) {
    // Set first, because the `std::string` overload leaves the text alone on null.
    text = std::holds_alternative<std::monostate>(value) ? SavedString::Null() : SavedString();
    Decode(value, static_cast<std::string&>(text));
}

void Decoder::Decode(const Value& value, std::string& text) {
    Spend(1);
    if (std::holds_alternative<std::monostate>(value)) return;
    const Object* string = AsObject(value, Object::Shape::String);
    if (!string) throw FormatError("expected a string");
    Spend(string->text.size());
    text = string->text;
}

}  // namespace nrbf

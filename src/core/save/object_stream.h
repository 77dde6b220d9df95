#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/nrbf.h"
#include "core/save/saved_string.h"
#include "core/save/type_name.h"

/// Turns plain structs into MS-NRBF streams and back. A struct or an enum takes part by specialising
/// `Stored`; numbers, strings, `std::vector` (a list), `std::map` (a dictionary) and `std::shared_ptr` work
/// as they are. A string that may be null is a `NullableString`, or a `SavedString` where the game itself
/// never makes one null.
namespace nrbf {

/// Has `NAME`, the class name in the stream. For a struct also `Members(auto& member, auto& value)`, which
/// calls `member("name", value.field)` in file order; `member.Array` keeps a vector as a bare array and
/// `member.Number` an enum as a bare Int32. A struct whose pointers may hold a subclass names that `Derived`.
template <class T>
struct Stored;

inline constexpr std::string_view LIBRARY = "Greenward";

using NullableString = std::optional<std::string>;

Type ArrayType(const Type& element);

/// One of the serialiser's own collection classes, such as "List`1", for these type arguments.
Type GenericType(std::string_view name, std::initializer_list<Type> arguments);

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Dictionary =
    std::same_as<T, std::map<typename T::key_type, typename T::mapped_type, typename T::key_compare>>;
template <class T>
concept Pointer = std::derived_from<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept HasSubclass = requires {
    typename Stored<T>::Derived;
};

template <class T>
constexpr Primitive PRIMITIVE = std::same_as<T, bool>       ? Primitive::Boolean
                                : std::same_as<T, int32_t>  ? Primitive::Int32
                                : std::same_as<T, float>    ? Primitive::Single
                                : std::same_as<T, uint64_t> ? Primitive::UInt64
                                                            : Primitive::None;

template <class T>
Type TypeOf() {
    if constexpr (PRIMITIVE<T> != Primitive::None) {
        return {Kind::Primitive, PRIMITIVE<T>, {}};
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, NullableString> ||
                         std::same_as<T, SavedString>) {
        return {Kind::String, Primitive::None, {}};
    } else if constexpr (Pointer<T>) {
        return TypeOf<typename T::element_type>();
    } else if constexpr (List<T>) {
        return GenericType("List`1", {TypeOf<typename T::value_type>()});
    } else if constexpr (Dictionary<T>) {
        return GenericType("Dictionary`2",
                           {TypeOf<typename T::key_type>(), TypeOf<typename T::mapped_type>()});
    } else {
        return {Kind::Class, Primitive::None, Stored<T>::NAME};
    }
}

class Encoder {
public:
    template <class T>
    std::string Stream(const T& root) {
        graph.root = std::get<const Object*>(Encode(root));
        return Write(graph, LIBRARY);
    }

private:
    /// Builds one class object, a member at a time.
    class MemberWriter {
    public:
        MemberWriter(Encoder& encoder, Type type, Object::Shape shape = Object::Shape::Class);

        void Add(const char* name, Type type, Value value);
        Value Result() const { return &object; }

        template <class T>
        void operator()(const char* name, const T& field) {
            Add(name, TypeOf<T>(), encoder.Encode(field));
        }

        template <class T>
        void Array(const char* name, const std::vector<T>& field) {
            std::vector<Value> elements;
            for (const T& element : field) elements.push_back(encoder.Encode(element));
            AddArray(name, TypeOf<T>(), std::move(elements));
        }

        void Number(const char* name, auto field) { (*this)(name, static_cast<int32_t>(field)); }

        void AddArray(const char* name, const Type& element, std::vector<Value> elements);

    private:
        Encoder& encoder;
        std::shared_ptr<Layout> layout;
        Object& object;
    };

    Value Encode(const std::string& text);
    Value Encode(const NullableString& text);
    Value Encode(const SavedString& text);
    Value EncodeDictionary(Type type, const Type& key, const Type& pair, std::vector<Value> pairs);

    template <class T>
    Value Encode(const T& value) {
        if constexpr (PRIMITIVE<T> != Primitive::None) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            MemberWriter member(*this, TypeOf<T>(), Object::Shape::Struct);
            member.Number("value__", value);
            return member.Result();
        } else {
            MemberWriter member(*this, TypeOf<T>());
            Stored<T>::Members(member, value);
            return member.Result();
        }
    }

    template <Pointer P>
    Value Encode(const P& pointer) {
        using T = typename P::element_type;
        if (!pointer) return {};
        if constexpr (HasSubclass<T>) {
            if (auto derived = std::dynamic_pointer_cast<typename Stored<T>::Derived>(pointer)) {
                return Encode(derived);
            }
        }
        auto [entry, isNew] = shared.try_emplace(pointer.get());
        if (isNew) entry->second = Encode(*pointer);
        return entry->second;
    }

    template <List T>
    Value Encode(const T& list) {
        MemberWriter member(*this, TypeOf<T>());
        member.Array("_items", list);
        member.Number("_size", list.size());
        member("_version", 0);
        return member.Result();
    }

    template <Dictionary T>
    Value Encode(const T& dictionary) {
        const Type keyType = TypeOf<typename T::key_type>();
        const Type pairType = GenericType("KeyValuePair`2", {keyType, TypeOf<typename T::mapped_type>()});
        std::vector<Value> pairs;
        for (const auto& [key, value] : dictionary) {
            MemberWriter member(*this, pairType, Object::Shape::Struct);
            member("key", key);
            member("value", value);
            pairs.push_back(member.Result());
        }
        return EncodeDictionary(TypeOf<T>(), keyType, pairType, std::move(pairs));
    }

    Graph graph;
    std::map<const void*, Value> shared;
};

/// What reading does with a member that the stream lacks.
enum class Missing {
    Zero,
    /// For the game's own files, which always carry every member: a missing one means damage, such as a
    /// changed letter in its name, which would otherwise come back as zero unnoticed.
    Refused,
};

class Decoder {
public:
    Decoder(std::string_view stream, Missing missing) : graph(Read(stream)), missing(missing) {}

    template <class T>
    T Root() {
        T root{};
        Decode(graph.root, root);
        return root;
    }

private:
    /// Fills the fields of one struct. A member that the stream lacks is zero or empty, unless refused.
    struct MemberReader {
        Decoder& decoder;
        const Object& object;

        template <class T>
        void operator()(const char* name, T& field) {
            field = {};
            const Value* value = object.Find(name);
            if (value) return decoder.Decode(*value, field);
            if (decoder.missing == Missing::Refused)
                throw FormatError(std::string("the member ") + name + " is missing");
        }

        template <class T>
        void Number(const char* name, T& field) {
            int32_t number = 0;
            (*this)(name, number);
            field = static_cast<T>(number);
        }

        template <class T>
        void Array(const char* name, std::vector<T>& field) {
            field.clear();
            for (const Value& value : Elements(object, name)) {
                T element{};
                decoder.Decode(value, element);
                field.push_back(std::move(element));
            }
        }
    };

    bool IsInstance(const Value& value, const Type& type);
    const Object& Instance(const Value& value, const Type& type);
    static const std::vector<Value>& Elements(const Object& owner, const char* member);

    /// Parsed once for each class of the stream, and for each that the game looks for.
    const TypeName& NameOf(const Layout& layout);
    const TypeName& ExpectedName(const Type& type);

    /// A short stream can refer to one large object many times over, and lists and strings are copied each
    /// time.
    void Spend(size_t work);

    void Decode(const Value& value, std::string& text);
    void Decode(const Value& value, NullableString& text);
    void Decode(const Value& value, SavedString& text);

    template <class T>
    void Decode(const Value& value, T& out) {
        Spend(1);
        if constexpr (PRIMITIVE<T> != Primitive::None) {
            if (!std::holds_alternative<T>(value)) throw FormatError("a member is not the expected number");
            out = std::get<T>(value);
        } else {
            MemberReader member{*this, Instance(value, TypeOf<T>())};
            DecodeMembers(member, out);
        }
    }

    template <Pointer P>
    void Decode(const Value& value, P& out) {
        using T = typename P::element_type;
        Spend(1);
        if (std::holds_alternative<std::monostate>(value)) return;
        if constexpr (HasSubclass<T>) {
            using Derived = typename Stored<T>::Derived;
            if (IsInstance(value, TypeOf<Derived>())) {
                out = DecodeShared<Derived>(value);
                return;
            }
        }
        out = DecodeShared<T>(value);
    }

    template <class T>
    std::shared_ptr<T> DecodeShared(const Value& value) {
        std::any& known = shared[&Instance(value, TypeOf<T>())];
        if (!known.has_value()) {
            // An object that contains itself ends here too, since it is not known until it is complete.
            if (++depth > MAX_DEPTH) throw FormatError("objects refer to each other too deeply");
            auto object = std::make_shared<T>();
            Decode(value, *object);
            known = object;
            --depth;
        }
        return std::any_cast<std::shared_ptr<T>>(known);
    }

    template <class T>
    void DecodeMembers(MemberReader& member, T& out) {
        if constexpr (std::is_enum_v<T>) {
            member.Number("value__", out);
        } else {
            Stored<T>::Members(member, out);
        }
    }

    template <List T>
    void DecodeMembers(MemberReader& member, T& list) {
        int32_t size = 0;
        member("_size", size);
        member.Array("_items", list);
        if (size < 0 || size > std::ssize(list)) throw FormatError("a list is longer than its array");
        list.resize(static_cast<size_t>(size));
    }

    template <Dictionary T>
    void DecodeMembers(MemberReader& member, T& dictionary) {
        using Key = typename T::key_type;
        const Type pairType =
            GenericType("KeyValuePair`2", {TypeOf<Key>(), TypeOf<typename T::mapped_type>()});
        for (const Value& pair : Elements(member.object, "KeyValuePairs")) {
            MemberReader pairMember{*this, Instance(pair, pairType)};
            Key key{};
            pairMember("key", key);
            pairMember("value", dictionary[key]);
        }
    }

    static constexpr int MAX_DEPTH = 8;

    Graph graph;
    Missing missing;
    std::map<const Object*, std::any> shared;
    std::map<const Layout*, TypeName> namesRead;
    std::map<std::string, TypeName> namesExpected;
    size_t workLeft = 200'000;
    int depth = 0;
};

template <class T>
std::string Serialize(const T& root) {
    return Encoder().Stream(root);
}

/// Throws `FormatError` when the stream does not hold a `T`.
template <class T>
T Deserialize(std::string_view stream, Missing missing = Missing::Zero) {
    return Decoder(stream, missing).Root<T>();
}

}  // namespace nrbf

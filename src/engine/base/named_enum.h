#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

/// The names and values of an enum, parsed from the text of its declaration.
class EnumNames {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    EnumNames(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName; }
    const std::vector<Entry>& Entries() const { return entries; }
    std::optional<int> ValueOf(std::string_view name) const;
    /// The first name with this value; empty when there is none.
    std::string_view NameOf(int value) const;

private:
    std::string_view typeName;
    std::vector<Entry> entries;
    std::unordered_map<std::string_view, int> values;
};

#define DECLARE_NAMED_ENUM(Linkage, Type, ...)             \
    enum class Type : int { __VA_ARGS__ };                 \
    Linkage const EnumNames& NamesOf(Type) {               \
        static const EnumNames names(#Type, #__VA_ARGS__); \
        return names;                                      \
    }                                                      \
    static_assert(true)

/// Declares an `enum class` whose values content can name: `NAMED_ENUM(Mood, Calm, Angry = 4, Cross =
/// Angry);` A value is a decimal number or an earlier name.
#define NAMED_ENUM(Type, ...) DECLARE_NAMED_ENUM([[maybe_unused]] inline, Type, __VA_ARGS__)
/// The same inside a class.
#define NESTED_NAMED_ENUM(Type, ...) DECLARE_NAMED_ENUM([[maybe_unused]] friend, Type, __VA_ARGS__)

/// Gives an enum of bit flags its operators. Content writes such a value as a name or a list of names.
#define FLAG_OPERATORS(Type)                      \
    constexpr Type operator|(Type a, Type b) {    \
        return Type(ToInt(a) | ToInt(b));         \
    }                                             \
    constexpr Type operator&(Type a, Type b) {    \
        return Type(ToInt(a) & ToInt(b));         \
    }                                             \
    constexpr Type operator~(Type a) {            \
        return Type(~ToInt(a));                   \
    }                                             \
    constexpr Type& operator|=(Type& a, Type b) { \
        return a = a | b;                         \
    }                                             \
    constexpr Type& operator&=(Type& a, Type b) { \
        return a = a & b;                         \
    }                                             \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    NamesOf(value);
};

template <class E>
constexpr int ToInt(E value) {
    static_assert(std::is_enum_v<E>);
    return static_cast<int>(value);
}

/// Whether `flags` has any bit of `flag`.
template <class E>
constexpr bool HasFlag(E flags, E flag) {
    return (ToInt(flags) & ToInt(flag)) != 0;
}

template <NamedEnum E>
std::string_view EnumName(E value) {
    return NamesOf(value).NameOf(ToInt(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = NamesOf(E{}).ValueOf(name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

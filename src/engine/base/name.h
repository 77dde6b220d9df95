#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

/// A string that is copied and compared as cheaply as a number: state, parameter and tag names.
/// A literal is hashed at compile time; any other text is interned.
class Name {
public:
    constexpr Name() = default;
    template <size_t N>
    constexpr Name(const char (&literal)[N]) : hash(HashOf(literal)), text(literal) {}
    Name(std::string_view text);
    Name(const std::string& text) : Name(std::string_view(text)) {}

    constexpr uint64_t Hash() const { return hash; }
    constexpr std::string_view View() const { return text; }
    std::string Text() const { return text; }
    constexpr bool Empty() const { return hash == HashOf(""); }

    constexpr bool operator==(const Name& other) const { return hash == other.hash; }
    constexpr bool operator<(const Name& other) const { return View() < other.View(); }

private:
    static constexpr uint64_t HashOf(std::string_view text) {
        uint64_t hash = 0xcbf29ce484222325;
        for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        return hash;
    }

    uint64_t hash = 0xcbf29ce484222325;
    const char* text = "";
};

template <>
struct std::hash<Name> {
    size_t operator()(const Name& name) const { return name.Hash(); }
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map whose `find` takes a string_view without copying it.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

#include "core/save/type_name.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <tuple>

#include "core/save/nrbf.h"

namespace nrbf {
namespace {

/// How a type of the name ends: the whole name may name its assembly after a comma, and so may a type
/// argument in brackets, "[[ItemFullDesc, Greenward]]"; a bare argument, "List`1[System.Int32]", may not.
enum class Ending { Whole, Bracketed, Bare };

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    char Peek() {
        SkipSpaces();
        return position < text.size() ? text[position] : '\0';
    }

    bool Take(char wanted) {
        if (Peek() != wanted) return false;
        ++position;
        return true;
    }

    void Expect(char wanted) {
        if (!Take(wanted)) Fail(fmt::format("expected '{}'", wanted));
    }

    void ExpectEnd() {
        SkipSpaces();
        if (position < text.size()) Fail("expected the name to end");
    }

    /// Up to the next bracket or comma. A backslash lets the next character stand for itself.
    std::string Name() {
        SkipSpaces();
        std::string name;
        for (; position < text.size() && !IsSeparator(text[position]); ++position) {
            if (text[position] == '\\' && ++position == text.size()) Fail("the name ends in a backslash");
            name += text[position];
        }
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (name.empty()) Fail("a type without a name");
        return name;
    }

    /// An opening bracket after a type's name begins its arguments unless it begins an array's marks.
    bool AtArguments() {
        if (Peek() != '[') return false;
        const size_t next = text.find_first_not_of(' ', position + 1);
        return next != std::string_view::npos && text[next] != ']' && text[next] != ',' && text[next] != '*';
    }

    /// "[]", "[,]" and "[*]" make arrays, "*" and "&" pointers and references; all stay part of the name.
    void ArrayMarks(std::string& fullName) {
        while (true) {
            if (Peek() == '*' || Peek() == '&') {
                fullName += text[position++];
            } else if (Peek() == '[' && !AtArguments()) {
                const size_t close = text.find(']', position);
                if (close == std::string_view::npos) Fail("an array's marks do not end");
                fullName.append(text.substr(position, close + 1 - position));
                position = close + 1;
            } else {
                return;
            }
        }
    }

    /// The simple name of an assembly, up to its first comma. Version, culture and key may follow in any
    /// form. A backslash keeps a comma or a bracket within the assembly's name.
    std::string_view Assembly(Ending ending) {
        SkipSpaces();
        const size_t start = position;
        size_t nameEnd = std::string_view::npos;
        for (; position < text.size() && !(ending == Ending::Bracketed && text[position] == ']');
             ++position) {
            if (text[position] == '\\' && position + 1 < text.size()) {
                ++position;
            } else if (text[position] == ',' && nameEnd == std::string_view::npos) {
                nameEnd = position;
            }
        }
        if (ending == Ending::Bracketed && position == text.size()) Fail("a type argument does not end");
        std::string_view assembly = text.substr(start, std::min(nameEnd, position) - start);
        while (!assembly.empty() && assembly.back() == ' ') assembly.remove_suffix(1);
        if (assembly.empty()) Fail("an assembly without a name");
        return assembly;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        // A damaged name can be as long as the stream.
        constexpr size_t SHOWN = 120;
        throw FormatError(
            fmt::format("the type name \"{}\" at {}: {}", text.substr(0, SHOWN), position, problem));
    }

private:
    static bool IsSeparator(char c) { return c == '[' || c == ']' || c == ','; }

    void SkipSpaces() {
        while (position < text.size() && text[position] == ' ') ++position;
    }

    std::string_view text;
    size_t position = 0;
};

}  // namespace

TypeName TypeName::Parse(std::string_view qualified) {
    return ParseNamed(qualified, true);
}

TypeName TypeName::Parse(std::string_view name, std::string_view assembly) {
    TypeName result = ParseNamed(name, false);
    result.parts.front().library = LibraryOf(Parser(assembly).Assembly(Ending::Whole));
    return result;
}

/// `named` when the whole name may end in its assembly's.
TypeName TypeName::ParseNamed(std::string_view text, bool named) {
    TypeName result;
    std::vector<Part>& parts = result.parts;
    Parser in(text);

    // The types whose arguments are being read, innermost last.
    std::vector<std::pair<size_t, Ending>> open;
    Ending ending = named ? Ending::Whole : Ending::Bare;
    bool atStart = true;
    size_t part = 0;
    while (true) {
        if (atStart) {
            part = parts.size();
            parts.push_back({in.Name()});
            if (in.AtArguments()) {
                in.Expect('[');
                open.emplace_back(part, ending);
                ending = in.Take('[') ? Ending::Bracketed : Ending::Bare;
                continue;
            }
        }
        // The type at `part` has all its arguments.
        in.ArrayMarks(parts[part].fullName);
        if (ending != Ending::Bare && in.Take(',')) parts[part].library = LibraryOf(in.Assembly(ending));
        if (ending == Ending::Bracketed) in.Expect(']');
        if (open.empty()) break;

        ++parts[open.back().first].arguments;
        atStart = in.Take(',');
        if (atStart) {
            ending = in.Take('[') ? Ending::Bracketed : Ending::Bare;
        } else {
            in.Expect(']');
            std::tie(part, ending) = open.back();
            open.pop_back();
        }
    }
    in.ExpectEnd();
    return result;
}

TypeName::Part::Library TypeName::LibraryOf(std::string_view assembly) {
    return SameLetters(assembly, CORE_LIBRARY) ? Part::Library::Core : Part::Library::Other;
}

bool TypeName::Matches(const TypeName& other) const {
    return std::ranges::equal(parts, other.parts, [](const Part& a, const Part& b) {
        const bool sameLibrary = a.library == b.library || a.library == Part::Library::Unnamed ||
                                 b.library == Part::Library::Unnamed;
        return a.fullName == b.fullName && a.arguments == b.arguments && sameLibrary;
    });
}

}  // namespace nrbf

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Assembly-qualified type names, as class records and generic type arguments spell them:
/// "System.Collections.Generic.List`1[[ItemFullDesc, Greenward, Version=0.0.0.0, Culture=neutral,
/// PublicKeyToken=null]]". The short spelling "List`1[[ItemFullDesc, Greenward]]" means the same type.
namespace nrbf {

/// The serialiser's own library, which holds the system types.
inline constexpr std::string_view CORE_LIBRARY = "mscorlib";

class TypeName {
public:
    /// Throws `FormatError` for a name that does not parse. Type arguments may nest to any depth.
    static TypeName Parse(std::string_view qualified);
    /// A class record keeps its assembly apart, so its name must not name one.
    static TypeName Parse(std::string_view name, std::string_view assembly);

    /// The same full names, arguments and arrays, and the same side of the line between the core library's
    /// types and everyone else's. An argument that names no assembly is taken to be of the right one.
    bool Matches(const TypeName& other) const;

private:
    /// One type of the name, its arguments following it, so that nesting costs no recursion to parse, compare
    /// or destroy.
    struct Part {
        std::string fullName;  ///< With its namespace, arity and array marks: "KeyValuePair`2[]".
        size_t arguments = 0;
        enum class Library { Unnamed, Core, Other } library = Library::Unnamed;
    };

    static TypeName ParseNamed(std::string_view text, bool named);
    static Part::Library LibraryOf(std::string_view assembly);

    std::vector<Part> parts;
};

}  // namespace nrbf

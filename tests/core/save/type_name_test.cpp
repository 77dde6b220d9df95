/*
 * Checks how .NET type names are parsed and compared, as they appear in save streams with
 * assemblies, generic arguments and array marks. Names go through TypeName::Parse, and Matches
 * then decides whether two spellings mean one type. Tables of matching and differing pairs are
 * tried in both directions, so the relation has to be symmetric. Further tests cover malformed
 * names, an assembly given apart from the name, and very deep nesting.
 */
#include "core/save/type_name.h"

#include <gtest/gtest.h>

#include "core/save/nrbf.h"

namespace {

using namespace std::string_literals;
using nrbf::TypeName;

const std::string OURS = "Greenward, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string CORE = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string LIST = "System.Collections.Generic.List`1";
const std::string DICTIONARY = "System.Collections.Generic.Dictionary`2";

bool Match(const std::string& a, const std::string& b) {
    return TypeName::Parse(a).Matches(TypeName::Parse(b));
}

TEST(TypeName, MatchesTheSameTypeInAnySpelling) {
    const std::string journal =
        DICTIONARY + "[[LocMID, Greenward],[" + LIST + "[[LocMID, Greenward]], mscorlib]]";
    // The pairs show what is ignored: version, culture, key token, spaces around names and the
    // case of the assembly. An assembly other than mscorlib matches any other such assembly, as
    // with Greenward and SaveModel, and a name without an assembly matches one that has it.
    // Backslashes escape marks, so the comma in "In\\,ner" does not end the type name.
    const std::pair<std::string, std::string> same[] = {
        {LIST + "[[ItemFullDesc, Greenward]]", LIST + "[[ItemFullDesc, " + OURS + "]]"},
        {LIST + "[[System.String, mscorlib]]", LIST + "[[System.String, " + CORE + "]]"},
        {journal, DICTIONARY +
                      "[[LocMID, SaveModel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null],[" + LIST +
                      "[[LocMID, SaveModel, Version=0.0.0.0]], " + CORE + "]]"},
        {LIST + "[[System.Int32, mscorlib]]", LIST + "[[ System.Int32 , MSCORLIB,Culture=de-DE,Version=4 ]]"},
        {LIST + "[[System.Int32, mscorlib]]", LIST + "[System.Int32]"},
        {"KeyValuePair`2[[A, G],[B, G]][], mscorlib", "KeyValuePair`2[[A, X],[B, Y]][]"},
        {"Outer+In\\,ner, Greenward", "Outer+In\\,ner, Greenward, PublicKeyToken=whatever"},
        {LIST + "[[ItemFullDesc, Greenward]]", LIST + "[[ItemFullDesc, Odd\\]Name\\,, Version=1.0]]"},
    };
    for (const auto& [a, b] : same) {
        EXPECT_TRUE(Match(a, b)) << a << " and " << b;
        EXPECT_TRUE(Match(b, a)) << b << " and " << a;
    }

    // What must still tell types apart: the name and its case, the number after the backtick,
    // mscorlib against another assembly, the count of arguments, an argument nested two levels
    // down, and the array's presence and rank.
    const std::pair<std::string, std::string> different[] = {
        {LIST + "[[ItemFullDesc, Greenward]]", LIST + "[[WeaponFullDesc, Greenward]]"},
        {LIST + "[[ItemFullDesc, Greenward]]",
         "System.Collections.Generic.List`2[[ItemFullDesc, Greenward]]"},
        {LIST + "[[System.String, mscorlib]]", LIST + "[[System.String, Greenward]]"},
        {"PersData, Greenward", "PersData, mscorlib"},
        {"persdata, Greenward", "PersData, Greenward"},
        {LIST + "[[LocMID, Greenward]]", LIST + "[[LocMID, Greenward],[LocMID, Greenward]]"},
        {journal, DICTIONARY + "[[LocMID, Greenward],[" + LIST + "[[ItemPerk, Greenward]], mscorlib]]"},
        {"ItemFullDesc, Greenward", "ItemFullDesc[], Greenward"},
        {"ItemFullDesc[], Greenward", "ItemFullDesc[,], Greenward"},
    };
    for (const auto& [a, b] : different) {
        EXPECT_FALSE(Match(a, b)) << a << " and " << b;
        EXPECT_FALSE(Match(b, a)) << b << " and " << a;
    }
}

TEST(TypeName, RefusesNamesThatDoNotParse) {
    // A comma promises an assembly, brackets must balance, an argument needs a name, nothing but
    // an assembly may follow the arguments, and a final backslash has no character to escape.
    const std::string broken[] = {
        "",
        ", Greenward",
        "PersData,",
        "PersData, , Version=1",
        LIST + "[[ItemFullDesc, Greenward]",
        LIST + "[[ItemFullDesc, Greenward]]]",
        LIST + "[[ItemFullDesc, Greenward",
        LIST + "[[, Greenward]]",
        LIST + "[[ItemFullDesc, Greenward],]",
        LIST + "[[ItemFullDesc, Greenward]] trailing",
        "ItemFullDesc[",
        "Name\\",
    };
    for (const std::string& name : broken) {
        EXPECT_THROW(TypeName::Parse(name), nrbf::FormatError) << name;
    }
}

/// A class record gives its assembly by a library record, apart from its name.
TEST(TypeName, AClassRecordsAssemblyIsItsLibrarys) {
    const std::string list = LIST + "[[ItemFullDesc, " + OURS + "]]";
    // The arguments keep the assemblies written inside the brackets; the second parameter supplies
    // only the outermost one.
    EXPECT_TRUE(TypeName::Parse(list, CORE).Matches(TypeName::Parse(list + ", mscorlib")));
    EXPECT_TRUE(TypeName::Parse("PersData", OURS).Matches(TypeName::Parse("PersData, SaveModel")));
    EXPECT_FALSE(TypeName::Parse("PersData", CORE).Matches(TypeName::Parse("PersData, Greenward")));
    // A name that already carries its outer assembly is refused when a library is given too, as
    // there would be two answers. The s suffix makes both list elements std::string, which the
    // braced list needs to deduce its type.
    for (const std::string& name : {"PersData, Greenward"s, list + ", mscorlib"}) {
        EXPECT_THROW(TypeName::Parse(name, "Greenward"), nrbf::FormatError) << name;
    }
    EXPECT_THROW(TypeName::Parse("PersData", ", Version=1.0"), nrbf::FormatError);
}

/// Each level would be a frame of the stack, were the parser recursive.
TEST(TypeName, ArgumentsNestToAnyDepth) {
    constexpr int DEPTH = 200'000;
    std::string deep;
    for (int level = 0; level < DEPTH; ++level) deep += LIST + "[[";
    deep += "ItemFullDesc, Greenward]]";
    // Starts at 1 because the innermost text already closes one level. With a depth of 2 the
    // result is List`1[[List`1[[ItemFullDesc, Greenward]], mscorlib]], with the namespace left out
    // here.
    for (int level = 1; level < DEPTH; ++level) deep += ", mscorlib]]";
    std::string other = deep;
    // Turns "ItemFullDesc" into "WeaponFullDesc" at the innermost level only, so Matches has to go
    // all the way down to see the difference. Comparing and destroying these names must cope with
    // the depth as well as parsing them.
    other.replace(other.find("ItemFullDesc"), 4, "Weapon");

    const TypeName name = TypeName::Parse(deep);
    EXPECT_TRUE(name.Matches(TypeName::Parse(deep)));
    EXPECT_FALSE(name.Matches(TypeName::Parse(other)));
}

}  // namespace

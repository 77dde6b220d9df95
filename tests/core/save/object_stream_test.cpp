/*
 * Holds the reader and writer of nrbf to byte streams built by hand. Small classes get stored
 * names and members through nrbf::Stored, and helpers put their records together. One test
 * compares written bytes exactly and reads them back; others read spare list capacity, null
 * strings and libraries of other names, and the last expects a FormatError for each malformed
 * stream. Object ids and member order are part of the expected bytes.
 */
#include "core/save/object_stream.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

enum class Mood { Calm, Angry };

struct Node {
    int number = 0;
    Mood mood = Mood::Calm;
    std::string label;
    std::vector<int> marks;
    std::shared_ptr<Node> next;
};

struct Note {
    nrbf::NullableString text;
};

/// The same class, as the game keeps a string that only a file can make null.
struct Label {
    SavedString text;
};

}  // namespace

template <>
struct nrbf::Stored<Mood> {
    static constexpr const char* NAME = "Mood";
};

template <>
struct nrbf::Stored<Node> {
    static constexpr const char* NAME = "Node";
    // The members go out in the order of these calls, so moving one changes the bytes that the
    // first test expects. The vector goes through Array: it is stored as a record of its own, and
    // the object holds just a reference to it.
    static void Members(auto& member, auto& node) {
        member("n", node.number);
        member("m", node.mood);
        member("l", node.label);
        member.Array("a", node.marks);
        member("x", node.next);
    }
};

template <>
struct nrbf::Stored<Note> {
    static constexpr const char* NAME = "Note";
    static void Members(auto& member, auto& note) { member("t", note.text); }
};

template <>
struct nrbf::Stored<Label> {
    // The stored name and member of Note again, so that one stream can be read into either type.
    static constexpr const char* NAME = "Note";
    static void Members(auto& member, auto& label) { member("t", label.text); }
};

namespace {

// The streams here are put together by hand from the format's records, so that the writer and the reader
// cannot agree on a mistake.

std::string Int(int value) {
    std::string bytes;
    // Lowest byte first: 300 is 0x12C and becomes 2C 01 00 00, and -1 becomes four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string Text(const std::string& text) {
    // A single length byte reaches to 127 in this format; the 200 letters of longLabel therefore
    // have their length spelled out by hand.
    return static_cast<char>(text.size()) + text;
}

const std::string NONE = "\x0A";
const std::string END = "\x0B";

std::string Stream(const std::string& records) {
    // The head names object 1 as the root and gives library id 2 to Greenward, which the class
    // records then refer to. The leading zero needs the s suffix, or the literal would count as
    // empty.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) + Text("Greenward") + records + END;
}

std::string Reference(int id) {
    return "\x09" + Int(id);
}

/// The head of a class "Node" with one member of type Object.
std::string NodeWith(int id, const std::string& member) {
    return "\x05" + Int(id) + Text("Node") + Int(1) + Text(member) + "\x02" + Int(2);
}

TEST(ObjectStream, WritesAndReadsTheRecordsOfTheFormat) {
    const std::string longLabel(200, 'z');
    // After the five names come five kind bytes, then details for the kinds that need them: the
    // int type of n, class and library of Mood, the element type of a, class and library of Node.
    // The string l needs none. The last number is the library of Node itself.
    const std::string nodeClass = "\x05" + Int(1) + Text("Node") + Int(5) + Text("n") + Text("m") +
                                  Text("l") + Text("a") + Text("x") + "\0\x04\x01\x07\x04"s + "\x08" +
                                  Text("Mood") + Int(2) + "\x08" + Text("Node") + Int(2) + Int(2);
    const std::string moodClass =
        "\x05" + Int(-3) + Text("Mood") + Int(1) + Text("value__") + "\0\x08"s + Int(2);
    // Ids come from one counter: library 2, Mood 3 with its sign turned, string 4, array 5, next
    // node 6. The length 200 takes two bytes: 0xC8 is 72 with the bit for more to follow, and the
    // 1 adds 128.
    const std::string first = nodeClass + Int(7) + moodClass + Int(1) + "\x06" + Int(4) + "\xC8\x01" +
                              longLabel + Reference(5) + Reference(6);
    const std::string firstMarks = "\x0F" + Int(5) + Int(2) + "\x08" + Int(-1) + Int(300);
    // A class met before is named by the id of its first object, 1 for Node and -3 for Mood, and
    // not described again. The empty string and the empty array are still written; only the null
    // pointer becomes NONE.
    const std::string second = "\x01" + Int(6) + Int(1) + Int(0) + "\x01" + Int(-7) + Int(-3) + Int(0) +
                               "\x06" + Int(8) + Text("") + Reference(9) + NONE;
    const std::string secondMarks = "\x0F" + Int(9) + Int(0) + "\x08";
    const std::string stream = Stream(first + firstMarks + second + secondMarks);

    EXPECT_EQ(nrbf::Serialize(Node{7, Mood::Angry, longLabel, {-1, 300}, std::make_shared<Node>()}), stream);

    const Node read = nrbf::Deserialize<Node>(stream);
    EXPECT_EQ(read.number, 7);
    EXPECT_EQ(read.mood, Mood::Angry);
    EXPECT_EQ(read.label, longLabel);
    EXPECT_EQ(read.marks, (std::vector{-1, 300}));
    ASSERT_TRUE(read.next);
    EXPECT_FALSE(read.next->next);
}

TEST(ObjectStream, ReadsAListWithSpareCapacity) {
    const std::string list = "\x04" + Int(1) + Text("System.Collections.Generic.List`1[[Node, Greenward]]") +
                             Int(3) + Text("_items") + Text("_size") + Text("_version") + "\x04\0\0"s +
                             Text("Node[]") + Int(2) + "\x08\x08" + Reference(3) + Int(3) + Int(9);
    // Eight elements: two references and a run of six nulls. The list's _size is 3, so the result
    // keeps both references, which share object 4, and one null; the other five are spare.
    const std::string items = "\x07" + Int(3) + "\0"s + Int(1) + Int(8) + "\x04" + Text("Node") + Int(2) +
                              Reference(4) + Reference(4) + "\x0D\x06";
    const std::string node = NodeWith(4, "n") + "\x08\x08" + Int(42);

    const auto read = nrbf::Deserialize<std::vector<std::shared_ptr<Node>>>(Stream(list + items + node));

    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0]->number, 42);
    EXPECT_EQ(read[0], read[1]);
    EXPECT_FALSE(read[2]);
}

TEST(ObjectStream, AStringMayBeNullOrEmpty) {
    const std::string note = "\x05" + Int(1) + Text("Note") + Int(1) + Text("t") + "\x01"s + Int(2);
    const std::string null = Stream(note + NONE);
    const std::string empty = Stream(note + "\x06" + Int(3) + Text(""));

    EXPECT_EQ(nrbf::Serialize(Note{}), null);
    EXPECT_EQ(nrbf::Serialize(Note{""}), empty);
    EXPECT_EQ(nrbf::Deserialize<Note>(null).text, std::nullopt);
    EXPECT_EQ(nrbf::Deserialize<Note>(empty).text, "");

    // A fresh Label is written as empty text where a fresh Note is null. A null read from a file
    // stays null until the text is changed, so an untouched record goes back byte for byte.
    EXPECT_EQ(nrbf::Serialize(Label{}), empty);
    Label label = nrbf::Deserialize<Label>(null);
    EXPECT_TRUE(label.text.IsNull());
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(nrbf::Serialize(label), null);
    EXPECT_FALSE(nrbf::Deserialize<Label>(empty).text.IsNull());
    EXPECT_EQ(nrbf::Serialize(nrbf::Deserialize<Label>(empty)), empty);

    // Whatever the game gives it afterwards is text.
    label.text = std::string();
    EXPECT_EQ(nrbf::Serialize(label), empty);
    label = nrbf::Deserialize<Label>(null);
    label.text += "x";
    EXPECT_EQ(nrbf::Deserialize<Label>(nrbf::Serialize(label)).text, "x");
}

/// A standard writer names assemblies in full, may put our classes in an assembly of another name, and may
/// give array elements a library record of their own.
TEST(ObjectStream, ReadsClassesOfAnyLibraryInFullSpelling) {
    const std::string assembly =
        "Elsewhere, Version=1.2.3.4, Culture=neutral, PublicKeyToken=0123456789abcdef";
    const std::string list = "\x0C" + Int(6) + Text(assembly) + "\x04" + Int(1) +
                             Text("System.Collections.Generic.List`1[[Node, " + assembly + "]]") + Int(3) +
                             Text("_items") + Text("_size") + Text("_version") + "\x04\0\0"s +
                             Text("Node[]") + Int(6) + "\x08\x08" + Reference(3) + Int(1) + Int(0);
    // The elements' library has id 7 and a short name, that of the class id 6 and the full
    // spelling; both must lead to Node.
    const std::string items = "\x0C" + Int(7) + Text("Elsewhere") + "\x07" + Int(3) + "\0"s + Int(1) +
                              Int(1) + "\x04" + Text("Node") + Int(7) + Reference(4);
    const std::string node =
        "\x05" + Int(4) + Text("Node") + Int(1) + Text("n") + "\0\x08"s + Int(6) + Int(42);

    const auto read = nrbf::Deserialize<std::vector<std::shared_ptr<Node>>>(Stream(list + items + node));

    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->number, 42);
}

TEST(ObjectStream, RefusesHostileStreams) {
    std::string nested = NodeWith(1, "x");
    // Each record starts inside the x of the one before, 49,990 deep, so a reader that called
    // itself without limit could run out of stack.
    for (int id = 10; id < 50'000; ++id) nested += "\x01" + Int(id) + Int(1);

    const std::pair<const char*, std::string> cases[] = {
        {"itself as a member", NodeWith(1, "x") + Reference(1)},
        {"endless nesting", nested + NONE},
        {"a dangling reference", NodeWith(1, "x") + Reference(77)},
        {"two objects of one id", NodeWith(1, "x") + NONE + NodeWith(1, "x") + NONE},
        {"a huge array", NodeWith(1, "a") + "\x10" + Int(3) + Int(0x7FFFFFFF) + "\x0E" + Int(0x7FFFFFFF)},
        {"a huge string", NodeWith(1, "l") + "\x06" + Int(3) + "\xFF\xFF\xFF\xFF\x07"},
        {"nulls past the end", NodeWith(1, "x") + "\x0D\x02"},
        {"a string for a number", NodeWith(1, "n") + "\x06" + Int(3) + Text("7")},
        {"another kind of root", "\x06" + Int(1) + Text("Node")},
        {"a class of no library",
         "\x05" + Int(1) + Text("Node") + Int(1) + Text("x") + "\x02"s + Int(9) + NONE},
        {"two libraries of one id", "\x0C" + Int(2) + Text("Greenward") + NodeWith(1, "x") + NONE},
        {"a system class of our name", "\x04" + Int(1) + Text("Node") + Int(1) + Text("x") + "\x02"s + NONE},
        {"a class of ours from the core library",
         "\x0C" + Int(6) + Text("mscorlib") + "\x05" + Int(1) + Text("Node") + Int(0) + Int(6)},
        {"a damaged name", "\x05" + Int(1) + Text("Node[[") + Int(0) + Int(2)},
        // A class record's assembly is its library record's, never part of its name.
        {"a system class that names our assembly",
         "\x04" + Int(1) + Text("Node, Greenward") + Int(1) + Text("x") + "\x02"s + NONE},
        {"a class of the core library that names ours",
         "\x0C" + Int(6) + Text("mscorlib") + "\x05" + Int(1) + Text("Node, Greenward") + Int(0) + Int(6)},
    };
    for (const auto& [what, records] : cases) {
        EXPECT_THROW(nrbf::Deserialize<Node>(Stream(records)), nrbf::FormatError) << what;
    }
}

}  // namespace

#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/source_location.h"

/// A parsed piece of a content file. Whatever is not as expected throws a ContentError with its place.
/// To turn nodes into values and structs see read.h.
///
/// The game holds every content file it has read for as long as it runs, so a node is kept small: keys and
/// texts are kept once for the whole process however often they are written, and the file is a number.
class ContentNode {
public:
    /// A file that comes from outside the game refuses them: a few nested aliases can take all memory.
    enum class Aliases : uint8_t { Allowed, Refused };

    /// `file` is only used in messages.
    static ContentNode Parse(const std::string& yaml, Name file, Aliases aliases = Aliases::Allowed);
    static ContentNode Scalar(std::string_view text, const SourceLocation& where);

    ContentNode() = default;
    ContentNode(const ContentNode& other);
    ContentNode(ContentNode&& other) noexcept;
    ContentNode& operator=(const ContentNode& other);
    ContentNode& operator=(ContentNode&& other) noexcept;
    ~ContentNode();

    /// True for `~`, an empty value and a key that is not there.
    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    explicit operator bool() const { return !IsNull(); }

    const std::string& Text() const;
    /// The elements of a list; none for null.
    std::span<const ContentNode> Items() const;
    /// The values of a map in the order written, each knowing its Key; none for null.
    std::span<const ContentNode> Entries() const;
    const std::string& Key() const;

    bool Has(std::string_view wanted) const;
    /// A null node when the map has no such key.
    const ContentNode& operator[](std::string_view wanted) const;
    const ContentNode& Require(std::string_view wanted) const;
    /// Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> allowed) const;

    SourceLocation Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The same kind, key, text, place and children.
    bool operator==(const ContentNode& other) const;

private:
    friend class YamlReader;
    friend struct CookedNodes;

    enum class Kind : uint8_t { Null, Scalar, List, Map };

    static const std::string NO_TEXT;

    /// The one copy of this text that all nodes share.
    static const std::string* Kept(std::string_view text);
    /// The number that stands for this key in nodes.
    static uint32_t KeyNumber(std::string_view key);
    /// The number that stands for this file in nodes.
    static uint32_t FileNumber(Name file);

    bool HasChildren() const { return kind == Kind::List || kind == Kind::Map; }
    std::span<const ContentNode> Children() const;
    /// Takes these nodes as the children of a list or a map.
    void Adopt(std::vector<ContentNode>&& nodes);
    /// Lets go of whatever the node holds, and gives it this kind with no text and no children.
    void Become(Kind kind);
    /// Room for this many children, each a null node.
    void MakeChildren(uint32_t count);
    /// Lets the children go, leaving none.
    void Release();
    /// Takes whatever `other` holds, and leaves it null.
    void Steal(ContentNode& other);

    union {
        /// A scalar's.
        const std::string* text = &NO_TEXT;
        /// A list's or a map's, `count` of them.
        ContentNode* children;
    };
    uint32_t key = 0;
    uint32_t count = 0;
    int line = 0;
    uint32_t file : 24 = 0;
    Kind kind : 8 = Kind::Null;
};

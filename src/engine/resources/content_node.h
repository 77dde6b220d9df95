#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/source_location.h"

/// A parsed piece of a content file. Whatever is not as expected throws a ContentError with its place.
/// To turn nodes into values and structs see read.h.
class ContentNode {
public:
    /// `file` is only used in messages.
    static ContentNode Parse(const std::string& yaml, Name file);
    static ContentNode Scalar(std::string text, const SourceLocation& where);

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
    const std::string& Key() const { return key; }

    bool Has(std::string_view wanted) const;
    /// A null node when the map has no such key.
    const ContentNode& operator[](std::string_view wanted) const;
    const ContentNode& Require(std::string_view wanted) const;
    /// Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> allowed) const;

    const SourceLocation& Where() const { return where; }
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The same kind, key, text, place and children.
    bool operator==(const ContentNode& other) const = default;

private:
    friend class YamlReader;
    friend struct CookedNodes;

    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<ContentNode> children;
    SourceLocation where;
};

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/name.h"

/// A place in a content file.
struct SourceLocation {
    Name file;
    int line = 0;

    /// "scenes/Level2.yaml:14".
    std::string Text() const;

    bool operator==(const SourceLocation& other) const = default;
};

/// Bad content. The message is one line: file, place and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const SourceLocation& where, std::string_view problem);
};

/// A file that is not YAML at all. Whatever it holds fails to load, and those who name one of those things
/// need not say so once more: the file's own line says where to look.
class BrokenFileError : public ContentError {
public:
    using ContentError::ContentError;
};

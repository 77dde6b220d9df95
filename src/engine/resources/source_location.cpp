/*
 * Builds the one-line messages of content errors, place first, as in "scenes/Level2.yaml:14:
 * expected a number".
 */
#include "engine/resources/source_location.h"

#include <fmt/format.h>

std::string SourceLocation::Text() const {
    return file.Empty() ? "(made at run time)" : fmt::format("{}:{}", file.View(), line);
}

ContentError::ContentError(const SourceLocation& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", where.Text(), problem)) {}

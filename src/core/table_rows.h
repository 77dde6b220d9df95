#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/type_info.h"

struct LocString;

/// The file content/tables/NAME.yaml. Throws a ContentError that names the file when it is missing.
const ContentNode& LoadTable(std::string_view name);

/// Reads one row of a table of the game's data. The row must name each of `required`, and any key that its
/// type does not declare is an error; either throws a ContentError with the row's file and line.
template <Described Row>
Row ReadRow(const ContentNode& row, std::initializer_list<std::string_view> required) {
    if (!row.IsMap()) row.Fail("expected a row of keys and values");
    for (const std::string_view key : required) row.Require(key);
    return ReadAs<Row>(row);
}

/// A text in a table is written [id, "English"].
void Read(const ContentNode& node, LocString& text);

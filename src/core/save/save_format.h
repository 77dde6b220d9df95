#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/game_options.h"
#include "core/save/nrbf.h"
#include "core/save/pers_data.h"

/// The bytes of the save and options files. Reading throws `nrbf::FormatError` for a damaged stream or one of
/// another kind.
namespace SaveFormat {

using StringValues = std::map<std::string, std::optional<std::string>>;

/// Writing and reading both throw for a record that the game could not play.
std::string Write(const PersData& record);
std::string Write(const GameOptions& options);
std::string Write(const GameOptionsExt::Values& values);
std::string Write(const StringValues& values);

PersDataPtr ReadRecord(std::string_view stream);
/// An option that is out of range comes back as its default.
GameOptions ReadOptions(std::string_view stream);
GameOptionsExt::Values ReadNumbers(std::string_view stream);
StringValues ReadStrings(std::string_view stream);

/// Throws `nrbf::FormatError` naming the first thing in the record that the game would trip over.
void CheckRecord(const PersData& record);

}  // namespace SaveFormat

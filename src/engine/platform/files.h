#pragma once

#include <optional>
#include <string>
#include <vector>

// The engine reads files only through these, so a port has one place to change.

/// Nothing when there is no such file or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
/// The same, but no more than the first `limit` bytes.
std::optional<std::string> ReadFileStart(const std::string& path, size_t limit);
bool IsFile(const std::string& path);

enum class Descend { No, Yes };
/// The files in a folder, relative to it and sorted; none when the folder is missing.
std::vector<std::string> FilesIn(const std::string& folder, Descend descend);

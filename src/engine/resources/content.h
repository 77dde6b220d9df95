#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/content_node.h"

/// The content folders. A resource is found by a folder ("models") and a path without extension
/// ("village/fence"): it is the file models/village/fence.yaml, or the top-level key `fence` of any file
/// models/village/*.set.yaml. Files are read on first use and kept, so the nodes stay valid: from the cooked
/// form the build made of them when that fits the file, else by parsing the YAML.
namespace Content {

/// The folders to look in, first match wins: the sources, then what the build has made from them.
void SetRoots(std::vector<std::string> roots);
const std::vector<std::string>& Roots();
/// Where the build keeps the cooked content files; none when empty.
void SetCookedFolder(std::string folder);
/// Makes the next Load read this file ("scenes/Yard.yaml") anew.
void Forget(std::string_view file);

bool Exists(std::string_view folder, std::string_view path);
/// Throws a ContentError when the resource is missing or its file is broken.
const ContentNode& Load(std::string_view folder, std::string_view path);
/// The paths of all resources in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// The full path of any file, such as "shaders/world.vert".
std::optional<std::string> Locate(std::string_view file);
/// Its bytes; throws a ContentError when it is missing.
std::string ReadFile(std::string_view file);
/// The files with this extension (".ogg") in and below a folder, relative to it, without extension, sorted.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension);

}  // namespace Content

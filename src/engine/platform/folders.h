#pragma once

#include <string>

/// Points Content at `contentFolder`, or at the game's own content when that is empty, and at what the
/// build has made from it. Throws a ContentError when the folder is missing.
void MountContent(const std::string& contentFolder = "");

/// The checkout that this program was built from.
std::string SourceFolder();
/// The folder that the running program lies in.
std::string ProgramFolder();

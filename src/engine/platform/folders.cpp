/*
 * Finds the folders that the program works from and hands Content its roots: the sources first,
 * then what the build generated beside the program.
 */
#include "engine/platform/folders.h"

#include <SDL.h>

#include <filesystem>

#include "engine/resources/content.h"

namespace fs = std::filesystem;

std::string SourceFolder() {
    return SOURCE_FOLDER;
}

std::string ProgramFolder() {
    char* path = SDL_GetBasePath();
    const std::string folder = path ? path : "./";
    SDL_free(path);
    // SDL's path ends in a separator, so the parent of "/opt/game/" is "/opt/game".
    return fs::path(folder).parent_path().string();
}

void MountContent(const std::string& contentFolder) {
    std::string sources = contentFolder;
    if (sources.empty()) {
        // A copy of the game carries its content beside the program; a build uses the checkout's.
        sources = ProgramFolder() + "/content";
        // Tried only when the caller named no folder; a named one that is missing throws below.
        if (!fs::is_directory(sources)) sources = SourceFolder() + "/content";
    }
    if (!fs::is_directory(sources)) throw ContentError("the content folder " + sources + " is missing");
    Content::SetRoots({sources, ProgramFolder() + "/generated"});
    Content::SetCookedFolder(ProgramFolder() + "/generated/cooked");
}

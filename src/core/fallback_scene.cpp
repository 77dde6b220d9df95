#include "engine/scene/world.h"

namespace {

// A scene that cannot be loaded leads back to the main menu.
const bool fallbackDeclared = (World::SetFallbackScene("MainMenuScene"), true);

}  // namespace

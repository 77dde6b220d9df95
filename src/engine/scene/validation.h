#pragma once

#include <string>

/// Loads every scene and template without running them, with all that they name, lets each component of a
/// scene check itself and runs every ContentCheck. Problems are logged as errors, one line each.
void ValidateContent();
/// The same for one scene.
void ValidateScene(const std::string& name);

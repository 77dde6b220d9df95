#pragma once

#include <span>

class InputPlayer;

/// The maps that players have changed, kept in the storage folder.
namespace UserMaps {

/// A damaged file is reported and changes nothing.
void Load(std::span<InputPlayer> players);
void Save(std::span<const InputPlayer> players);

}  // namespace UserMaps

#include "engine/input/user_maps.h"

#include "engine/base/log.h"
#include "engine/input/input_config.h"
#include "engine/input/input_player.h"
#include "engine/platform/storage.h"
#include "engine/resources/content_node.h"

namespace {

constexpr char FILE_NAME[] = "keymaps.yaml";
// Some hundred times what the game writes, which is a few lines for each changed binding.
constexpr size_t MAX_FILE_BYTES = 256 * 1024;
constexpr ControllerType REMAPPABLE_TYPES[] = {ControllerType::Keyboard, ControllerType::Joystick};

std::string KeyOf(const InputPlayer& player, ControllerType type) {
    return fmt::format("{} {}", player.name, ToString(type));
}

using StoredMaps = std::vector<std::pair<size_t, ControllerMap>>;

/// The maps of the stored file by player; nothing, with a warning that names the file and why, for a file
/// that is refused.
std::optional<StoredMaps> ReadStored(std::span<const InputPlayer> players) {
    const std::string path = fmt::format("{}/{}", Storage::Folder(), FILE_NAME);
    const std::optional<std::string> text = Storage::Read(FILE_NAME, MAX_FILE_BYTES + 1);
    if (!text) {
        Log::Warning("{} cannot be opened: {}; using the default keys", path,
                     Storage::WhyUnreadable(FILE_NAME));
        return std::nullopt;
    }
    if (text->size() > MAX_FILE_BYTES) {
        Log::Warning("{} is larger than {} KB; using the default keys", path, MAX_FILE_BYTES / 1024);
        return std::nullopt;
    }
    StoredMaps maps;
    try {
        const ContentNode stored = ContentNode::Parse(*text, path, ContentNode::Aliases::Refused);
        for (size_t player = 0; player < players.size(); ++player) {
            for (ControllerType type : REMAPPABLE_TYPES) {
                const ContentNode& node = stored[KeyOf(players[player], type)];
                if (node) maps.emplace_back(player, InputConfig::Get().ReadMap(node, type));
            }
        }
    } catch (const ContentError& error) {
        Log::Warning("{}; using the default keys", error.what());
        return std::nullopt;
    }
    return maps;
}

}  // namespace

void UserMaps::Load(std::span<InputPlayer> players) {
    Storage::RemoveLeftoversOf(FILE_NAME);
    if (!Storage::Exists(FILE_NAME)) return;
    const std::optional<StoredMaps> maps = ReadStored(players);
    if (!maps) return;
    for (const auto& [player, map] : *maps) players[player].Map(map.controllerType) = map;
}

void UserMaps::Save(std::span<const InputPlayer> players) {
    // A file that was refused may have been written by hand, and is not the game's to lose.
    if (Storage::Exists(FILE_NAME) && !ReadStored(players) && !Storage::KeepAside(FILE_NAME, ".unreadable"))
        return;
    const InputConfig& config = InputConfig::Get();
    std::string text;
    for (const InputPlayer& player : players) {
        for (ControllerType type : REMAPPABLE_TYPES) {
            const std::string bindings = config.WriteMap(player.Map(type), "  ");
            if (bindings == config.WriteMap(config.DefaultMap(type), "  ")) continue;
            text += fmt::format("{}:\n{}", KeyOf(player, type), bindings);
        }
    }
    if (text.empty()) {
        Storage::Delete(FILE_NAME);
    } else {
        Storage::Write(FILE_NAME, text);
    }
}

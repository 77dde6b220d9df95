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

}  // namespace

void UserMaps::Load(std::span<InputPlayer> players) {
    const std::optional<std::string> text = Storage::Read(FILE_NAME, MAX_FILE_BYTES + 1);
    if (!text) return;
    if (text->size() > MAX_FILE_BYTES) {
        return Log::Warning("{} is larger than {} KB; using the default keys", FILE_NAME,
                            MAX_FILE_BYTES / 1024);
    }
    std::vector<std::pair<InputPlayer*, ControllerMap>> maps;
    try {
        const ContentNode stored = ContentNode::Parse(*text, FILE_NAME, ContentNode::Aliases::Refused);
        for (InputPlayer& player : players) {
            for (ControllerType type : REMAPPABLE_TYPES) {
                const ContentNode& node = stored[KeyOf(player, type)];
                if (node) maps.emplace_back(&player, InputConfig::Get().ReadMap(node, type));
            }
        }
    } catch (const ContentError& error) {
        Log::Warning("{}; using the default keys", error.what());
        return;
    }
    for (auto& [player, map] : maps) player->Map(map.controllerType) = map;
}

void UserMaps::Save(std::span<const InputPlayer> players) {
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

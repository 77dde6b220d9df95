/*
 * Loads the action list and the maps of each controller type, and writes maps back to text. Load
 * reads the actions before the maps, because ReadMap looks up each entry in actionIds. WriteMap
 * gives text that ReadMap takes again once parsed, and UserMaps relies on that round trip.
 */
#include "engine/input/input_config.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/resources/content_check.h"
#include "engine/resources/read.h"

namespace {

// Indexed by ControllerType, since Load casts the position here to the type; the order must follow
// that enum.
constexpr std::array<std::string_view, CONTROLLER_TYPE_COUNT> MAP_FILES = {"keyboard", "mouse", "pad",
                                                                           "touch"};

ElementMap ReadBinding(const ContentNode& node, ControllerType type) {
    ElementMap binding{.controllerType = type};
    if (node.IsMap()) {
        node.AllowKeys({"element", "scale", "deadZone"});
        binding.scale = ReadOr(node["scale"], binding.scale);
        binding.deadZone = ReadOr(node["deadZone"], binding.deadZone);
        // Written as a negated range so that NaN, for which every such comparison is false, is
        // refused too; the scale check below does the same.
        if (!(binding.deadZone >= 0 && binding.deadZone < 1))
            node.Fail("expected a deadZone from 0 to below 1");
        if (!(std::abs(binding.scale) <= 1)) node.Fail("expected a scale from -1 to 1");
    }
    const std::string& element = node.IsMap() ? node.Require("element").Text() : node.Text();
    if (!binding.SetElement(element)) node.Fail(fmt::format("a {} has no '{}'", ToString(type), element));
    return binding;
}

// Doubles each single quote, the YAML escape inside single quotes: it's becomes 'it''s'.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) quoted.append(c == '\'' ? 2 : 1, c);
    return quoted + "'";
}

const ContentCheck inputCheck("input", [] { InputConfig::Get(); });

}  // namespace

const InputConfig& InputConfig::Get() {
    static const Asset<InputConfig> config("input");
    return *config;
}

std::shared_ptr<const InputConfig> InputConfig::Load(const std::string& folder) {
    auto config = std::make_shared<InputConfig>();
    const ContentNode& actions = Content::Load(folder, "actions");
    actions.AllowKeys({"axes", "buttons"});
    config->ReadActions(actions.Require("axes"));
    // Taken between the two lists, so ids below it are axes: with 3 axes they are 0 to 2, and the
    // first button is 3.
    config->axisCount = static_cast<int>(config->actionNames.size());
    config->ReadActions(actions.Require("buttons"));

    for (size_t index = 0; index < MAP_FILES.size(); ++index) {
        const ContentNode& maps = Content::Load(folder, MAP_FILES[index]);
        maps.AllowKeys({"Default", "Assignment"});
        const auto type = static_cast<ControllerType>(index);
        config->defaults[index] = config->ReadMap(maps.Require("Default"), type);
        config->assignments[index] = config->ReadMap(maps["Assignment"], type);
    }
    return config;
}

ActionId InputConfig::Action(std::string_view name) const {
    const auto found = actionIds.find(name);
    if (found == actionIds.end())
        throw std::invalid_argument(fmt::format("there is no input action '{}'", name));
    return found->second;
}

ControllerMap InputConfig::ReadMap(const ContentNode& node, ControllerType type) const {
    ControllerMap map{.controllerType = type};
    for (const ContentNode& entry : node.Entries()) {
        // Checked before Action is called, so that the failure is tied to this entry instead of
        // being Action's invalid_argument, which UserMaps does not catch.
        if (!actionIds.contains(entry.Key())) entry.Fail(fmt::format("there is no action '{}'", entry.Key()));
        for (const ContentNode& item : entry.Items()) {
            ElementMap binding = ReadBinding(item, type);
            binding.actionId = Action(entry.Key());
            binding.actionName = entry.Key();
            map.ReplaceOrCreateElementMap(std::move(binding));
        }
    }
    return map;
}

// Goes by the order of actionNames, so maps that differ only in how their actions are interleaved
// give the same text; UserMaps::Save compares such texts to find changed maps.
std::string InputConfig::WriteMap(const ControllerMap& map, std::string_view indent) const {
    std::string text;
    for (const std::string& action : actionNames) {
        std::vector<std::string> items;
        for (const ElementMap& binding : map.bindings) {
            if (ActionName(binding.actionId) != action) continue;
            const std::string element = Quoted(binding.elementIdentifierName);
            const bool plain = binding.scale == 1 && binding.deadZone == 0;
            items.push_back(plain ? element
                                  : fmt::format("{{element: {}, scale: {}, deadZone: {}}}", element,
                                                binding.scale, binding.deadZone));
        }
        if (!items.empty()) text += fmt::format("{}{}: [{}]\n", indent, action, fmt::join(items, ", "));
    }
    return text;
}

void InputConfig::ReadActions(const ContentNode& list) {
    for (const ContentNode& item : list.Items()) {
        // The id is the index that the name gets in actionNames below. Both lists share actionIds,
        // so a button that repeats an axis name fails as well.
        const bool isNew = actionIds.emplace(item.Text(), static_cast<ActionId>(actionNames.size())).second;
        if (!isNew) item.Fail(fmt::format("the action '{}' is listed twice", item.Text()));
        actionNames.push_back(item.Text());
    }
}

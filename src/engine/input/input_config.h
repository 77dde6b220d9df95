#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/name.h"
#include "engine/input/controller_map.h"

class ContentNode;

/// The actions and default maps of content/input/.
class InputConfig {
public:
    static const InputConfig& Get();
    static std::shared_ptr<const InputConfig> Load(const std::string& folder);

    /// Throws for an unknown name.
    ActionId Action(std::string_view name) const;
    const std::string& ActionName(ActionId action) const {
        return actionNames.at(static_cast<size_t>(action));
    }
    bool IsAxis(ActionId action) const { return action < axisCount; }

    const ControllerMap& DefaultMap(ControllerType type) const {
        return defaults.at(static_cast<size_t>(type));
    }
    /// What a controller can do while nobody has claimed it.
    const ControllerMap& AssignmentMap(ControllerType type) const {
        return assignments.at(static_cast<size_t>(type));
    }

    ControllerMap ReadMap(const ContentNode& node, ControllerType type) const;
    /// One line per action, each after `indent`, in the form that `ReadMap` takes.
    std::string WriteMap(const ControllerMap& map, std::string_view indent) const;

private:
    void ReadActions(const ContentNode& list);

    std::vector<std::string> actionNames;  ///< The axes come first.
    StringMap<ActionId> actionIds;
    int axisCount = 0;
    std::array<ControllerMap, CONTROLLER_TYPE_COUNT> defaults;
    std::array<ControllerMap, CONTROLLER_TYPE_COUNT> assignments;
};

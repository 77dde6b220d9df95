#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/controller.h"
#include "engine/input/controller_map.h"

/// Somebody who holds controllers and reads actions through maps of their own.
class InputPlayer {
public:
    static constexpr int SYSTEM_ID = -1;

    InputPlayer(int id, std::string name);

    const int id;
    const std::string name;

    bool IsSystem() const { return id == SYSTEM_ID; }

    /// Ordered by type, then by id. `Input::Assign` changes them.
    const std::vector<Controller*>& Controllers() const { return controllers; }
    bool Has(ControllerType type) const { return Find(type) != nullptr; }
    /// The first of that type, or null.
    Controller* Find(ControllerType type) const;

    /// -1 to 1; a button action reads 0 or 1.
    float GetAxis(ActionId action) const;
    bool GetButton(ActionId action) const { return GetAxis(action) != 0; }
    bool GetButtonDown(ActionId action) const;
    bool GetButtonUp(ActionId action) const;
    /// The controllers that hold the action at present.
    std::vector<Controller*> Sources(ActionId action) const;

    /// A map is in effect while the player holds a controller of its type.
    ControllerMap& Map(ControllerType type) { return maps.at(static_cast<size_t>(type)); }
    const ControllerMap& Map(ControllerType type) const { return maps.at(static_cast<size_t>(type)); }
    std::optional<ElementMap> FirstBinding(ActionId action) const;
    void LoadDefaultMap(ControllerType type);

private:
    friend class Input;
    enum class Frame { Current, Previous };

    float Read(ActionId action, Frame frame) const;
    float Read(const Controller& controller, ActionId action, Frame frame) const;

    std::vector<Controller*> controllers;
    std::array<ControllerMap, CONTROLLER_TYPE_COUNT> maps;
};

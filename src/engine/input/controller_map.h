#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/elements.h"

/// The index of an action in content/input/actions.yaml.
using ActionId = int;

enum class AxisRange { Full, Positive, Negative };

/// One binding: it ties an element of a controller to an action.
struct ElementMap {
    int id = 0;  ///< Unique within its map.
    ActionId actionId = 0;
    std::string actionName;
    ControllerType controllerType = ControllerType::Keyboard;
    int elementIndex = 0;
    std::string
        elementIdentifierName;  ///< For the player's eyes: "Return", "Left Shoulder", "Right Stick Y +".
    AxisRange range = AxisRange::Full;  ///< Of an axis, the half that counts.
    float scale = 1;                    ///< -1 makes a key push its action toward the negative side.
    float deadZone = 0;

    /// Binds another element of the same kind of controller, and names it.
    void SetElement(int index, AxisRange half);
    /// Takes the element by the name that `SetElement` would give it; false when there is none such.
    bool SetElement(std::string_view name);
    bool Overlaps(const ElementMap& other) const;
    /// What the action gets while the element is at `value`.
    float Contribution(float value) const;
};

/// The bindings of one player for one kind of controller. The first of an action is the one shown in texts.
struct ControllerMap {
    ControllerType controllerType = ControllerType::Keyboard;
    std::vector<ElementMap> bindings;

    /// Replaces the binding with `binding.id` in place, or appends it under a new id.
    /// False when it belongs to another kind of controller.
    bool ReplaceOrCreateElementMap(ElementMap binding);
};

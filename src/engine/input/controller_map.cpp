/*
 * Describes how elements of a controller drive actions. SetElement points a binding at an element
 * and derives its display name, and the overload for names reverses that. Contribution turns the
 * element's value into the action's, and ControllerMap keeps the ids of its bindings distinct as
 * they are added.
 */
#include "engine/input/controller_map.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view POSITIVE_SUFFIX = " +";
constexpr std::string_view NEGATIVE_SUFFIX = " -";

}  // namespace

void ElementMap::SetElement(int index, AxisRange half) {
    const ElementInfo* element = Elements::Find(controllerType, index);
    elementIndex = index;
    elementIdentifierName = element ? element->name : "";
    // Only an axis can be halved; buttons, triggers and unknown indices fall back to the full
    // range.
    range = element && element->kind == ElementKind::Axis ? half : AxisRange::Full;
    if (range != AxisRange::Full) {
        elementIdentifierName += range == AxisRange::Positive ? POSITIVE_SUFFIX : NEGATIVE_SUFFIX;
    }
}

bool ElementMap::SetElement(std::string_view name) {
    // Whole names are tried first, since the key "Keypad +" itself ends like the positive half of
    // an axis.
    if (const ElementInfo* whole = Elements::Find(controllerType, name)) {
        SetElement(whole->index, AxisRange::Full);
        return true;
    }
    const bool positive = name.ends_with(POSITIVE_SUFFIX);
    if (!positive && !name.ends_with(NEGATIVE_SUFFIX)) return false;
    // Both suffixes have the same length, so this removes either one.
    name.remove_suffix(POSITIVE_SUFFIX.size());
    const ElementInfo* axis = Elements::Find(controllerType, name);
    if (!axis || axis->kind != ElementKind::Axis) return false;
    SetElement(axis->index, positive ? AxisRange::Positive : AxisRange::Negative);
    return true;
}

bool ElementMap::Overlaps(const ElementMap& other) const {
    // The two halves of one axis do not overlap each other, but the full range overlaps both.
    return controllerType == other.controllerType && elementIndex == other.elementIndex &&
           (range == other.range || range == AxisRange::Full || other.range == AxisRange::Full);
}

float ElementMap::Contribution(float value) const {
    if (range == AxisRange::Positive) value = std::max(value, 0.0f);
    // The negative half is turned positive, so pushing either half gives a positive value before
    // `scale`.
    if (range == AxisRange::Negative) value = std::max(-value, 0.0f);
    const float beyond = std::abs(value) - deadZone;
    // What lies beyond the dead zone is stretched back to the full range: 0.6 with a dead zone of
    // 0.2 gives 0.4 / 0.8 = 0.5, and a scale of -1 makes that -0.5.
    return beyond > 0 ? scale * std::copysign(beyond / (1 - deadZone), value) : 0;
}

bool ControllerMap::ReplaceOrCreateElementMap(ElementMap binding) {
    if (binding.controllerType != controllerType) return false;
    if (const auto old = std::ranges::find(bindings, binding.id, &ElementMap::id); old != bindings.end()) {
        *old = std::move(binding);
        return true;
    }
    // The id passed in is discarded when no binding has it. With ids 1 and 3 present the new one
    // gets 4, so the gap is not filled.
    binding.id = bindings.empty() ? 1 : std::ranges::max(bindings, {}, &ElementMap::id).id + 1;
    bindings.push_back(std::move(binding));
    return true;
}

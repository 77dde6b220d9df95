#pragma once

#include "engine/input/input.h"

/// Sets an element of the touch controller, named as in content/input/touch.yaml.
inline void ReportTouch(std::string_view element, float value) {
    if (const ElementInfo* info = Elements::Find(ControllerType::Custom, element)) {
        Input::Touch().Report(info->index, value);
    }
}

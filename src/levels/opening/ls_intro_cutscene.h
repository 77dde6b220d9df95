#pragma once

#include "core/level_script.h"

/// The intro's level script, which only hands the clips' events on to the cutscene.
class LS_IntroCutscene : public LevelScript {
public:
    static void Describe(TypeInfo<LS_IntroCutscene>& type);

    void CustomEvent(int i);
};

#pragma once

#include "core/level_script.h"
#include "menus/menu_key_slots.h"

class RectTransform;

/// Rolls the credits until they end or player 1 leaves them.
class LS_Credits : public LevelScript {
public:
    static void Describe(TypeInfo<LS_Credits>& type);
    void OnStart() override;
    void OnFrame() override;

    void OnLeave();

private:
    /// Rises until its anchored y is `rollEnd`.
    Ref<RectTransform> roll;
    float rollEnd = 0;
    /// Pixels a second, whatever the game speed.
    float rollSpeed = 20;

    MenuKeySlots keys;
};

#pragma once

#include "engine/scene/component.h"

class Text;
enum class MenuKey;

/// The options that open over the pause menu. A change is applied and saved at once.
class UIOptionsIngame : public Component {
public:
    static constexpr int ROWS = 7;

    // Game speed, master, voice and music volume, double-tap interval, video filter, interface scale.
    std::array<Ref<Text>, ROWS> options;
    std::array<Ref<Text>, ROWS> values;
    Color inactiveColor, activeColor;
    int menuPosition = 0;

    static void Describe(TypeInfo<UIOptionsIngame>& type);

    void OnActivated() { DirectSelect(0); }
    /// Closing is up to the driver.
    void UserInput(MenuKey key);
    void DirectSelect(int sel);
    void RefreshEverything();
};

#pragma once

enum class MenuKey {
    None,
    Left,
    Right,
    Up,
    Down,
    Accept,
    Back,
    Pause,
    Quit,
    Tab1,
    Tab2,
    Tab3,
    Tab4,
    NextTab,
    PrevTab,
    NUM,
};

/// The gameplay keys.
enum class KKeyRemappable {
    None,
    Left,
    Right,
    Up,
    Down,
    Acceleration,
    Attack,
    Block,
    Dodge,
    Jump,
    Finish,
    UseItem,
    UtilityButton,
    Start,
    Options,
    SuperStrike,
    NUM,
};

/// The argument of the "UserInput" message that an input interrupter receives.
struct PlayerMenuKey {
    int playerID = 0;
    MenuKey key = MenuKey::None;
};

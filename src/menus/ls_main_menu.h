#pragma once

#include "core/level_script.h"

class Renderer;

/// The level script of the main menu; the menu itself is MainMenuScript.
class LS_MainMenu : public LevelScript {
public:
    static void Describe(TypeInfo<LS_MainMenu>& type);

    void OnAssignedKeyboard(int playerID) override;
    void OnAssignedTouch(int playerID) override;
    void OnControllersDiscarded() override;
    /// The camera has reached the menu.
    void Event100();
    /// The camera is at the press-start view, or on its way there.
    void Event101();

private:
    Ref<Renderer> Falcon;
};

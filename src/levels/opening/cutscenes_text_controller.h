#pragma once

#include "levels/opening/cutscenes_ui_controller.h"

/// The smallest cutscene, for trying the player out: one line twice, and on to the next scene.
class Cutscenes_TextController : public CutscenesUIController {
public:
    static void Describe(TypeInfo<Cutscenes_TextController>& type);

    void OnStart() override;

private:
    void Event1();
    void Event2();
};

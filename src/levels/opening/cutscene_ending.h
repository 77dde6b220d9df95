#pragma once

#include "levels/opening/cutscenes_ui_controller.h"

class Camera;

/// Closes the story with one wordless picture. The save made on entering its scene is what marks the slot
/// as finished.
class Cutscene_Ending : public CutscenesUIController {
public:
    Ref<Camera> gameCamera;
    float cameraDriveX = -7;
    float cameraDriveTime = 5;

    static void Describe(TypeInfo<Cutscene_Ending>& type);

    void OnStart() override;
    void OnStep() override;

private:
    void Event0();
    void Event2();
    void Event100();
    void Event3();
    void Event4() { FadeToDark(5); }
    void SelfEvent5();
    void Event6();

    Vec3 camPos;
    Vec3 camFinalPos;
    bool camTween = false;
    float cameraDriveTimer = 0;
};

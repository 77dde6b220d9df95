#pragma once

#include "levels/story_script.h"

class Collider;

/// The mouth of the Verera Mines. The chief miner on guard stops the heroes, tells who took the mines, and
/// lets them go down.
class LS_MinesEntrance : public StoryScript {
public:
    /// Bars the mouth until the talk is over.
    Ref<Collider> colToDisable;

    static void Describe(TypeInfo<LS_MinesEntrance>& type);

    void Event000();
    void Event005();
    void Event1();
    void DlgEvent0();
    void Event2();
    void DlgEvent1();
    void Event3();
    void Event4();
};

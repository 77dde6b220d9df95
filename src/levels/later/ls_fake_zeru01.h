#pragma once

#include "levels/later/ls_zeru01.h"

/// The assault's battlefield staged for a recording: the armies clash behind as in the assault, and Backspace
/// starts a short fight between three soldiers, whom only this script moves.
class LS_FakeZeru01 : public LS_Zeru01 {
public:
    Ref<ScriptController> archer;
    Ref<ScriptController> foot;
    Ref<ScriptController> infant;

    static void Describe(TypeInfo<LS_FakeZeru01>& type);

    void OnStep() override;

    void Event6();
    void Event7();
    void Event8();
    void Event9();
    void Event10();
    void Event11();
    /// The assault ends its closing scene here; this field has none, so the take's script mode is left alone.
    void Event5() {}
};

#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// A bowstring, whose middle follows the archer's hand while it is drawn.
class BowTrailController : public Component {
public:
    // The upper end, the middle at rest, the lower end.
    Ref<GameObject> t1;
    Ref<GameObject> t2;
    Ref<GameObject> t3;

    static void Describe(TypeInfo<BowTrailController>& type);

    /// 0 lets go.
    void AttachBowstring(int status) { currentAttachStatus = status; }
    void ParentCharacterIsHurt() { AttachBowstring(0); }
    void OnWeaponGenerated();

    void OnStart() override;
    void OnLateFrame() override;

private:
    Ref<LineRenderer> myLineRenderer;
    Ref<GameObject> attachableT;
    int currentAttachStatus = 0;
};

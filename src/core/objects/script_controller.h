#pragma once

#include "engine/scene/component.h"

class CharController;

enum class ScriptTarget { None, Goto, Runto, Strike, Rotate };

/// Plays a character in script mode, through the same inputs as a player. Templates carry it disabled.
class ScriptController : public Component {
public:
    ScriptTarget scrTarget = ScriptTarget::None;

    static void Describe(TypeInfo<ScriptController>&) {}

    /// Walks (Goto) or runs (Runto) to a point in the parent's frame, whose y is ignored, and then broadcasts
    /// the numbered event, which nobody need answer. Like Rotate, it waits until the driver is enabled.
    void Goto(ScriptTarget targ, const Vec3& targPos, int sigID = -1);
    /// Right for a positive `dir`, else left.
    void Rotate(int dir);
    void Strike(int id);
    void Block();
    void Dodge();
    void Jump() { Superjump(1); }
    void Superjump(float val);

    void OnCreate() override;
    void OnStep() override;

private:
    void Approach();
    void Arrive();

    Ref<CharController> myCharController;
    Vec3 targetPos;
    int signalID = -1;
};

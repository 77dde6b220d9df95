/*
 * Raises the roll each frame and ends the level through OnLeave once it is at its end or a key for
 * accepting or going back is pressed.
 */
#include "menus/ls_credits.h"

#include "core/level_settings.h"
#include "engine/ui/rect_transform.h"

void LS_Credits::Describe(TypeInfo<LS_Credits>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(roll), MEMBER(rollEnd), MEMBER(rollSpeed));
    type.Handlers(MEMBER(OnLeave));
}
REGISTER_COMPONENT(LS_Credits);

void LS_Credits::OnStart() {
    LevelScript::OnStart();
    // A key still held from the last scene is no press.
    keys.Read(0);
}

void LS_Credits::OnFrame() {
    // The cap makes the height equal `rollEnd` exactly, so the test below holds on the frame of
    // arrival.
    const float height = std::min(rollEnd, roll->AnchoredPosition().y + rollSpeed * Clock::RealDelta());
    roll->SetAnchoredY(height);
    keys.Read(0);
    if (keys.Accept() || keys.Back() || height >= rollEnd) OnLeave();
}

void LS_Credits::OnLeave() {
    LevelSettings::FinishLevelG();
}

/*
 * Plays up to four effects on a crystal made of pieces: dissolving, recolouring, breaking and
 * trembling. Each has its own switch, which OnStep tests, so they can overlap. OnStart notes the
 * colours, rotations and position from which they are worked out, and has to run before them.
 */
#include "camera_fx/special_dissolve_magic_crystal.h"

#include "camera_fx/material_channel.h"
#include "camera_fx/pixel_snap.h"
#include "camera_fx/progress.h"
#include "engine/render/model_renderer.h"

void Special_DissolveMagicCrystal::Describe(TypeInfo<Special_DissolveMagicCrystal>& type) {
    type.Fields(MEMBER(initValue), MEMBER(finalValue), MEMBER(appearTime), MEMBER(appearDir),
                MEMBER(newColorA), MEMBER(newColorB), MEMBER(colorizeTime), MEMBER(shake), MEMBER(shakeForce),
                MEMBER(finalRotations), MEMBER(breakingTime));
    type.Handlers(MEMBER(Appear), MEMBER(StartColorize), MEMBER(BreakApart));
}
REGISTER_COMPONENT(Special_DissolveMagicCrystal);

void Special_DissolveMagicCrystal::OnStart() {
    pieces = Object().GetComponentsInChildren<ModelRenderer>();
    // Kept in child order, so that Crack can match a child, its first rotation and its final one
    // by index. `pieces` does not share that order.
    for (const GameObject* child : Object().ChildView()) initialRotations.push_back(child->LocalRotation());
    // The first piece's colours stand for all pieces, and there must be at least one.
    origColorA = pieces.at(0)->GetMaterial().GetColor("_ColorA");
    origColorB = pieces.at(0)->GetMaterial().GetColor("_ColorB");
    origPos = Object().Position();
}

void Special_DissolveMagicCrystal::Appear(int dir) {
    // Forwards starts at initValue, backwards at finalValue. A dir of 0 stops the dissolve where
    // it is.
    appearTimer = dir > 0 ? 0 : appearTime;
    appearDir = dir;
}

void Special_DissolveMagicCrystal::OnStep() {
    if (appearDir != 0) Dissolve();
    if (colorizeSequence) Recolor();
    if (breakingApart) Crack();
    if (shake) Tremble();
}

void Special_DissolveMagicCrystal::Dissolve() {
    appearTimer += Clock::STEP * static_cast<float>(appearDir);
    // From 2 to 6, a quarter of appearTime gives 3. Going backwards, the same blend is walked from
    // the other end.
    const float value = Lerp(initValue, finalValue, Progress(appearTimer, appearTime));
    for (const auto& piece : pieces) SetChannel(*piece, "_DissolveParams", 0, value);
    // Checked after the write, so the pieces have received the exact end value when it stops.
    if (appearDir > 0 ? appearTimer > appearTime : appearTimer < 0) appearDir = 0;
}

void Special_DissolveMagicCrystal::Recolor() {
    colorizeTimer += Clock::STEP;
    const float done = Progress(colorizeTimer, colorizeTime);
    for (const auto& piece : pieces) {
        piece->GetMaterial().SetColor("_ColorA", Lerp(origColorA, newColorA, done));
        piece->GetMaterial().SetColor("_ColorB", Lerp(origColorB, newColorB, done));
    }
    // Ends only once the timer has passed colorizeTime, by when the new colours are fully set.
    colorizeSequence = colorizeTimer <= colorizeTime;
}

void Special_DissolveMagicCrystal::Crack() {
    breakingTimer += Clock::STEP;
    // Clearing the flag does not cut this call short: the loop still runs with a progress of 1 and
    // leaves the pieces at their final rotations.
    breakingApart = breakingTimer < breakingTime;
    // Children beyond the list, such as a light, stay as they are.
    for (int i = 0; i < std::ssize(finalRotations); ++i) {
        // Blends from the noted rotation, not the current one, which would speed up the turn. The
        // list may be shorter than the children but not longer.
        Object().Child(i)->SetLocalRotation(
            Slerp(initialRotations.at(i), finalRotations[i], Progress(breakingTimer, breakingTime)));
    }
}

void Special_DissolveMagicCrystal::Tremble() {
    // A new offset from the first position each step, so the crystal cannot wander off. While it
    // shakes, any other movement of the object is overwritten.
    const Vec3 offset{noise.Range(-shakeForce, shakeForce), noise.Range(-shakeForce, shakeForce), 0};
    // If origPos lies on the grid, a shakeForce below half a pixel rounds away and shows no
    // movement.
    Object().SetPosition(PixelSnap::Nearest(origPos + offset));
}

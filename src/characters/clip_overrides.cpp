/*
 * Ties each named slot of the state machine to the ClipOverrides member that can replace its clip.
 * SlotsOf keeps the pairing in one table and cuts it down to what a holder may use. TableFor reads
 * an instance through that table, and DescribeClips in the header registers the same members by
 * their field names.
 */
#include "characters/clip_overrides.h"

// Gives the member's name as text and then the pointer to it, so one use fills both fieldName and
// field of a Slot and the two cannot disagree.
#define FIELD(name) #name, &ClipOverrides::name

std::vector<ClipOverrides::Slot> ClipOverrides::SlotsOf(Holder holder) {
    // Numbers in slots and fields do not always agree: slot Hurt1 takes Hurt0AnimationOverride,
    // and Hurt2 takes Hurt1AnimationOverride. A row with no holder is open to both.
    std::vector<Slot> slots = {
        {"TestCharacterIdle", FIELD(IdleAnimationOverride)},
        {"TestCharacterWalkTake", FIELD(WalkAnimationOverride)},
        {"TestCharacter-Run", FIELD(RunAnimationOverride)},
        {"TestCharacter-Dodge", FIELD(DodgeAnimationOverride)},
        {"TestCharacter-DodgeStrike", FIELD(DodgeStrikeAnimationOverride)},
        {"TestCharacter-Tackle", FIELD(TackleAnimationOverride)},
        {"TestCharacter-DoubleStrike", FIELD(DoublestrikeAnimationOverride)},
        {"TestCharacter-Down", FIELD(DownAnimationOverride)},
        {"TestCharacter-Getup", FIELD(GetupAnimationOverride)},
        {"TestCharacter-slide", FIELD(SlideAnimationOverride)},
        {"TestCharacter-SlideStrike", FIELD(SlideStrikeAnimationOverride)},
        {"TestCharacter-Hurt1", FIELD(Hurt0AnimationOverride)},
        {"TestCharacter-Hurt2", FIELD(Hurt1AnimationOverride)},
        {"TestCharacterJumpUp", FIELD(JumpUpAnimationOverride)},
        {"TestCharacterJumpDown", FIELD(JumpDownAnimationOverride)},
        {"TestCharacterJumpStrike", FIELD(JumpStrikeAnimationOverride)},
        {"TestCharacterJumpStrikeFall", FIELD(FallStrikeAnimationOverride)},
        {"TestGirl-DoubleJump", FIELD(DoubleJumpAnimationOverride), Holder::Character},
        {"TestCharacter-FlyBackUp", FIELD(FlyBackUpAnimationOverride)},
        {"TestCharacter-FlyBackDown", FIELD(FlyBackDownAnimationOverride)},
        {"TestCharacter-FlyFwdUp", FIELD(FlyFwdUpAnimationOverride)},
        {"TestCharacter-FlyFwdDown", FIELD(FlyFwdDownAnimationOverride)},
        {"TestCharacter-Hanged", FIELD(HangedAnimationOverride)},
        {"TestCharacter-Hanged2", FIELD(Hanged2AnimationOverride)},
        {"TestCharacter-block1", FIELD(Block1AnimationOverride)},
        {"TestCharacter-block2", FIELD(Block2AnimationOverride)},
        {"TestCharacter-Strike1", FIELD(Strike1AnimationOverride)},
        {"TestCharacter-Strike2", FIELD(Strike2AnimationOverride)},
        {"TestCharacter-Strike3", FIELD(Strike3AnimationOverride)},
        {"TestCharacter-Strike4", FIELD(Strike4AnimationOverride)},
        {"TestCharacter-StrikeAdvance", FIELD(StrikeAdvanceAnimationOverride)},
        {"TestCharacter-Reposte", FIELD(StrikeRiposteAnimationOverride), Holder::Character},
        {"TestCharacter-StrikeStrong", FIELD(SuperStrikeAnimationOverride)},
        {"TestCharacter-Throw", FIELD(ThrowAnimationOverride)},
        {"TestCharacter-finisher", FIELD(FinisherAnimationOverride), Holder::Weapon},
    };
    // Character loses the finisher, Weapon loses the double jump and the riposte. Asking for Both
    // loses all three, since none of their holders equals it.
    std::erase_if(slots,
                  [&](const Slot& slot) { return slot.holder != Holder::Both && slot.holder != holder; });
    return slots;
}

ClipTable ClipOverrides::TableFor(Holder holder) const {
    ClipTable table;
    // Empty clips get a key too, so a reader must test the clip and not just look for the slot.
    for (const Slot& slot : SlotsOf(holder)) table[slot.name] = this->*slot.field;
    return table;
}

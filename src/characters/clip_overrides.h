#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/resources/asset.h"
#include "engine/scene/type_info.h"

class AnimationClip;

/// Clips by the slot of the state machine that they go into. An empty clip leaves the slot to the base clip.
using ClipTable = std::map<std::string, Asset<AnimationClip>, std::less<>>;

/// A clip that waits to go into its slot.
struct AnimationOverride {
    std::string name;
    Asset<AnimationClip> animation;
};

/// The slots that code fills by name.
namespace ClipSlot {
inline constexpr char Idle[] = "TestCharacterIdle";
inline constexpr char Walk[] = "TestCharacterWalkTake";
inline constexpr char Superstrike[] = "TestCharacter-StrikeStrong";
inline constexpr char Finisher[] = "TestCharacter-finisher";
}  // namespace ClipSlot

/// Replacements for the base clips, as a fighter or a weapon brings them.
struct ClipOverrides {
    /// A few slots are open to only one of the two.
    enum class Holder { Both, Character, Weapon };

    struct Slot {
        const char* name;
        const char* fieldName;
        Asset<AnimationClip> ClipOverrides::*field;
        Holder holder = Holder::Both;
    };

    Asset<AnimationClip> IdleAnimationOverride;
    Asset<AnimationClip> WalkAnimationOverride;
    Asset<AnimationClip> RunAnimationOverride;
    Asset<AnimationClip> DodgeAnimationOverride;
    Asset<AnimationClip> DodgeStrikeAnimationOverride;
    Asset<AnimationClip> TackleAnimationOverride;
    Asset<AnimationClip> DoublestrikeAnimationOverride;
    Asset<AnimationClip> DownAnimationOverride;
    Asset<AnimationClip> GetupAnimationOverride;
    Asset<AnimationClip> SlideAnimationOverride;
    Asset<AnimationClip> SlideStrikeAnimationOverride;
    Asset<AnimationClip> Hurt0AnimationOverride;
    Asset<AnimationClip> Hurt1AnimationOverride;
    Asset<AnimationClip> JumpUpAnimationOverride;
    Asset<AnimationClip> JumpDownAnimationOverride;
    Asset<AnimationClip> JumpStrikeAnimationOverride;
    Asset<AnimationClip> FallStrikeAnimationOverride;
    Asset<AnimationClip> DoubleJumpAnimationOverride;
    Asset<AnimationClip> FlyBackUpAnimationOverride;
    Asset<AnimationClip> FlyBackDownAnimationOverride;
    Asset<AnimationClip> FlyFwdUpAnimationOverride;
    Asset<AnimationClip> FlyFwdDownAnimationOverride;
    Asset<AnimationClip> HangedAnimationOverride;
    Asset<AnimationClip> Hanged2AnimationOverride;
    Asset<AnimationClip> Block1AnimationOverride;
    Asset<AnimationClip> Block2AnimationOverride;
    Asset<AnimationClip> Strike1AnimationOverride;
    Asset<AnimationClip> Strike2AnimationOverride;
    Asset<AnimationClip> Strike3AnimationOverride;
    Asset<AnimationClip> Strike4AnimationOverride;
    Asset<AnimationClip> StrikeAdvanceAnimationOverride;
    Asset<AnimationClip> StrikeRiposteAnimationOverride;
    Asset<AnimationClip> SuperStrikeAnimationOverride;
    Asset<AnimationClip> ThrowAnimationOverride;
    Asset<AnimationClip> FinisherAnimationOverride;

    static std::vector<Slot> SlotsOf(Holder holder);
    ClipTable TableFor(Holder holder) const;

    template <class T>
    static void DescribeClips(TypeInfo<T>& type, Holder holder) {
        for (const Slot& slot : SlotsOf(holder)) type.Fields(NameMember(slot.fieldName, slot.field));
    }
};

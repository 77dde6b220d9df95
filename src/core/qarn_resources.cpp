/*
 * Finds shared assets by using an enum value's number as the index into a list. The getters are
 * static and read the lists of Instance, which the first component to be created claims, so none
 * of them can be used before that. Creation also compares list lengths with their enums; a
 * mismatch is logged and the component stays in use. Lookups go through at, so a number beyond its
 * list throws instead of reading past the end.
 */
#include "core/qarn_resources.h"

#include "core/level_settings.h"
#include "engine/animation/animation_clip.h"
#include "engine/base/random.h"
#include "engine/ui/font.h"
#include "modes/challenges/scalable_npc.h"

namespace {

// NUM stands last in each enum and so equals the number of entries. The fold stops at the first
// list whose length differs.
template <class Enum, class... Lists>
bool OneEntryEach(const Lists&... lists) {
    return ((std::ssize(lists) == ToInt(Enum::NUM)) && ...);
}

}  // namespace

// A list is tied to its enum by position alone, so an enumerator inserted in the middle shifts the
// meaning of every later entry.
void QarnResources::Describe(TypeInfo<QarnResources>& type) {
    type.Fields(MEMBER(TouchCanvasPrefab), MEMBER(ColorsSet), MEMBER(mLibSoundEffects),
                MEMBER(mLibMaleVoiceScreams), MEMBER(mLibMaleDeathScreams), MEMBER(mLibFX),
                MEMBER(mLibParticleSystems), MEMBER(mSpecialStrikes), MEMBER(mSpecialAnimations),
                MEMBER(mSpecialStrikesSpeed), MEMBER(mSpecialStrikesOffset), MEMBER(mSpecialStrikesSize),
                MEMBER(mFinisherAnims), MEMBER(mStances), MEMBER(mSpecialObjects), MEMBER(mLocFonts),
                MEMBER(mScalableNPCs));
}
REGISTER_COMPONENT(QarnResources);

void QarnResources::OnCreate() {
    // A later component does not replace the first, but its own lists are still checked below.
    if (!Instance) Instance = this;
    if (!ListsFitTheirEnums()) Log::Error("QarnResources are corrupted! Please make sure that it's correct");
}

// Compares lengths only, so two swapped entries pass. The five per-weapon lists are held to one
// enum, which makes an index that is valid in one valid in the others.
bool QarnResources::ListsFitTheirEnums() const {
    return OneEntryEach<LibSoundEffect>(mLibSoundEffects) && OneEntryEach<LibFX>(mLibFX) &&
           OneEntryEach<LibParticlesystem>(mLibParticleSystems) &&
           OneEntryEach<LibSpecialAnimation>(mSpecialAnimations) &&
           OneEntryEach<ScalableNPC>(mScalableNPCs) &&
           OneEntryEach<LibSpecialStrikeAnimation>(mSpecialStrikes, mSpecialStrikesSpeed,
                                                   mSpecialStrikesOffset, mSpecialStrikesSize, mStances);
}

void QarnResources::PlaySound(LibSoundEffect sound, float volume) {
    LevelSettings::PlaySound(GetSoundEffect(sound), volume);
}

Color QarnResources::GetColor(SpecialColor color) {
    return Instance->ColorsSet.at(ToInt(color));
}

// The reference points into the list itself, so it holds only as long as that list is left
// unchanged.
const Asset<AudioClip>& QarnResources::GetSoundEffect(LibSoundEffect sound) {
    return Instance->mLibSoundEffects.at(ToInt(sound));
}

// The scream lists have no enum, and so no fixed length; the pick is made among the entries
// present.
const Asset<AudioClip>& QarnResources::GetRandomMaleScream() {
    return Random::Pick(Instance->mLibMaleVoiceScreams);
}

const Asset<AudioClip>& QarnResources::GetRandomMaleDeathScream() {
    return Random::Pick(Instance->mLibMaleDeathScreams);
}

Ref<GameObject> QarnResources::GetFX(LibFX effect) {
    return Instance->mLibFX.at(ToInt(effect));
}

Ref<GameObject> QarnResources::GetParticleSystem(LibParticlesystem particles) {
    return Instance->mLibParticleSystems.at(ToInt(particles));
}

// Clip, speed, offset and size are read with the same index, so a caller must pass the same family
// to all four getters to get values that belong together.
const Asset<AnimationClip>& QarnResources::GetSpecialStrikeAnimation(WeaponFamily family) {
    return Instance->mSpecialStrikes.at(family.index);
}

float QarnResources::GetSpecialStrikeAnimationSpeed(WeaponFamily family) {
    return Instance->mSpecialStrikesSpeed.at(family.index);
}

Vec3 QarnResources::GetSpecialStrikeAnimationOffset(WeaponFamily family) {
    return Instance->mSpecialStrikesOffset.at(family.index);
}

Vec3 QarnResources::GetSpecialStrikeAnimationSize(WeaponFamily family) {
    return Instance->mSpecialStrikesSize.at(family.index);
}

// Stances share the numbering of the special strikes, so one family value finds both.
const Asset<AnimationClip>& QarnResources::GetStanceAnimation(WeaponFamily family) {
    return Instance->mStances.at(family.index);
}

const Asset<AnimationClip>& QarnResources::GetSpecialAnimation(LibSpecialAnimation animation) {
    return Instance->mSpecialAnimations.at(ToInt(animation));
}

const Asset<AnimationClip>& QarnResources::GetFinisherAnimation(LibFinisherAnimation animation) {
    return Instance->mFinisherAnims.at(ToInt(animation));
}

Ref<GameObject> QarnResources::GetSpecialObject(LibSpecialObject object) {
    return Instance->mSpecialObjects.at(ToInt(object));
}

const Asset<Font>& QarnResources::GetFont(SpecialFontsEnum font) {
    return Instance->mLocFonts.at(ToInt(font));
}

Ref<GameObject> QarnResources::GetScalableNPC(ScalableNPC npc) {
    return Instance->mScalableNPCs.at(ToInt(npc));
}

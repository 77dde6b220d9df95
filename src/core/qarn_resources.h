/*
 * Declares a component that hands out shared sounds, colours, clips, effects and fonts by enum
 * value. Callers use the static getters, which read the private lists of the one Instance. Five of
 * the lists are indexed by weapon family, the two scream lists are picked from at random, and the
 * others have an enum of their own.
 */
#pragma once

#include "core/lib_enums.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AnimationClip;
class Font;
// The fixed underlying type lets these enums be passed and converted to int here without their
// full definitions.
enum class ScalableNPC : int;
enum class WeaponSkin : int;

/// The library of what code anywhere asks for by an enum value. It lives on the persistence object, and loads
/// nothing until it is used.
class QarnResources : public Component {
public:
    /// An index into the five per-weapon lists, from either of the two enums that number them.
    struct WeaponFamily {
        // Both constructors are implicit on purpose of use: a caller passes either enum straight
        // to a per-weapon getter. This holds only while the two enums number the families alike.
        WeaponFamily(LibSpecialStrikeAnimation family) : index(ToInt(family)) {}
        WeaponFamily(WeaponSkin skin) : index(ToInt(skin)) {}

        // Not checked here; an index outside a list is caught by the getter's lookup.
        int index;
    };

    // Empty until the first OnCreate, so the getters must not be called earlier.
    static inline Ref<QarnResources> Instance;

    // Has no getter, so it is read through Instance.
    Template TouchCanvasPrefab;

    static void Describe(TypeInfo<QarnResources>& type);

    static Color GetColor(SpecialColor color);
    static const Asset<AudioClip>& GetSoundEffect(LibSoundEffect sound);
    /// One shot on the level's effects source.
    static void PlaySound(LibSoundEffect sound, float volume);
    static const Asset<AudioClip>& GetRandomMaleScream();
    static const Asset<AudioClip>& GetRandomMaleDeathScream();
    static Ref<GameObject> GetFX(LibFX effect);
    static Ref<GameObject> GetParticleSystem(LibParticlesystem particles);
    static const Asset<AnimationClip>& GetSpecialStrikeAnimation(WeaponFamily family);
    static float GetSpecialStrikeAnimationSpeed(WeaponFamily family);
    static Vec3 GetSpecialStrikeAnimationOffset(WeaponFamily family);
    static Vec3 GetSpecialStrikeAnimationSize(WeaponFamily family);
    static const Asset<AnimationClip>& GetStanceAnimation(WeaponFamily family);
    static const Asset<AnimationClip>& GetSpecialAnimation(LibSpecialAnimation animation);
    static const Asset<AnimationClip>& GetFinisherAnimation(LibFinisherAnimation animation);
    static Ref<GameObject> GetSpecialObject(LibSpecialObject object);
    static const Asset<Font>& GetFont(SpecialFontsEnum font);
    static Ref<GameObject> GetScalableNPC(ScalableNPC npc);

    void OnCreate() override;

private:
    // True when each list that is checked has exactly as many entries as its enum.
    bool ListsFitTheirEnums() const;

    std::vector<Color> ColorsSet;
    std::vector<Asset<AudioClip>> mLibSoundEffects;
    std::vector<Asset<AudioClip>> mLibMaleVoiceScreams;
    std::vector<Asset<AudioClip>> mLibMaleDeathScreams;
    std::vector<Template> mLibFX;
    std::vector<Template> mLibParticleSystems;
    // Runs parallel to mSpecialStrikesSpeed, mSpecialStrikesOffset, mSpecialStrikesSize and
    // mStances: entry i of each belongs to the same family, so all five must change together.
    std::vector<Asset<AnimationClip>> mSpecialStrikes;
    std::vector<Asset<AnimationClip>> mSpecialAnimations;
    std::vector<float> mSpecialStrikesSpeed;
    std::vector<Vec3> mSpecialStrikesOffset;
    std::vector<Vec3> mSpecialStrikesSize;
    // Indexed by LibFinisherAnimation, not by weapon family.
    std::vector<Asset<AnimationClip>> mFinisherAnims;
    std::vector<Asset<AnimationClip>> mStances;
    std::vector<Template> mSpecialObjects;
    std::vector<Asset<Font>> mLocFonts;
    std::vector<Template> mScalableNPCs;
};

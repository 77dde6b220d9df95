#pragma once

#include "engine/audio/audio_clip.h"
#include "modes/scalable/random_camp_script.h"

class ActiveObject;
class CharController;
class ScalableEnemy;
class ScriptController;

/// Adventure Mode's raid on a supply camp. Hunters of Zeru go with the heroes, two with one hero and one with
/// two; the camp's chest is locked, and only a hunter knows how to open it. When the heroes reach it, the
/// first hunter still standing walks up and unlocks it, and from then on it pays out as a reward chest.
class LS_RandomEncounterScalable : public RandomCampScript {
public:
    /// Fights beside the heroes, sized to the mission's level as enemies are.
    std::vector<Ref<ScalableEnemy>> followers;
    Ref<ActiveObject> chestAO;
    /// Holds the camera at the chest until it is open, or until nobody is left to open it.
    Ref<Waypoint> chestWP;
    Asset<AudioClip> lockClosed;
    Asset<AudioClip> lockOpen;

    /// A hunter who cannot reach the chest opens it anyway after this long.
    static constexpr float UNLOCK_LONGEST = 5;

    static void Describe(TypeInfo<LS_RandomEncounterScalable>& type);

    void Validate() const override;

    void ChestEvent();
    void Event2000();
    void Event2001();
    void EventChestClosed();
    void EndEvent();

    Ref<CharController> Unlocker() const { return aliveFollower; }

protected:
    void BeforeDressing() override;
    void OnTierKnown() override;

private:
    bool evt2000 = false;
    Ref<CharController> aliveFollower;
    Ref<ScriptController> aliveFollowerSC;
};

#pragma once

#include "engine/audio/audio_clip.h"
#include "levels/story_script.h"

class Special_ZuzodiBerserk;
class Waypoint;

/// The Imperial battleship, a place to come back to. On deck the dormant crew wakes a few at a time, the
/// next ones when the last are dead. Striking the crystal on the quarterdeck calls up a berserk mage, who
/// rages, breaks through the deck and drags the heroes down into the hold after him.
class LS_LevelShip : public StoryScript {
public:
    /// Woken in this order.
    std::vector<Ref<CharController>> challengeEnemies;
    /// Holds the camera until the last of them is dead.
    Ref<Waypoint> challengeWP;
    Asset<AudioClip> crystalHit;
    /// Hidden until the crystal is struck.
    Ref<CharController> lastBoss;
    /// Where each hero stands to watch him, player 1 first.
    std::vector<Ref<GameObject>> gotoPos;
    /// The sound deck, and the broken one that takes its place.
    std::vector<Ref<GameObject>> objsToDeactivate;
    std::vector<Ref<GameObject>> objsToActivate;
    /// Lowered to the height of its target as the deck gives way, so that the camera follows them down.
    Ref<GameObject> lastWP;
    Ref<GameObject> lastWPTarget;
    Asset<AudioClip> floorBreakSound;
    Asset<AudioClip> landSound;
    Asset<AudioClip> daroSound;
    Asset<AudioClip> bossMusicIntro;
    Asset<AudioClip> bossMusic;

    static void Describe(TypeInfo<LS_LevelShip>& type);

    void OnCreate() override;
    void OnStep() override;
    void Validate() const override;

    void Event000();
    void ChallengeEvent();
    void OnUpperCrystalHit();
    void Event499();
    void Event500();
    void FloorHitEvent();
    void Event510();
    void EndEvent();
    void Event1001();
    void Event1002();

    /// How many wake together when this many are still dormant.
    static int GroupSize(int dormant);
    int Dormant() const { return static_cast<int>(challengeEnemies.size()); }
    bool ChallengeActive() const { return challengeActive; }

private:
    void LowerTheWaypoint();
    void WatchTheChallenge();
    void ReleaseGroup();
    Ref<Special_ZuzodiBerserk> Rage() const;

    bool challengeActive = false;
    std::vector<Ref<CharController>> currentChallengers;
    int allInPlace = 0;
    bool fallingSeq = false;
    float fallTimer = 0;
    float initialY = 0;
    bool evtTriggered = false;
    Name bersAnimationCinematicBreakFloor;
    Name bersAnimationCinematicLand;
};

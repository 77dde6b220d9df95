#pragma once

#include "core/objects/waypoint.h"
#include "core/scene_facts.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "levels/story_script.h"

class ActiveObject;
class BoxCollider;
class FXLightningEffect;
class Special_ActivatableColumn;
class Special_ManaColumnScript;
class SpriteAnimationController;
class TestFXSpawner;

/// Occupied Rivur, a place to come back to, in two scenes that share this script.
///
/// In the streets a Vererud shows himself three times: he teleports to a column, binds it to his hands with
/// lightning and vanishes, and the column casts its spell at the heroes until every enemy about is dead.
/// Each of the three spells comes once, in an order of its own for every visit. On the square, reinforcements
/// keep coming to fill the gaps until enough have fallen; beyond it the Vererud waits at a mana column that
/// shields him while it glows. Five blows put the column out for a while; his death frees the town.
class LS_Rivur : public StoryScript, public SceneFacts {
public:
    /// Inactive until he shows himself; a puppet in every visit.
    Ref<CharController> sequenceVererud;
    /// Where he lands in visit 0, 1 and 2, and where the last fight's mage lands (3).
    std::vector<Ref<GameObject>> sequenceVererudTeleportMarkers;
    /// The camera waits at each until the visit is over.
    std::vector<Ref<Waypoint>> sequenceVererudWaypoints;
    std::vector<Ref<Special_ActivatableColumn>> columns;
    /// Where each visit's column casts from, and the mana column's point (3).
    std::vector<Ref<GameObject>> specialEmitters;
    /// The spell of each kind: a seeking fireball, a meteor and a ring along the ground.
    std::vector<Template> specialFXs;
    Template fxLightningSubtle;
    Asset<AudioClip> fireballSound;

    /// The reinforcements of the square.
    Ref<GameObject> healingRotationEnemy;
    Waypoint::Objects healingRotationSpawnpoints;
    Ref<Waypoint> healingRotationWP;

    std::vector<Ref<SpriteAnimationController>> crows;
    Ref<GameObject> crowsTrigger;

    Ref<CharController> finalBossVererud;
    Ref<Special_ManaColumnScript> finalColumn;
    /// What the heroes strike, with the column's life bar.
    Ref<ActiveObject> finalColumnAO;
    Ref<BoxCollider> finalColumnAOCollider;
    Template violetLightning;
    /// The column's own attacks, on while it glows.
    Ref<TestFXSpawner> roundsSpawner;
    /// A flash that warns of the column's attack.
    Ref<GameObject> roundLightning;
    Asset<AudioClip> prepareCrackle;
    Asset<AudioClip> spellBroke;

    /// The rotation kind of visit 0, 1 and 2.
    std::vector<int> rotations{0, 1, 2};
    /// Seconds between the casts of each kind.
    std::vector<float> rotTimes{2, 4, 8};
    static constexpr int NO_ROTATION = -1;
    int healingRotationSimulCount = 3;
    int totalLimit = 12;
    float deactivatedTime = 20;
    static constexpr int COLUMN_HITS = 5;
    static constexpr int FINAL_SHIELD_POINTS = 4;
    static constexpr float VIOLET_LIGHTNING_INTERVAL = 3;
    /// Experience for holding the square.
    static constexpr int HEALING_ROTATION_EXP = 150;
    static constexpr int COINS = 50;
    static constexpr int COMPLETION_EXP = 250;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    bool Holds(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Rivur>& type);

    void OnCreate() override;
    void OnStep() override;
    void Validate() const override;

    void Event000();
    void MageEncounter1();
    void MageEncounter2();
    void MageEncounter3();
    void LastEvent();
    void HealingRotationEvent();
    void CrowsFlyEvent();
    void Event500();
    void OnColumnHit();
    void ColumnAboutToHitEvent();
    void OnFinalBossDied();
    void Event1001();
    void Event1002();
    void EventEndPartOne();

    /// A visit (0 to 2) of `mage`, or with `last` the final mage taking his place at the mana column (3).
    void VererudSequence(int index, Ref<CharController> mage, bool last);
    void ActivateColumn(bool dofadein);
    void DeactivateColumn();
    /// Makes the spell under the level root at a world position.
    static void SpawnFX(const FXParams& param, const Template& look, const Vec3& position);
    /// Points are in the level root's frame; the bolt is drawn from `b` to `a`.
    static Ref<FXLightningEffect> DoLightning(const Template& look, const Vec3& a, const Vec3& b,
                                              float lifetime);

    int Rotation() const { return rotation; }
    int HealingRotationCounter() const { return healingRotationCounter; }
    bool IsFinalFightOn() const { return finalRotation; }
    bool IsColumnDown() const { return columnDeactivated; }
    int ColumnHits() const { return columnHits; }
    bool AreCrowsFlying() const { return crowsMoving; }
    const std::vector<Ref<FXLightningEffect>>& HandLightnings() const { return lightnings; }

private:
    void StartHandsTracking();
    void UpdateHands();
    void StepRotation();
    void CastRotation();
    void StepHealingRotation();
    void StepFinalColumn();
    void StepCrows();

    int rotation = NO_ROTATION;
    float rotationTimer = 0;
    Ref<Special_ActivatableColumn> currentColumn;
    Ref<GameObject> currentEmitter;
    float gobackMarker = 0;

    bool HandsTracking = false;
    std::vector<Ref<GameObject>> hands;
    std::vector<Ref<FXLightningEffect>> lightnings;

    int healingRotationCounter = -1;

    bool crowsMoving = false;
    std::vector<float> crowsTimers;
    size_t crowsCounter = 0;

    bool finalRotation = false;
    float violetLightningTimer = 0;
    int columnHits = 0;
    bool columnDeactivated = false;
    float columnTimer = 0;
};

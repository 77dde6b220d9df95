#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class CharController;
class LevelScript;
class Special_CartVictim;
class Waypoint;

/// The ram cart that races downhill into the enemy's supply camp. The cart never really moves while the
/// heroes fight on it: the world runs past it in three endless layers, each of two strips that take turns,
/// and the ground carries off whatever falls from the cart. It lives on the level root beside the level
/// script, which sets it up in its OnStart, steps it in its OnStep and starts it with BeginIntro; any level
/// script can drive it that way, and it keeps its enemies to itself.
class CartRide : public Component {
public:
    /// Decals on the cart: one slot for each tenth of the road's width.
    static constexpr int bloodSpillsNum = 10;

    // The scenery and the cart
    /// The ground that the cart runs on, with its near props; the strip's ObjectsList names the props that
    /// are seen only on the first pass.
    Ref<GameObject> frontBlock;
    Ref<GameObject> backBlock;
    Ref<GameObject> bgBlock;
    /// Units a second, for the ground, the cart's own rolls and what the ground carries. A step of each of
    /// the first two layers must be at least one whole pixel, or that layer never moves.
    float movingSpeed = 10;
    float backMovingSpeed = 5;
    float bgMovingSpeed = 1;
    std::vector<Ref<GameObject>> wheels;
    Ref<GameObject> myCart;
    Ref<GameObject> cartCollisionDest;
    /// Holds the camera at the crash site until the cart has rammed the camp.
    Ref<Waypoint> cartWP;
    Ref<GameObject> sunSprite;
    Ref<GameObject> killingFloor;

    // The road, the battle and the camp
    Ref<Special_CartVictim> introSoliderOne;
    Ref<Special_CartVictim> introSoliderTwo;
    Ref<Special_CartVictim> introSoliderThree;
    Asset<AudioClip> akdar;
    Asset<AudioClip> fleshHardHit;
    std::vector<Template> spawnVictims;
    std::vector<Ref<GameObject>> victimSpawnPos;
    std::vector<Ref<GameObject>> bloodSpillPositions;
    Template decalTemplate;
    /// May carry an ObjectsList, to give each enemy at random.
    Ref<GameObject> enemyList;
    /// At least as many as the largest group, three.
    std::vector<Ref<GameObject>> spawnPoints;
    int MaxEnemiesWaves = 15;
    Ref<GameObject> spawnPlatform;
    Ref<GameObject> fortress;
    std::vector<Ref<GameObject>> sideColliders;
    std::vector<Ref<GameObject>> AINavs;

    /// Makes the enemies of one group, one for each spawn point. By default `enemyList` that many times.
    std::function<std::vector<Ref<GameObject>>(int count)> makeEnemies;

    static void Describe(TypeInfo<CartRide>& type);

    /// For the level script's OnStart, after its base's.
    void SetUp();
    /// For the level script's OnStep, after its base's, so that the timers have run.
    void Step();
    /// The soldiers on the road, the roll-in and, nine seconds on, the battle. The script arms its death
    /// handling first; `timers` keeps the intro's moments.
    void BeginIntro(LevelScript& timers);

    /// The warehouse behind the rammed wall, searched once: its popup answers the script's event 1001, which
    /// calls Loot, and that one calls event 1002 a second later to leave.
    static constexpr int SEARCHED = 1001;
    static constexpr int LEAVE = 1002;
    static constexpr int WAREHOUSE_COINS = 50;
    void SearchWarehouse(LevelScript& level);
    void LootWarehouse(LevelScript& level);

    void OnVictimFell(Ref<Special_CartVictim> victim);
    void EndCartBattle();
    /// What the killing floor under and beside the cart passes on.
    void OnTriggerEnterKillingFloor(Ref<Collider> other);

    // The phases, for the level scripts and for tests to read
    bool IsMoving() const { return bMoving; }
    bool AreWavesActive() const { return wavesActive; }
    bool IsBattleOver() const { return battleEnded; }
    bool IsCrashed() const { return doBGMovement; }
    bool IsGathering() const { return trackCharactersWithinCameraFrame; }
    const std::vector<Ref<CharController>>& SpawnedEnemies() const { return spawnedEnemies; }
    const std::vector<Ref<GameObject>>& AttachedToFloor() const { return attachedToFloor; }
    /// Per layer, front, middle and far: the two strips, the trailing one first.
    const std::array<std::vector<Ref<GameObject>>, 3>& Strips() const { return strips; }
    float StripWidth(int layer) const { return widths.at(layer); }
    int BloodDecals() const { return static_cast<int>(std::ranges::count(bloodSpills, true)); }

    void Validate() const override;

private:
    enum Layer { Front, Middle, Far };

    void SetUpLayer(Layer layer, Ref<GameObject> strip);
    void StepWaves();
    void SpawnGroup(int count);
    void StepRollIn();
    void StepCrashRoll();
    void Crash();
    void StepGathering();
    void StepCarrying();
    void StepWheels();
    void StepScrolling();
    void StepVictims();
    void StepCarried(float moved);
    static void LetThrough(Ref<GameObject> carried);
    void OnCamSnapped();
    void StopTheWorld();
    /// Moves the trailing strip ahead of the leading one and swaps them.
    void Recycle(Layer layer);
    void RemoveOneOffProps(Ref<GameObject> strip);

    float DeltaX(float x, Ref<GameObject> object) const;
    static void SetX(Ref<GameObject> object, float x);
    static float X(Ref<GameObject> object);

    std::array<std::vector<Ref<GameObject>>, 3> strips;
    std::array<float, 3> widths{};
    std::vector<float> accumPos;
    std::vector<float> accumPosBack;
    bool firstRotation = true;
    bool bMoving = false;
    float origCartPosition = 0;
    bool cartEnterSeq = false;
    bool cartCollisionSeq = false;
    bool glueCharacters = false;
    float gluePrevPosition = 0;
    bool bWheelsMoving = true;
    std::vector<Ref<GameObject>> attachedToFloor;
    bool doBGMovement = false;
    float memorizedStopPosition = 0;
    float bgMemorizedStopPosition = 0;
    float sunSpriteOffsetX = 0;
    bool trackCharactersWithinCameraFrame = false;
    float trackingTimer = 3;

    std::vector<Ref<Special_CartVictim>> introSoldiers;
    std::array<bool, bloodSpillsNum> bloodSpills{};
    bool doSpawnVictims = false;
    float victimSpawnTimer = 6;
    float spawnedRatio = 0.5f;
    bool wavesActive = false;
    bool battleEnded = false;
    bool searched = false;
    /// The battle's own enemies, apart from whatever else the level keeps.
    std::vector<Ref<CharController>> spawnedEnemies;
};

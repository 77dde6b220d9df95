#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/model/palette.h"
#include "levels/story_script.h"
#include "modes/scalable/random_level_object.h"

class ModelRenderer;
class Waypoint;
enum class LocMID : int;

/// One of the invaders' camps behind the map's tents, dressed from the tent's three digits: the landscape,
/// how strong the camp is and which champion leads it. Four groups guard the way to him; his tent holds their
/// notes.
class LS_RandomForestEncounter : public StoryScript {
public:
    using Objects = std::vector<Ref<GameObject>>;

    // The landscape
    std::vector<std::string> backgrounds;
    std::vector<Palette> biomeMaterials;
    std::vector<Ref<ModelRenderer>> objsToApplyBiomeMaterials;
    Objects ForestObjects;
    Objects MeadowOBjects;
    Objects BeachOBjects;
    Objects SandOBjects;
    std::vector<Ref<RandomLevelObject>> flaggedObjects;
    Objects or1;
    Objects or2;
    /// The camp either digs a pit where the hole group comes from, or stands on whole ground.
    Objects HoleObjects;
    Objects NonHoleObjects;

    // The fight
    /// Held until the entrance, fireplace, hole and pre-boss groups are in play.
    std::vector<Ref<Waypoint>> waypoints;
    /// From the weakest to the strongest, then four weak ones.
    Objects enemyTemplates;
    Objects entranceSpawnpoints;
    Objects fireplaceSpawnpoints;
    Objects holeSpawnpoints;
    Objects prebossSpawnpoints;
    Objects bossSpawnpoints;
    /// By the hundreds digit.
    Objects bossTemplates;
    Ref<GameObject> bossWaypoint;
    Asset<AnimationClip> bossFriendlyAnimation;
    Asset<AnimationClip> bossGuardsFriendlyAnimation;
    /// The notes in the champion's tent, and the light over them.
    Ref<GameObject> newItemPS;
    Ref<GameObject> newItemAS;

    static void Describe(TypeInfo<LS_RandomForestEncounter>& type);

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

    void Event000();
    void Event001();
    void Event1();
    void Event2();
    void Event3();
    void Event4();
    void Event5();
    void Event100();
    void EventRead();
    void Event1002();

    int ChosenBiome() const { return chosenBiome; }
    int ChosenDifficulty() const { return chosenDifficulty; }
    int ChosenBossType() const { return chosenBossType; }
    bool IsHole() const { return autoIsHole; }
    const Objects& CurrentSpawned() const { return currentSpawned; }

    /// The camp notes' entry that a reading adds after those already in the journal: the first, the one after
    /// the last, and never past the tenth.
    static LocMID NextNote(const std::vector<LocMID>& entries);

    /// A pick among the templates, each index as likely as the others.
    using Pick = std::vector<int>;
    /// Slot k appears at point k. The extra pick comes after them, only when two play.
    struct Group {
        std::vector<Pick> slots;
        Pick extra;
    };

private:
    Ref<GameObject> Rnd(const Pick& indices) const;
    /// Creates the picks, the extra one too when two play, at the points of their slots.
    Objects SpawnGroup(Objects enemies, const Objects& points, const Pick& extra) const;
    Objects SpawnGroup(const Group& group, const Objects& points) const;
    void Release(int waypoint);

    int chosenBiome = 0;
    int chosenDifficulty = 0;
    int chosenBossType = 0;
    bool autoIsHole = false;
    Objects currentSpawned;
    bool bossEncounter = false;
    int bossCnt = 0;
    bool notesRead = false;
};

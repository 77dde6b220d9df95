#pragma once

#include "engine/scene/component.h"

/// A point of the camera's rail. Reaching it brings in its enemies and tells the level script; it can hold
/// the camera until they are dead or the script lets go.
class Waypoint : public Component {
public:
    using Objects = std::vector<Ref<GameObject>>;

    /// The rail that it belongs to.
    int WPLayer = 0;
    /// The order on the rail, ascending with x.
    float Index = 0;
    /// How far above the rail the camera may rise.
    float ZExtents = 0;
    /// Holds the camera while any registered enemy lives.
    bool Blocker = false;
    // The ways the camera may move on the stretch that starts here; forward only without either.
    bool BothWays = false;
    bool LeftWay = false;
    std::string EventOnReach;
    /// Appended to EventOnReach unless negative.
    int EventIDOnReach = -100;
    bool passWaypoint = false;
    bool ScriptBlocked = false;
    std::string EventOnBlockerResolved;
    /// Templates, which appear at the spawn point of the same index, or enemies placed in the scene.
    Objects EnemiesToSpawn;
    Objects SpawnPoints;
    // For the generated waves of missions and the arena.
    int Difficulty = 0;
    int DifficultyLevelOffset = 0;
    bool Elite = false;

    static void Describe(TypeInfo<Waypoint>& type);

    /// Whether it will still fire.
    bool IsWPActive() const { return !activated; }
    void Rearm() { activated = false; }
    void Disarm() { activated = true; }
    /// Whether the camera may pass.
    bool IsReady() const;
    void OnReach();
    void OnBlockerResolved();

    /// Brings enemies into play and registers them. Returns those made from templates.
    static Objects SpawnEnemies(const Objects& enemies, const Objects& spawnPoints);
    /// For Validate: complains about lists that SpawnEnemies could not work with.
    static void CheckSpawnLists(const Component& owner, const Objects& enemies, const Objects& spawnPoints);

    void Validate() const override;

private:
    std::string ReachMessage() const;

    bool activated = false;
};

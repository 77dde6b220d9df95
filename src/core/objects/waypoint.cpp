/*
 * Fires a point of the camera's rail: OnReach brings in the enemies and then sends a message to
 * the level. IsReady tells separately whether the camera may go on, and does not depend on whether
 * the point has fired. Enemies and spawn points are parallel lists matched by index, and
 * CheckSpawnLists reports entries that break that match. SpawnEnemies and CheckSpawnLists are
 * static and take their lists as arguments, so they also work without a waypoint.
 */
#include "core/objects/waypoint.h"

#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "core/level_events.h"
#include "core/level_settings.h"
#include "core/objects/enemy_spawnpoint.h"
#include "core/objects/objects_list.h"
#include "core/save/persistence.h"
#include "modes/challenges/in_challenges.h"

namespace {

// The list of points may be shorter than that of enemies; a missing entry counts as null.
Ref<GameObject> EntryAt(const Waypoint::Objects& objects, size_t index) {
    return index < objects.size() ? objects[index] : nullptr;
}

void BringIntoFight(GameObject& enemy) {
    // An enemy that is already active is alerted as if it had been hurt; an inactive one is
    // switched on instead. Both are then registered, which IsReady relies on when it asks whether
    // anyone is alive.
    if (enemy.ActiveSelf()) {
        enemy.GetComponent<AIController>()->ParentCharacterIsHurt();
    } else {
        enemy.SetActive(true);
    }
    LevelSettings::AddSpawnedCharController(enemy.GetComponent<CharController>());
}

Ref<GameObject> SpawnAt(Ref<GameObject> original, const GameObject& point) {
    // An original with an ObjectsList stands for a random choice, so the pick must come before the
    // spawn.
    if (const auto choice = original->GetComponent<ObjectsList>()) original = choice->PickRandom();
    const Ref<GameObject> enemy = LevelSettings::SpawnAICharacter(original, point.Position());
    const auto marker = point.GetComponent<EnemySpawnpoint>();
    // Only a negative Turn changes the facing; zero, a positive value or a point without a marker
    // leaves it as spawned.
    if (marker && marker->Turn < 0) enemy->GetComponent<CharController>()->TurnedRight = false;
    return enemy;
}

// A missing point or one without a marker sets no condition, so its enemy comes in for any number
// of players.
bool NeedsSecondPlayer(Ref<GameObject> point) {
    const auto marker = point ? point->GetComponent<EnemySpawnpoint>() : nullptr;
    return marker && marker->TwoPlayersOnly && Persistence::GetNumPlayers() < 2;
}

}  // namespace

void Waypoint::Describe(TypeInfo<Waypoint>& type) {
    type.Fields(MEMBER(WPLayer), MEMBER(Index), MEMBER(ZExtents), MEMBER(Blocker), MEMBER(BothWays),
                MEMBER(LeftWay), MEMBER(EventOnReach), MEMBER(EventIDOnReach), MEMBER(passWaypoint),
                MEMBER(ScriptBlocked), MEMBER(EventOnBlockerResolved), MEMBER(EnemiesToSpawn),
                MEMBER(SpawnPoints), MEMBER(Difficulty), MEMBER(DifficultyLevelOffset), MEMBER(Elite));
}
REGISTER_COMPONENT(Waypoint);

bool Waypoint::IsReady() const {
    // ScriptBlocked holds the camera even with no enemy left. Living enemies hold it only at a
    // Blocker.
    return !ScriptBlocked && !(Blocker && LevelSettings::AnyAlive());
}

std::string Waypoint::ReachMessage() const {
    // With "Wave" and -100 the message is plain "Wave"; from 0 upwards the number goes into the
    // name through EventName.
    return EventOnReach.empty() || EventIDOnReach < 0 ? EventOnReach
                                                      : EventName(EventIDOnReach, EventOnReach);
}

void Waypoint::OnReach() {
    // While a challenge's script is active the call is dropped before the point is marked, so it
    // can still fire later.
    if (activated || (InChallenges() && LevelSettings::IsScriptActive())) return;
    // Marked before spawning and sending, so that a nested OnReach returns at once and a Rearm by
    // the message's handler is not overwritten.
    activated = true;
    SpawnEnemies(EnemiesToSpawn, SpawnPoints);
    const Ref<Waypoint> self = this;
    SendToLevel(ReachMessage(), passWaypoint ? MessageArgument(self) : MessageArgument(), Delivery::Optional);
}

void Waypoint::OnBlockerResolved() {
    if (Blocker && LevelSettings::Instance) SendToLevel(EventOnBlockerResolved, this, Delivery::Optional);
}

// Skipped entries do not shift the others: the third enemy uses the third point even if the second
// is null. The result holds only those made from templates, so its indices need not match those of
// the input.
Waypoint::Objects Waypoint::SpawnEnemies(const Objects& enemies, const Objects& spawnPoints) {
    Objects created;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Ref<GameObject> point = EntryAt(spawnPoints, i);
        // A placed enemy may have been killed and cleared away before its wave.
        if (!enemies[i] || NeedsSecondPlayer(point)) continue;
        Guarded("a waypoint's", "enemy", [&] {
            if (enemies[i]->IsTemplate()) {
                // SpawnAt takes the point by reference, so each template needs an entry at its own
                // index. A placed enemy can do without one.
                created.push_back(SpawnAt(enemies[i], *point));
            } else {
                BringIntoFight(*enemies[i]);
            }
        });
    }
    return created;
}

void Waypoint::CheckSpawnLists(const Component& owner, const Objects& enemies, const Objects& spawnPoints) {
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Ref<GameObject> enemy = enemies[i];
        // Stricter than SpawnEnemies, which passes over a null entry: here it is a complaint. An
        // ObjectsList is accepted because SpawnAt picks the fighter from it.
        if (!enemy || !(enemy->GetComponent<CharController>() || enemy->GetComponent<ObjectsList>())) {
            owner.Complain(fmt::format("enemy {} is not a fighter", i));
        } else if (enemy->IsTemplate() && !EntryAt(spawnPoints, i)) {
            owner.Complain(fmt::format("enemy {} has no spawn point", i));
        }
    }
}

void Waypoint::Validate() const {
    // The composed name is checked, number included, because that is what OnReach sends.
    CheckMessageIsAnswered(*this, "EventOnReach", ReachMessage());
    CheckMessageIsAnswered(*this, "EventOnBlockerResolved", EventOnBlockerResolved);
    CheckSpawnLists(*this, EnemiesToSpawn, SpawnPoints);
}

/*
 * Creates a hero for each saved player and answers lookups for them by player index. OnCreate
 * publishes the instance the static methods go through, and OnStart then passes each record to
 * SpawnChar, which builds the hero, adds it to the three parallel lists and has its gear and stats
 * worked out. The lists share one index, so an entry must go into all of them together. Lookups
 * give an empty reference when the instance or the entry is absent.
 */
#include "players/player_spawnpoint.h"

#include "characters/char_controller.h"
#include "core/level_events.h"
#include "core/save/persistence.h"
#include "players/player_controller.h"

namespace {

constexpr float FACING_RIGHT = 90;
constexpr size_t HERO_CLASS_COUNT = 4;

template <class T>
Ref<T> EntryOf(const std::vector<Ref<T>>& players, int index) {
    // std::ssize is signed, so -1 and sizes compare as plain numbers and an index outside the list
    // gives an empty reference.
    return index >= 0 && index < std::ssize(players) ? players[index] : Ref<T>();
}

}  // namespace

void PlayerSpawnpoint::Describe(TypeInfo<PlayerSpawnpoint>& type) {
    type.Fields(MEMBER(p2SpawnOffset), MEMBER(charactersPrefabs), MEMBER(DontSpawn));
}
REGISTER_COMPONENT(PlayerSpawnpoint);

void PlayerSpawnpoint::OnCreate() {
    Instance = this;
}

void PlayerSpawnpoint::OnStart() {
    if (DontSpawn) {
        // Only the controller list is filled on this path, so GetPlayer(0) works while the
        // character lookups stay empty.
        if (playerControllers.empty()) playerControllers.push_back(World::FindComponent<PlayerController>());
        return;
    }
    const PersDataPtr record = Persistence::Instance->data;
    SpawnChar(0, *record);
    // The second player's record hangs inside the first one's, and both the player count and the
    // record must agree before a hero is made.
    if (record->NumOfPlayers == 2 && record->player2Data) SpawnChar(1, *record->player2Data);
    // Sent after both spawns, so a listener can already look up either player.
    SendToLevel("OnPlayersSpawned", {}, Delivery::Optional);
}

void PlayerSpawnpoint::Validate() const {
    if (DontSpawn) return;
    if (charactersPrefabs.size() != HERO_CLASS_COUNT)
        Complain("expected a template for each of the four classes");
    for (const Template& hero : charactersPrefabs) {
        const Ref<GameObject> root = hero.Get();
        if (!root || !root->GetComponent<CharController>() || !root->GetComponent<PlayerController>() ||
            !root->FindDescendant("RightHandSocket")) {
            Complain(fmt::format("'{}' needs a CharController, a PlayerController and a RightHandSocket",
                                 hero.Path()));
        }
    }
}

void PlayerSpawnpoint::SpawnChar(int index, const PersData& dat) {
    const int classIndex = ToInt(dat.charClass);
    if (classIndex < 0 || classIndex >= std::ssize(charactersPrefabs)) {
        Log::ErrorOnce("There is no hero template for class {}", classIndex);
        return;
    }
    const Ref<GameObject> hero = World::Instantiate(charactersPrefabs[classIndex], Object().Parent());
    // The offset's y goes into depth: the default (0, -2) becomes (0, 0, -2). Sharing the
    // spawner's parent lets the local positions be added directly.
    const Vec3 offset = index == 1 ? Vec3(p2SpawnOffset.x, 0, p2SpawnOffset.y) : Vec3(0);
    hero->SetLocalPosition(Object().LocalPosition() + offset);
    hero->SetLocalEulerAngles({0, FACING_RIGHT, 0});

    const Ref<CharController> fighter = hero->GetComponent<CharController>();
    const Ref<PlayerController> controller = hero->GetComponent<PlayerController>();
    // Must be set before UpdateCharacterPrivate, which picks the armour model by class.
    fighter->CharacterClass = dat.charClass;
    controller->PlayerID = index;
    fighter->SetPlayerID(index);
    fighter->UpdatePData();

    spawnedCharacters.push_back(hero);
    playerControllers.push_back(controller);
    charControllers.push_back(fighter);
    // Comes after the lists are filled, because it finds the fighter through them by index.
    UpdateCharacterPrivate(index, true);
}

Ref<PlayerController> PlayerSpawnpoint::GetPlayer(int index) {
    return Instance ? EntryOf(Instance->playerControllers, index) : nullptr;
}

Ref<CharController> PlayerSpawnpoint::GetPlayerCC(int index) {
    return Instance ? EntryOf(Instance->charControllers, index) : nullptr;
}

// Always two entries, with an empty one for an absent player; GetExistingCharControllers returns a
// copy of the list as it stands.
std::array<Ref<CharController>, 2> PlayerSpawnpoint::GetCharControllers() {
    return {GetPlayerCC(0), GetPlayerCC(1)};
}

std::vector<Ref<CharController>> PlayerSpawnpoint::GetExistingCharControllers() {
    return Instance ? Instance->charControllers : std::vector<Ref<CharController>>();
}

Ref<GameObject> PlayerSpawnpoint::UpdateCharacter(int index, bool renewHealth) {
    return Instance ? Instance->UpdateCharacterPrivate(index, renewHealth) : nullptr;
}

void PlayerSpawnpoint::UpdateAllCharacters() {
    for (const Ref<CharController>& fighter : GetCharControllers()) {
        if (fighter) UpdateCharacter(fighter->GetPlayerID(), true);
    }
}

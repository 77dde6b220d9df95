#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class CharController;
class PlayerController;
struct PersData;
enum class Perks : int;

/// Creates the players' characters from their save records when the level starts, keeps their gear and
/// stats in step with those records, and is where everybody else finds them.
class PlayerSpawnpoint : public Component {
public:
    static inline Ref<PlayerSpawnpoint> Instance;

    /// Where player 2 stands: along the level and in depth.
    Vec2 p2SpawnOffset{0, -2};
    /// By `CharClass`.
    std::vector<Template> charactersPrefabs;
    /// The scene brings its own `PlayerController`, and no characters are made.
    bool DontSpawn = false;

    // In player order.
    std::vector<Ref<GameObject>> spawnedCharacters;
    std::vector<Ref<PlayerController>> playerControllers;
    std::vector<Ref<CharController>> charControllers;

    static void Describe(TypeInfo<PlayerSpawnpoint>& type);
    void OnCreate() override;
    void OnStart() override;
    void Validate() const override;

    /// Absent where there is no such player, or no spawner.
    static Ref<PlayerController> GetPlayer(int index);
    static Ref<CharController> GetPlayerCC(int index);
    static std::array<Ref<CharController>, 2> GetCharControllers();
    static std::vector<Ref<CharController>> GetExistingCharControllers();

    /// Rebuilds a player's gear models and stats from the record, and returns the new weapon model.
    /// Without `renewHealth` life gains only what its maximum gained.
    static Ref<GameObject> UpdateCharacter(int index, bool renewHealth);
    static void UpdateAllCharacters();
    /// Applies a perk just taken to the first character of the perk's class.
    static void OnPerkTaken(Perks perk);
    /// Puts the armour template on any character, over whatever it wears, and returns the model.
    static Ref<GameObject> AddArmor(Ref<CharController> cc, const std::string& armorPath);

private:
    void SpawnChar(int index, const PersData& dat);
    Ref<GameObject> UpdateCharacterPrivate(int index, bool renewHealth);
    static void ProcessTakenPerk(CharController& cc, Perks perk);
    static Ref<GameObject> AssembleWeapon(CharController& cc, int index);
    static void AssembleArmor(CharController& cc, int index);
};

/*
 * Sets up fights with predictable numbers and drives them through the pad. Equip fixes the hero's
 * class, perks and weapon before the scene is entered; AddDummy and Spawn then place enemies
 * relative to him. Play turns a line of words into key presses and simulation steps, noting his
 * animation states, while Strike delivers a hit directly, without any animation.
 */
#include "support/fight_test.h"

#include <sstream>

#include "core/level_settings.h"
#include "items/weapons_database.h"

FightTest::FightTest() {
    Record().difficulty = 2;
}

WeaponFullDesc& FightTest::Equip(WeaponSkin skin, const std::vector<Perks>& perks, int player) {
    PersData& record = Record(player);
    // Skins are numbered in blocks of WEAPON_SKINS_PER_CLASS, one block for each class, so whole
    // division gives the class: the first block gives 0, the next 1.
    record.SetClass(static_cast<CharClass>(ToInt(skin) / WEAPON_SKINS_PER_CLASS));
    record.perks = 0;
    for (const Perks perk : perks) record.AddPerk(perk);

    const auto weapon = WeaponFullDesc::Roll(record.charClass, {}, 1, 0, 0, {{skin, 0}});
    // What the roll may have drawn is thrown away: the perks go, and both sets of parameters are
    // replaced, so damage is the same in each run.
    weapon->Perks.clear();
    weapon->UnrollableParams = std::make_shared<WeaponUnrollableParams>();
    weapon->RollableParams->Params = {BASE_DAMAGE, SUPERSTRIKE_DAMAGE, 100,         50,
                                      0,           FINISHER_DAMAGE,    JUMP_DAMAGE, 0};
    record.SetWeapon(record.chosenWpn, weapon);
    return *weapon;
}

Ref<CharController> FightTest::AddDummy(float distance) {
    const Vec3 position = Hero().Object().Position() + distance * Axis::Right;
    const auto dummy =
        LevelSettings::SpawnAICharacter(Template("test/dummy"), position)->GetComponent<CharController>();
    RunSteps(3);
    return dummy;
}

Ref<CharController> FightTest::Spawn(const std::string& name, float dx, float dz) {
    // The offset is added in the hero's own coordinates and only then turned into a world
    // position, unlike AddDummy, which works on the object's position directly.
    const Vec3 place = LevelSettings::SPT()->TransformPoint(Position() + Vec3(dx, 0, dz));
    return LevelSettings::SpawnAICharacter(Template("enemies/" + name), place)
        ->GetComponent<CharController>();
}

void FightTest::Play(const std::string& script) {
    using enum PadElement;
    static const std::map<std::string, PadElement> KEYS = {{"attack", A},
                                                           {"block", B},
                                                           {"dodge", X},
                                                           {"jump", Y},
                                                           {"finish", RightShoulder},
                                                           {"potion", LeftShoulder},
                                                           {"super", RightStickButton},
                                                           {"utility", LeftTrigger},
                                                           {"run", RightTrigger},
                                                           {"left", DPadLeft},
                                                           {"right", DPadRight},
                                                           {"up", DPadUp},
                                                           {"down", DPadDown}};

    // Goes one step at a time, so that a state lasting a single step is noted as well.
    const auto wait = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            RunSteps(1);
            statesSeen.insert(Hero().GetCurrentAnimationHash());
        }
    };
    // "+right 10 attack -right" holds right for 10 steps, taps attack, lets 2 more pass and
    // releases right. Holding and releasing take no steps of their own. An unknown word makes
    // KEYS.at throw.
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        if (std::isdigit(word[0])) {
            wait(std::stoi(word));
        } else if (word[0] == '+' || word[0] == '-') {
            pad.Set(KEYS.at(word.substr(1)), word[0] == '+');
        } else {
            pad.Tap(KEYS.at(word));
            wait(2);
        }
    }
}

HitReaction FightTest::Strike(Ref<CharController> attacker, CharController& target, int attackID,
                              HitFlags flags) {
    HitReaction reaction = HitReaction::Hit;
    // The ID moves on before it is passed below, so a second call does not repeat the number of
    // the first.
    attacker->IncAttackGID();
    // The side is +1 when the attacker stands to the right of the target: at x 5 against 3,
    // Sign(2).
    target.ReceiveHit(attacker, attacker->CurrentWeapon, attackID, attacker->currentAttackGlobalID,
                      Sign(attacker->Object().Position().x - target.Object().Position().x), flags, reaction);
    return reaction;
}

bool FightTest::IsFree(const CharController& character) {
    return character.GetStatus() == CharStatus::None && character.IsCanControl() && character.IsIdle() &&
           character.IsGrounded() && character.IsAttackable() && !character.IsInvulnerable() &&
           !character.GeneratedWeaponHidden;
}

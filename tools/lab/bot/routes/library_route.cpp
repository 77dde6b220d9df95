/*
 * Plays the library level in two phases: the fight with the runesinger, then the chest and the
 * talk with the runereader. Each frame Play picks the phase from the scene, and outside both it
 * hands over to the plain route. Dialogue menus reach Decide through Choose, and the flags at the
 * end of the class carry progress from one frame or menu to the next, so no errand or question is
 * taken up twice.
 */
#include "ai/bosses/special_skelwar_necromancer.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/route.h"
#include "levels/later/ls_library.h"
#include "ui/gui_driver.h"

namespace {

constexpr int WHO_ARE_YOU = 0;
constexpr int CAN_YOU_HELP = 3;
constexpr int LEAVE_HIM_BE = 5;
constexpr int WRITE_A_SPELL = 21;
constexpr int SOMETHING_ELSE = 200;

// Empty once the shield is down, even with minions alive, so that the blows then go to the singer
// himself. Otherwise it is the first living one in the list, not the nearest.
Ref<CharController> LivingMinion(const Special_SkelwarNecromancer& singer) {
    if (singer.cc()->ShieldPoints <= 0) return {};
    for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
        if (enemy && enemy != singer.cc() && !enemy->IsDead()) return enemy;
    }
    return {};
}

// Reads the GUI's current dialogue handler, so it makes sense only while a choice is being made.
const PersData& Talker() {
    return *Persistence::GetPData(GUIDriver::Instance->CurrentDlgHandler);
}

/// Fights the runesinger through his trial, then takes a weapon from his chest and talks to him: a mage has a
/// spell written into a book, anyone else hears who he is.
class LibraryRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts& library = *SceneFacts::OfScene();
        const Special_SkelwarNecromancer& singer =
            *library.Thing(Fact::Singer)->GetComponent<Special_SkelwarNecromancer>();
        // He has no brain while he chants, so the plain way would overlook him; while his dead shield him,
        // they come first.
        if (singer.Object().ActiveSelf() && !singer.cc()->IsDead() && !singer.cc()->isFriendly) {
            if (!bot.Hero() || bot.Defend()) return;
            const Ref<CharController> minion = LivingMinion(singer);
            bot.FightWith(minion ? *minion : *singer.cc());
            return;
        }
        const Ref<GameObject> runereader = library.Thing(Fact::Runereader);
        if (runereader->ActiveSelf() && bot.player == 0) {
            // Use is called again each frame until it returns true, and the talk waits for the
            // chest.
            if (!chestUsed)
                return void(chestUsed = bot.Use(*World::Find("Chest")->GetComponent<ActiveObject>()));
            if (!talked) return void(talked = bot.Use(*runereader->GetComponentInChildren<ActiveObject>()));
        }
        Route::Play(bot);
    }

    int Choose(const std::vector<DialogueOptionData>& options) override {
        return Once(options, [&] { return Decide(options); });
    }

    int Decide(const std::vector<DialogueOptionData>& options) {
        // Both tests are open-ended, so the higher range must be tested first, or weapons would be
        // taken for spells.
        if (options.front().evtCallback >= LS_Library::FIRST_WEAPON) return ChooseWeapon(options);
        if (options.front().evtCallback >= LS_Library::FIRST_SPELL)
            return static_cast<int>(options.size()) - 1;
        // The menu comes back between topics: a mage goes through 0, 3 and 5, anyone else through
        // 0 and 5.
        if (Offers(options, LEAVE_HIM_BE)) {
            if (!askedWho) return askedWho = true, ChooseAnswer(options, WHO_ARE_YOU);
            if (Talker().charClass == CharClass::Mage && !askedForSpell)
                return askedForSpell = true, ChooseAnswer(options, CAN_YOU_HELP);
            return ChooseAnswer(options, LEAVE_HIM_BE);
        }
        if (Offers(options, WRITE_A_SPELL) && !spellWritten) {
            spellWritten = true;
            return ChooseAnswer(options, WRITE_A_SPELL);
        }
        return ChooseAnswer(options, SOMETHING_ELSE);
    }

    /// A mage takes up a book, anyone else another weapon than the one in hand.
    int ChooseWeapon(const std::vector<DialogueOptionData>& options) const {
        const PersData& record = Talker();
        int pick = 0;
        for (int i = 0; i < static_cast<int>(options.size()); ++i) {
            const int slot = options[i].evtCallback - LS_Library::FIRST_WEAPON;
            const bool isBook = record.weapons.at(slot)->Skin == WeaponSkin::Book;
            // The last match wins, and without one the first option stands. With slots 0, 1, 2 on
            // offer and 1 in hand, a hero who is no mage takes 2.
            if (record.charClass == CharClass::Mage ? isBook : slot != record.chosenWpn) pick = i;
        }
        return pick;
    }

    bool chestUsed = false;
    bool talked = false;
    bool askedWho = false;
    bool askedForSpell = false;
    bool spellWritten = false;
};

const RouteRegistration<LibraryRoute> registration("Library");

}  // namespace

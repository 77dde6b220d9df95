// A menu closes only after its choice has been handled, so each menu here opens a moment after the last.

#include "modes/scalable/arena/ls_arena_script.h"

#include "camera_fx/special_lightbeam_fx.h"
#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "items/item_database.h"
#include "items/item_full_desc.h"
#include "items/level_exp.h"
#include "modes/challenges/in_challenges.h"
#include "modes/scalable/arena_persistence.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"

using enum LocMID;

namespace {

/// One fight in this many shows the hatch.
constexpr int HATCH_CHANCE = 4;
constexpr float REWARD_DELAY = 2;
constexpr float TIP_DELAY = 2;
constexpr float GAMBLE_DELAY = 2.3f;
constexpr float GAMBLE_AGAIN = 0.6f;
constexpr float LEAVE_AFTER_GAMBLING = 1;
constexpr float LIGHT_HEIGHT = 2;
constexpr float RATTLE_VOLUME = 0.8f;
constexpr float NOTICE_SECONDS = 2;

// Dereferences the run without a check, so a caller tests ArenaPersistence::Instance first.
// Callbacks that fire later test it again, since the run may be gone by then.
ArenaPersistence& Run() {
    return *ArenaPersistence::Instance;
}

// Yields a reference into player 1's record, so subtracting from it spends the coins at once. The
// gambling draws on this one purse for the whole party.
int& Purse() {
    return Persistence::GetPData(0)->coins;
}

/// What a gamble costs the party: each hero's price, once for every hero.
int PartyPrice(int price) {
    // A record that counts no players still pays one share. A weapon at 60 costs two heroes 120,
    // the sum that RootDlg prints in its label.
    return price * std::max(1, Persistence::GetPData(0)->NumOfPlayers);
}

/// The wave count on which rewards and stages are reckoned: the endless arena starts a stage higher.
int Reckoned() {
    return Run().CurrentWave + (InChallenges() ? ArenaPersistence::ENDLESS_BASE : 0);
}

// References into the run, not copies: Init reads through them and SaveProgress writes through
// them, even when the struct itself is const.
struct Carried {
    int &life, &stamina, &adrenaline, &itemUsed, &dovireziz;
};

Carried CarriedOf(int player) {
    ArenaPersistence& run = Run();
    if (player == 0)
        return {run.P1health, run.P1Stamina, run.P1Adrenaline, run.P1ItemUsedTimes, run.P1DovirezizBar};
    return {run.P2health, run.P2Stamina, run.P2Adrenaline, run.P2ItemUsedTimes, run.P2DovirezizBar};
}

}  // namespace

void LS_ArenaScript::Describe(TypeInfo<LS_ArenaScript>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(SpawnPoints), MEMBER(objectsHatch), MEMBER(objectsNoHatch));
    type.Handlers(MEMBER(Event000), MEMBER(ARENA_ONDIE), MEMBER(OnLevelUnload), MEMBER(Event500),
                  MEMBER(EventEnd));
    type.Handlers(MEMBER(DlgEvent100), MEMBER(DlgEvent101), MEMBER(DlgEvent110), MEMBER(DlgEvent111),
                  MEMBER(DlgEvent600), MEMBER(DlgEvent601), MEMBER(DlgEvent666), MEMBER(DlgEvent700));
}
REGISTER_COMPONENT(LS_ArenaScript);

// Draws the scene's variant and switches both sets of pieces, so that one set is shown and the
// other hidden. The fight itself is set up a frame later, in Init.
void LS_ArenaScript::Event000() {
    hatch = Random::Range(0, HATCH_CHANCE) == 0;
    for (const Ref<GameObject>& piece : objectsHatch)
        if (piece) piece->SetActive(hatch);
    for (const Ref<GameObject>& piece : objectsNoHatch)
        if (piece) piece->SetActive(!hatch);
    NextFrameEvent([this] { Init(); });
}

// Zero means that nothing was carried: the hero then keeps the value it was created with. That
// covers the first fight as well as an item count that SaveProgress has reset.
void LS_ArenaScript::Init() {
    if (!ArenaPersistence::Instance) return;
    // In the endless arena RewardItem still sees this tier, reckoned before the wave is counted.
    // In the ordinary arena Event500 replaces it.
    LevelSettings::Instance->LevelTier = Reckoned();
    for (int player = 0; player < 2; ++player) {
        const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(player);
        if (!hero) continue;
        hero->OnDie.Add(this, &LS_ArenaScript::ARENA_ONDIE);
        const Carried carried = CarriedOf(player);
        // SaveProgress adds the healing without looking at the maximum, so the cap is applied
        // here: 480 carried and 100 healed make 580, which a hero with a maximum of 500 enters as
        // 500.
        if (carried.life != 0) hero->CurrentLife = std::min(hero->MaxLife, carried.life);
        if (carried.stamina != 0) hero->CurrentStamina = carried.stamina;
        if (carried.adrenaline != 0) hero->hitStreak = carried.adrenaline;
        if (carried.itemUsed != 0) hero->ItemUsedTimes = carried.itemUsed;
        if (carried.dovireziz != 0) hero->DovirezizBar = carried.dovireziz;
        hero->RefreshInertia();
    }
    // The endless wave was generated and stored by the line-up scene, so the fight spawns from the
    // same list that was shown. The ordinary one is looked up by the current wave.
    Waypoint::SpawnEnemies(InChallenges() ? Run().ChallengesSpawn : Run().GetCurrentEnemies(), SpawnPoints);
    // Set after the spawning, because OnStep takes a started battle with nobody alive for a
    // cleared wave.
    battleStarted = true;
}

void LS_ArenaScript::OnStep() {
    LevelScript::OnStep();
    if (!battleStarted || LevelSettings::AnyAlive() || !ArenaPersistence::Instance) return;
    // Cleared before anything else, so that a wave is counted once although nobody is alive in the
    // following steps either.
    battleStarted = false;
    ++Run().CurrentWave;
    GUIDriver::BlinkSound();
    // A finished stage puts ProcessResults off until the player leaves the gambling, in
    // DlgEvent700. Waves 30, 60 and 90 take this way.
    if (InChallenges() && Run().CurrentWave % STAGE_WAVES == 0) return StageEnd();
    if (ProcessResults()) EventEnd();
}

// Returns true when the caller has to end the scene, and false when that is already taken care of
// here, by EventEnd directly or by the timed reward. It expects CurrentWave to include the wave
// just cleared.
bool LS_ArenaScript::ProcessResults() {
    if (!ArenaPersistence::Instance) return true;
    const int reckoned = Reckoned();
    const int next = reckoned + 1;
    // About a level for each wave: what the heroes lack of the next level's cost.
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
        // A hero who already has the experience for that level gets nothing and loses nothing.
        // After wave 4 of the ordinary arena, whoever is short is raised to the cost of level 5.
        const int missing = LevelExp::GetExpForLvl(next) - Persistence::GetPData(hero->GetPlayerID())->Exp;
        if (missing > 0) Persistence::AddExp(hero->GetPlayerID(), missing);
    }
    // In the ordinary arena waves 3, 6 and so on up to 24 pay as multiples of three, and from 25
    // on each one pays.
    const bool due = reckoned % REWARD_EVERY == 0 || (!InChallenges() && next >= REWARD_EVERY_WAVE_FROM + 1);
    if (!due) return true;
    // The last designed wave gives no reward, as no fight is left to use it in: with 30 waves,
    // clearing the 30th makes next 31 and returns here, while the 29th still pays.
    if (!InChallenges() && Run().NumWaves() < next) return true;
    // Read by SaveProgress when the level unloads, so it has to be set before the scene ends.
    healup = true;
    // The gambling has taken the place of the reward by now. The heroes are still healed, and the
    // scene ends here without the reward's delay.
    if (InChallenges() && reckoned % STAGE_WAVES == 0) {
        EventEnd();
        return false;
    }
    TimeEvent(REWARD_DELAY, REWARD_EVENT);
    return false;
}

// Reached through REWARD_EVENT. The kinds rotate with each third wave: wave 3 gives k = 1, a
// weapon; wave 6 gives 2, armour; wave 9 gives 0, an item; wave 12 is a weapon again.
void LS_ArenaScript::Event500() {
    if (!ArenaPersistence::Instance) return;
    const int k = Run().CurrentWave / REWARD_EVERY % 3;
    int choice = k == 2 ? 0 : k == 1 ? 1 : 2;  // armour, weapon, item
    if (!InChallenges()) {
        // After wave 10 the tier is 11; from wave 28 on it stays at 29.
        LevelSettings::Instance->LevelTier = std::min(HIGHEST_REWARD_TIER, Run().CurrentWave + 1);
        // With a reward for each wave the rotation would repeat itself, since 24, 25 and 26 all
        // divide to 8. A random draw takes its place.
        if (Run().CurrentWave >= REWARD_EVERY_WAVE_FROM) {
            const int r = Random::Range(0, 3);
            choice = r == 1 ? 0 : r == 0 ? 1 : 2;
        }
    }
    if (choice == 0) RollNewArmor();
    if (choice == 1) RollNewWeapon({}, true);
    if (choice == 2) RewardItem();
    EventEnd();
}

// The four fixed kinds keep the list from being empty. In the ordinary arena a healing kind joins
// them if it drops at the current tier; the endless arena admits them all.
void LS_ArenaScript::RewardItem() {
    std::vector<ItemSubtypes> kinds{ItemSubtypes::LuckyCharm, ItemSubtypes::SatchelOfNunra,
                                    ItemSubtypes::TornOutEye, ItemSubtypes::Aquamarine};
    const int tier = LevelSettings::Instance->LevelTier;
    for (const ItemSubtypes healing : ItemFullDesc::GetHealingSubtypes()) {
        if (InChallenges() || ItemDatabase::All.at(ToInt(healing)).DropsAt(tier)) kinds.push_back(healing);
    }
    RollNewItem({}, true, kinds);
}

// The next scene must be named before the level is finished. A hero's death leads to the same
// scene, through ARENA_ONDIE.
void LS_ArenaScript::EventEnd() {
    LevelSettings::Instance->NextLevelPath = ArenaPersistence::arenaLevels.front();
    LevelSettings::FinishLevelG();
}

// A stage is over: a purse for the party, and Dov'Ireziz takes the skills back in exchange for its own power.
void LS_ArenaScript::StageEnd() {
    Persistence::AddMoney(STAGE_BONUS * Persistence::GetNumPlayers(), false);
    PlayNewWeaponAnimations();
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
        // The light hangs under this script's object. It is first put at the hero's world position
        // and then raised in local space, so the lift has to come second.
        const Ref<GameObject> light =
            World::Instantiate(QarnResources::GetFX(LibFX::DovirezizLightFX), &Object());
        light->SetLocalRotation({});
        light->SetPosition(hero->Object().Position());
        light->SetLocalPosition(light->LocalPosition() + Vec3(0, LIGHT_HEIGHT, 0));
        if (const Ref<Special_LightbeamFX> beam = light->GetComponent<Special_LightbeamFX>())
            beam->TargetOn(hero);
        // These changes go straight into the hero's record: one more point in each Dov'Ireziz
        // entry and added power, against perks and unspent skill points set to zero.
        PersData& record = *Persistence::GetPData(hero->GetPlayerID());
        for (int& points : record.proc.DovirezizPoints) ++points;
        record.proc.DovirezizPower += ArenaPersistence::STAGE_POWER;
        record.perks = 0;
        record.skillPoints = 0;
    }
    // The tip belongs to the first stage alone, as the wave count equals 30 just once in a run.
    // The gambling follows 0.3 seconds later, whether or not the tip was shown.
    TimeEvent(TIP_DELAY, [this] {
        if (ArenaPersistence::Instance && Run().CurrentWave == STAGE_WAVES) {
            GUIDriver::OpenPopup(
                MM_ENDLESS_ARENA_TIP,
                "After every 30th round your skills and skillpoints are removed, but you're granted "
                "4 Dov'Ireziz points, which you can spend in a new Dov'Ireziz pause menu section!",
                PopupType::AcceptOnly, &Object());
        }
    });
    TimeEvent(GAMBLE_DELAY, [this] { DoGambleDlg(); });
}

// Opens the scripted state that EndGambleDlg closes. Going back to the root menu calls RootDlg
// directly, so that the state is not begun a second time.
void LS_ArenaScript::DoGambleDlg() {
    LevelSettings::BeginScript(true);
    RootDlg();
}

// The number of each option selects its handler: 100 leads to DlgEvent100. The prices are written
// out in the labels, so a changed price constant needs new texts here too.
void LS_ArenaScript::RootDlg() {
    const bool pair = Persistence::GetPData(0)->NumOfPlayers >= 2;
    GUIDriver::ShowDialogue(
        {pair ? DialogueOptionData{100, MM_TOWN_GAMBLE_WPN120, "Gamble for weapon (120 coins)"}
              : DialogueOptionData{100, MM_TOWN_GAMBLE_WPN60, "Gamble for weapon (60 coins)"},
         pair ? DialogueOptionData{110, MM_TOWN_GAMBLE_ARM100, "Gamble for armor  (100 coins)"}
              : DialogueOptionData{110, MM_TOWN_GAMBLE_ARM50, "Gamble for armor  (50 coins)"},
         pair ? DialogueOptionData{600, MM_TOWN_GAMBLE_ITM80, "Gamble for item (80 coins)"}
              : DialogueOptionData{600, MM_TOWN_GAMBLE_ITM40, "Gamble for item (40 coins)"},
         {700, MM_LIB_LEAVE, "Leave"}},
        G::Loc(MM_ArenaGamble_01, "You have ") + std::to_string(Purse()) +
            G::Loc(MM_ArenaGamble_02, " coins, you can spend them on weapons, armor or items."));
}

namespace {

// The price is for one hero, before PartyPrice. The second number is the option that confirms the
// purchase, and so the DlgEvent that carries it out.
struct Offer {
    int price;
    int yes;
    LocMID question;
    const char* english;
};

// The table is indexed by the value of Goods, so its rows must stay in the order weapon, armour,
// item.
Offer OfferOf(int goods) {
    static constexpr std::array<Offer, 3> OFFERS{{
        {LS_ArenaScript::WEAPON_PRICE, 101, MM_TOWN_GAMBLE_AREYOUSURE_WPN,
         "coins for a new weapon?\nYour coins:"},
        {LS_ArenaScript::ARMOR_PRICE, 111, MM_TOWN_GAMBLE_AREYOUSURE_ARM,
         "coins for a new armor?\nYour coins:"},
        {LS_ArenaScript::ITEM_PRICE, 601, MM_TOWN_GAMBLE_AREYOUSURE_ITM,
         "coins for a new item?\nYour coins:"},
    }};
    return OFFERS.at(goods);
}

}  // namespace

// Nothing is paid here. Both the refusal and the answer "no" use option 666, which returns to the
// root menu. Two heroes with 300 coins are asked whether to spend 120 coins for a new weapon, with
// 300 shown as what they have.
void LS_ArenaScript::AskToConfirm(Goods goods) {
    NextFrameEvent([offer = OfferOf(static_cast<int>(goods))] {
        const int price = PartyPrice(offer.price);
        if (Purse() < price) {
            GUIDriver::ShowDialogue({{666, MM_TOWN_GAMBLE_CONTINUE, "(continue)"}},
                                    G::Loc(MM_TOWN_GAMBLE_NotEnoughCoins, "(You don't have enough coins)"));
            return;
        }
        GUIDriver::ShowDialogue(
            {{offer.yes, MM_TOWN_GAMBLE_YES, "(yes)"}, {666, MM_TOWN_GAMBLE_NO, "(no)"}},
            fmt::format("{} {} {} {}", G::Loc(MM_TOWN_GAMBLE_AREYOUSURE, "Are you sure you want to spend"),
                        price, G::Loc(offer.question, offer.english), Purse()));
    });
}

void LS_ArenaScript::Gamble(Goods goods) {
    const int price = PartyPrice(OfferOf(static_cast<int>(goods)).price);
    // A second answer to a menu already answered must not buy twice, nor buy on credit.
    if (Purse() < price) return NextFrameEvent([this] { RootDlg(); });
    QarnResources::PlaySound(LibSoundEffect::Money, RATTLE_VOLUME);
    Purse() -= price;
    PersistentUI::ShowNotification(MM_UI_Notification_NewItem, "New item was added!", NOTICE_SECONDS);
    // Closes the script and arms the next root menu for 0.6 seconds later, which leaves the roll
    // in the next frame time to come first.
    EndGambleDlg(true);
    NextFrameEvent([goods] {
        LevelSettings& level = *LevelSettings::Instance;
        // The raised minimum rarity holds for this one roll. Left at 1, it would carry over to
        // whatever drops later in the level.
        level.minRarityDrop = 1;
        if (goods == Goods::Weapon) RollNewWeapon({}, true);
        if (goods == Goods::Armor) RollNewArmor();
        if (goods == Goods::Item) RollNewItem({}, true);
        level.minRarityDrop = 0;
    });
}

void LS_ArenaScript::DlgEvent100() {
    AskToConfirm(Goods::Weapon);
}

void LS_ArenaScript::DlgEvent110() {
    AskToConfirm(Goods::Armor);
}

void LS_ArenaScript::DlgEvent600() {
    AskToConfirm(Goods::Item);
}

void LS_ArenaScript::DlgEvent101() {
    Gamble(Goods::Weapon);
}

void LS_ArenaScript::DlgEvent111() {
    Gamble(Goods::Armor);
}

void LS_ArenaScript::DlgEvent601() {
    Gamble(Goods::Item);
}

void LS_ArenaScript::DlgEvent666() {
    NextFrameEvent([this] { RootDlg(); });
}

void LS_ArenaScript::EndGambleDlg(bool reinit) {
    LevelSettings::EndScript();
    if (reinit) TimeEvent(GAMBLE_AGAIN, [this] { DoGambleDlg(); });
}

// Takes up what OnStep left undone at the stage's end: experience, healing and the way out. The
// wave was counted before the gambling and is not counted again.
void LS_ArenaScript::DlgEvent700() {
    EndGambleDlg(false);
    TimeEvent(LEAVE_AFTER_GAMBLING, [this] {
        if (ProcessResults()) EventEnd();
    });
}

// Lets go of both heroes first, so that the other one's death cannot end the level a second time.
// The run is marked as died before the scene changes.
void LS_ArenaScript::ARENA_ONDIE() {
    for (int player = 0; player < 2; ++player)
        if (const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(player))
            hero->OnDie.Remove(this, &LS_ArenaScript::ARENA_ONDIE);
    if (ArenaPersistence::Instance) Run().Died = true;
    LevelSettings::Instance->NextLevelPath = ArenaPersistence::arenaLevels.front();
    LevelSettings::FinishLevelG();
}

void LS_ArenaScript::OnLevelUnload() {
    SaveProgress();
}

// Runs as the level unloads, after a won wave and after a death alike. The first hero's multiplier
// sets the healing for both: 1.25 gives 125 life, and without a first hero it is 100. A missing
// hero's stored values stay as they were.
void LS_ArenaScript::SaveProgress() {
    if (!ArenaPersistence::Instance) return;
    const Ref<CharController> first = PlayerSpawnpoint::GetPlayerCC(0);
    const int heal = first ? static_cast<int>(std::floor(first->GetLevelMultiplier() * HEAL_UP)) : HEAL_UP;
    for (int player = 0; player < 2; ++player) {
        const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(player);
        if (!hero) continue;
        const Carried carried = CarriedOf(player);
        carried.life = hero->CurrentLife;
        carried.stamina = hero->CurrentStamina;
        carried.adrenaline = hero->hitStreak;
        carried.itemUsed = hero->ItemUsedTimes;
        carried.dovireziz = hero->DovirezizBar;
        if (healup) {
            carried.life += heal;
            carried.itemUsed = 0;
        }
    }
}

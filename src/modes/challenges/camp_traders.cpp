// A menu closes only after its choice has been handled, so each menu here opens a moment after the last.

#include "modes/challenges/camp_traders.h"

#include "core/g.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "items/equipment.h"
#include "levels/gamble.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

using enum LocMID;

namespace {

/// Rovadodo draws breath before she speaks.
constexpr float BREATH = 0.1f;

// The values follow the handlers' names: PlayLine is given 100 and the talk goes on in Event100,
// 199 leads to Event199, and likewise 200 and 299. Change a number only together with its handler
// and its entry in Describe.
constexpr int CUTTER_GREETED = 100;
constexpr int CUTTER_GONE = 199;
constexpr int ROVADODO_GREETED = 200;
constexpr int ROVADODO_GONE = 299;

// Dereferences the instance at once, so a level script must exist whenever a trader is spoken to.
LevelScript& Camp() {
    return *LevelScript::Instance;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. After the price come three choice numbers, each answered by a DlgEvent handler: for
// weapons 110 asks for confirmation, 120 buys and 198 goes back to the menu. A kind without a row
// makes at() throw.
const GambleOffer& CampTraders::OfferOf(Goods goods) {
    // The double blanks keep the prices of the two lines of a menu in step.
    // clang-format off
    static const std::map<Goods, GambleOffer> offers = {
        {Goods::Weapon, {GAMBLE_PRICE, 110, 120, 198,
                         {MM_TOWN_GAMBLE_WPN60, "Gamble for weapon (60 coins)"},
                         {MM_TOWN_GAMBLE_WPN120, "Gamble for weapon (120 coins)"},
                         {MM_TOWN_GAMBLE_AREYOUSURE_WPN, "coins for a new weapon?\nYour coins:"},
                         [] { LevelScript::RollNewWeapon(); }}},
        {Goods::Armor,  {GAMBLE_PRICE, 111, 121, 198,
                         {MM_TOWN_GAMBLE_ARM60, "Gamble for armor  (60 coins)"},
                         {MM_TOWN_GAMBLE_ARM120, "Gamble for armor  (120 coins)"},
                         {MM_TOWN_GAMBLE_AREYOUSURE_ARM, "coins for a new armor?\nYour coins:"},
                         [] { LevelScript::RollNewArmor(); }}},
        {Goods::Item,   {GAMBLE_PRICE, 210, 220, 298,
                         {MM_TOWN_GAMBLE_ITM60, "Gamble for item (60 coins)"},
                         {MM_TOWN_GAMBLE_ITM120, "Gamble for item (120 coins)"},
                         {MM_TOWN_GAMBLE_AREYOUSURE_ITM, "coins for a new item?\nYour coins:"},
                         [] { LevelScript::RollNonHeal(); }}},
        {Goods::Potion, {GAMBLE_PRICE, 211, 221, 298,
                         {MM_TOWN_GAMBLE_HEAL60, "Gamble for potion  (60 coins)"},
                         {MM_TOWN_GAMBLE_HEAL120, "Gamble for potion  (120 coins)"},
                         {MM_TOWN_GAMBLE_AREYOUSURE_HEAL, "coins for a new potion?\nYour coins:"},
                         [] { LevelScript::RollNewHeal(); }}},
    };
    // clang-format on
    return offers.at(goods);
}

// Registers one handler per index under a name worked out from the kind. For Kind 2 (Item) and
// Index 4 the name is DlgEvent3004, since 1000 * (2 + 1) + 4 = 3004, and it calls
// Improve(Gear::Item, 4).
template <int Kind, int... Index>
void CampTraders::DescribeCandidates(TypeInfo<CampTraders>& type, std::integer_sequence<int, Index...>) {
    // Every number that a list may send is answered, even those past its entries, which do nothing.
    (type.Handler(fmt::format("DlgEvent{}", IMPROVE_CHOICES * (Kind + 1) + Index),
                  &CampTraders::ChooseCandidate<Kind, Index>),
     ...);
}

// Choices and finished lines find their methods by these registered names, so a new menu number
// needs a handler here as well as an option in the menu.
void CampTraders::Describe(TypeInfo<CampTraders>& type) {
    type.Fields(MEMBER(currencySpriteTemplates));
    type.Handlers(MEMBER(CutterEvent), MEMBER(Event100), MEMBER(DlgEvent101), MEMBER(Event199),
                  MEMBER(DlgEvent198), MEMBER(DlgEvent110), MEMBER(DlgEvent111), MEMBER(DlgEvent120),
                  MEMBER(DlgEvent121), MEMBER(DlgEvent112), MEMBER(DlgEvent113));
    type.Handlers(MEMBER(RovadodoEvent), MEMBER(Event200), MEMBER(DlgEvent201), MEMBER(Event299),
                  MEMBER(DlgEvent298), MEMBER(DlgEvent210), MEMBER(DlgEvent211), MEMBER(DlgEvent220),
                  MEMBER(DlgEvent221), MEMBER(DlgEvent212), MEMBER(DlgEvent213));
    type.Handlers(MEMBER(EventImproveWpn), MEMBER(EventImproveArm), MEMBER(EventImproveItm),
                  MEMBER(EventImproveHeal), MEMBER(PostRollAnalyze));
    // Indices 0 to 9 leave room beyond the MAX_CANDIDATES of 6. Weapons thus take DlgEvent1000 to
    // 1009 and potions DlgEvent4000 to 4009, far enough apart never to collide.
    constexpr auto tenChoices = std::make_integer_sequence<int, 10>();
    DescribeCandidates<static_cast<int>(Gear::Weapon)>(type, tenChoices);
    DescribeCandidates<static_cast<int>(Gear::Armor)>(type, tenChoices);
    DescribeCandidates<static_cast<int>(Gear::Item)>(type, tenChoices);
    DescribeCandidates<static_cast<int>(Gear::Potion)>(type, tenChoices);
}
REGISTER_COMPONENT(CampTraders);

// The Cutter offers his help.
void CampTraders::CutterEvent() {
    // The script begun here stays open while the menus follow one another. Event199 ends it after
    // the farewell and Buy ends it after a purchase; a new way out of the menus has to end it too.
    LevelSettings::BeginScript(true);
    Camp().PlayLine(MM_TOWN_032, 0, CUTTER_GREETED);
}

void CampTraders::Event100() {
    CutterMenu();
}

// Opened from Event100 after the greeting and from DlgEvent198 on the way back. The two gambles
// bring their numbers from OfferOf; 112, 113 and 101 are written here and must match the handlers'
// names.
void CampTraders::CutterMenu() {
    GUIDriver::ShowDialogue({OfferOf(Goods::Weapon).Option(),
                             OfferOf(Goods::Armor).Option(),
                             {112, MM_CGM_IMPROVE_WPN, "Improve weapon"},
                             {113, MM_CGM_IMPROVE_ARM, "Improve armor"},
                             {101, MM_TOWN_019, "I'll be on my way"}},
                            "");
}

// He will be here when he is needed.
void CampTraders::DlgEvent101() {
    // The script is not ended here but in Event199, once the farewell has been spoken.
    Camp().PlayLine(MM_TOWN_020, 0, CUTTER_GONE);
}

void CampTraders::Event199() {
    LevelSettings::EndScript();
}

// The way back to the menu. The gem pictures stand beside the choices of an improvement list, so
// they are removed before the other menu takes its place.
void CampTraders::DlgEvent198() {
    Camp().NextFrameEvent([self = Ref<CampTraders>(this)] {
        self->RemoveGems();
        self->CutterMenu();
    });
}

// Nothing is paid yet at 110 or 111; the coins go only when 120 or 121 comes back from the
// confirmation.
void CampTraders::DlgEvent110() {
    AskToConfirm(Goods::Weapon);
}

void CampTraders::DlgEvent111() {
    AskToConfirm(Goods::Armor);
}

void CampTraders::DlgEvent120() {
    Buy(Goods::Weapon);
}

void CampTraders::DlgEvent121() {
    Buy(Goods::Armor);
}

void CampTraders::DlgEvent112() {
    ShowImprovementList(Gear::Weapon);
}

void CampTraders::DlgEvent113() {
    ShowImprovementList(Gear::Armor);
}

// Rovadodo is glad to see them back.
void CampTraders::RovadodoEvent() {
    LevelSettings::BeginScript(true);
    Camp().PlayLine(MM_TOWN_WITCH_021_5, BREATH, ROVADODO_GREETED);
}

// From here on Rovadodo's talk runs as the Cutter's does, with every number in the two hundreds.
void CampTraders::Event200() {
    RovadodoMenu();
}

void CampTraders::RovadodoMenu() {
    GUIDriver::ShowDialogue({OfferOf(Goods::Item).Option(),
                             OfferOf(Goods::Potion).Option(),
                             {212, MM_CGM_IMPROVE_ITM, "Improve item"},
                             {213, MM_CGM_IMPROVE_HEAL, "Improve potion"},
                             {201, MM_TOWN_019, "I'll be on my way"}},
                            "");
}

// Her blessing.
void CampTraders::DlgEvent201() {
    Camp().PlayLine(MM_TOWN_WITCH_013, BREATH, ROVADODO_GONE);
}

void CampTraders::Event299() {
    LevelSettings::EndScript();
}

// Both of her offers carry 298 as their way back, so this must reopen her menu and not the
// Cutter's.
void CampTraders::DlgEvent298() {
    Camp().NextFrameEvent([self = Ref<CampTraders>(this)] {
        self->RemoveGems();
        self->RovadodoMenu();
    });
}

void CampTraders::DlgEvent210() {
    AskToConfirm(Goods::Item);
}

void CampTraders::DlgEvent211() {
    AskToConfirm(Goods::Potion);
}

void CampTraders::DlgEvent220() {
    Buy(Goods::Item);
}

void CampTraders::DlgEvent221() {
    Buy(Goods::Potion);
}

void CampTraders::DlgEvent212() {
    ShowImprovementList(Gear::Item);
}

void CampTraders::DlgEvent213() {
    ShowImprovementList(Gear::Potion);
}

// Hands over the whole offer, because the follow-up numbers in it decide whether Buy or the
// trader's menu comes next.
void CampTraders::AskToConfirm(Goods goods) {
    Gamble::AskToConfirm(Camp(), OfferOf(goods));
}

// Each player gets a piece of the lowest rarity, at player 1's level, whatever the camp's window was.
void CampTraders::Buy(Goods goods) {
    // Payment comes first, then the script ends, and the roll waits for the next frame, when the
    // dialogue has closed.
    Gamble::Pay(OfferOf(goods), QarnResources::GetSoundEffect(LibSoundEffect::Money));
    LevelSettings::EndScript();
    // Only the roll is captured, as a copy, so the callback needs neither this component nor the
    // goods.
    Camp().NextFrameEvent([roll = OfferOf(goods).roll] {
        LevelSettings& level = *LevelSettings::Instance;
        level.LevelTier = Persistence::GetPData(0)->charLevel;
        // The cap must be 0 before roll() runs and is lifted right after it, or later drops would
        // be held to the lowest rarity too. LevelTier keeps player 1's level afterwards.
        level.maxRarityDrop = 0;
        roll();
        level.maxRarityDrop = MAX_RARITY;
    });
}

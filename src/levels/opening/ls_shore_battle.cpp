#include "levels/opening/ls_shore_battle.h"

#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/objects/breakable_object.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"

namespace {

constexpr Vec3 GENERALS_ENTRANCE{-6, 0, 0};
constexpr PairSkinSubtypeArmor FISHERMANS_COAT{ArmorSkin::Leather, 1};
constexpr int COINS_PER_PLAYER = 25;
constexpr int COMPLETION_EXP = 150;

}  // namespace

void LS_ShoreBattle::Describe(TypeInfo<LS_ShoreBattle>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(fisherCC), MEMBER(fisherCalmAnim), MEMBER(blackCurtain), MEMBER(door), MEMBER(wp4),
                MEMBER(generalBoss));
    type.Handlers(MEMBER(Event000), MEMBER(WP4Event), MEMBER(Event100), MEMBER(Event101), MEMBER(EndEvent),
                  MEMBER(Event0), MEMBER(DlgEvent0), MEMBER(DlgEvent1), MEMBER(DlgEvent2), MEMBER(Event5));
}
REGISTER_COMPONENT(LS_ShoreBattle);

void LS_ShoreBattle::OnStep() {
    StoryScript::OnStep();
    if (!wallFightGoingOn || LevelSettings::AnyAlive()) return;
    wallFightGoingOn = false;
    LevelSettings::BeginScript(true);
    TimeEvent(2, 100);
}

// The heroes come down to the beach.
void LS_ShoreBattle::Event000() {
    STANDARD_DIE_HANDLING();
}

// The fight at the wall begins.
void LS_ShoreBattle::WP4Event() {
    NextFrameEvent([this] { wallFightGoingOn = true; });
}

// The gate bursts, and the general strides through the smoke.
void LS_ShoreBattle::Event100() {
    CameraParentBehavior::ShakeCamera(0.5f);
    blackCurtain->SetActive(false);
    wp4->ScriptBlocked = false;
    door->Active = true;
    door->OnWpnHit(UNNUMBERED_HIT, -1);
    QarnResources::PlaySound(LibSoundEffect::Explosion, 0.1f);
    generalBoss->Object().SetActive(true);
    WalkTo(generalBoss, generalBoss->Object().LocalPosition() + GENERALS_ENTRANCE, 101);
    LevelSettings::AddSpawnedCharController(generalBoss->GetComponent<CharController>());
}

// He attacks.
void LS_ShoreBattle::Event101() {
    LevelSettings::EndScript();
}

// The heroes find the fisherman.
void LS_ShoreBattle::EndEvent() {
    LevelSettings::BeginScript(true);
    fisherCC->ForceAnimationOverride(ClipSlot::Idle, fisherCalmAnim);
    PlayLines({LocMID::MM_SHORE_00, LocMID::MM_SHORE_01}, 0.1f, 0);
}

// He waits for their questions.
void LS_ShoreBattle::Event0() {
    GUIDriver::ShowDialogue({{0, LocMID::MM_SHORE_02, "Your wounds look bad..."},
                             {1, LocMID::MM_SHORE_03, "What happened here?"},
                             {2, LocMID::MM_SHORE_11, "I need to get going"}},
                            "");
}

// He makes light of his wounds.
void LS_ShoreBattle::DlgEvent0() {
    PlayLines({LocMID::MM_SHORE_08}, 0.1f, 0);
}

// He tells of the landing.
void LS_ShoreBattle::DlgEvent1() {
    PlayLines({LocMID::MM_SHORE_04, LocMID::MM_SHORE_05, LocMID::MM_SHORE_06, LocMID::MM_SHORE_07}, 0.1f, 0);
}

// He will not let them go empty-handed.
void LS_ShoreBattle::DlgEvent2() {
    PlayLines({LocMID::MM_SHORE_09, LocMID::MM_SHORE_10}, 0.1f, 5);
}

// The coat. Its dialog stops time, so the coins and the banner come once that is closed.
void LS_ShoreBattle::Event5() {
    Persistence::SetVar("Map.Deactivate.ShoreBattle", 1);
    PersistentUI::ShowNotification(LocMID::MM_UI_Notification_NewItem, "New item was added!", 2);
    RollNewArmor({}, true, {FISHERMANS_COAT});
    TimeEvent(0.2f, [] {
        Persistence::AddMoney(COINS_PER_PLAYER);
        CompleteLevel(COMPLETION_EXP);
    });
    LevelSettings::FinishLevelG();
}

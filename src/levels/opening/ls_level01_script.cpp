#include "levels/opening/ls_level01_script.h"

#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "engine/animation/animator.h"
#include "players/player_controller.h"
#include "text/loc_mid.h"

namespace {

constexpr Name RITE = "ACTION";
constexpr Name SLOW_GETUP = "Special_Slowgetup";
constexpr float EXIT_X = 10.2f;
constexpr float MUSIC_FADE_SECONDS = 3;
/// The rite makes the heroes look as if they had this share of their life, gaining HEAL_SPEED a second.
constexpr float HEALED_LOOK = 0.5f;
constexpr float HEAL_SPEED = 1.1f;

constexpr struct {
    LocMID id;
    float delay;
    int endEvent = NO_EVENT;
} VOICE[] = {
    {LocMID::MM_LVL0_1_000, 7},     {LocMID::MM_LVL0_1_001, 1},    {LocMID::MM_LVL0_1_002, 1},
    {LocMID::MM_LVL0_1_003, 1, 15}, {LocMID::MM_LVL0_1_004, 2},    {LocMID::MM_LVL0_1_005, 2},
    {LocMID::MM_LVL0_1_006, 0.1f},  {LocMID::MM_LVL0_1_007, 0.5f}, {LocMID::MM_LVL0_1_008, 1},
    {LocMID::MM_LVL0_1_009, 1, 1},
};

void Revive(CharController& hero) {
    hero.Reanimate(1);
    hero.SetStatus(CharStatus::None);
    hero.EnableControlEvent();
}

}  // namespace

void LS_Level01_Script::Describe(TypeInfo<LS_Level01_Script>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(rootObj), MEMBER(lastBoneSocket), MEMBER(magicPrefab), MEMBER(magicSound),
                MEMBER(tension01), MEMBER(tension02));
    type.Handlers(MEMBER(Event0), MEMBER(Event15), MEMBER(Event1), MEMBER(Event10), MEMBER(CustomEvent),
                  MEMBER(Event20), MEMBER(Event2), MEMBER(Event3), MEMBER(Event500), MEMBER(Event501),
                  MEMBER(Event4), MEMBER(Event5), MEMBER(Event502));
}
REGISTER_COMPONENT(LS_Level01_Script);

void LS_Level01_Script::OnStart() {
    StoryScript::OnStart();
    LevelSettings::BeginScript(true);
    TimeEvent(0.1f, 0);
}

void LS_Level01_Script::OnStep() {
    StoryScript::OnStep();
    FinishOnSkipKey();
    if (healup) HealUp();
}

// The heroes fall, and after a silence the voice begins.
void LS_Level01_Script::Event0() {
    for (const Ref<CharController>& player : Players()) {
        KnockOut(player);
        player->GetComponent<PlayerController>()->SetEnabled(false);
        Puppet(player)->SetEnabled(true);
    }
    // Held back for a moment, player 2 does not land where player 1 does.
    if (const Ref<CharController> second = Player(1)) {
        second->physComp->SetEnabled(false);
        TimeEvent(0.6f, [second] { second->physComp->SetEnabled(true); });
    }
    for (const auto& line : VOICE) PlayLine(line.id, line.delay, line.endEvent);
}

// The voice turns from pity to its offer.
void LS_Level01_Script::Event15() {
    LevelSettings::SetMusicVolumePercNow(0);
    PlayMusic(tension01);
    LevelSettings::SetMusicVolumePerc(100, MUSIC_FADE_SECONDS);
}

// The voice has spoken.
void LS_Level01_Script::Event1() {
    TimeEvent(3, 10);
}

// The root breaks through the ground.
void LS_Level01_Script::Event10() {
    LevelSettings::PlaySound(magicSound, 0.3f);
    LevelSettings::SetMusicVolumePerc(0, MUSIC_FADE_SECONDS);
    rootObj->GetComponent<Animator>()->Play(RITE);
    World::Instantiate(magicPrefab, lastBoneSocket);
    TimeEvent(7, 20);
    TimeEvent(13, 2);
}

// The root touches the bodies.
void LS_Level01_Script::CustomEvent() {
    for (const Ref<CharController>& player : Players()) player->ApplyCharFX(CharFX::Greenlit, true);
    healup = true;
}

void LS_Level01_Script::HealUp() {
    healup = false;
    for (const Ref<CharController>& player : Players()) {
        float& look = player->BloodThresholdParamOverride;
        look = std::min(std::max(look, 0.f) + Clock::STEP * HEAL_SPEED, HEALED_LOOK);
        if (look < HEALED_LOOK) {
            healup = true;
        } else {
            player->StopCharFX();
        }
    }
}

// The wounds have closed.
void LS_Level01_Script::Event20() {
    LevelSettings::GetMusicAudioSource()->Loop = false;
    PlayMusic(tension02);
    LevelSettings::SetMusicVolumePerc(100, MUSIC_FADE_SECONDS);
}

// Player 1 stirs.
void LS_Level01_Script::Event2() {
    Player()->ForcePlayAnimation(SLOW_GETUP);
    TimeEvent(1.5f, 500);
    TimeEvent(1, 3);
}

// Player 1 lives.
void LS_Level01_Script::Event3() {
    Revive(*Player());
    TimeEvent(10, 4);
    TimeEvent(12, 5);
}

// Player 2 stirs.
void LS_Level01_Script::Event500() {
    if (Player(1)) Player(1)->ForcePlayAnimation(SLOW_GETUP);
    TimeEvent(1, 501);
}

// Player 2 lives.
void LS_Level01_Script::Event501() {
    if (Player(1)) Revive(*Player(1));
}

// They are on their feet.
void LS_Level01_Script::Event4() {
    LevelSettings::FinishLevelG();
}

// Player 1 walks off as the picture fades.
void LS_Level01_Script::Event5() {
    WalkToX(Player(), EXIT_X);
    TimeEvent(0.5f, 502);
}

// Player 2 follows.
void LS_Level01_Script::Event502() {
    if (Player(1)) WalkToX(Player(1), EXIT_X);
}

/*
 * Runs the ending of a boss level as a chain of timers. BeginStageEnd starts it; StepStageEnd
 * spends endTimerA on the rise, then endTimerB on the countdown, and FinalEnd grants the stage and
 * leaves the level. Counted from BeginStageEnd, the lift comes at about 2 seconds, the countdown
 * starts at 4 and ends at 9, FinalEnd follows at 11, the popup at 13.5 and the exit at 14. The
 * list of heroes is fetched anew at each point rather than kept.
 */
#include "modes/challenges/bosses/cgm_boss_level_script.h"

#include "camera_fx/lightning.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "items/level_exp.h"
#include "modes/challenges/cgm.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr float STRIKE_HEIGHT = 20;
constexpr float STRIKE_SECONDS = 0.4f;

}  // namespace

void CGMBossLevelScript::Describe(TypeInfo<CGMBossLevelScript>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Handlers(MEMBER(Event000), MEMBER(FinalEnd));
}

void CGMBossLevelScript::Event000() {
    STANDARD_DIE_HANDLING();
    Persistence::Instance->CGMBoss = true;
}

void CGMBossLevelScript::BeginStageEnd() {
    TimeEvent(LIFT_DELAY, [this] {
        for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
            hero->physComp->ForceDisableGravity();
            hero->ForcePlayAnimation("DovirezizAir");
        }
        endSequence = true;
    });
}

void CGMBossLevelScript::OnStep() {
    ScalableLevelScript::OnStep();
    StepStageEnd();
}

void CGMBossLevelScript::StepStageEnd() {
    const float dt = Clock::STEP;
    if (endSequence && endTimerA > 0) {
        endTimerA -= dt;
        for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
            hero->Object().SetPosition(hero->Object().Position() + hero->Object().Up() * dt);
        // The countdown begins in this same step. endTimerA stays at or below zero from here on,
        // so this branch does not arm it again.
        if (endTimerA <= 0) endTimerB = COUNTDOWN_SECONDS;
    }
    if (endTimerB <= 0) return;
    const float old = endTimerB;
    endTimerB -= dt;
    // A strike falls when the countdown drops below a whole number with at least 1 left: on
    // leaving 5, 4, 3 and 2, four in all, the first as soon as the rise ends.
    if (std::floor(endTimerB) != std::floor(old) && endTimerB >= 1) StrikeHeroes();
    if (endTimerB > 0) return;

    // One wave for each hero, all from the middle of the level.
    for (size_t i = 0; i < PlayerSpawnpoint::GetExistingCharControllers().size(); ++i) {
        const auto wave =
            World::Instantiate(QarnResources::GetFX(LibFX::WaveDistortion), LevelSettings::SPT());
        wave->SetLocalPosition({});
        wave->SetLocalEulerAngles({0, 0, -90});
    }
    QarnResources::PlaySound(LibSoundEffect::WindGust, 0.6f);
    TimeEvent(FINAL_DELAY, [this] { FinalEnd(); });
}

void CGMBossLevelScript::StrikeHeroes() {
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
        const Vec3 at = LevelPositionOf(hero->Object());
        SpawnPlainLightning(QarnResources::GetFX(LibFX::GreenLightningFX), at, at + Vec3(0, STRIKE_HEIGHT, 0),
                            STRIKE_SECONDS);
    }
    QarnResources::PlaySound(LibSoundEffect::LightningStrikeShortAlt, 0.3f);
}

void CGMBossLevelScript::FinalEnd() {
    // Only the end of the countdown arms this, and the countdown runs once.
    if (granted) return;
    // Set before anything is handed out, so a second call turns back above instead of adding
    // another stage, more coins and more points.
    granted = true;
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
        hero->physComp->EnableGravity();
        hero->ForcePlayAnimation("JumpUp");
        PersData& record = *hero->GetPersData();
        record.perks = 0;
        // Unspent skill points are lost along with the learnt perks.
        record.skillPoints = 0;
        for (int& points : record.proc.DovirezizPoints) ++points;
        record.proc.DovirezizPower += POWER_GAINED;
    }
    // The variable is a float, so it is rounded before 1 is added: 1.9999 becomes 2, then 3.
    Persistence::SetVar(CGM::VarStage,
                        static_cast<float>(RoundToInt(Persistence::GetVar(CGM::VarStage)) + 1));
    Persistence::AddMoney(STAGE_COINS, false);
    Persistence::SteamSetAchievment(BossAchievement());
    Persistence::SteamSetAchievment(SteamAchievments::CompleteStageInAM);
    if (Persistence::GetDifficulty() == Difficulty::Hard) Persistence::SteamSetAchievment(HardAchievement());
    // Player 0's level sets the amount: at level 7 it is GetExpForLvl(8), whatever the level of
    // the other player.
    Persistence::AddExpAll(LevelExp::GetExpForLvl(Persistence::GetPData(0)->charLevel + 1));

    TimeEvent(POPUP_DELAY, [] {
        GUIDriver::OpenPopup(
            LocMID::MM_CGM_DovirezizPointsExp,
            "Congratulations, you've achieved the next stage of Adventure Mode!\n\nDov'Ireziz within you has "
            "just "
            "became more powerful! However, it has drained your own powers.\n\nYou've lost all of your "
            "skills, "
            "but you've gained 4 points of Dov'Ireziz, which you can spend in a special section of the pause "
            "menu!",
            PopupType::AcceptOnly);
    });
    TimeEvent(LEAVE_DELAY, [] { LevelSettings::FinishLevelG(); });
}

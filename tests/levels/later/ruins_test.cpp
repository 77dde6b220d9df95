/*
 * Tests the rules of the undercroft one by one in its loaded scene: the deadly plates and their
 * flash, the reward for the officer's fall, and the spirit's gift. GoDown loads the scene and
 * waits until play has begun, and the helpers then work on whatever scene is current. Heroes are
 * moved or struck directly, while the spirit's scene is played through the pad and the equipment
 * dialogs. Results are read from the live characters, the light and the players' records.
 */
#include "core/level_events.h"
#include "core/level_settings.h"
#include "core/objects/script_pressure_plate.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "items/weapon_full_desc.h"
#include "levels/later/ls_level_ruins01_undercroft.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "players/keys.h"
#include "support/player_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

using Undercroft = LS_LevelRuins01Undercroft;

class UndercroftTest : public PlayerTest {
protected:
    // Looks the script up at each call, so it stays right after the scene is loaded again. It may
    // be used only while the undercroft is the current level.
    static Undercroft& Script() { return *LevelScript::Instance.As<Undercroft>(); }
    static float Flash() { return Script().LightningLight->Intensity; }

    void GoDown() {
        World::LoadSceneNow("LevelRuins01Undercroft");
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        RunSeconds(0.5f);
    }

    // An index beyond the last plate throws instead of reading past the end.
    static Vec3 PlateAt(int index) {
        const auto plates = World::FindComponents<Script_PressurePlate>();
        return plates.at(index)->Object().Position();
    }

    /// Puts the character on the plate, as a shove or a careless step would.
    void StepOn(CharController& character, int plate) {
        Vec3 spot = PlateAt(plate);
        spot.y = character.Object().Position().y;
        character.Object().SetPosition(spot);
        // On failure this leaves only the helper, which is why the tests check for death again
        // after calling it.
        ASSERT_TRUE(RunUntil([&] { return character.IsDead(); }, 2));
    }

    /// Hears the spirit out as a player does: each line to its end, the one question asked, the gift taken.
    void HearTheSpiritOut() {
        ::SendToLevel("EventLastScript");
        // At most 7200 frames, which is two minutes at 60 a second. The loop also stops if the
        // scene changes, and that ends in the failure below as well.
        for (int frame = 0; frame < 60 * 120 && World::SceneName() == "LevelRuins01Undercroft"; ++frame) {
            const Ref<AudioSource> voice = LevelSettings::GetVoiceAudioSource();
            if (voice->IsPlaying()) voice->Stop();
            // Taps on frames 0, 4, 8 and so on, which leaves frames between the presses for the
            // button to come up again.
            if ((GUIDriver::IsDialogueActive() || GUIDriver::IsPopupActive()) && frame % 4 == 0)
                pad.Tap(PadElement::A);
            for (const auto& dialog : World::FindComponents<UIEquipmentSelectWithReplace>()) {
                // With two players one may be ready while the other is still choosing; the dialog
                // that is done gets no more input.
                if (!GUIDriver::IsEquipmentActive() || dialog->IsReady()) continue;
                // The spirit's weapon cannot be turned down.
                if (dialog->status == UIEquipmentSelectWithReplace::Status::ChooseSlot) {
                    dialog->UserInput(MenuKey::Back);
                    EXPECT_NE(dialog->status, UIEquipmentSelectWithReplace::Status::AskDiscard);
                }
                dialog->UserInput(MenuKey::Accept);
            }
            RunFrames(1);
            if (LevelSettings::IsFinishing()) return RunSeconds(0.3f);
        }
        FAIL() << "the level did not end";
    }

    static long Held(int player) {
        return std::ranges::count_if(Record(player).GetWeapons(),
                                     [](const auto& weapon) { return weapon != nullptr; });
    }
};

TEST_F(UndercroftTest, APlateFellsWhoeverTreadsOnItShieldsAndAllAndFlashesForAMoment) {
    GoDown();
    // Measured before the first step, as both victims are compared with it. The first flash has to
    // die down fully, or the second comparison would fail too.
    const float calm = Flash();
    const Ref<GameObject> skeleton = World::Instantiate(Template("enemies/skeleton"), LevelSettings::SPT());
    const std::pair<const char*, Ref<CharController>> victims[]{
        {"player with shields", PlayerSpawnpoint::GetPlayerCC(0)},
        {"skeleton", skeleton->GetComponent<CharController>()}};
    for (const auto& [who, victim] : victims) {
        SCOPED_TRACE(who);
        CharController& character = *victim;
        character.TempShields = 50;
        character.CurrentMagicLife = 50;
        StepOn(character, 0);
        EXPECT_TRUE(character.IsDead());
        EXPECT_EQ(character.TempShields, 0);
        // From a calm intensity of 1 the light must rise above 7.
        EXPECT_GT(Flash(), calm + 6);
        RunSeconds(0.35f);
        EXPECT_FLOAT_EQ(Flash(), calm) << "back to its own starting intensity";
    }
}

TEST_F(UndercroftTest, AHeroFelledByAPlateGoesToTheDeathScreen) {
    GoDown();
    // A different plate from the one in the test above; the index needs at least four plates in
    // the scene.
    StepOn(Hero(), 3);
    ASSERT_TRUE(Hero().IsDead());
    EXPECT_TRUE(RunUntil(LevelSettings::IsFinishing, 5));
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "DeathScreen");
}

TEST_F(UndercroftTest, TheOfficersFallGivesEachPlayerAHundredOnce) {
    AddSecondPlayer(CharClass::Rogue);
    GoDown();
    for (const int player : {0, 1}) {
        Record(player).charLevel = 14;
        Record(player).Exp = 0;
    }
    StoryScript::KnockOut(Script().infantGeneral);
    ASSERT_TRUE(Script().infantGeneral->IsDead());
    RunSeconds(1);
    // Strikes the officer again when he is already dead. A second payment would leave 200 instead
    // of 100.
    StoryScript::KnockOut(Script().infantGeneral);
    RunSeconds(1);
    for (const int player : {0, 1}) EXPECT_EQ(Record(player).Exp, 100) << player;
}

TEST_F(UndercroftTest, EachHeroWhoPlaysLearnsToPierceShieldsAndGetsOneWeaponThatDoes) {
    for (const int players : {1, 2}) {
        SCOPED_TRACE(players);
        GoDown();
        if (players == 2) {
            AddSecondPlayer(CharClass::Mage);
            // Loads the scene again so that it starts with both heroes in the party.
            GoDown();
        }
        for (int player = 0; player < players; ++player)
            Record(player).WeaponRollAttributes = {WeaponRollAttribute::Armor};
        Persistence::GetQuestEntries(LocMID::MM_QUEST_MAIN).clear();
        // The second record is read only when there is a second player.
        const std::array before{Held(0), players == 2 ? Held(1) : 0};
        HearTheSpiritOut();
        for (int player = 0; player < players; ++player) {
            EXPECT_EQ(std::ranges::count(Record(player).WeaponRollAttributes, WeaponRollAttribute::Shields),
                      1);
            EXPECT_EQ(Held(player), before[player] + 1);
            // The weapon in hand is checked, not just any weapon held, so the gift must also have
            // been equipped.
            const WeaponFullDesc& held = *Record(player).GetCurrentWeaponDesc();
            EXPECT_GT(held.RollableParams->Get(WeaponAttribute::DmgToShields), 0);
        }
        EXPECT_EQ(Persistence::GetVar("Map.Deactivate.Ruins01"), 1);
        EXPECT_EQ(
            std::ranges::count(Persistence::GetQuestEntries(LocMID::MM_QUEST_MAIN), LocMID::MM_JRN_Entry14),
            1);
    }
}

}  // namespace

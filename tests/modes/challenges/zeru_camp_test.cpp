#include "core/misc_utis.h"
#include "engine/ui/text.h"
#include "modes/challenges/ls_zeru_camp.h"
#include "players/keys.h"
#include "support/scene_visit_test.h"
#include "ui/gui_driver.h"
#include "ui/ui_popup.h"

namespace {

constexpr int SLOT = 0;

class ZeruCampTest : public SceneVisitTest<LS_ZeruCamp> {
protected:
    void SetUp() override {
        SceneVisitTest::SetUp();
        Persistence::Instance->gameMode = GameMode::Challenges;
        Persistence::Instance->currentSlot = SLOT;
        Record().charLevel = 30;
        Persistence::SetVar("CGM.Stage", 1);
        Persistence::SetVar(LS_ZeruCamp::VarFirstTime, 1);
    }

    /// What the Adventure file of the slot holds now.
    static PersDataPtr Saved() {
        Persistence::Instance->UpdateSlot(SLOT, SaveFlags::AdvSave);
        return Persistence::Instance->GetAdvSlot(SLOT);
    }
    static void WriteMarker(float value) { Persistence::SetVar("Test.Marker", value); }
    static float SavedMarker() { return Saved()->GetVar("Test.Marker"); }

    /// The message of the plain popup that is open, or nothing.
    static std::string PopupMessage() {
        if (!GUIDriver::IsPopupActive()) return {};
        const Ref<GameObject> popup = MiscUtis::FindInChildren("Popup", &GUIDriver::Instance->Object());
        if (!popup || !popup->ActiveInHierarchy()) return {};
        return popup->GetComponent<UIPopup>()->text->text;
    }
};

TEST_F(ZeruCampTest, TheCampSavesASecondAfterArrivalAndNotWhenAnythingElseChanges) {
    WriteMarker(1);
    World::LoadSceneNow("ZeruCampLevel");
    RunFrames(2);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
    EXPECT_EQ(SavedMarker(), 0) << "the camp has no entry save";
    RunSeconds(LS_ZeruCamp::TRANSFER_DELAY + 0.1f);
    EXPECT_EQ(SavedMarker(), 1);
    EXPECT_EQ(Saved()->currentScene, "ZeruCampLevel");

    WriteMarker(2);
    Record().coins += 100;
    RunSeconds(3);
    EXPECT_EQ(SavedMarker(), 1);
}

TEST_F(ZeruCampTest, MeetingTheWeaverIsNotedAtOnce) {
    Arrive("ZeruCampLevel");
    EXPECT_EQ(Persistence::GetVar(LS_ZeruCamp::VarSpokeToWeaver), 0);
    Level().WeaverEvent();
    EXPECT_EQ(Persistence::GetVar(LS_ZeruCamp::VarSpokeToWeaver), 1);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
}

}  // namespace

/*
 * Sets up the village on arrival and keeps the story stages that the conversations read and write.
 * OnStart schedules Event0, which reads the saved town stage and shows, hides or locks parts of
 * the scene to match. The stages live in save variables and not in members, so the static getters
 * and setters work without an instance and the state outlasts the scene. Thing and Things answer
 * by name for the objects of this scene and pass other names on to SceneFacts.
 */
#include "levels/opening/ls_town_script.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "text/loc_mid.h"
#include "ui/persistent_ui.h"

namespace {

constexpr PairSkinSubtypeArmor RUG_BELT{ArmorSkin::Belt, 0};
// Event0 only asks whether the saved value is above zero.
constexpr float RUGS_TAKEN = 10;

template <class Stage>
Stage ReadStage(std::string_view variable) {
    // Save variables are floats, so the number is cut to an int before it becomes a stage. A saved
    // 2 reads as OreFound for the town and for the smith alike, since each enum has its own
    // numbering.
    return static_cast<Stage>(static_cast<int>(Persistence::GetVar(variable)));
}

}  // namespace

void LS_Town_Script::Describe(TypeInfo<LS_Town_Script>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(talkToSmithObject), MEMBER(talkToWitchObject), MEMBER(leaveTownObjects),
                MEMBER(teacherObj), MEMBER(rovadodoController), MEMBER(rovadodoCalmClip), MEMBER(Rugs),
                MEMBER(moneyRattle));
    type.Handlers(MEMBER(Event0), MEMBER(OnPickupRugs), MEMBER(OnLeaveTown));
    type.Handlers(MEMBER(OnTalkToSmith), MEMBER(Event1), MEMBER(DlgEvent0), MEMBER(DlgEvent1), MEMBER(Event2),
                  MEMBER(Event3), MEMBER(DlgEvent2), MEMBER(DlgEvent3), MEMBER(Event4), MEMBER(Event5),
                  MEMBER(Event10), MEMBER(DlgEvent4), MEMBER(DlgEvent5), MEMBER(Event100), MEMBER(Event101),
                  MEMBER(Event102));
    type.Handlers(MEMBER(OnTalkToWitch), MEMBER(Event500), MEMBER(DlgEvent501), MEMBER(Event501),
                  MEMBER(DlgEvent503), MEMBER(Event502), MEMBER(DlgEvent504), MEMBER(DlgEvent505),
                  MEMBER(DlgEvent506), MEMBER(Event503), MEMBER(DlgEvent507), MEMBER(DlgEvent508),
                  MEMBER(Event504), MEMBER(DlgEvent509), MEMBER(DlgEvent502), MEMBER(Event598),
                  MEMBER(Event599));
    type.Handlers(MEMBER(DlgEvent100), MEMBER(DlgEvent101), MEMBER(DlgEvent110), MEMBER(DlgEvent111),
                  MEMBER(DlgEvent600), MEMBER(DlgEvent601), MEMBER(DlgEvent666), MEMBER(DlgEvent667));
}
REGISTER_COMPONENT(LS_Town_Script);

LS_Town_Script::TownStage LS_Town_Script::GetTownStage() {
    return ReadStage<TownStage>(sTownStage);
}

LS_Town_Script::SmithStage LS_Town_Script::GetSmithStage() {
    return ReadStage<SmithStage>(sSmithStage);
}

LS_Town_Script::WitchStage LS_Town_Script::GetWitchStage() {
    return ReadStage<WitchStage>(sWitchStage);
}

// The type of the argument chooses the variable: a TownStage can only reach sTownStage, and the
// overloads below do the same for the smith and the healer.
void LS_Town_Script::SetStage(TownStage stage) {
    Persistence::SetVar(sTownStage, static_cast<float>(stage));
}

void LS_Town_Script::SetStage(SmithStage stage) {
    Persistence::SetVar(sSmithStage, static_cast<float>(stage));
}

void LS_Town_Script::SetStage(WitchStage stage) {
    Persistence::SetVar(sWitchStage, static_cast<float>(stage));
}

void LS_Town_Script::OnStart() {
    StoryScript::OnStart();
    Log::Debug("TownStage == {}", Persistence::GetVar(sTownStage));
    // The second argument is the event's number, so Event0 runs a tenth of a second after the
    // start.
    TimeEvent(0.1f, 0);
}

// The heroes arrive, and find the village as the story has left it.
void LS_Town_Script::Event0() {
    STANDARD_DIE_HANDLING();
    if (GetTownStage() == TownStage::ZevedaGone) {
        teacherObj->SetActive(false);
        rovadodoController->ForceAnimationOverride(ClipSlot::Idle, rovadodoCalmClip);
    } else if (GetTownStage() == TownStage::FirstArrival) {
        // The exits stay shut until the smith's Event5 activates them and moves the town on to
        // SentForOre. Later visits then skip this branch.
        for (const Ref<ActiveObject>& exit : leaveTownObjects) exit->Deactivate();
        SetJournalEntry(LocMID::MM_JRN_Entry3_1);
    }
    // Checked apart from the stage, as the rugs can be taken at any point of the story.
    if (Persistence::GetVar(sGotRugs) > 0) Rugs->SetActive(false);
}

void LS_Town_Script::OnPickupRugs() {
    RollNewArmor({}, true, {RUG_BELT});
    // Saved so that Event0 hides the rugs on later visits.
    Persistence::SetVar(sGotRugs, RUGS_TAKEN);
}

void LS_Town_Script::OnLeaveTown() {
    LevelSettings::FinishLevelG();
}

void LS_Town_Script::AnnounceNewItem() {
    PersistentUI::ShowNotification(LocMID::MM_UI_Notification_NewItem, "New item was added!", 2);
}

// Gives null for an object that is not set. Rugs that have been hidden also count as absent, and
// their name is not passed on to SceneFacts.
Ref<GameObject> LS_Town_Script::Thing(std::string_view name) const {
    const auto objectOf = [](const Ref<ActiveObject>& active) -> Ref<GameObject> {
        return active ? &active->Object() : nullptr;
    };
    if (name == Fact::Rugs) return Rugs && Rugs->ActiveSelf() ? Rugs : nullptr;
    if (name == Fact::Smith) return objectOf(talkToSmithObject);
    if (name == Fact::Healer) return objectOf(talkToWitchObject);
    return SceneFacts::Thing(name);
}

SceneFacts::Objects LS_Town_Script::Things(std::string_view name) const {
    if (name != Fact::WaysOut) return SceneFacts::Things(name);
    Objects exits;
    // An unset exit becomes a null entry instead of being left out, so the result has the same
    // length and order as leaveTownObjects.
    for (const Ref<ActiveObject>& exit : leaveTownObjects) exits.push_back(exit ? &exit->Object() : nullptr);
    return exits;
}

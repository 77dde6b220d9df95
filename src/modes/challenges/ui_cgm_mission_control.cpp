/*
 * Lets player 1 choose a mission and its challenges on a map, and hands the choice to the camp's
 * script. Each opening rolls the offers afresh, places a marker for each and draws the board. Keys
 * and buttons then change only the selected mission, the selected challenge or the mask of
 * challenges, after which Refresh redraws the labels, pointer, checkboxes and highlight from that
 * state. Starting and closing are held back until the popup's timer has run out.
 */
#include "modes/challenges/ui_cgm_mission_control.h"

#include <numeric>

#include "core/g.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/misc_utis.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/ls_zeru_camp.h"
#include "players/keys.h"
#include "players/my_action_input.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "ui/ui_map_marker.h"

namespace {

constexpr float PAGE_VOLUME = 0.2f;
constexpr float CLICK_VOLUME = 0.1f;

void Play(LibSoundEffect sound, float volume) {
    // Without an audio source the sound is skipped.
    if (const Ref<AudioSource> source = LevelSettings::GetSfxAudioSource())
        source->PlayOneShot(QarnResources::GetSoundEffect(sound), volume);
}

void Show(const Ref<Text>& text, const LocString& what) {
    if (text) text->text = G::Loc(what.l, what.s);
}

void Place(GameObject& object, Vec2 at) {
    RectTransform::Of(object)->SetAnchoredPosition(at);
}

// The checkboxes and the highlight may have different parents, so they are compared on the canvas.
float HeightOf(const Ref<Image>& image) {
    // A missing image counts as height 0, so the callers need no check of their own.
    return image ? RectTransform::Of(image->Object())->CanvasPosition().y : 0;
}

}  // namespace

// The index of a place is also the landscape number that StartMission passes on, so reordering the
// places changes which landscape belongs to which spot.
const std::array<Vec2, 4> UICGMMissionControl::SupplyCampPlaces{
    {{165, -150}, {130, -85}, {270, -140}, {95, -53}}};
const std::array<Vec2, 4> UICGMMissionControl::WarCampPlaces{
    {{154, -142}, {126, -73}, {139, -190}, {74, -72}}};

void UICGMMissionControl::Describe(TypeInfo<UICGMMissionControl>& type) {
    type.Fields(MEMBER(closeButton), MEMBER(MapImage), MEMBER(missionLabel), MEMBER(missionType),
                MEMBER(missionLevel), MEMBER(yourLevel), MEMBER(missionDesc), MEMBER(accept), MEMBER(decline),
                MEMBER(arrows), MEMBER(markerTemplate), MEMBER(pointer), MEMBER(checkedSprite),
                MEMBER(uncheckedSprite), MEMBER(checkboxes), MEMBER(challengeDesc),
                MEMBER(challengeHighlightPtr));
}
REGISTER_COMPONENT(UICGMMissionControl);

// Names only what the board cannot do without; the labels and the other images are tested where
// they are used.
void UICGMMissionControl::Validate() const {
    if (checkboxes.size() != NUM_CGM_CHALLENGES) Complain("needs a checkbox for each of the five challenges");
    if (arrows.size() != 2) Complain("needs two arrows, left and right");
    if (!markerTemplate || !MapImage) Complain("needs a map and a marker template");
}

int UICGMMissionControl::Stage() {
    if (Persistence::Instance->debugMode) {
        // Whole stages only, and at least 1: were there 30 levels to a stage, level 75 would give
        // stage 2 and level 12 stage 1.
        return std::max(1, Persistence::GetPData(0)->charLevel / CGM::LEVELS_PER_STAGE);
    }
    return LS_ZeruCamp::CurrentStage();
}

int UICGMMissionControl::StageCap(int stage) {
    // The level at which the next stage begins: with 30 levels to a stage, stage 1 is capped at
    // 60.
    return stage * CGM::LEVELS_PER_STAGE + CGM::LEVELS_PER_STAGE;
}

void UICGMMissionControl::OnEnable() {
    // Shut before the board is built, and opened again by PopupTimerEnd.
    acceptInput = false;
    Open();
}

// Until then a key still held from play, or pressed in the same breath as the table was used, would start a
// mission unseen.
void UICGMMissionControl::PopupTimerEnd() {
    acceptInput = true;
}

void UICGMMissionControl::ClearMarkers() {
    for (const Ref<GameObject>& marker : markers)
        if (marker) World::Destroy(marker);
    // Emptying the list matters as much as destroying the markers: Offer numbers each new button
    // by the size of this list.
    markers.clear();
}

void UICGMMissionControl::Open() {
    if (closeButton)
        closeButton->SetActive(MyActionInput::IsPlayerKeyboard(0) || MyActionInput::IsPlayerTouch(0));
    generatedMissions.clear();
    ClearMarkers();
    currentSelection = 0;

    const int stage = Stage();
    const int cap = StageCap(stage);
    const int level = Persistence::GetPData(0)->charLevel;
    // Below the cap there is a choice of missions. From the cap on the stage's boss is the sole
    // offer, set at the cap even if the player's level is higher.
    if (level < cap) {
        std::vector<int> indices(CGMMissionsDatabase::All().size());
        std::iota(indices.begin(), indices.end(), 0);
        // Shuffles positions and not missions, so no mission is offered twice and each offer can
        // keep its place in the database. The database has to hold at least OFFERED missions.
        MiscUtis::Shuffle(indices);
        for (int k = 0; k < OFFERED; ++k) Offer(CGMMissionsDatabase::All()[indices[k]], indices[k], level);
    } else {
        // The 0 only fills the parameter: a boss mission is not taken from the list in All.
        Offer(CGMMissionsDatabase::BossOfStage(stage), 0, cap);
    }

    // The selected challenge stays from the last opening, and the highlight with it: measured later, the
    // offset would be taken from wherever the highlight was left and throw it off its row.
    challengeMask = CGMChallenges::None;
    // Measured once, from the first checkbox, while the highlight still lies where the layout put
    // it.
    if (!highlightMeasured && !checkboxes.empty()) {
        challengeHighlightOffsetY = HeightOf(checkboxes[0]) - HeightOf(challengeHighlightPtr);
        highlightMeasured = true;
    }
    Refresh();
}

void UICGMMissionControl::Offer(const CGMMission& mission, int index, int level) {
    // A copy, so the level, place and challenges set for this offer leave the database as it is.
    CGMMission& offered = generatedMissions.emplace_back(mission);
    offered.Index = index;
    offered.Level = level;
    if (offered.Kind == CGMMissionKind::SupplyCamp) {
        // Remembered beyond this call, because StartMission derives the landscape from it.
        rolledRandom = Random::Range(0, static_cast<int>(SupplyCampPlaces.size()));
        offered.MissionCoordinates = SupplyCampPlaces[rolledRandom];
    } else if (offered.Kind == CGMMissionKind::WarCamp) {
        rolledRandom2 = Random::Range(0, static_cast<int>(WarCampPlaces.size()));
        offered.MissionCoordinates = WarCampPlaces[rolledRandom2];
    }
    // The mission is already in the list by now, so it can be chosen with the keys even if no
    // marker can be drawn.
    if (!markerTemplate || !MapImage) return;
    const Ref<GameObject> marker = World::Instantiate(markerTemplate, &MapImage->Object());
    Place(*marker, offered.MissionCoordinates);
    // Missions and markers grow together, so the number leads back to the mission: the third
    // marker gets MARKERS + 2, and ButtonPressed turns that into index 2.
    if (const Ref<ZubButton> button = marker->GetComponent<ZubButton>())
        button->buttonNumber = MARKERS + static_cast<int>(markers.size());
    markers.push_back(marker);
}

// Safe to repeat is not the aim alone: it reads the whole state each time, so callers change a
// field first and then call this.
void UICGMMissionControl::Refresh() {
    if (generatedMissions.empty()) return;
    const CGMMission& mission = generatedMissions.at(currentSelection);
    Show(missionLabel, {mission.LevelNameLoc, mission.LevelNameAct});
    Show(missionDesc, {mission.LevelDescLoc, mission.LevelDescAct});
    Show(missionType, {mission.MissionTypeLoc, mission.MissionTypeAct});
    if (missionLevel) missionLevel->text = std::to_string(mission.Level);
    if (yourLevel) yourLevel->Object().SetActive(false);
    if (pointer) {
        Place(pointer->Object(), mission.MissionCoordinates - Vec2{0, POINTER_RISE});
        if (const Ref<UIMapMarker> blink = pointer->Object().GetComponent<UIMapMarker>()) blink->Reset();
    }
    for (size_t i = 0; i < checkboxes.size() && i < challenges.size(); ++i) {
        if (!checkboxes[i]) continue;
        checkboxes[i]->sprite = HasFlag(challengeMask, challenges[i]) ? checkedSprite : uncheckedSprite;
        // What follows in the loop concerns the selected row only.
        if (static_cast<int>(i) != challengeSelection) continue;
        if (challengeHighlightPtr) {
            RectTransform& highlight = *RectTransform::Of(challengeHighlightPtr->Object());
            // Keeps the highlight at its measured distance from the checkbox. With the first box
            // at 400 and the highlight at 390 the offset is 10; for a box at 340 the rise is 340 -
            // 10 - 390 = -60. Once the highlight is in place the rise is 0, so further calls do
            // not make it drift.
            const float rise =
                HeightOf(checkboxes[i]) - challengeHighlightOffsetY - HeightOf(challengeHighlightPtr);
            highlight.SetAnchoredY(highlight.AnchoredPosition().y + rise);
        }
        // Looked up by the same index, so the descriptions have to stand in the order of the
        // challenges.
        Show(challengeDesc, CGMMissionsDatabase::Challenges.at(i).desc);
    }
}

// Changes the mask and plays the click, but draws nothing: the caller has to call Refresh.
void UICGMMissionControl::ApplyMask(bool on) {
    const CGMChallenges challenge = challenges.at(challengeSelection);
    challengeMask = on ? challengeMask | challenge : challengeMask & ~challenge;
    Play(LibSoundEffect::CrystalPickup, CLICK_VOLUME);
}

void UICGMMissionControl::ApplyMaskToggle() {
    ApplyMask(!HasFlag(challengeMask, challenges.at(challengeSelection)));
}

void UICGMMissionControl::Nudge(int side) {
    float& timer = side == 0 ? leftTimer : rightTimer;
    // A running timer means the arrow is already pushed out. A second push would stay, since
    // OnFrame takes back just one; the sound plays in any case.
    if (timer <= 0 && side < static_cast<int>(arrows.size()) && arrows[side]) {
        RectTransform& arrow = *RectTransform::Of(arrows[side]->Object());
        arrow.SetAnchoredX(arrow.AnchoredPosition().x + (side == 0 ? -ARROW_NUDGE : ARROW_NUDGE));
        timer = ARROW_NUDGE_SECONDS;
    }
    Play(LibSoundEffect::MenuPage, PAGE_VOLUME);
}

void UICGMMissionControl::PrevTab() {
    if (generatedMissions.empty()) return;
    const int count = static_cast<int>(generatedMissions.size());
    // Adding the count keeps the sum from going below zero: of 3 missions, going back from 0 gives
    // (0 + 3 - 1) % 3 = 2.
    currentSelection = (currentSelection + count - 1) % count;
    Refresh();
    Nudge(0);
}

void UICGMMissionControl::NextTab() {
    if (generatedMissions.empty()) return;
    currentSelection = (currentSelection + 1) % static_cast<int>(generatedMissions.size());
    Refresh();
    Nudge(1);
}

// The board is open while the game is paused, so its arrows keep real time.
void UICGMMissionControl::OnFrame() {
    for (int side = 0; side < 2; ++side) {
        float& timer = side == 0 ? leftTimer : rightTimer;
        // An arrow at rest is passed over, so the step back below happens once, in the frame in
        // which the timer runs out.
        if (timer <= 0) continue;
        timer -= Clock::RealDelta();
        if (timer > 0 || side >= static_cast<int>(arrows.size()) || !arrows[side]) continue;
        RectTransform& arrow = *RectTransform::Of(arrows[side]->Object());
        arrow.SetAnchoredX(arrow.AnchoredPosition().x + (side == 0 ? ARROW_NUDGE : -ARROW_NUDGE));
    }
}

void UICGMMissionControl::StartMission() {
    if (generatedMissions.empty()) return;
    CGMMission& mission = generatedMissions.at(currentSelection);
    // The mask belongs to the board, not to one offer, so it is written into the mission only now
    // that the choice is final.
    mission.Challenges = challengeMask;
    // A random camp is played in the landscape of the place where its marker stands.
    std::optional<int> landscape;
    // Other kinds leave the landscape empty and keep the place from the database.
    if (mission.Kind == CGMMissionKind::WarCamp) {
        landscape = rolledRandom2;
    } else if (mission.Kind == CGMMissionKind::SupplyCamp) {
        landscape = rolledRandom;
    }
    // If the running script is not the camp's, no mission is started, though the callers still
    // close the board.
    if (const Ref<LS_ZeruCamp> camp = LevelScript::Instance.As<LS_ZeruCamp>())
        camp->StartMission(mission, landscape);
}

void UICGMMissionControl::SelectChallenge(int index) {
    // Indices outside the list are ignored, and the selection stays as it was.
    if (index < 0 || index >= static_cast<int>(challenges.size())) return;
    challengeSelection = index;
    Refresh();
}

PopupReturnCode UICGMMissionControl::UserInput(int playerID, MenuKey key) {
    // The board is player 1's; the second player waits.
    if (playerID != 0) return PopupReturnCode::None;
    switch (key) {
        case MenuKey::Left:
        case MenuKey::Right:
            // Right checks the challenge and Left clears it, whatever its state was; pressing the
            // same key again leaves the mask unchanged.
            ApplyMask(key == MenuKey::Right);
            Refresh();
            return PopupReturnCode::None;
        case MenuKey::Up:
        case MenuKey::Down:
            // Stops at the first and last challenge, whereas the missions go round in a circle.
            challengeSelection = std::clamp(challengeSelection + (key == MenuKey::Down ? 1 : -1), 0,
                                            static_cast<int>(challenges.size()) - 1);
            Play(LibSoundEffect::MenuMoveLight, CLICK_VOLUME);
            Refresh();
            return PopupReturnCode::None;
        case MenuKey::Accept:
            // The key is swallowed while the gate is shut, and the board stays open.
            if (!acceptInput) return PopupReturnCode::None;
            StartMission();
            return PopupReturnCode::Close;
        case MenuKey::Back: return CloseIf(acceptInput);
        case MenuKey::NextTab: NextTab(); return PopupReturnCode::None;
        case MenuKey::PrevTab: PrevTab(); return PopupReturnCode::None;
        default: return PopupReturnCode::None;
    }
}

// Numbers beyond the missions on offer and the five challenges answer nothing.
PopupReturnCode UICGMMissionControl::ButtonPressed(const ZubEvent& evt) {
    // A press that carries no button is treated as number -1.
    const int number = evt.button ? evt.button->buttonNumber : -1;
    switch (number) {
        case START:
            if (!acceptInput) return PopupReturnCode::None;
            StartMission();
            return PopupReturnCode::Close;
        case CLOSE:
        case CLOSE_TOO: return CloseIf(acceptInput);
        case PREVIOUS: PrevTab(); return PopupReturnCode::None;
        case NEXT: NextTab(); return PopupReturnCode::None;
        default: break;
    }
    // This test and the one for the checkboxes both run on each number, so the two ranges must not
    // overlap.
    const int mission = number - MARKERS;
    if (mission >= 0 && mission < static_cast<int>(generatedMissions.size())) {
        currentSelection = mission;
        Play(LibSoundEffect::MenuPage, PAGE_VOLUME);
        Refresh();
    }
    const int challenge = number - CHECKBOXES;
    if (challenge >= 0 && challenge < static_cast<int>(challenges.size())) {
        challengeSelection = challenge;
        // A click flips the box, unlike the Left and Right keys, which set a fixed state.
        ApplyMaskToggle();
        Refresh();
    }
    return PopupReturnCode::None;
}

PopupReturnCode UICGMMissionControl::ButtonHover(const ZubEvent& evt) {
    const int number = evt.button ? evt.button->buttonNumber : -1;
    // Hovering over a checkbox or over its row selects the same challenge: CHECKBOXES + 2 and
    // CHALLENGE_ROWS + 2 both give index 2. The mask is left alone.
    for (const int first : {CHECKBOXES, CHALLENGE_ROWS})
        if (number - first >= 0 && number - first < static_cast<int>(challenges.size()))
            SelectChallenge(number - first);
    return PopupReturnCode::None;
}

#pragma once

#include <array>

#include "modes/challenges/cgm_missions_database.h"
#include "ui/ui_custom_popup.h"

class Image;
class Sprite;
class Text;

/// The mission board on the camp's map table: a popup over a map of the island. Each time it opens it offers
/// three missions at player 1's level, or the stage's boss once that level has reached the stage's cap. The
/// player picks one, switches challenges on for a greater reward, and starts it.
class UICGMMissionControl : public UICustomPopup {
public:
    // The board's own buttons.
    static constexpr int CLOSE = 6500, START = 6501, CLOSE_TOO = 6502, PREVIOUS = 6503, NEXT = 6504;
    /// Plus the index of the offered mission.
    static constexpr int MARKERS = 6600;
    /// Plus the index of the challenge: its checkbox, and a second button that only selects it on hover.
    static constexpr int CHECKBOXES = 6615, CHALLENGE_ROWS = 6625;
    /// How far an arrow jumps outwards for a moment when the page turns, in interface pixels.
    static constexpr float ARROW_NUDGE = 2;
    static constexpr float ARROW_NUDGE_SECONDS = 0.1f;
    /// The pointer's tip stands this far above the marker's middle.
    static constexpr float POINTER_RISE = 13;
    static constexpr int OFFERED = 3;

    /// Where the camps of the two random missions may stand on the map, in the order of the random levels'
    /// landscapes: forest, meadow, beach, sand.
    static const std::array<Vec2, 4> SupplyCampPlaces, WarCampPlaces;

    Ref<GameObject> closeButton;
    /// The markers become its children.
    Ref<Image> MapImage;
    Ref<Text> missionLabel, missionType, missionLevel, yourLevel, missionDesc, accept, decline;
    /// Left, then right.
    std::vector<Ref<Image>> arrows;
    Ref<GameObject> markerTemplate;
    Ref<Image> pointer;
    Asset<Sprite> checkedSprite, uncheckedSprite;
    /// One for each challenge, top to bottom.
    std::vector<Ref<Image>> checkboxes;
    Ref<Text> challengeDesc;
    Ref<Image> challengeHighlightPtr;

    std::vector<CGMMission> generatedMissions;
    std::vector<Ref<GameObject>> markers;
    int currentSelection = 0;
    float leftTimer = 0, rightTimer = 0;
    CGMChallenges challengeMask = CGMChallenges::None;
    int challengeSelection = 0;
    float challengeHighlightOffsetY = 0;
    /// The challenge of each checkbox.
    std::array<CGMChallenges, NUM_CGM_CHALLENGES> challenges{
        CGMChallenges::NoHeal, CGMChallenges::NoSignatures, CGMChallenges::EnemiesDoubleTough,
        CGMChallenges::Confusion, CGMChallenges::Untouchable};
    /// The map places drawn for the Supply Camp and the War Camp at this opening.
    int rolledRandom = 0, rolledRandom2 = 0;
    /// Whether the input lock has run out since the board was shown, so that it may start or close.
    bool acceptInput = false;

    static void Describe(TypeInfo<UICGMMissionControl>& type);
    void OnEnable() override;
    void OnFrame() override;
    void Validate() const override;

    PopupReturnCode UserInput(int playerID, MenuKey key) override;
    PopupReturnCode ButtonPressed(const ZubEvent& evt) override;
    PopupReturnCode ButtonHover(const ZubEvent& evt) override;
    void PopupTimerEnd() override;

    /// Draws the missions on offer anew.
    void Open();
    void Refresh();
    void StartMission();
    void PrevTab();
    void NextTab();
    void ApplyMask(bool on);
    void ApplyMaskToggle();

    /// The stage whose missions are offered: a record without one is in the first.
    static int Stage();
    /// The level from which the stage's boss is offered.
    static int StageCap(int stage);

private:
    void Offer(const CGMMission& mission, int index, int level);
    void Nudge(int side);
    void SelectChallenge(int index);
    void ClearMarkers();

    /// The highlight's offset is taken at the first opening, while it stands where the layout put it.
    bool highlightMeasured = false;
};

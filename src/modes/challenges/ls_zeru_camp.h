#pragma once

#include <optional>

#include "levels/story_script.h"
#include "modes/challenges/cgm_missions_database.h"

class UICGMMissionControl;
class UIEquipmentSelect;
class UIFullHelp;
enum class MenuKey;

/// The camp before Zeru's gates, home of the Adventure Mode between missions. The heroes come back here from
/// every mission, won or lost, and leave from the map table. The camp writes the Adventure file itself: a
/// second after each arrival, after a level reset and as a mission starts, and at no other moment.
class LS_ZeruCamp : public StoryScript {
public:
    /// Price of one weapon gamble at the Cutter, for each player.
    static constexpr int WEAPON_GAMBLE_PRICE = 60;
    static constexpr float TRANSFER_DELAY = 1;
    static constexpr float FIRST_HELP_DELAY = 1.5f;
    /// How long a board or help page ignores keys, so that the key that opened it does not also answer it.
    static constexpr float POPUP_INPUT_LOCK = 1;

    static constexpr const char* VarFirstTime = "CGM.FirstTime";
    static constexpr const char* VarSpokeToWeaver = "CGM.SpokeToWeaver";

    Ref<UICGMMissionControl> missionInterface;
    Ref<UIEquipmentSelect> uiES;
    Ref<GameObject> blackBG;
    Ref<UIFullHelp> firstTimeInit;

    static void Describe(TypeInfo<LS_ZeruCamp>& type);
    void OnStart() override;

    void TransferExp();
    void GoToMissionEvent();
    /// A random camp comes with the landscape that the board drew for it.
    void StartMission(const CGMMission& mission, std::optional<int> landscape = std::nullopt);
    void EquipmentChestOpen(Ref<CharController> cc);
    void UIEquipmentSelectEvent(MenuKey key);

    // The Weaver
    void WeaverEvent();
    void Event300();
    void DlgEvent301();
    void Event302();
    void DlgEvent303();
    void DlgEvent304();
    void DlgEvent305();
    void DlgEvent306();
    void DlgEvent307();
    void DlgEvent308();
    void DlgEvent309();
    void Event310();
    void DlgEvent311();
    void DlgEvent320();
    void Event321();
    void Event322();
    void DlgEvent330();
    void DlgEvent398();
    void Event399();

    /// The stage the heroes are in, counted from 1.
    static int CurrentStage();
    /// The level at which the current stage began.
    static int StageStartLevel();

private:
    static void DescribeWeaver(TypeInfo<LS_ZeruCamp>& type);
    void OpenHelp();
    /// The board opens only for heroes whose weapons pierce both armour and shields.
    static bool WeaponsAreFit();

    Ref<CharController> currentEquipmentClient;
};

#pragma once

#include "core/level_script.h"
#include "ui/persistent_ui.h"

class Image;
class MapController;
class MapTrigger;
class Sprite;
class Text;

/// The world map: it puts the pawn and the zones as the record has them, and answers the zones' messages.
class GlobalMapScript01 : public LevelScript {
public:
    static void Describe(TypeInfo<GlobalMapScript01>& type);
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

    /// Saves the slot, and the snapshot to which the pause menu returns.
    void EnterLevel(std::string_view lvlname);
    void StorePos();
    void SetJournalEntry(LocMID entry, LocMID quest);
    void ShowNotification(LocMID mid, std::string txt, float length);

    void OnDidavuTree();
    void OnLoot(Ref<MapTrigger> mapTrigger);
    void GotoTown();

    // global_map_script01_panel.cpp

    /// Whether player 1's weapons can have all that the description asks for. It sets the flags of what is
    /// asked, and clears none.
    static bool IsDifficultyPossible(std::string_view diffDesc, bool& needArmor, bool& needShields);
    void OnMapTrigger(Ref<Component> obj);
    void OnMapTriggerLeft();

private:
    template <size_t INDEX>
    void EnterLocation();
    template <size_t NUMBER>
    void EnterTent();
    void RestoreZones();
    void ShowJournal();
    void StepNotifications();
    void DescribeLocation(const MapTrigger& zone);

    Ref<Text> journalText;
    /// Shown while a location is described on it.
    Ref<GameObject> LocationPanel;
    Ref<Text> LocationTitle, LocationDesc, LocationShortdesc, Repeatable;
    /// The pattern for the icons of enemy types.
    Ref<Image> LocationImg;
    std::vector<Asset<Sprite>> DifficultySprites;
    /// The prompt.
    Ref<Text> Location;
    Ref<MapTrigger> zeruEntranceObj;

    Ref<MapController> mc;
    std::vector<Ref<GameObject>> spawnedImages;
    std::map<std::string, Ref<MapTrigger>> mapEntities;
    std::deque<NotificationEntry> NotificationsQueue;
    bool notificationActive = false;
    float notificationTimer = 0;
};

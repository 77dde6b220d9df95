/*
 * Runs the world map on top of the saved record. At start it places the pawn, restores the zones
 * and shows the latest journal entry. Describe registers the handlers by name, with one generated
 * for each map location and each tent. Locations and tents are left for through EnterLevel, which
 * stores the pawn's position, saves and finishes the level. Notifications wait in a queue that
 * OnStep works off one at a time.
 */
#include "world_map/global_map_script01.h"

#include "camera_fx/camera_script.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/opening/ls_town_script.h"
#include "players/player_controller.h"
#include "text/journal_entries.h"
#include "text/loc_mid.h"
#include "world_map/map_controller.h"
#include "world_map/map_locations.h"
#include "world_map/map_trigger.h"
#include "world_map/zone_fields.h"

namespace {

// Each prefix is joined with a zone's objID to name a saved variable. RestoreZones acts on values
// above 0 only.
const std::string SHOWN = "Map.Activate.";
const std::string RETIRED = "Map.Deactivate.";
const std::string DIDAVU_TREE = "didavutree";
constexpr float NOTIFICATION_SECONDS = 2;

constexpr Vec2 VILLAGE{49.13f, -71.35f};
constexpr float TRAVEL_FADE_SECONDS = 0.5f;
constexpr float TRAVEL_SECONDS = 1.1f;

void NoteRepeatableVisit(int number) {
    constexpr std::string_view LAST_VISITED = "ach.lastVisited";
    // The achievement needs the same number twice in a row: visits 3, 5, 3 do not earn it, 3, 3
    // do.
    if (RoundToInt(Persistence::GetVar(LAST_VISITED)) == number)
        Persistence::SteamSetAchievment(SteamAchievments::Grinder);
    Persistence::SetVar(LAST_VISITED, static_cast<float>(number));
}

void RollLoot(std::string_view kind) {
    if (kind == "weapon") return LevelScript::RollNewWeapon();
    if (kind == "item") return LevelScript::RollNewItem();
    if (kind == "armor") return LevelScript::RollNewArmor();
    // Any other word ends here, so an unknown kind still gives a reward.
    LevelScript::RollRandomReward();
}

}  // namespace

template <size_t INDEX>
void GlobalMapScript01::EnterLocation() {
    const MapLocation& location = MAP_LOCATIONS[INDEX];
    // OnStart sets this flag for a hero who has the DovIreziz attribute. While it is false, the
    // message neither saves nor leaves the map.
    if (location.handler == ZERU_HANDLER && !zeruEntranceObj->LevelEntrance) return;
    // Locations numbered 0 are not noted, so a visit to one does not break a run of equal numbers.
    if (location.repeatableNumber != 0) NoteRepeatableVisit(location.repeatableNumber);
    EnterLevel(location.scene);
}

template <size_t NUMBER>
void GlobalMapScript01::EnterTent() {
    // Both parameters are saved variables and must be set before EnterLevel saves.
    Persistence::SetVar("CurrentLevelProceduralParameters", TENT_PARAMETERS[NUMBER]);
    Persistence::SetVar("CurrentLevelProceduralParameters2", NUMBER);
    EnterLevel(TENT_SCENE);
}

void GlobalMapScript01::Describe(TypeInfo<GlobalMapScript01>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(journalText), MEMBER(LocationPanel), MEMBER(LocationTitle), MEMBER(LocationDesc),
                MEMBER(LocationShortdesc), MEMBER(LocationImg), MEMBER(DifficultySprites), MEMBER(Repeatable),
                MEMBER(Location), MEMBER(zeruEntranceObj));
    type.Handlers(MEMBER(OnMapTrigger), MEMBER(OnMapTriggerLeft), MEMBER(OnDidavuTree), MEMBER(OnLoot),
                  MEMBER(GotoTown));
    // The handlers take no argument that names the location, so the table index is compiled into a
    // separate function for each row.
    [&]<size_t... I>(std::index_sequence<I...>) {
        (type.Handler(MAP_LOCATIONS[I].handler, &GlobalMapScript01::EnterLocation<I>), ...);
    }
    (std::make_index_sequence<MAP_LOCATIONS.size()>());
    // The index is padded to two digits: tent 3 is registered as TENT_HANDLER followed by 03.
    [&]<size_t... I>(std::index_sequence<I...>) {
        (type.Handler(fmt::format("{}{:02}", TENT_HANDLER, I), &GlobalMapScript01::EnterTent<I>), ...);
    }
    (std::make_index_sequence<TENT_PARAMETERS.size()>());
}
REGISTER_COMPONENT(GlobalMapScript01);

void GlobalMapScript01::OnCreate() {
    LevelScript::OnCreate();
    // The pattern itself stays disabled; DescribeLocation enables the copies it makes.
    LocationImg->SetEnabled(false);
    OnMapTriggerLeft();
}

void GlobalMapScript01::OnStart() {
    LevelScript::OnStart();
    const PersData& record = *Persistence::GetPData(0);
    mc = World::FindComponent<MapController>();
    mc->Object().SetLocalPosition(record.globalMapPos);
    RestoreZones();
    ShowJournal();
    if (std::ranges::count(record.WeaponRollAttributes, WeaponRollAttribute::DovIreziz) > 0) {
        zeruEntranceObj->LevelEntrance = true;
        zeruEntranceObj->iconTypeOnTrigger = 0;
    }
}

void GlobalMapScript01::RestoreZones() {
    // Inactive zones are searched too, since a saved variable may have to activate one. A zone
    // without an objID has no variables and is skipped. ForceDeactivate comes second, so it has
    // the last word when both variables are set.
    for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>(Search::IncludeInactive)) {
        if (zone->objID.empty()) continue;
        mapEntities[zone->objID] = zone;
        if (Persistence::GetVar(SHOWN + zone->objID) > 0) zone->Object().SetActive(true);
        if (Persistence::GetVar(RETIRED + zone->objID) > 0) zone->ForceDeactivate();
    }
}

void GlobalMapScript01::ShowJournal() {
    const auto& journal = Persistence::GetPData(0)->journal;
    const auto quest = journal.find(LocMID::MM_QUEST_MAIN);
    // A quest that is missing or has no entries gives a blank text; back() must not be called on
    // an empty list.
    const bool blank = quest == journal.end() || quest->second.empty();
    journalText->text = blank ? "" : JournalEntries::GLS(quest->second.back());
}

void GlobalMapScript01::SetJournalEntry(LocMID entry, LocMID quest) {
    Persistence::AddJournalEntry(entry, quest);
    ShowNotification(LocMID::MM_UI_NewJournalEntry, "New journal entry", NOTIFICATION_SECONDS);
    ShowJournal();
}

void GlobalMapScript01::StorePos() {
    Persistence::GetPData(0)->globalMapPos = mc->Object().LocalPosition();
}

void GlobalMapScript01::EnterLevel(std::string_view lvlname) {
    // The position has to be in the record before the first Save, or the pawn would return to an
    // older place.
    StorePos();
    Persistence::Instance->Save();
    Persistence::Instance->Save(SaveFlags::MapSave);
    LevelSettings::Instance->NextLevelPath = lvlname;
    LevelSettings::FinishLevelG();
}

// Params holds kinds, rarity and tier. With "weapon/armor;2;3" one of the two kinds is picked at
// random and rolled at minimum rarity 2 and tier 3. Fewer than three fields, or a rarity or tier
// that is no number, leave the zone untouched.
void GlobalMapScript01::OnLoot(Ref<MapTrigger> mapTrigger) {
    const std::vector<std::string_view> parts = ZoneFields::Split(mapTrigger->Params, ';');
    if (parts.size() < 3) return;
    const std::optional<int> rarity = ZoneFields::Integer(parts[1]), tier = ZoneFields::Integer(parts[2]);
    if (!rarity || !tier) return;

    LevelSettings& level = *LevelSettings::Instance;
    // RollLoot is told only the kind, so the zone's tier and rarity stand in the shared level
    // settings during the roll. The level's own values must be put back afterwards.
    const int ownTier = std::exchange(level.LevelTier, *tier);
    const int ownRarity = std::exchange(level.minRarityDrop, *rarity);
    RollLoot(Random::Pick(ZoneFields::Split(parts[0], '/')));
    level.LevelTier = ownTier;
    level.minRarityDrop = ownRarity;

    mapTrigger->ForceDeactivate();
    // RestoreZones reads this when the map is next loaded and deactivates the zone again.
    Persistence::SetVar(RETIRED + mapTrigger->objID, 1);
    mapTrigger->Object().SetActive(false);
}

void GlobalMapScript01::OnDidavuTree() {
    const auto tree = mapEntities.find(DIDAVU_TREE);
    if (tree == mapEntities.end()) return Log::ErrorOnce("the map has no zone '{}'", DIDAVU_TREE);
    tree->second->ForceDeactivate();
    // A value of -1 fails the test in RestoreZones, so the tree is not activated from the record
    // again.
    Persistence::SetVar(SHOWN + DIDAVU_TREE, -1);
    LS_Town_Script::SetStage(LS_Town_Script::WitchStage::RootsFound);
    ShowNotification(LocMID::MM_UI_Notification_DidavuRootAdded, "You've acquired didavu root!",
                     NOTIFICATION_SECONDS);
    SetJournalEntry(LocMID::MM_JRN_Entry10, LocMID::MM_QUEST_MAIN);
}

void GlobalMapScript01::GotoTown() {
    const Ref<PlayerController> player = World::FindComponent<PlayerController>();
    const Ref<CameraScript> camera = CameraScript::Find();
    player->SetEnabled(false);
    // Nothing would take back the direction that was held last.
    mc->moveRight = mc->moveUp = 0;
    // The camera's own fade speed is kept here until the second event below puts it back.
    const float ownFadeSpeed = std::exchange(camera->fadeSpeed, TRAVEL_FADE_SECONDS);
    camera->StartFade(CameraScript::FADE_OUT);
    // The pawn is moved once the fade out has had its 0.5 seconds, and keeps its z.
    TimeEvent(TRAVEL_FADE_SECONDS, [this, camera] {
        mc->Object().SetLocalPosition({VILLAGE, mc->Object().LocalPosition().z});
        camera->StartFade(CameraScript::FADE_IN);
    });
    // This comes 0.6 seconds after the move, which leaves the fade in its time before the player
    // regains control.
    TimeEvent(TRAVEL_SECONDS, [=] {
        camera->fadeSpeed = ownFadeSpeed;
        player->SetEnabled(true);
    });
}

void GlobalMapScript01::ShowNotification(LocMID mid, std::string txt, float length) {
    NotificationsQueue.push_back({mid, length, std::move(txt)});
}

void GlobalMapScript01::OnStep() {
    LevelScript::OnStep();
    StepNotifications();
}

void GlobalMapScript01::StepNotifications() {
    // One step does one thing, so the line is empty for a step between two notifications. Even a
    // length of 0 stays up until the next step.
    if (notificationActive) {
        notificationTimer -= Clock::STEP;
        notificationActive = notificationTimer >= 0;
        if (!notificationActive) PersistentUI::SetNotificationText("");
    } else if (!NotificationsQueue.empty()) {
        const NotificationEntry& entry = NotificationsQueue.front();
        PersistentUI::SetNotificationText(G::Loc(entry.mid, entry.txt));
        notificationTimer = entry.length;
        notificationActive = true;
        // The entry is a reference into the queue, so it may be removed only after its last use.
        NotificationsQueue.pop_front();
    }
}

// The line outlives the scene, and would keep the text.
void GlobalMapScript01::OnDestroy() {
    if (notificationActive) PersistentUI::SetNotificationText("");
}

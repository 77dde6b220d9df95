/*
 * Turns a zone's data into the texts, icons and prompt of the map's panel, and judges how hard the
 * zone is. A difficulty description is either a plain rating or a list, split by semicolons, that
 * starts with the recommended level. DemandsOf tells the two apart, and both the shown rating and
 * IsDifficultyPossible build on its result. Icons are kept in spawnedImages until the next
 * description or the pawn's departure destroys them.
 */
#include "core/g.h"
#include "core/misc_utis.h"
#include "core/save/persistence.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "players/my_action_input.h"
#include "text/loc_mid.h"
#include "world_map/global_map_script01.h"
#include "world_map/map_trigger.h"
#include "world_map/zone_fields.h"

namespace {

constexpr float ICON_PITCH = 9;
/// So many levels above or below the recommended one still count as a fair fight.
constexpr int FAIR_LEVELS = 4;

struct Demands {
    int level;
    std::vector<WeaponRollAttribute> properties;

    bool Has(WeaponRollAttribute property) const { return std::ranges::count(properties, property) > 0; }

    // Each property asked for must be among those in player 1's record; if none is asked for, the
    // demands are met.
    bool AreMet() const {
        const auto& held = Persistence::GetPData(0)->WeaponRollAttributes;
        return std::ranges::all_of(properties, [&](auto each) { return std::ranges::count(held, each) > 0; });
    }
};

/// Nothing for a description that is just a rating.
std::optional<Demands> DemandsOf(std::string_view description) {
    // A description such as "12;Armor;Shields" gives level 12 and two properties, while "hard" has
    // no number in front and gives nothing. Parts that map to None are dropped.
    const std::vector<std::string_view> parts = ZoneFields::Split(description, ';');
    const std::optional<int> level = ZoneFields::Integer(parts[0]);
    if (!level) return {};
    Demands demands{*level, {}};
    for (const std::string_view part : parts) {
        const auto property = MiscUtis::ToEnum(part, WeaponRollAttribute::None);
        if (property != WeaponRollAttribute::None) demands.properties.push_back(property);
    }
    return demands;
}

std::string_view RatingOf(std::string_view description) {
    const std::optional<Demands> demands = DemandsOf(description);
    if (!demands) return description;
    // A missing property outweighs the level, so even a hero far above it gets this rating.
    if (!demands->AreMet()) return "impossible";
    // With a recommended level of 10, heroes of levels 6 to 14 get medium, level 5 gets hard and
    // level 15 gets easy.
    const int lead = Persistence::GetPData(0)->charLevel - demands->level;
    if (std::abs(lead) <= FAIR_LEVELS) return "medium";
    return lead < 0 ? "hard" : "easy";
}

// The colour tag is left open for DifficultyLine to close. The last return takes any other rating,
// unknown words included.
std::string ColouredWord(std::string_view rating) {
    if (rating == "easy") return "<color=#2D5E2EFF>" + G::Loc(LocMID::MM_EasyDifficulty, "easy");
    if (rating == "medium") return "<color=#A3A3A3FF>" + G::Loc(LocMID::MM_NormalDifficulty, "normal");
    if (rating == "hard") return "<color=#805A05FF>" + G::Loc(LocMID::MM_HardDifficulty, "hard");
    return "<color=#A61616FF>" + G::Loc(LocMID::MM_Impossible, "impossible");
}

std::string DifficultyLine(const MapTrigger& zone) {
    if (zone.DifficultyDesc.empty()) return "";
    std::string line = G::Loc(LocMID::MM_Difficulty, "difficulty") + ": " +
                       ColouredWord(RatingOf(zone.DifficultyDesc)) + "</color>";
    if (!zone.DifficultyID.empty()) line += "\n" + G::Loc(LocMID::MM_EnemyTypes, "enemy types") + ":";
    return line;
}

}  // namespace

bool GlobalMapScript01::IsDifficultyPossible(std::string_view diffDesc, bool& needArmor, bool& needShields) {
    const std::optional<Demands> demands = DemandsOf(diffDesc);
    // A plain rating names no properties, so it passes whatever its word is, and both flags stay
    // as they were.
    if (!demands) return true;
    needArmor |= demands->Has(WeaponRollAttribute::Armor);
    needShields |= demands->Has(WeaponRollAttribute::Shields);
    return demands->AreMet();
}

void GlobalMapScript01::OnMapTrigger(Ref<Component> obj) {
    const Ref<MapTrigger> zone = obj.As<MapTrigger>();
    if (!zone) return;
    // A zone without a title changes only the prompt and leaves the panel as it is.
    if (!zone->Title.empty()) DescribeLocation(*zone);

    // The prompt names a key, so touch players do not see it, nor does it appear for a zone with
    // no event to send.
    Location->SetEnabled(!MyActionInput::IsPlayerTouch(0) && !zone->EventOnActivate.empty());
    Location->text = zone->LevelEntrance
                         ? G::Loc(LocMID::MM_PressAToEnter, "Press {A} to enter", KeyLocalizationType::Menu)
                         : G::Loc(LocMID::MM_PressAToUse, "Press {A} to use", KeyLocalizationType::Menu);
}

void GlobalMapScript01::DescribeLocation(const MapTrigger& zone) {
    LocationPanel->SetActive(true);
    LocationTitle->text = G::Loc(zone.GetTitleLocID(), zone.Title);
    LocationDesc->text = G::Loc(zone.GetDescLocID(), zone.Desc);
    LocationShortdesc->text = DifficultyLine(zone);
    Repeatable->SetEnabled(zone.Repeatable);

    // Zones may overlap, and the next one's icons take the place of the last one's.
    for (const Ref<GameObject>& icon : spawnedImages) World::Destroy(icon);
    spawnedImages.clear();
    GameObject& pattern = LocationImg->Object();
    // Each character is one enemy type: "132" asks for types 1, 3 and 2 at offsets 0, 9 and 18. A
    // character that is skipped leaves its gap, because the offset follows n and not the number of
    // icons made.
    for (size_t n = 0; n < zone.DifficultyID.size(); ++n) {
        const std::optional<int> type = ZoneFields::Integer(zone.DifficultyID.substr(n, 1));
        if (!type) continue;
        if (*type >= std::ssize(DifficultySprites)) {
            Log::ErrorOnce("{}: the map has no icon for enemy type {}", zone.Object().name, *type);
            continue;
        }
        spawnedImages.push_back(World::Instantiate(&pattern, pattern.Parent()));
        Image& icon = *spawnedImages.back()->GetComponent<Image>();
        icon.Transform().SetAnchoredPosition(LocationImg->Transform().AnchoredPosition() +
                                             Vec2(ICON_PITCH * static_cast<float>(n), 0));
        icon.sprite = DifficultySprites[*type];
        // The pattern was disabled in OnCreate, and its copy has to be switched on.
        icon.SetEnabled(true);
    }
}

void GlobalMapScript01::OnMapTriggerLeft() {
    LocationPanel->SetActive(false);
    for (const Ref<Text>& label : {LocationTitle, LocationDesc, LocationShortdesc}) label->text.clear();
    for (const Ref<GameObject>& icon : spawnedImages) World::Destroy(icon);
    spawnedImages.clear();
    Repeatable->SetEnabled(false);
    Location->SetEnabled(false);
}

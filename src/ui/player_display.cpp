/*
 * Draws one player's part of the screen: portrait, experience, bars, healing item, stamina,
 * target, spell wheel and status icons. The constructor finds the scene's objects by name,
 * ShowClass sets the portrait and builds the stamina row for a class, and Redraw then copies the
 * character's state into the images. Experience text, item icon and status row are compared with
 * what was shown last and rebuilt on a change, while other parts are written again without
 * comparing. For the second player the stamina row and the status icons are mirrored.
 */
#include "ui/player_display.h"

#include "characters/char_controller.h"
#include "characters/special_character_garcher.h"
#include "core/g.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/classes_data.h"
#include "items/item_database.h"
#include "items/item_full_desc.h"
#include "items/level_exp.h"
#include "modes/challenges/in_challenges.h"
#include "text/loc_mid.h"
#include "ui/ui_adrenaline_bar.h"
#include "ui/ui_bar_controller.h"
#include "ui/ui_lifebar.h"
#include "ui/widgets.h"

namespace {

constexpr Color UNAVAILABLE{0.4f, 0.4f, 0.4f, 1};
// Pips laid out in the scene. InitStamina keeps the first as a model and makes the others from it.
constexpr int MODEL_PIPS = 3;
constexpr Vec2 FIRST_STATUS_ICON{55, -24};
constexpr float STATUS_ICON_PITCH = 15;

struct PipLayout {
    int count;
    float width;
};
// With the gap of 1 between pips both rows are 31 wide: 2 * 15 + 1 and 4 * 7 + 3.
constexpr PipLayout WARRIOR_PIPS{2, 15};
constexpr PipLayout OTHER_PIPS{4, 7};

struct WheelPlace {
    const char* icon;
    Vec2 position;
    float angle;
};
// Indexed by utility slot, so the order here decides which icon and place a slot gets.
constexpr WheelPlace WHEEL_PLACES[] = {
    {"SpellSpriteUp", {0, 13}, 90},
    {"SpellSpriteLeft", {-13, 0}, -180},
    {"SpellSpriteDown", {0, -14}, -90},
    {"SpellSpriteRight", {13, 0}, 0},
};

// In the order of their icons' templates.
constexpr std::array SHOWN_EFFECTS = {CharacterEffect::WeaponAugmented, CharacterEffect::FireArrows,
                                      CharacterEffect::MagicArrows, CharacterEffect::SoulboltFatigue,
                                      CharacterEffect::Possessing};

Ref<Image> FindImage(GameObject& below, std::string_view name) {
    return below.FindDescendant(name)->GetComponent<Image>();
}

}  // namespace

PlayerDisplay::PlayerDisplay(int index, GameObject& driver, Art art, Links links)
    : index(index), art(std::move(art)), links(links) {
    const std::string suffix = index == 0 ? "" : "_P2";
    group = driver.FindDescendant(fmt::format("Player{}UI", index + 1));
    playerAvatar = FindImage(*group, index == 0 ? "PlayerAvatar" : "Player2Avatar");
    itemSprite = FindImage(*group, "ItemSprite" + suffix);
    enemyAva = FindImage(*group, "EnemyAvatar" + suffix);
    enemyAvaDead = FindImage(*group, "EnemyAvatarDead" + suffix);
    score = group->FindDescendant(fmt::format("ScoreP{}", index + 1))->GetComponent<Text>();
    for (int i = 0; i < MODEL_PIPS; ++i) {
        staminaSprites.push_back(FindImage(*group, fmt::format("Player{}Stamina{}", index + 1, i)));
    }
    // Without a wheel, wheelHighlight and wheelIcons stay empty; DrawWheel tests the same link
    // before it touches them.
    if (!links.wheel) return;
    wheelHighlight = FindImage(*links.wheel, "highlight");
    for (const WheelPlace& place : WHEEL_PLACES) wheelIcons.push_back(FindImage(*links.wheel, place.icon));
    ShowWheel(false);
}

void PlayerDisplay::ShowClass(CharClass charClass) {
    playerAvatar->SetSprite(ClassesData::Get(charClass).icon);
    // Compares enum positions: a class outside the range from Warrior to Archer keeps the pips it
    // has.
    if (charClass >= CharClass::Warrior && charClass <= CharClass::Archer) InitStamina(charClass);
}

void PlayerDisplay::InitStamina(CharClass charClass) {
    for (size_t i = 1; i < staminaSprites.size(); ++i) World::Destroy(&staminaSprites[i]->Object());
    staminaSprites.resize(1);

    Image& first = *staminaSprites[0];
    if (charClass == CharClass::Mage) first.sprite = art.manaStaminaSprite;
    if (charClass == CharClass::Archer) first.sprite = art.arrowStaminaSprite;
    const PipLayout layout = charClass == CharClass::Warrior ? WARRIOR_PIPS : OTHER_PIPS;
    first.Transform().SetWidth(layout.width);
    float x = first.Transform().AnchoredPosition().x;
    // The negative scale flips the pip, and the shift by its width goes with that. Both come
    // before the loop so that the clones start from the mirrored pip.
    if (index != 0) {
        x -= layout.width;
        first.Transform().SetAnchoredX(x);
        first.Object().SetLocalScale(first.Object().LocalScale() * Vec3(-1, 1, 1));
    }
    for (int i = 1; i < layout.count; ++i) {
        // The gap of 1 is added here: with a Direction() of 1 the Warrior's second pip stands 16
        // from the first, and the pips of the other classes at 8, 16 and 24.
        x += (layout.width + 1) * Direction();
        const Ref<Image> pip =
            World::Instantiate(&first.Object(), first.Object().Parent())->GetComponent<Image>();
        pip->Transform().SetAnchoredX(x);
        staminaSprites.push_back(pip);
    }
}

void PlayerDisplay::Hide() {
    group->SetActive(false);
}

void PlayerDisplay::ShowWheel(bool shown) {
    ShowObject(links.wheel, shown);
}

void PlayerDisplay::Redraw(CharController& player) {
    group->SetActive(true);
    const PersData& record = *Persistence::GetPData(index);
    DrawExperience(record);
    DrawBars(player);
    DrawHealingItem(player, record);
    DrawStamina(player);
    DrawTarget(player);
    DrawClassPower(player);
    DrawWheel(player);
    DrawStatuses(player);
}

void PlayerDisplay::DrawExperience(const PersData& record) {
    const bool justGained = record.expTimer >= 0 && record.lastExpAdd != 0;
    // The gain counts as 0 once expTimer is below zero, which changes the triple and so removes
    // the suffix from the text: a gain of 15 goes from {120, 3, 15} to {120, 3, 0}.
    const std::array experience{record.Exp, record.charLevel, justGained ? record.lastExpAdd : 0};
    if (std::exchange(shownExperience, experience) == experience) return;
    score->text = LevelExp::GenString(record.Exp, record.charLevel);
    if (justGained)
        score->text += fmt::format("   +{} {}", record.lastExpAdd, G::Loc(LocMID::MM_UI_XP, "exp"));
}

void PlayerDisplay::DrawBars(CharController& player) {
    if (links.lifebar) links.lifebar->UpdateCC(&player);
    if (links.adrenal) links.adrenal->UpdateCC(&player);
    const bool hasDovireziz = InChallenges();
    ShowObject(links.dovirezizBar, hasDovireziz);
    Enable(links.dovirezizBegin, hasDovireziz);
    if (hasDovireziz) links.dovirezizBar->UpdateCC(&player);
}

void PlayerDisplay::DrawHealingItem(const CharController& player, const PersData& record) {
    const std::shared_ptr<ItemFullDesc> item = record.GetCurrentHealingDesc();
    itemSprite->SetEnabled(item && item->IsUsable() && player.ItemUsedTimes <= 0);
    if (!itemSprite->Enabled()) return;
    const std::string& icon = ItemDatabase::GetSubtype(*item).IconPath;
    // The sprite is set again when the path changes. Hiding the icon leaves shownItemIcon as it
    // is, so the same item comes back without setting it again.
    if (icon == shownItemIcon) return;
    shownItemIcon = icon;
    itemSprite->SetSprite("Icons/Items/" + icon);
}

void PlayerDisplay::DrawStamina(const CharController& player) {
    for (int i = 0; i < std::ssize(staminaSprites); ++i) {
        // Full below CurrentStamina, partly filled at it, empty above: with 2 and a progress of
        // 0.4, four pips show 1, 1, 0.4 and 0.
        const float fill = i < player.CurrentStamina    ? 1
                           : i == player.CurrentStamina ? player.GetStaminaProgress()
                                                        : 0;
        staminaSprites[i]->SetEnabled(fill > 0);
        if (const auto bar = staminaSprites[i]->GetComponent<UIBarController>()) bar->SetProgress(fill);
    }
}

void PlayerDisplay::DrawTarget(const CharController& player) {
    const Ref<Component> target = player.GetLastTarget();
    const Ref<CharController> fighter = target.As<CharController>();
    const Ref<ActiveObject> thing = target.As<ActiveObject>();
    // An ActiveObject goes first. If the target is neither kind, the lifebar gets a null fighter,
    // the portrait keeps its old sprite and its frame is hidden below.
    if (thing) {
        enemyAva->sprite = thing->Ico;
        links.enemyLifebar->UpdateAO(thing);
    } else {
        if (fighter) enemyAva->sprite = fighter->avatar;
        links.enemyLifebar->UpdateCC(fighter);
    }
    // The parent is the portrait's frame.
    enemyAva->Object().Parent()->SetActive(fighter || thing);
    enemyAvaDead->SetEnabled(fighter && fighter->IsDead());
}

void PlayerDisplay::DrawClassPower(const CharController& player) {
    if (!links.spellSprite) return;
    const Ref<SpecialCharacterGarcher> archer = player.GetExt().As<SpecialCharacterGarcher>();
    links.spellSprite->SetEnabled(player.CharacterClass == CharClass::Archer);
    if (!links.spellSprite->Enabled()) return;
    links.spellSprite->sprite = art.eagleIcon;
    links.spellSprite->color = archer && archer->FalconCooldown > 0 ? UNAVAILABLE : Colors::White;
}

void PlayerDisplay::DrawWheel(const CharController& player) {
    if (!links.wheel || !links.wheel->ActiveInHierarchy()) return;
    // A slot of -1 means that none is chosen; the loop then matches nothing and the hidden
    // highlight keeps its last place.
    wheelHighlight->SetEnabled(player.UtilitySlot != -1);
    for (int slot = 0; slot < std::ssize(WHEEL_PLACES); ++slot) {
        const bool castable = player.IsUtilityActive(slot) == UtilityRejectReason::None;
        wheelIcons[slot]->color = castable ? Colors::White : UNAVAILABLE;
        if (slot != player.UtilitySlot) continue;
        wheelHighlight->Transform().SetAnchoredPosition(WHEEL_PLACES[slot].position);
        wheelHighlight->Object().SetLocalEulerAngles({0, 0, WHEEL_PLACES[slot].angle});
    }
}

PlayerDisplay::StatusSet PlayerDisplay::SummariseStatuses(const CharController& player,
                                                          std::vector<ShownStatus>& shown) {
    // The order field mixes the effects so that their sequence counts: values 1 and 2 give ((1 <<
    // 2) | 2) << 2 = 24, and in reverse ((2 << 2) | 1) << 2 = 36. The mask has one bit for each
    // shown kind present.
    StatusSet set;
    for (const CharacterEffectParams& effect : player.GetCharacterEffects()) {
        // Every effect, shown or not, enters the order, so that one without an icon joining or leaving
        // rebuilds the row.
        set.order = (set.order | static_cast<uint32_t>(effect.effect)) << 2;
        const auto kind = std::ranges::find(SHOWN_EFFECTS, effect.effect);
        if (kind == SHOWN_EFFECTS.end()) continue;
        set.mask |= 1u << (kind - SHOWN_EFFECTS.begin());
        shown.push_back({static_cast<int>(kind - SHOWN_EFFECTS.begin()),
                         InverseLerp(0, effect.timeTotal, effect.timeLeft)});
    }
    return set;
}

void PlayerDisplay::DrawStatuses(const CharController& player) {
    std::vector<ShownStatus> shown;
    // Icons are rebuilt when the set of effects changes. Time running down is not part of the set,
    // so a call without such a change just updates the fractions.
    if (const StatusSet set = SummariseStatuses(player, shown); set != shownStatusSet) {
        Log::Debug("Status icons redraw");
        shownStatusSet = set;
        for (const Ref<Image>& icon : statusIcons) World::Destroy(&icon->Object());
        statusIcons.clear();
        for (const ShownStatus& status : shown) AddStatusIcon(status.kind);
    }
    // The same effect twice in the list would leave the row one icon short, not past its end.
    for (size_t i = 0; i < std::min(shown.size(), statusIcons.size()); ++i) {
        // The material gets the elapsed part: 3 left of 12 is a fraction of 0.25 and passes 0.75.
        statusIcons[i]->material.SetVector("_Params", {1 - shown[i].fractionLeft, 0, 0, 0});
    }
}

void PlayerDisplay::AddStatusIcon(int kind) {
    const Ref<Image> icon = World::Instantiate(art.statusPrefabs[kind], group)->GetComponent<Image>();
    RectTransform& rect = icon->Transform();
    // The second player's icons are anchored to and pivoted on the corner {1, 1}, while the first
    // player's keep what the prefab has.
    if (index != 0) {
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetPivot({1, 1});
    }
    // Uses the count before the new icon joins the list, so it has to come before push_back: the
    // icons stand at 55, 70, 85 and so on.
    const float x = FIRST_STATUS_ICON.x + STATUS_ICON_PITCH * static_cast<float>(statusIcons.size());
    rect.SetLocalPosition({x * Direction(), FIRST_STATUS_ICON.y});
    statusIcons.push_back(icon);
}

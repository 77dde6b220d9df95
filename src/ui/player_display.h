#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class CharController;
class Image;
class Sprite;
class Text;
class UIAdrenalineBar;
class UILifebar;
enum class CharClass : int;
struct PersData;

/// One player's corner of the heads-up display. Nothing is pushed to it: it reads the character every step.
/// All of it lies inside the player's group, "Player1UI" or "Player2UI"; player 2's is a mirror image.
class PlayerDisplay {
public:
    struct Links {
        Ref<UILifebar> lifebar, enemyLifebar;
        Ref<UIAdrenalineBar> adrenal, dovirezizBar;
        Ref<Image> dovirezizBegin, spellSprite;
        Ref<GameObject> wheel;
    };
    struct Art {
        Asset<Sprite> manaStaminaSprite, arrowStaminaSprite, eagleIcon;
        std::array<Template, 5> statusPrefabs;
    };

    /// Finds its other parts by name below `driver`.
    PlayerDisplay(int index, GameObject& driver, Art art, Links links);

    /// Sets the portrait and lays out the stamina pips. Once only.
    void ShowClass(CharClass charClass);
    void Redraw(CharController& player);
    void Hide();
    void ShowWheel(bool shown);

private:
    /// 1 for the display that grows to the right, else -1.
    float Direction() const { return index == 0 ? 1.f : -1.f; }
    void InitStamina(CharClass charClass);
    void DrawExperience(const PersData& record);
    void DrawBars(CharController& player);
    void DrawHealingItem(const CharController& player, const PersData& record);
    void DrawStamina(const CharController& player);
    void DrawTarget(const CharController& player);
    void DrawClassPower(const CharController& player);
    void DrawWheel(const CharController& player);
    /// Which effects with an icon a character has, and the order of all its effects, in two numbers.
    struct StatusSet {
        /// A bit for each effect with an icon, by its place in `statusPrefabs`.
        uint32_t mask = 0;
        /// Two bits a step, so it may repeat itself: a changed list can now and then keep its code.
        uint32_t order = 0;
        bool operator==(const StatusSet&) const = default;
    };
    struct ShownStatus {
        /// Indexes `statusPrefabs`.
        int kind;
        float fractionLeft;
    };
    static StatusSet SummariseStatuses(const CharController& player, std::vector<ShownStatus>& shown);
    void DrawStatuses(const CharController& player);
    void AddStatusIcon(int kind);

    int index;
    Art art;
    Links links;
    Ref<GameObject> group;
    Ref<Image> playerAvatar, itemSprite, enemyAva, enemyAvaDead, wheelHighlight;
    Ref<Text> score;
    std::vector<Ref<Image>> staminaSprites;
    /// Up, left, down, right.
    std::vector<Ref<Image>> wheelIcons;
    /// Built for `shownStatusSet`, in the order of the effects.
    std::vector<Ref<Image>> statusIcons;
    StatusSet shownStatusSet;
    std::array<int, 3> shownExperience{-1, -1, -1};
    std::string shownItemIcon;
};

#pragma once

#include "players/map_pawn.h"

class MapTrigger;
class Rigidbody;
class SimpleSnapcamera;
class UIEquipmentSelect;
class UIGlobalMapExitMenu;

/// The pawn of the world map. It also owns the map's menus: the warning before a location that the hero's
/// weapon is not fit for, the loadout pickers, and the exit menu.
class MapController : public MapPawn {
public:
    using OnActionDel = Delegate<void()>;

    static inline Ref<MapController> Instance;

    float speed = 1;
    /// The zone that the pawn is in subscribes.
    OnActionDel OnActivate;

    static void Describe(TypeInfo<MapController>& type);
    void OnCreate() override;
    void OnEnable() override { disabled = false; }
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;

    void MoveRight(float value) { moveRight = value; }
    void MoveUp(float value) { moveUp = value; }
    /// Stops the pawn for good.
    void Disable() { disabled = true; }
    void SetCurrentTrigger(Ref<MapTrigger> mt);
    Ref<MapTrigger> CurrentTrigger() const { return currentTrigger; }

    // map_controller_menus.cpp

    void UserInput(int playerID, MenuKey key) override;
    /// Opens the loadout pickers.
    void ShowPopup(bool needShields, bool needArmor);
    void DisableStartMenu();
    void OnPopupClick();
    bool IsStartMenu() const { return startMenu; }
    bool IsWarningShown() const { return areYouSure; }
    bool ArePickersOpen() const { return popupMenu; }

private:
    Ref<GameObject> MakeFigure(int player);
    void StepFollower();

    void WarningKey(MenuKey key);
    void PickerKey(int playerID, MenuKey key);
    void ExitMenuKey(MenuKey key);
    void UseZone();
    void ShowWarning(bool shown);
    void ClosePickers();
    void OpenExitMenu();
    void RestClickable();

    /// By `CharClass`. A figure's first child is turned and animated.
    std::vector<Template> mapClassesPrefabs;
    Ref<GameObject> AreYouSureMenu;
    /// Stands in for player 1's Accept.
    Ref<GameObject> clickablePopup;

    Ref<Rigidbody> myRigidbody;
    Ref<SimpleSnapcamera> myCam;
    Ref<GameObject> p1Prefab, p2Prefab;
    /// Degrees clockwise from north.
    float facing = 180;
    bool disabled = false;
    float clickTimer = 0;

    Ref<MapTrigger> currentTrigger;
    /// The current zone has passed the check of the hero's weapon.
    bool triggerPoppedup = false;
    bool areYouSure = false;
    /// The pawn may walk on while the warning is up, but the warning stays with this zone.
    Ref<MapTrigger> warnedTrigger;
    bool popupMenu = false;
    std::vector<Ref<UIEquipmentSelect>> uiES;
    Ref<UIGlobalMapExitMenu> uiGMEM;
};

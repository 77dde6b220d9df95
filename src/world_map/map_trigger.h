#pragma once

#include "engine/scene/component.h"

class MapController;
enum class LocMID : int;

/// A zone of the world map: a location, a find or a signpost. Its messages go to the level root.
class MapTrigger : public Component {
public:
    /// Its name in the save variables "Map.Activate." and "Map.Deactivate.".
    std::string objID;
    // The tip over the pawn. Icon type 0 shows the action key, and one below 0 no tip at all.
    std::string MsgOnTrigger, MsgOnTriggerText;
    int iconTypeOnTrigger = 0;
    std::string EventOnEntered, EventOnLeft, EventOnActivate;
    /// It is entered through the loadout pickers.
    bool LevelEntrance = false;
    std::string TitleLocID, Title, DescLocID, Desc;
    /// A digit for each kind of enemy.
    std::string DifficultyID;
    /// The recommended level and what the weapon must pierce, "12;Armor"; or a rating, "hard".
    std::string DifficultyDesc;
    bool Repeatable = false;
    /// Retiring it hides the first sprite or model below it.
    bool DeleteSpriteOnDeactivate = false;
    /// Retiring it takes away the colliders below it, which opens the road.
    bool DeleteColliderOnDeactivate = false;
    /// `EventOnActivate` carries the zone.
    bool SendObject = false;
    /// Of a find: kinds, lowest rarity and tier, "weapon/armor;1;8".
    std::string Params;

    static void Describe(TypeInfo<MapTrigger>& type);
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> /*other*/) override { Leave(); }
    void Validate() const override;

    LocMID GetTitleLocID() const;
    LocMID GetDescLocID() const;
    /// Retires the zone.
    void ForceDeactivate();
    void OnActivated();

private:
    void Leave();
    /// Shows the zone again, for a pawn that was in it already.
    void Greet();
    /// Of the zones that the pawn is still in, the one it entered last.
    static Ref<MapTrigger> ZoneStillUnderPawn();

    bool pawnInside = false;
    /// When the pawn came in, counted over all zones.
    int entryNumber = 0;
    Ref<MapController> pcMem;
};

/*
 * Plays the bridge level in two directions: the heroes walk out to the kegs, light them, and fight
 * back through the same gates. OnBarrelTouched is the turning point; it sets ignited, rearms the
 * waypoints and makes the gates harder. While ignited is set, OnStep keeps the fuses from running
 * out, until EndEvent clears it and lets the kegs blow. The side room is a separate layer, entered
 * and left through its own two handlers.
 */
#include "modes/scalable/ls_bridge_scalable.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/breakable_object.h"
#include "core/objects/waypoint.h"
#include "core/scene_fact_names.h"
#include "levels/story_script.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

/// The strength classes go small, mixed, large, and then round to small again.
constexpr int HEAVIEST_CLASS = 2;

// The distance is signed and measured from each hero's own position, so the party keeps its
// spacing; a negative dx walks left.
void WalkAllBy(float dx) {
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
        StoryScript::WalkToX(hero, hero->Object().LocalPosition().x + dx);
}

}  // namespace

void LS_BridgeScalable::Describe(TypeInfo<LS_BridgeScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(barrels), MEMBER(wps), MEMBER(wpLast), MEMBER(secretLevelSpawn),
                MEMBER(secretLevelReturn));
    type.Handlers(MEMBER(OnPlayersSpawned), MEMBER(OnBarrelTouched), MEMBER(EndEvent), MEMBER(OnEnterSecret),
                  MEMBER(OnEnterBack));
}
REGISTER_COMPONENT(LS_BridgeScalable);

void LS_BridgeScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (barrels.empty()) Complain("there are no kegs to light");
    if (!wpLast) Complain("needs wpLast, where the bridge goes up");
    for (const Ref<Waypoint>& gate : wps) {
        if (!gate) continue;
        // A gate keeps only the points beyond the first four for the way back; with five to seven it
        // would come back with a pack too few places to stand.
        const size_t points = gate->SpawnPoints.size();
        if (points != WAY_OUT_POINTS && points != 2 * WAY_OUT_POINTS)
            Complain(fmt::format("gate {} is fought both ways and needs 4 or 8 spawn points, not {}",
                                 gate->Object().name, points));
    }
}

// They arrive at the far end and step onto the bridge; the way lies to the left.
void LS_BridgeScalable::OnPlayersSpawned() {
    STANDARD_DIE_HANDLING();
    LevelSettings::BeginScript();
    WalkAllBy(STEP_IN);
    TimeEvent(ARRIVAL_SECONDS, [] {
        LevelSettings::EndScript();
        GUIDriver::BlinkGoSpriteReverse();
    });
}

void LS_BridgeScalable::HardenForTheWayBack(Waypoint& gate) {
    gate.LeftWay = false;
    gate.Rearm();
    // Class 0 becomes 1, 1 becomes 2, and 2 would become 3 and so returns to 0.
    if (++gate.Difficulty > HEAVIEST_CLASS) gate.Difficulty = 0;
    // Eight points lose the first four and keep the last four; a gate with just four reuses them.
    if (gate.SpawnPoints.size() > WAY_OUT_POINTS)
        gate.SpawnPoints.erase(gate.SpawnPoints.begin(), gate.SpawnPoints.begin() + WAY_OUT_POINTS);
    // The raised offset is capped at 0, so the way back never ends up with a positive one.
    gate.DifficultyLevelOffset = std::min(gate.DifficultyLevelOffset + HARDER_WAY_BACK, 0);
}

void LS_BridgeScalable::OnBarrelTouched() {
    // Lighting happens once. A repeat would raise each gate's class again and cut or rearm gates
    // already being fought.
    if (std::exchange(ignited, true)) return;
    for (const Ref<BreakableObject>& barrel : barrels)
        if (barrel) barrel->OnWpnHit(-1, 1);
    if (wpLast) {
        wpLast->Rearm();
        // The handler is named by a string, so renaming EndEvent or dropping it from Describe
        // would break the finish without a compile error.
        wpLast->EventOnReach = "EndEvent";
    }
    for (const Ref<Waypoint>& gate : wps)
        if (gate) HardenForTheWayBack(*gate);
    // Set after the loop, on the last gate of the list, and only if that entry is filled.
    if (!wps.empty() && wps.back()) wps.back()->Elite = true;
    GUIDriver::BlinkGoSprite();
    ShowHintForSeconds(LocMID::MM_CGM_BridgeHint, "   RUN!   ", HINT_SECONDS, 0);
}

void LS_BridgeScalable::OnStep() {
    ScalableLevelScript::OnStep();
    if (!ignited) return;
    for (const Ref<BreakableObject>& barrel : barrels) {
        // Refilled whenever a fuse falls below the threshold, so the kegs keep burning however
        // long the way back takes.
        if (barrel && barrel->explodeTimerLeft < FUSE_HOLD_BELOW) barrel->explodeTimerLeft = FUSE_HELD;
    }
}

void LS_BridgeScalable::EndEvent() {
    // The kegs go up once: a second blast would find them already gone.
    if (IsMissionEnding()) return;
    LevelSettings::BeginScript();
    WalkAllBy(STEP_OFF);
    // Must be cleared before the final fuse can run down, or OnStep would go on refilling it. The
    // Ignited fact turns false at the same moment.
    ignited = false;
    for (const Ref<BreakableObject>& barrel : barrels)
        if (barrel) barrel->explodeTimerLeft = FUSE_AT_THE_END;
    EndMission(LocMID::MM_CGM_BridgeReward,
               "You've destroyed the bridge! It will significantly stall enemies' movement towards Zeru!");
}

void LS_BridgeScalable::OnEnterSecret() {
    MoveToLayerWhenClear(SIDE_ROOM_LAYER, secretLevelSpawn);
}

void LS_BridgeScalable::OnEnterBack() {
    MoveToLayerWhenClear(MAIN_LAYER, secretLevelReturn);
}

bool LS_BridgeScalable::Holds(std::string_view name) const {
    // Answers from the live flag, so the fact holds only between the lighting and the end; other
    // names go to the base lookup.
    if (name == Fact::Ignited) return ignited;
    return SceneFacts::Holds(name);
}

#pragma once

#include "core/scene_facts.h"
#include "modes/scalable/scalable_level_script.h"

class BreakableObject;

/// Adventure Mode's sabotage of the bridge over the Great Fissure. The heroes come from the far shore and
/// fight their way leftwards out onto the bridge, to the kegs of powder that the enemy's sappers stacked
/// there. Touching one lights every fuse; then they run back the way they came, where the same gates are
/// held again by stronger packs, and the bridge goes up once they are off it. The fuses burn for as long as
/// the run back takes. A guardhouse on the far shore leads to a side room while no enemy is about.
class LS_BridgeScalable : public ScalableLevelScript, public SceneFacts {
public:
    /// The heroes step this far onto the bridge as they arrive, and off the far end at the blast.
    static constexpr float STEP_IN = -2;
    static constexpr float STEP_OFF = 5;
    static constexpr float ARRIVAL_SECONDS = 3;
    static constexpr float HINT_SECONDS = 5;
    /// A lit fuse that gets this close to the end is wound back, so that nothing goes up before the end.
    static constexpr float FUSE_HOLD_BELOW = 1;
    static constexpr float FUSE_HELD = 999999;
    /// All the kegs go up together, just after the heroes are clear.
    static constexpr float FUSE_AT_THE_END = 0.1f;
    /// A gate fought again on the way back keeps the last of its spawn points beyond this many: the first
    /// ones face the way out, the rest the way back.
    static constexpr size_t WAY_OUT_POINTS = 4;
    /// The way back is rolled this much further into the stage, up to the mission's own level.
    static constexpr int HARDER_WAY_BACK = 9;

    std::vector<Ref<BreakableObject>> barrels;
    /// The gates fought again on the way back, from the barrels towards the far shore.
    std::vector<Ref<Waypoint>> wps;
    /// Reaching it once the fuses burn blows the bridge.
    Ref<Waypoint> wpLast;
    Ref<GameObject> secretLevelSpawn;
    Ref<GameObject> secretLevelReturn;

    bool ignited = false;

    static void Describe(TypeInfo<LS_BridgeScalable>& type);

    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    bool Holds(std::string_view name) const override;

    void OnPlayersSpawned();
    void OnBarrelTouched();
    void EndEvent();
    void OnEnterSecret();
    void OnEnterBack();

    /// What a gate becomes for the way back: one strength class up, the heavy one going round to the
    /// small one, rolled nine levels further on, and facing the far shore.
    static void HardenForTheWayBack(Waypoint& gate);
};

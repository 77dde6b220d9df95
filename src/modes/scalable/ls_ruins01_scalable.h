#pragma once

#include <array>

#include "core/scene_facts.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "modes/scalable/scalable_level_script.h"

class AIController;
class AudioSource;
class Collider;
class FXLightningEffect;
class ScriptController;
class Special_ManaColumnScript;

/// Adventure Mode's escort of the Weaver through the western ruins, to stop a mage who means to break into
/// the Old Temple. The Weaver is the heroes' ally but never acts on his own: he is a puppet from the first
/// step to the last, and does only what this script orders.
///
/// At the gate the mage comes to meet him and they trade lightning; the mage slips away. Deep in the ruins
/// the mage calls a storm: the Weaver raises a dome, and whoever stays outside it is struck. At the keep the
/// Weaver roots the mage and channels a mana column for a minute while the heroes hold off the mage's
/// phantoms; while the column stands the mage cannot be hurt. Then the column breaks, the phantoms fade,
/// and the heroes fight the mage with the Weaver casting beside them; the mage's death wins the mission.
class LS_Ruins01Scalable : public ScalableLevelScript, public SceneFacts {
public:
    /// The bolts of the storm, and the seconds between them.
    static constexpr int STORM_BOLTS = 3;
    static constexpr float STORM_FIRST_BOLT = 1;
    static constexpr float STORM_BOLT_INTERVAL = 2.5f;
    /// How long the heroes must hold out while the column stands.
    static constexpr float COLUMN_SECONDS = 60;
    /// The Weaver's casts in the final fight come at random within these.
    static constexpr float WEAVER_CAST_SHORTEST = 8;
    static constexpr float WEAVER_CAST_LONGEST = 10;
    /// He walks on from off the screen's left edge.
    static constexpr float OFFSCREEN_LEFT = 12.5f;
    /// Where he stands to channel the column: behind the fight, beyond the court's edge where no phantom
    /// follows, yet still in sight.
    static constexpr float CHANNEL_DEPTH = 6;

    // The Weaver's attacks and the mage's, by their numbers in the characters' data.
    static constexpr int WEAVER_BOLT = 4;
    static constexpr int WEAVER_LIGHTNING = 5;
    static constexpr int WEAVER_ROOTS = 6;
    static constexpr int MAGE_TELEPORT = 6;
    static constexpr int MAGE_LIGHTNING = 7;

    Ref<CharController> weaverCC;
    Ref<ScriptController> weaverSC;
    Ref<AIController> weaverAI;
    /// The mage of the opening and of the confrontation at the keep.
    Ref<ScriptController> zuzodiSC;
    /// The mage fought at the end, hidden until then and unhurt while the column stands.
    Ref<GameObject> zuzodiActualBoss;
    Ref<GameObject> tpMarkEntry;
    Ref<GameObject> tpMark2;
    /// The little shield round the Weaver while he rests.
    Ref<GameObject> weaverField;
    /// The storm's dome; its volume reports who comes in and goes out.
    Ref<GameObject> weaverBigDome;
    Template lightningTemplate;
    Template lightningGreenTemplate;
    /// The row of the attack table whose damage a storm bolt deals.
    int lightningVirtualWpn = 0;
    int lightningVirtualAttack = 0;
    /// The mage's captives, freed by the roots.
    std::vector<Ref<GameObject>> finalDudes;
    std::vector<Ref<GameObject>> finalRoots;
    /// The phantoms that guard the mage while the column stands.
    std::vector<Ref<GameObject>> finalEnemeies;
    Ref<GameObject> columnGO;
    Ref<GameObject> staffEmitter;
    Ref<Special_ManaColumnScript> manaColumn;
    Ref<AudioSource> lightningCrackleAS;
    Asset<AudioClip> rootsSound;
    Asset<AudioClip> columnBrokenSound;

    /// Who of the heroes, by player id, stands inside the dome.
    std::array<bool, 2> inTheDomeA{false, false};
    bool lightningSeq = false;
    float lightningSeqTimer = 0;
    int lightningSeqCount = 0;
    /// The last strike's bolt and its flickering side branch.
    Ref<FXLightningEffect> firstspawned;
    Ref<FXLightningEffect> secondspawned;
    Ref<FXLightningEffect> finalLightningSpawned;
    bool trackLightning = false;
    float rootsTimer = -1;
    float finalColumnTimer = -60;
    bool weaverFinalActive = false;
    float weaverFinalActiveTimer = 0;
    Ref<Waypoint> savedWP;
    /// The heroes who have reached their places after the roots.
    int arrived = 0;
    /// Each hero crosses the keep's tripwire, and may cross it again; the confrontation begins once.
    bool keepReached = false;

    static void Describe(TypeInfo<LS_Ruins01Scalable>& type);

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    Objects Things(std::string_view name) const override;
    bool Holds(std::string_view name) const override;

    // The opening duel
    void Event000();
    void Event1();
    void Event2();
    void Event3();
    void Event4();
    // The storm
    void WeaverDomeSeq(Ref<Waypoint> wp);
    void Event10();
    void OnTriggerEnterDome(Ref<Collider> other);
    void OnTriggerExitDome(Ref<Collider> other);
    // The confrontation at the keep and the final fight
    void EndCinematicEvent();
    void Event50();
    void Event51();
    void WeaverRootsEvent();
    void Event52();
    void Event53();
    void OnFinalBossDie();
    void Event54();

    /// A bolt at the character, from the mage or from the sky over the Weaver's right, landing this far
    /// along x from him.
    void DoLightning(Ref<CharController> target, bool fromMage, float xOffset);
    Ref<CharController> FinalMage() const;

private:
    void PutWeaverOffscreen();
    void WeaverPlay(Name state);
    void MageTeleport(bool faceRight, float x);
    void StepStorm();
    void StrikeStorm();
    void StepRoots();
    void StepColumn();
    void BreakColumn();
    void StepWeaverCasts();
    void TrackLightnings();
    static float DrawWeaverCast();
};

#pragma once

#include "core/scene_facts.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "levels/story_script.h"

class AudioSource;
class Light;
class Special_Brazier;
class Special_SkelwarNecromancer;
class Waypoint;

/// The runesinger's library. The door shuts behind the heroes, he tries them with his runes and raised dead,
/// and once they have proved themselves he answers their questions, writes a mage's spells and lets them
/// change weapons at his chest. It can be visited again; each visit is tried afresh.
class LS_Library : public StoryScript, public SceneFacts {
public:
    /// The talk's spell choices and the chest's weapon choices begin at these numbers.
    static constexpr int FIRST_SPELL = 350;
    static constexpr int FIRST_WEAPON = 500;

    Ref<GameObject> UpperCube;
    Ref<AudioSource> doorCloseAudioSrc;
    Asset<AudioClip> laughSound;
    /// Fade one after another, the first one first.
    std::vector<Ref<GameObject>> lightshafts;
    Ref<Light> introLight;
    Ref<Waypoint> introWP;
    Ref<Light> backgroundLight;
    Ref<Special_Brazier> introBrazier;
    Ref<Special_SkelwarNecromancer> boss;
    /// The runesinger as the heroes find him once he has let them pass: his fighter is put away then.
    Ref<GameObject> runereader;
    std::vector<Ref<GameObject>> minionsSpawnPoints;
    Template minionTemplate;
    Ref<Waypoint> blockingWaypoint;
    std::vector<Ref<ScriptController>> caveEncounter;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Library>& type);

    void OnCreate() override;
    void OnStep() override;

    void Event000();
    void EventCloseDoor();
    void SpecBookEvent();
    void EventOldBookshelf();

    void MidChamberEvent();
    void Event100();
    void Event101();
    void OnChantingOver();
    void BattleWon();
    void Event102();
    void Event103();

    void EventTalkToRunereader(Ref<CharController> cc);
    void DlgEvent200();
    void Event201();
    void Event202();
    void Event301();
    void Event302();
    void DlgEvent0();
    void DlgEvent1();
    void DlgEvent2();
    void DlgEvent3();
    void DlgEvent4();
    void DlgEvent5();
    void DlgEvent10();
    void DlgEvent11();
    void DlgEvent20();
    void DlgEvent21();
    void DlgEvent350();
    void DlgEvent351();
    void DlgEvent352();
    void DlgEvent353();
    void DlgEvent354();
    void DlgEvent355();
    void DlgEvent356();
    void DlgEvent357();

    void OnEquipmentMidGame(Ref<CharController> cc);
    void DlgEvent500();
    void DlgEvent501();
    void DlgEvent502();

    void EventStartCavemonsterEncounter();
    void OnReward();
    void FinishLevel();

    /// The spells offered to a mage of this level, in the order shown.
    static std::vector<int> SpellChoicesFor(int charLevel);

private:
    void StepIntro();
    void EndIntro();
    void StepLightUp();
    void ChangeSpellEvent(int choice);
    void EquipWpnNum(int num);

    float introSeq = -1;
    float introLightSeq = -1;
    float uppercubeInitialOffset = 0;
    Color backlightInitColor = Colors::Black;
    int currentEquipmentClient = 0;
    Ref<CharController> currentDlgClient;
};

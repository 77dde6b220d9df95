#pragma once

#include "core/scene_facts.h"
#include "engine/animation/animation_clip.h"
#include "levels/story_script.h"

class ActiveObject;
struct GambleOffer;

/// The home village, to which the story keeps returning. What the smith and Rovadodo say and give depends on
/// stages in the save variables, which other places move on as well. In the end both sell random gear.
class LS_Town_Script : public StoryScript, public SceneFacts {
public:
    // The stages are saved as these numbers.
    enum class TownStage { FirstArrival = 0, SentForOre = 1, OreFound = 2, ZevedaGone = 4 };
    enum class SmithStage { NotMet, AwaitsOre, OreFound, Forging, WeaponReady, Trading };
    enum class WitchStage { Nursing, NeedsHelp, AwaitsRoots, RootsFound, Trading };

    static constexpr std::string_view sTownStage = "Town.Stage";
    static constexpr std::string_view sSmithStage = "Town.SmithStage";
    static constexpr std::string_view sWitchStage = "Town.WitchStage";
    static constexpr std::string_view sGotRugs = "Town.GotRugs";
    /// 1 once the golem on the bridge has proved invincible, 2 once Rovadodo has told of the ruins.
    static constexpr std::string_view sRovadodoKnows = "Quest.RitualSword.RovadodoKnows";

    static TownStage GetTownStage();
    static SmithStage GetSmithStage();
    static WitchStage GetWitchStage();
    /// The bridge's golem has turned the heroes back, and the ruins that hold the answer are not yet done.
    static bool SeeksWayThroughShields();
    static void SetStage(TownStage stage);
    static void SetStage(SmithStage stage);
    static void SetStage(WitchStage stage);

    Ref<ActiveObject> talkToSmithObject;
    Ref<ActiveObject> talkToWitchObject;
    std::vector<Ref<ActiveObject>> leaveTownObjects;
    Ref<GameObject> teacherObj;
    Ref<CharController> rovadodoController;
    /// Her idle once she has nobody to nurse.
    Asset<AnimationClip> rovadodoCalmClip;
    Ref<GameObject> Rugs;
    Asset<AudioClip> moneyRattle;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    Objects Things(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Town_Script>& type);

    void OnStart() override;
    void Event0();
    void OnPickupRugs();
    void OnLeaveTown();

    // ls_town_script_smith.cpp
    void OnTalkToSmith();
    void Event1();
    void DlgEvent0();
    void DlgEvent1();
    void Event2();
    void Event3();
    void DlgEvent2();
    void DlgEvent3();
    void Event4();
    void Event5();
    void Event10();
    void DlgEvent4();
    void DlgEvent5();
    void Event100();
    void Event101();
    void Event102();

    // ls_town_script_healer.cpp
    void OnTalkToWitch();
    void Event500();
    void DlgEvent501();
    void Event501();
    void DlgEvent503();
    void Event502();
    void DlgEvent504();
    void DlgEvent505();
    void DlgEvent506();
    void Event503();
    void DlgEvent507();
    void DlgEvent508();
    void Event504();
    void DlgEvent509();
    void DlgEvent502();
    void Event598();
    void Event599();

    // ls_town_script_gambling.cpp
    void DlgEvent100();
    void DlgEvent101();
    void DlgEvent110();
    void DlgEvent111();
    void DlgEvent600();
    void DlgEvent601();
    void DlgEvent666();
    void DlgEvent667();

private:
    enum class Goods { Weapon, Armor, Item };

    static void AnnounceNewItem();
    void EndSmithDlg();
    void EndWitchDlg();

    static const GambleOffer& OfferOf(Goods goods);
    /// The line in the seller's menu.
    static DialogueOptionData GambleOption(Goods goods);
    void AskToConfirm(Goods goods);
    void Buy(Goods goods);
};

#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "lab/bot/route.h"
#include "lab/bot/routes/camp_traders_errand.h"
#include "modes/challenges/camp_traders.h"
#include "modes/challenges/ls_zeru_camp.h"
#include "modes/challenges/ui_cgm_mission_control.h"
#include "ui/gui_driver.h"
#include "ui/ui_full_help.h"

namespace {

constexpr int WHAT_NOW = 306;
/// How often the bot takes each challenge on.
constexpr float CHALLENGE_CHANCE = 0.25f;

Ref<ActiveObject> Spot(std::string_view name, std::string_view child = {}) {
    Ref<GameObject> found = World::Find(name);
    if (found && !child.empty()) found = found->FindChild(child);
    return found ? found->GetComponent<ActiveObject>() : nullptr;
}

bool HoldsAGem() {
    for (int rarity = 0; rarity < 3; ++rarity)
        if (Persistence::GetVar(CampTraders::GemOf(rarity)) >= 1) return true;
    return false;
}

template <class Popup>
Ref<Popup> Shown() {
    const Ref<Popup> popup = World::FindComponent<Popup>();
    return popup && popup->Object().ActiveInHierarchy() ? popup : nullptr;
}

/// The camp between missions: meets the Weaver once, reads the help through, takes its kit from the chest,
/// gambles at the Cutter while a hero's weapon is not fit for missions or spare coins can buy a new piece,
/// has a piece improved at each trader once it holds a gem, and goes to the map table. There it takes the
/// mission it is heading for, or else one that can be played, with challenges drawn at random; when none is
/// on offer it closes the board and opens it again.
class CampRoute : public Route {
    void Play(Bot& bot) override {
        if (!bot.Hero()) return;
        if (bot.player != 0) {
            if (const Ref<CharController> leader = StoryScript::Player(0))
                bot.WalkTo(Bot::PlaceOf(leader->Object()), 2);
            return;
        }
        const Ref<ActiveObject> weaver = Spot("TalkToWeaver");
        const Ref<ActiveObject> chest = Spot("EquipmentChest", "Use");
        const Ref<ActiveObject> table = Spot("MapTable", "Use");
        if (weaver && Persistence::GetVar(LS_ZeruCamp::VarSpokeToWeaver) <= 0) {
            bot.Use(*weaver);
        } else if (chest && !kitTaken) {
            kitTaken = bot.Use(*chest);
        } else if (traders.GambleForWeapon(bot)) {
            // The table would send it to the Cutter; it tops up the coins first when they are short.
        } else if (traders.KeepGearUp(bot)) {
            // Spare coins buy a piece of the heroes' level.
        } else if (HoldsAGem() && traders.Play(bot)) {
            // On the way to a trader, or talking to him.
        } else if (table) {
            bot.Use(*table);
        }
    }

    int Choose(const std::vector<DialogueOptionData>& options) override {
        return Once(options, [&] {
            if (const std::optional<int> answer = traders.Choose(options)) return *answer;
            if (Offers(options, WHAT_NOW) && !askedWhatNow)
                return askedWhatNow = true, ChooseAnswer(options, WHAT_NOW);
            return Route::Choose(options);
        });
    }

    bool WorkPopup(Bot& bot) override {
        if (const Ref<UIFullHelp> help = Shown<UIFullHelp>()) {
            if (bot.player == 0)
                bot.pad.Tap(help->currentPage + 1 < std::ssize(help->pages) ? PadElement::DPadRight
                                                                            : PadElement::A);
            return true;
        }
        const Ref<UICGMMissionControl> board = Shown<UICGMMissionControl>();
        if (!board) return false;
        if (bot.player == 0) WorkBoard(bot, *board);
        return true;
    }

    void WorkBoard(Bot& bot, const UICGMMissionControl& board) {
        if (board.generatedMissions.empty()) return;
        if (planFor != board.markers) Plan(board, bot);
        if (target < 0) return bot.pad.Tap(PadElement::B);
        if (board.currentSelection != target) return bot.pad.Tap(PadElement::RightShoulder);
        const int at = board.challengeSelection;
        const bool on = HasFlag(board.challengeMask, board.challenges[at]);
        if (on != HasFlag(wanted, board.challenges[at]))
            return bot.pad.Tap(on ? PadElement::DPadLeft : PadElement::DPadRight);
        // A board opened again in the same visit starts at the challenge chosen last.
        for (int other = 0; other < std::ssize(board.challenges); ++other) {
            const CGMChallenges challenge = board.challenges[other];
            if (HasFlag(wanted, challenge) != HasFlag(board.challengeMask, challenge))
                return bot.pad.Tap(other < at ? PadElement::DPadUp : PadElement::DPadDown);
        }
        bot.pad.Tap(PadElement::A);
    }

    /// The mission the run heads for if it is offered, else the first that can be played, with challenges of
    /// the bot's own choosing.
    void Plan(const UICGMMissionControl& board, Bot& bot) {
        planFor = board.markers;
        target = -1;
        const bool heading = Playthrough::IsMission(destination);
        for (int i = 0; i < std::ssize(board.generatedMissions) && target < 0; ++i) {
            const std::string& scene = board.generatedMissions[i].Levelname;
            if (heading ? scene == destination : World::SceneExists(scene)) target = i;
        }
        wanted = CGMChallenges::None;
        for (const CGMChallenges challenge : board.challenges)
            if (bot.choices.Value() < CHALLENGE_CHANCE) wanted = wanted | challenge;
    }

    CampTradersErrand traders;
    bool kitTaken = false;
    bool askedWhatNow = false;
    std::vector<Ref<GameObject>> planFor;
    int target = -1;
    CGMChallenges wanted = CGMChallenges::None;
};

const RouteRegistration<CampRoute> registration("ZeruCampLevel");

}  // namespace

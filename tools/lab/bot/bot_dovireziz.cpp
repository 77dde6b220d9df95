#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/bot.h"
#include "lab/bot/dovireziz_points.h"
#include "menus/ui_dovireziz.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/challenges/in_challenges.h"
#include "modes/challenges/scalable_enemy.h"

namespace {

using Skill = CGM::VezidevudaSkills;

/// The skills of one branch that it raises in turn, one rank each, before it goes on to the next group.
using Groups = std::vector<std::vector<Skill>>;

/// Each branch has points of its own, so the order matters only within a branch. The storm comes first: it
/// lifts the hero out of reach of every blow for its whole length and throws down all who stand round him,
/// and the faster bar brings it back sooner. The possession would leave the hero to fight in an enemy's
/// body, which is no help to a hero whom a pack presses, so it waits until the rest of its branch is full.
Groups GroupsOf(const PersData& record, int branch) {
    const CharClass charClass = record.charClass;
    switch (branch) {
        case 0: return {{Skill::MagAOE, Skill::CritChance}, {Skill::MagATK}};
        case 1: {
            const std::shared_ptr<WeaponFullDesc> weapon = record.GetCurrentWeaponDesc();
            const Skill wielded = weapon ? CGM::MasteryOf(weapon->Skin) : Skill::Wpn1;
            return {{wielded}, {Skill::Wpn1, Skill::Wpn2, Skill::Wpn3}};
        }
        case 2:
            // A mage's bolt and an archer's volley are their signature attacks, and they send many; the
            // others bring more down with the finishing blow.
            if (charClass == CharClass::Mage || charClass == CharClass::Archer)
                return {{Skill::Special, Skill::Finisher}, {Skill::Jumpstrike}};
            return {{Skill::Finisher, Skill::Special}, {Skill::Jumpstrike}};
        default:
            // Where every blow taken counts ten times, only a blow that never lands is spared.
            return {{Skill::BlockChance}, {Skill::ArrBlock, Skill::MagBlock}};
    }
}

int RankOf(const PersData& record, Skill skill) {
    return record.proc.DovirezizSkills.at(ToInt(skill));
}

std::optional<Skill> NextInBranch(const PersData& record, int branch) {
    for (const std::vector<Skill>& group : GroupsOf(record, branch)) {
        std::optional<Skill> lowest;
        for (const Skill skill : group) {
            if (RankOf(record, skill) >= CGM::MAX_SKILL_RANK) continue;
            if (!lowest || RankOf(record, skill) < RankOf(record, *lowest)) lowest = skill;
        }
        if (lowest) return lowest;
    }
    return std::nullopt;
}

/// Only an Adventure counts its stages. The story's pause menu has no page for the points, and the practice
/// room and the endless arena deal theirs out for fights of their own, which the bot plays without them.
bool InAdventure() {
    return InChallenges() && Persistence::GetVar(CGM::VarStage) >= 1;
}

PadElement KeyToward(int selected, Skill wanted) {
    const int wantedBranch = ToInt(wanted) / CGM::SKILLS_PER_BRANCH;
    const int branch = selected / CGM::SKILLS_PER_BRANCH;
    if (branch != wantedBranch) return branch < wantedBranch ? PadElement::DPadRight : PadElement::DPadLeft;
    if (selected == ToInt(wanted)) return PadElement::A;
    return selected < ToInt(wanted) ? PadElement::DPadDown : PadElement::DPadUp;
}

std::optional<Skill> Wanted(int player) {
    return player < Persistence::GetNumPlayers() ? NextDovirezizSkill(*Persistence::GetPData(player))
                                                 : std::nullopt;
}

/// A storm is worth its bar when it saves the hero from a blow or brings a pack down: this many round him,
/// or fewer when he is badly hurt, when every blow counts ten times, or when the bar is full anyway.
constexpr int CROWD = 3;
constexpr int PACK = 2;
constexpr float HURT = 0.5f;
constexpr float NEARLY_DEAD = 0.3f;
/// Round him: within the reach of the wave that ends the storm, in his lane or the next.
constexpr float ROUND_HIM = 3.5f;
constexpr float LANE = 1.5f;
/// Long enough to leave the ground and to press the key in the air; a storm that has not come by then is
/// given up.
constexpr int FRAMES_TO_CALL = 40;
constexpr int FRAMES_TO_CALL_AGAIN = 3 * 60;

}  // namespace

std::optional<Skill> NextDovirezizSkill(const PersData& record) {
    if (!InAdventure()) return std::nullopt;
    for (int branch = 0; branch < CGM::NUM_BRANCHES; ++branch) {
        if (record.proc.DovirezizPoints.size() <= static_cast<size_t>(branch) ||
            record.proc.DovirezizPoints[branch] <= 0)
            continue;
        if (const std::optional<Skill> skill = NextInBranch(record, branch)) return skill;
    }
    return std::nullopt;
}

bool WorkDovirezizPage(Bot& bot) {
    Ref<UIDovireziz> page;
    for (const Ref<UIDovireziz>& shown : World::FindComponents<UIDovireziz>()) {
        if (shown->Player() == bot.player) page = shown;
    }
    // Leaving the page, or closing the menu, asks whether the purchases stay.
    if (page && page->IsAsking()) {
        bot.pad.Tap(PadElement::A);
        return true;
    }
    const std::optional<Skill> wanted = Wanted(bot.player);
    if (!wanted) return false;
    bot.pad.Tap(page ? KeyToward(page->SelectedSkill(), *wanted) : PadElement::RightShoulder);
    return true;
}

bool Bot::CallStorm() {
    const Ref<CharController> hero = Hero();
    if (hero->InState({CharStates::AnimationHash_DovirezizAir})) {
        stormFrames = 0;
        return true;
    }
    if (stormFrames > 0) {
        // A storm that did not come is not tried again for a while: the hero fights on.
        if (--stormFrames == 0) stormAgainFrame = Clock::FrameCount() + FRAMES_TO_CALL_AGAIN;
        // Jumps, and in the air presses the superstrike key.
        pad.Tap(hero->IsGrounded() ? PadElement::Y : PadElement::RightStickButton);
        return true;
    }
    // The storm is called from a jump, and takes half the bar and the first rank of its skill. A hero who
    // carries something cannot jump.
    const PersDataPtr record = hero->GetPersData();
    if (!InAdventure() || !record || RankOf(*record, Skill::MagAOE) == 0 ||
        2 * hero->DovirezizBar < CGM::GetMaxDovirezizBarInt() || !hero->IsGrounded() || !hero->CanJump() ||
        hero->GetStatus() != CharStatus::None || Clock::FrameCount() < stormAgainFrame)
        return false;

    int round = 0;
    bool struck = false;
    bool elite = false;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        const Ref<CharController> enemy = brain->cc();
        if (brain->IsFriendly || brain->PlayerCompanion || !brain->IsRunning() || enemy->IsDead() ||
            enemy->CantBeAttacked)
            continue;
        const Vec2 way = PlaceOf(enemy->Object()) - Place();
        if (std::abs(way.x) > ROUND_HIM || std::abs(way.y) > LANE) continue;
        ++round;
        struck = struck || enemy->IsAttackPrepare() || enemy->IsComboStriking();
        const Ref<ScalableEnemy> scaled = enemy->GetComponent<ScalableEnemy>();
        elite = elite || (scaled && scaled->Elite);
    }
    const float life = static_cast<float>(hero->CurrentLife) / static_cast<float>(hero->MaxLife);
    const bool pressed = life < HURT || elite || LevelSettings::IsChallenge(CGMChallenges::Untouchable) ||
                         hero->DovirezizBar >= CGM::GetMaxDovirezizBarInt();
    const bool worth =
        round >= CROWD || (round >= PACK && pressed) || (round >= 1 && struck && life < NEARLY_DEAD);
    if (!worth) return false;
    stormFrames = FRAMES_TO_CALL;
    pad.Tap(PadElement::Y);
    return true;
}

/*
 * Gathers, as readable sentences, what a template lacks for its brain, clips and special moves to
 * work. Problems picks the checks by the components it finds on the figure, and each check appends
 * to one shared list and changes nothing on the figure. The clip checks go from a state to its
 * slot, from the slot to the clip in the figure's own table, and then judge the times of the
 * clip's events. The check registered as "enemies" runs Problems over the listed templates and
 * logs each sentence with its path.
 */
#include "ai/enemy_templates.h"

#include "ai/ai_controller.h"
#include "ai/attacks/zuzodi_attack_script.h"
#include "ai/bosses/special_crystal_golem_mage.h"
#include "ai/bosses/special_fireboss.h"
#include "ai/bosses/special_golden_boss.h"
#include "ai/bosses/special_vererud_arch_battle.h"
#include "characters/char_controller.h"
#include "characters/fighter_clips.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/resources/content_check.h"
#include "modes/challenges/scalable_enemy.h"

namespace {

using ProblemList = std::vector<std::string>;

/// When the clip last sends this event, or nothing.
std::optional<float> LastTime(const AnimationClip& clip, Name message, std::optional<int> value = {}) {
    // The last match in the order of the list wins, so this relies on a clip's events being listed
    // by time.
    std::optional<float> last;
    for (const AnimationEvent& event : clip.events) {
        // Without a value asked for, the event's parameter is compared with itself, so the message
        // alone decides.
        if (event.message == message && event.intParameter == value.value_or(event.intParameter))
            last = event.time;
    }
    return last;
}

/// The clip that the fighter plays in this state of its machine, with its own replacements in place.
Asset<AnimationClip> ClipOf(Animator& animator, const ClipTable& clips, Name state) {
    // The table is keyed by slot and not by state. A slot without an entry gives an empty asset,
    // which the callers take as nothing to check.
    const auto clip = clips.find(animator.SlotOf(state).View());
    return clip == clips.end() ? Asset<AnimationClip>() : clip->second;
}

/// Every enemy may be blinded, and turns to its foe as it gets up.
void CheckBrainsClips(Animator& animator, const ClipTable& clips, ProblemList& problems) {
    if (!animator.HasState("Blind")) problems.push_back("no state Blind, which a blinded enemy plays");
    // A missing clip is passed over here; only one that exists and lacks the event is a problem.
    const Asset<AnimationClip> getUp = ClipOf(animator, clips, "Getup");
    if (getUp && !LastTime(*getUp, "AITurnEvent")) problems.push_back("its get-up clip sends no AITurnEvent");
}

/// An elite's specials take control away; their clips give it back.
void CheckEliteClips(Animator& animator, const ClipTable& clips, ProblemList& problems) {
    for (const Name state : {Name("RandomBoss-Enrage"), Name("MagicStance"), Name("MagicStanceCast")}) {
        if (!animator.HasState(state))
            problems.push_back("no state " + state.Text() + ", which an elite plays");
    }
    if (const Asset<AnimationClip> rage = ClipOf(animator, clips, "RandomBoss-Enrage");
        rage && !LastTime(*rage, "EnableControlEvent")) {
        problems.push_back("its enrage clip gives no control back");
    }
    const Asset<AnimationClip> cast = ClipOf(animator, clips, "MagicStanceCast");
    // The loop above has already reported a missing state, and without a clip there are no times
    // to judge.
    if (!cast) return;
    // Until the stance is over control is taken away again in every step.
    const auto tooEarly = [](std::optional<float> time) {
        // A missing event counts as time 0, so it fails just like one that comes too soon. One
        // exactly at CAST_SECONDS fails too.
        return time.value_or(0) <= ScalableEnemy::CAST_SECONDS;
    };
    // Both events are needed, and only an InvulnerableEvent with parameter 0 counts as the end of
    // invulnerability.
    if (tooEarly(LastTime(*cast, "EnableControlEvent")) ||
        tooEarly(LastTime(*cast, "InvulnerableEvent", 0))) {
        problems.push_back(
            fmt::format("its stance's cast must end control's loss and invulnerability after {} s",
                        ScalableEnemy::CAST_SECONDS));
    }
}

/// The specials that only an attack from a distance of a melee brain asks for.
void CheckLongCast(const GameObject& figure, ProblemList& problems) {
    const Ref<AIController> brain = figure.GetComponent<AIController>();
    const bool caster =
        figure.GetComponent<Special_GoldenBoss>() || figure.GetComponent<Special_VererudArchBattle>();
    if (caster && brain && (brain->attackType != AIAttackType::Melee || !brain->MeleeCanRangeattack)) {
        problems.push_back("its special is only asked for by a Melee brain with MeleeCanRangeattack");
    }
}

void CheckFireboss(const Special_Fireboss& boss, const AIController& brain, ProblemList& problems) {
    constexpr float SPLIT = Special_Fireboss::GRENADE_DISTANCE;
    // x is the near end of the superstrikes' distances and y the far end. If the split were 4,
    // then 3 to 6 with an AttackRange of 2 would pass, 5 to 6 would miss the near side, and 3 to 4
    // the far side, since y must lie strictly beyond the split.
    const Vec4& range = brain.SuperstrikeParams;
    // Superstrikes are only thought of out of reach, and its specials on either side of the split.
    if (!brain.SuperstrikesEnabled || brain.AttackRange >= SPLIT || range.x > SPLIT || range.y <= SPLIT) {
        problems.push_back(
            fmt::format("its brain needs SuperstrikesEnabled, an AttackRange below {0} and "
                        "SuperstrikeParams from {0} or less to beyond it",
                        SPLIT));
    }
    if (boss.partsToHide.size() < 3 || boss.partsToHide.size() > 4) {
        problems.push_back("it needs three or four partsToHide: it takes off when the third comes off");
    }
    // The two lists are matched in number first; an empty entry among the loose parts then counts
    // as a missing part.
    if (boss.looseParts.size() != boss.partsToHide.size() ||
        std::ranges::any_of(boss.looseParts, [](auto& t) { return !t; })) {
        problems.push_back("it needs one of looseParts for each of partsToHide");
    }
}

/// Its beam goes along the line of aim, which is gone after a while.
void CheckGolemMageClips(const ClipTable& clips, ProblemList& problems) {
    // Goes through the whole table and not one named state, so whichever clip takes aim is held to
    // the limit.
    for (const auto& [slot, clip] : clips) {
        if (!clip) continue;
        const std::optional<float> aim = LastTime(*clip, "CustomEventI", 0);
        const std::optional<float> shot = LastTime(*clip, "CustomEventI", 1);
        // A clip that never takes aim is passed over, even if it shoots. With a longest aim of 2
        // s, aiming at 0.5 and shooting at 2.0 passes, as 1.5 s lie between; a shot at 3.0, one
        // before the aim or none at all is reported.
        if (aim && (!shot || *shot < *aim || *shot - *aim > Special_CrystalGolemMage::LONGEST_AIM)) {
            problems.push_back(fmt::format("its clip {} must shoot within {} s of taking aim", clip.Path(),
                                           Special_CrystalGolemMage::LONGEST_AIM));
        }
    }
}

void CheckBlast(const ZuzodiAttackScript& blast, ProblemList& problems) {
    // Plain means that it collides with neither a changing sphere nor a moving box. Only this kind
    // is held to a collisionTime.
    const bool plain = blast.DoCollision && !blast.DoColliderSphereRadiusChange && !blast.DoMovingBox;
    if (plain && blast.collisionTime <= 0) problems.push_back("a plain blast needs a collisionTime above 0");
}

const ContentCheck enemyCheck("enemies", [] {
    for (const std::string& path : Content::List("templates")) {
        const Ref<GameObject> figure = Template(path);
        // Problems takes a reference, so a path that yields no figure has to be skipped before the
        // call.
        if (!figure) continue;
        for (const std::string& problem : EnemyTemplates::Problems(*figure)) {
            Log::ErrorOnce("template {}: {}", path, problem);
        }
    }
});

}  // namespace

std::vector<std::string> EnemyTemplates::Problems(const GameObject& figure) {
    ProblemList problems;
    // The blast comes before the test for a brain, because an attack's template may have a blast
    // and no brain.
    if (const Ref<ZuzodiAttackScript> blast = figure.GetComponent<ZuzodiAttackScript>())
        CheckBlast(*blast, problems);
    const Ref<AIController> brain = figure.GetComponent<AIController>();
    if (!brain || !figure.GetComponent<CharController>()) return problems;

    CheckLongCast(figure, problems);
    if (const Ref<Special_Fireboss> boss = figure.GetComponent<Special_Fireboss>())
        CheckFireboss(*boss, *brain, problems);
    // Inactive children are searched too, so a figure whose model is switched off in the template
    // is still checked.
    const Ref<Animator> animator = figure.GetComponentInChildren<Animator>(Search::IncludeInactive);
    // The clip checks ask the machine for states and slots, so without one only the problems found
    // so far are returned.
    if (!animator || !animator->Machine.Get()) return problems;
    const ClipTable clips = FighterClips::Of(figure);
    // Bystanders who never fight, and figures whose moves a script gives, need neither.
    if (brain->Enabled() && (!brain->IsFriendly || brain->AggroOnAttack))
        CheckBrainsClips(*animator, clips, problems);
    // These two go by component alone and apply even when the brain is disabled or friendly.
    if (figure.GetComponent<ScalableEnemy>()) CheckEliteClips(*animator, clips, problems);
    if (figure.GetComponent<Special_CrystalGolemMage>()) CheckGolemMageClips(clips, problems);
    return problems;
}

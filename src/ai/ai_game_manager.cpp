/*
 * Decides for all registered brains together whom each one targets and which of them close in on
 * it. Coordinate lets one call a frame through and, once enough time has built up, runs Retarget
 * and then AllocateSpots. That order matters, because the second step groups brains by the targets
 * the first has just written. Results travel through the brains' own fields: target,
 * IsFollowingPlayer and currentDirective. The list of brains and the timing are shared static
 * state, which the reset hook clears.
 */
#include "ai/ai_game_manager.h"

#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "characters/fighter_layers.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "engine/physics/physics.h"
#include "players/player_controller.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr float RETARGET_SECONDS = 2;
constexpr float SCREEN_HALF_WIDTH = 10;
constexpr float FARTHEST_TARGET = 1500;
constexpr float SPOT_RADIUS = 0.5f;

struct Rhythm {
    float timer = 0;
    /// The first pass comes after a tenth of a second.
    float lastTargetUpdate = -1.9f;
    int lastUpdateFrame = 0;
} rhythm;

const PhaseHook resetHook(Phase::Reset, [] {
    rhythm = {};
    AIGameManager::activeAI.clear();
});

/// One brain's bid for the spot on one side of its target.
struct HelperTargetData {
    Ref<AIController> ai;
    /// Squared.
    float dist;
    bool right;
};

bool MayTarget(const AIController& brain, const CharController& other) {
    // Dead fighters and the brain's own body are ruled out first. A companion also passes over
    // player characters here; following one is settled later in Retarget.
    const Ref<CharController> self = brain.cc();
    if (self == &other || other.IsDead() || other.CantBeTargetedByAI) return false;
    if (other.IsCharPlayer() && brain.PlayerCompanion) return false;

    const Ref<AIController> otherBrain = other.GetComponent<AIController>();
    // A fighter without a brain qualifies at once, whatever its faction and however far off screen
    // it is.
    if (!otherBrain) return true;
    const Ref<PlayerController> player = other.GetComponent<PlayerController>();
    if (player && !player->Enabled() && !otherBrain->Enabled()) return false;
    // Possession lifts the protection of a shared faction, so a possessed ally can become a
    // target.
    if (other.Faction == self->Faction && !other.IsPossessed()) return false;
    // Only x counts: with the camera at 30, fighters from 20 to 40 qualify.
    return std::abs(CameraX() - other.Object().Position().x) <= SCREEN_HALF_WIDTH;
}

// Null when the brain's fighter is incapacitated or nobody eligible is nearer than
// FARTHEST_TARGET. Of two equally near fighters the earlier in the list wins.
Ref<GameObject> NearestTarget(const AIController& brain, const std::vector<Ref<CharController>>& characters) {
    Ref<GameObject> nearest;
    if (brain.cc()->IsIncapacitated()) return nearest;
    float best = FARTHEST_TARGET;
    for (const Ref<CharController>& other : characters) {
        if (!MayTarget(brain, *other)) continue;
        const float distance = Distance(other->Object().LocalPosition(), brain.Object().LocalPosition());
        if (distance >= best) continue;
        best = distance;
        nearest = &other->Object();
    }
    return nearest;
}

void Retarget() {
    constexpr std::array FOLLOWING_PLACES{AIDirectives::FollowPlayer_UpLeft,
                                          AIDirectives::FollowPlayer_DownLeft};
    const std::vector<Ref<CharController>> characters = CharController::All();
    const Ref<CharController> leader = PlayerSpawnpoint::GetPlayerCC(0);
    size_t followers = 0;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        if (brain->IsFriendly || !brain->cc() || brain->cc()->HasEffect(CharacterEffect::Blind)) {
            brain->target = nullptr;
            continue;
        }
        brain->target = NearestTarget(*brain, characters);
        // Only a companion that found no target follows, and there is one place for each directive
        // in FOLLOWING_PLACES. Places go in order of registration; a third idle companion is left
        // without a target.
        brain->IsFollowingPlayer =
            !brain->target && brain->PlayerCompanion && leader && followers < FOLLOWING_PLACES.size();
        if (!brain->IsFollowingPlayer) continue;
        brain->target = &leader->Object();
        brain->currentDirective = FOLLOWING_PLACES[followers++];
    }
}

/// The free spots that brains of this type could take beside their common target, nearest first.
std::vector<HelperTargetData> Bids(const std::vector<Ref<AIController>>& group, AIAttackType type) {
    std::vector<HelperTargetData> bids;
    for (const Ref<AIController>& brain : group) {
        if (brain->attackType != type) continue;
        for (const float side : {-1.f, 1.f}) {
            // With the target at x 4 and a range of 2, the spots lie at x 2 and 6.
            const Vec3 spot = brain->target->LocalPosition() + Vec3(side * brain->AttackRange, 0, 0);
            // Tests only the screen edge on the spot's own side: with the camera at 0, a right
            // spot at 12 gives 12 and is off screen, while a left spot at 12 gives -12 and is not.
            const bool offScreen = side * (spot.x - CameraX()) >= SCREEN_HALF_WIDTH;
            if (type == AIAttackType::Distance && offScreen) continue;
            if (!AIGameManager::CheckAvailability(LevelSettings::SPT()->TransformPoint(spot))) continue;
            bids.push_back({brain, LengthSquared(spot - brain->Object().LocalPosition()), side > 0});
        }
    }
    // Stable, so equal distances keep the order of registration, with left before right.
    std::ranges::stable_sort(bids, {}, &HelperTargetData::dist);
    return bids;
}

/// The best bid wins its side, and the best bid of another brain the other side.
void Award(const std::vector<HelperTargetData>& bids) {
    if (bids.empty()) return;
    const auto award = [](const HelperTargetData& bid) {
        bid.ai->currentDirective = bid.right ? AIDirectives::Closeup_Right : AIDirectives::Closeup_Left;
    };
    const HelperTargetData& first = bids.front();
    award(first);
    // If A bids right at 1 and left at 2, and B right at 3 and left at 5, A gets the right. Its
    // own left bid and B's right bid are then skipped, and B gets the left.
    const auto second = std::ranges::find_if(
        bids, [&](const HelperTargetData& bid) { return bid.ai != first.ai && bid.right != first.right; });
    if (second != bids.end()) award(*second);
}

void AllocateSpots() {
    std::vector<std::vector<Ref<AIController>>> groups;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        // Followers keep the directive that Retarget gave them. The target is tested too, because
        // the flag can be left over from an earlier pass when Retarget clears a target.
        if (brain->target && brain->IsFollowingPlayer) continue;
        const bool guardsLine = brain->target && brain->attackType == AIAttackType::LineGuardDistance;
        // This is also the final directive of brains that win no spot, since Award writes only to
        // winners.
        brain->currentDirective = guardsLine ? AIDirectives::Line_Align : AIDirectives::None;
        if (!brain->target) continue;
        // A new group gets its first member in the same statement, so front() is valid for each
        // group searched.
        const auto group = std::ranges::find_if(
            groups, [&](const auto& members) { return members.front()->target == brain->target; });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(brain);
    }
    // The two types bid separately, so one target can draw up to two melee and two distance
    // brains.
    for (const auto& group : groups) {
        Award(Bids(group, AIAttackType::Melee));
        Award(Bids(group, AIAttackType::Distance));
    }
}

}  // namespace

void AIGameManager::RegisterAI(Ref<AIController> ai) {
    activeAI.push_back(ai);
}

void AIGameManager::DestroyAI(Ref<AIController> ai) {
    std::erase(activeAI, ai);
}

void AIGameManager::Coordinate() {
    // The exchange stores this frame's number and yields the previous one, so a second call in the
    // same frame finds them equal and leaves. The timer therefore gains one step a frame, however
    // many brains call.
    if (std::exchange(rhythm.lastUpdateFrame, Clock::FrameCount()) == Clock::FrameCount()) return;
    rhythm.timer += Clock::STEP;
    if (rhythm.timer - rhythm.lastTargetUpdate <= RETARGET_SECONDS) return;
    rhythm.lastTargetUpdate = rhythm.timer;
    Retarget();
    AllocateSpots();
}

bool AIGameManager::IsFighting() {
    return std::ranges::any_of(
        activeAI, [](const Ref<AIController>& brain) { return !brain->IsFriendly && !brain->IsDead(); });
}

bool AIGameManager::CheckAvailability(const Vec3& pos) {
    return Physics::OverlapSphere(pos, SPOT_RADIUS, FighterLayers::Obstacles(true)).empty();
}

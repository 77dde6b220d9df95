#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "combat_data/attack_id.h"
#include "core/save/persistence.h"
#include "lab/bot/bot.h"
#include "modes/scalable/arena_persistence.h"
#include "players/player_spawnpoint.h"

// Each kill's experience goes to the hero who lands its last blow, so a pair in which one hero kills more
// drifts apart in level. Two friends on one sofa share the kills: when an enemy is nearly done, the one who
// is behind goes for the finishing blow and the one ahead leaves it to him, as long as that costs neither of
// them anything.

namespace {

/// An enemy is left for the last blow once his shields and armour are broken and no more than this share of
/// his life is left: a blow or two of the partner's.
constexpr float NEARLY_DEAD = 0.4f;
/// The partner who is to land it must be on the screen within a couple of seconds' run of the enemy, and have
/// this share of his life.
constexpr float PARTNER_NEAR = 12;
constexpr float PARTNER_IN_LANES = 3;
constexpr float PARTNER_HALE = 0.4f;
/// Enemies this near the partner besides the one he is to finish press him too hard to leave him the kill.
constexpr float PRESSED_WITHIN = 3;
/// The hero who holds back stands this far off, out of the partner's elbow room, ready to step in.
constexpr float WAITS_FROM = 3.5f;
constexpr float WAITS_TO = 5;
/// How long it waits for the partner to land the blow; then it lands it itself.
constexpr int PATIENCE_FRAMES = 6 * 60;
/// How much a hero's choice of enemy leans to the kill it is to land, or away from the one it leaves. The
/// kill it is to land outweighs leaving an enemy to a partner who stands nearer him: that partner is to step
/// back.
constexpr float TAKES_KILL = 25;
constexpr float LEAVES_KILL = 10;

/// Whether the first player has less experience than the second.
bool IsBehind(int player, int other) {
    const PersDataPtr mine = Persistence::GetPData(player);
    const PersDataPtr theirs = Persistence::GetPData(other);
    if (!mine || !theirs) return false;
    return std::pair(mine->charLevel, mine->Exp) < std::pair(theirs->charLevel, theirs->Exp);
}

/// The kills are shared in the story, where each hero's level is his own doing. An Adventure's missions
/// reward the pair alike, which keeps them level, and its fights, like the arena's, are ones to win quickly;
/// and a boss, who wears a boss's portrait, is fought with everything there is.
bool IsFoughtWithoutSharing(const CharController& enemy) {
    // The ordinary arena is played on a story's footing, but its run is there while it lasts.
    return Persistence::Mode() != GameMode::Classic || ArenaPersistence::Instance ||
           enemy.avatar.Path().starts_with("Icons/Bosses/");
}

bool IsNearlyDead(const CharController& enemy) {
    return enemy.Exp > 0 && enemy.GetCurrentHealthType() == HealthType::Life && enemy.TempShields == 0 &&
           enemy.CurrentMagicLife == 0 && !enemy.IsInvulnerable() &&
           static_cast<float>(enemy.CurrentLife) <= NEARLY_DEAD * static_cast<float>(enemy.MaxLife);
}

/// Whether this hero, who is behind, can land the last blow on the enemy without risk: he is on his feet and
/// hale, near him, and not beset by others.
bool CanTakeKill(const CharController& lower, const CharController& enemy) {
    if (lower.IsDead() || lower.GetStatus() == CharStatus::Down ||
        static_cast<float>(lower.CurrentLife) < PARTNER_HALE * static_cast<float>(lower.MaxLife))
        return false;
    const Vec2 way = glm::abs(Bot::OffsetOf(lower, enemy));
    if (way.x > PARTNER_NEAR || way.y > PARTNER_IN_LANES || !Bot::IsOnScreen(Bot::PlaceOf(lower.Object()).x))
        return false;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        const Ref<CharController> other = brain->cc();
        if (other.Get() == &enemy || brain->IsFriendly || brain->PlayerCompanion || !brain->IsRunning() ||
            other->IsDead() || !lower.MayAttack(*other))
            continue;
        if (Length(Bot::OffsetOf(lower, *other)) < PRESSED_WITHIN) return false;
    }
    return true;
}

}  // namespace

Ref<CharController> Bot::Partner() const {
    if (Persistence::GetNumPlayers() < 2) return nullptr;
    return PlayerSpawnpoint::GetPlayerCC(1 - player);
}

bool Bot::SharesKill(const CharController& enemy, bool lowerIsThis) const {
    const Ref<CharController> hero = Hero();
    const Ref<CharController> partner = Partner();
    if (!hero || !partner || !IsNearlyDead(enemy) || IsFoughtWithoutSharing(enemy)) return false;
    const int other = 1 - player;
    if (lowerIsThis ? !IsBehind(player, other) : !IsBehind(other, player)) return false;
    return CanTakeKill(lowerIsThis ? *hero : *partner, enemy);
}

float Bot::ShareWeight(const CharController& enemy) const {
    if (SharesKill(enemy, true)) return -TAKES_KILL;
    // One it has waited on long enough it treats as any other.
    if (SharesKill(enemy, false) && !(leftKill.Get() == &enemy && leftKillFrames > PATIENCE_FRAMES))
        return LEAVES_KILL;
    return 0;
}

bool Bot::TakesLastBlow(const CharController& enemy) const {
    return SharesKill(enemy, true);
}

bool Bot::LeavesLastBlow(const CharController& enemy) {
    if (leftKill.Get() != &enemy) leftKillFrames = 0;
    leftKill = &enemy;
    if (!SharesKill(enemy, false) || ++leftKillFrames > PATIENCE_FRAMES) return false;
    // It stands off on its own side of him, facing him, guard ready, and sends nothing his way.
    Approach(PlaceOf(enemy.Object()), WAITS_FROM, WAITS_TO);
    return true;
}

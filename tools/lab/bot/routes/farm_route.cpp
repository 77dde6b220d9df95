#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"
#include "players/player_controller.h"
#include "players/player_spawnpoint.h"

namespace {

/// Where a carrier lets his sack go, past the linen's middle so that the sack lands on it.
constexpr float BEYOND_MARK = 1.2f;
/// Nearer than this, a hero stands on the sack.
constexpr float STEP_OFF = 0.9f;
/// The side rooms lie beyond the farm, far to the right of the main path.
constexpr float SIDE_ROOMS = 80;
/// No side room is wider than this either way from a hero in it.
constexpr float ROOM_WIDTH = 15;
/// How far apart the brought sacks are laid.
constexpr float SACK_SPACING = 2;
/// A hero who follows his friend takes up a sack only this close to him, so that the two of them do not pull
/// the screen apart between the farm and the linen.
constexpr float SACK_AT_HAND = 8;
/// A carrier can neither raise his guard nor dodge, and any blow knocks the sack out of his hands: he puts it
/// down this far short of the next ambush, walks into it with his hands free, and comes back for it after.
constexpr float SHORT_OF_AMBUSH = 3;
/// A sack lying within this of an ambush still to come is left until the ambush has been sprung.
constexpr float AMBUSH_AHEAD = 6;
/// Counted off the distance to a sack already on its way: beyond any distance on the farm.
constexpr float BEGUN_FIRST = 1000;
/// How far past an ambush's point a hero walks to bring the camera over it.
constexpr float INTO_AMBUSH = 2;
/// How far the camera stands beyond the first ambush on the way home while the heroes take up fresh sacks.
constexpr float CLEAR_OF_AMBUSH = 1;
/// A fight whose point is this near the camera is about to begin.
constexpr float FIGHT_AHEAD = 5;
/// The blow that lets a sack go hurts a friend this near along the way and in depth.
constexpr Vec2 REACH_OF_DROP = {2.5f, 1};

/// What the route goes by on the farm, as the farm tells it.
struct Farm {
    /// The linen where the grain is brought.
    Ref<GameObject> endMarker;
    std::vector<Ref<Waypoint>> ambushes;
    std::vector<Ref<Waypoint>> gates;
    SceneFacts::Objects allSacks;
    /// Those that a hero has taken up once.
    SceneFacts::Objects triggeredSacks;

    static Farm Of(const SceneFacts& scene) {
        const auto waypoints = [&scene](std::string_view name) {
            std::vector<Ref<Waypoint>> found;
            for (const Ref<GameObject>& object : scene.Things(name))
                found.push_back(object ? object->GetComponent<Waypoint>() : nullptr);
            return found;
        };
        return {scene.Thing(Fact::EndMarker), waypoints(Fact::Ambushes), waypoints(Fact::Gates),
                scene.Things(Fact::Sacks), scene.Things(Fact::SacksTakenUp)};
    }
};

/// Fights up to the farm, then carries the grain down to the linen and drops it there with a blow, sack by
/// sack. Of two heroes the first chooses the sacks and leads into the ambushes; the second takes up a sack
/// beside him, so that two sacks go home through one round of ambushes, and otherwise keeps him company.
///
/// A fresh sack sets every ambush anew, but one taken up again does not: so before carrying any home the
/// heroes take up each sack in the farmyard and put it straight down, well short of the first ambush. Only
/// the last of them has set the ambushes that are met, once, on the first way back; the later ways are free.
class FarmRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts* scene = SceneFacts::OfScene();
        if (!bot.Hero() || !scene) return Route::Play(bot);
        const Farm farm = Farm::Of(*scene);
        if (!farm.endMarker) return Route::Play(bot);
        const float mark = farm.endMarker->Position().x;
        if (bot.Place().x > SIDE_ROOMS && !bot.Fight()) return LeaveSideRoom(bot);
        const Ref<ActiveObject> fresh = FreshSack(bot, farm, mark);
        if (IsCarrying(*bot.Hero())) {
            if (fresh && !LevelSettings::AnyAlive()) return PutDown(bot);
            return Carry(bot, farm, mark);
        }
        if (bot.Fight() || CollectHealth(bot)) return;
        // The second hero leaves the choice of sack to the first, and keeps him company between sacks.
        const Ref<CharController> friendHero = FriendOf(bot);
        const bool alone = !friendHero;
        if (WaitsForMana(farm)) {
            if (!alone && bot.player != 0) bot.WalkTo(Bot::PlaceOf(friendHero->Object()), 1.5f);
            return;
        }
        if (fresh) return TakeUpFresh(bot, farm, *fresh);

        const bool leads = alone || (bot.player == 0 && !IsCarrying(*friendHero));
        const Ref<ActiveObject> sack = NearestSack(bot, farm, mark);
        const std::optional<float> ambush =
            sack ? NextAmbush(farm, Bot::PlaceOf(sack->Object()).x) : std::nullopt;
        // An ambush just beyond the sack is sprung first with empty hands. The first hero leads into it and
        // the second stays by him: one going for it and one for a sack would pull the screen apart.
        const bool ambushFirst = ambush && Bot::PlaceOf(sack->Object()).x - *ambush < AMBUSH_AHEAD;
        if (ambushFirst && leads) {
            bot.WalkTo({*ambush - INTO_AMBUSH, bot.Place().y}, 0.5f);
        } else if (sack && !ambushFirst && (leads || IsAtHand(*friendHero, *sack))) {
            TakeUp(bot, *sack);
        } else if (!alone) {
            bot.WalkTo(Bot::PlaceOf(friendHero->Object()), 1.5f);
        } else {
            bot.WalkTo({mark - BEYOND_MARK, 0}, 1);
        }
    }

    /// Near the follower's friend: the two of them going for sacks at both edges of the screen would hold
    /// each other there.
    static bool IsAtHand(const CharController& friendHero, const ActiveObject& sack) {
        const float x = Bot::PlaceOf(sack.Object()).x;
        return std::abs(x - Bot::PlaceOf(friendHero.Object()).x) < SACK_AT_HAND;
    }

    /// A sack dropped by a door in an ambush: once the yard is quiet, the key that would take it up may open
    /// the door instead. The hero takes what the room's chest holds and goes out again to the grain.
    void LeaveSideRoom(Bot& bot) {
        Ref<ActiveObject> chest;
        Ref<ActiveObject> wayOut;
        for (const Ref<ActiveObject>& use : World::FindComponents<ActiveObject>()) {
            if (!use->currentlyActive || std::abs(Bot::PlaceOf(use->Object()).x - bot.Place().x) > ROOM_WIDTH)
                continue;
            if (use->EventOnActivate == "ScalableRewardChestEvent" &&
                std::ranges::find(opened, use) == opened.end())
                chest = use;
            if (use->EventOnActivate.starts_with("OnEnterBack")) wayOut = use;
        }
        if (chest) {
            if (bot.Use(*chest)) opened.push_back(chest);
        } else if (wayOut) {
            bot.Use(*wayOut);
        }
    }

    std::vector<Ref<ActiveObject>> opened;

    /// A sack that came to rest under a hero's feet offers itself only once he has stepped off it.
    static void TakeUp(Bot& bot, const ActiveObject& sack) {
        const Vec2 place = Bot::PlaceOf(sack.Object());
        const bool offered = bool(bot.Hero()->GetComponent<PlayerController>()->OnActivate);
        if (!offered && glm::length(place - bot.Place()) < STEP_OFF) {
            bot.WalkTo({place.x + 2 * STEP_OFF, place.y});
        } else {
            bot.Use(sack);
        }
    }

    static bool IsCarrying(const CharController& hero) { return hero.GetStatus() == CharStatus::Carrier; }

    /// A mage's mana comes back with time, and the heroes begin each fight on the farm when they choose,
    /// by bringing the camera over its point: so short of an ambush or a gate they stand until every mage
    /// among them has his mana full again.
    static bool WaitsForMana(const Farm& farm) {
        const auto isNear = [](const Ref<Waypoint>& fight) {
            return fight && fight->IsWPActive() &&
                   std::abs(Bot::PlaceOf(fight->Object()).x - CameraX()) < FIGHT_AHEAD;
        };
        if (std::ranges::none_of(farm.ambushes, isNear) && std::ranges::none_of(farm.gates, isNear))
            return false;
        for (const int player : {0, 1}) {
            const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(player);
            if (hero && !hero->IsDead() && hero->CharacterClass == CharClass::Mage &&
                hero->CurrentStamina < hero->MaxStamina)
                return true;
        }
        return false;
    }

    /// A fresh sack taken up while the camera is still short of the first ambush on the way home sets that
    /// ambush off as the heroes come on to the other sacks: so they first bring the camera clear of it.
    static void TakeUpFresh(Bot& bot, const Farm& farm, const ActiveObject& sack) {
        float first = -1e9f;
        for (const Ref<Waypoint>& trap : farm.ambushes) {
            if (trap) first = std::max(first, Bot::PlaceOf(trap->Object()).x);
        }
        if (CameraX() < first + CLEAR_OF_AMBUSH) return bot.Advance(1);
        TakeUp(bot, sack);
    }

    /// The other hero of a pair, standing; absent alone.
    static Ref<CharController> FriendOf(const Bot& bot) {
        const Ref<CharController> other = PlayerSpawnpoint::GetPlayerCC(1 - bot.player);
        return other && other != bot.Hero() && !other->IsDead() ? other : nullptr;
    }

    static bool IsInReach(const Bot& bot, const CharController& other) {
        const Vec2 way = Bot::PlaceOf(other.Object()) - bot.Place();
        return std::abs(way.x) < REACH_OF_DROP.x && std::abs(way.y) < REACH_OF_DROP.y;
    }

    /// Lets the sack go with a blow, which hurts a friend in its reach: by him, the hero first turns away.
    static void LetGo(Bot& bot) {
        const Ref<CharController> other = FriendOf(bot);
        if (other && IsInReach(bot, *other)) {
            const float toward = Sign(Bot::PlaceOf(other->Object()).x - bot.Place().x);
            if (bot.Hero()->Facing() == toward) return bot.pad.Tilt(-toward, 0);
        }
        bot.pad.Tap(bot.StrikeButton());
    }

    /// Puts a sack down where it was taken up. By another sack the key would offer to take that one up
    /// instead, so he goes on into the farmyard first, which keeps the camera off the first ambush too.
    static void PutDown(Bot& bot) {
        if (bot.OffersUse()) return bot.Advance(1);
        LetGo(bot);
    }

    /// The nearest sack on the farm that no hero has taken up yet.
    static Ref<ActiveObject> FreshSack(const Bot& bot, const Farm& farm, float mark) {
        Ref<ActiveObject> best;
        for (const Ref<GameObject>& sack : farm.allSacks) {
            const Ref<ActiveObject> use = sack ? sack->GetComponent<ActiveObject>() : nullptr;
            if (!use || !use->currentlyActive || sack->Parent() != LevelSettings::SPT() ||
                sack->Position().x <= mark ||
                std::ranges::find(farm.triggeredSacks, sack) != farm.triggeredSacks.end())
                continue;
            if (!best || std::abs(sack->Position().x - bot.Place().x) <
                             std::abs(best->Object().Position().x - bot.Place().x))
                best = use;
        }
        return best;
    }

    static void Carry(Bot& bot, const Farm& farm, float mark) {
        // A blow drops the sack where the hero stands; he takes it up again once the ambush is beaten.
        if (LevelSettings::AnyAlive() && bot.Fight()) return;
        const float x = std::min(bot.Place().x, CameraX());
        const std::optional<float> ambush = NextAmbush(farm, x);
        // Two carriers come up to the ambush side by side, and the friend who puts his sack down first
        // stands in the way of the other: so that one lets go where he is.
        const Ref<CharController> other = FriendOf(bot);
        const bool friendAhead = other && ambush && IsInReach(bot, *other) &&
                                 Bot::PlaceOf(other->Object()).x - *ambush < SHORT_OF_AMBUSH;
        // By another sack the key would offer to take that one up instead, so he goes on a step.
        if (ambush && (x - *ambush < SHORT_OF_AMBUSH || friendAhead) && !bot.OffersUse()) return LetGo(bot);
        if (bot.WalkTo(DropPlace(farm, mark), 0.3f)) LetGo(bot);
    }

    /// The x of the nearest ambush to the left of this one that is armed and has not come yet.
    static std::optional<float> NextAmbush(const Farm& farm, float x) {
        std::optional<float> next;
        for (const Ref<Waypoint>& trap : farm.ambushes) {
            if (!trap || !trap->IsWPActive()) continue;
            const float at = Bot::PlaceOf(trap->Object()).x;
            if (at < x && (!next || at > *next)) next = at;
        }
        return next;
    }

    /// Clear of the sacks already brought: standing by one, the attack key would offer to take it up instead.
    static Vec2 DropPlace(const Farm& farm, float mark) {
        const auto clear = [&farm](Vec2 place) {
            return std::ranges::none_of(farm.allSacks, [place](const Ref<GameObject>& sack) {
                return sack && sack->Parent() == LevelSettings::SPT() &&
                       glm::length(Bot::PlaceOf(*sack) - place) < SACK_SPACING;
            });
        };
        for (float x = mark - BEYOND_MARK;; x -= SACK_SPACING) {
            for (const float z : {0.f, 1.2f, -1.2f}) {
                if (clear({x, z})) return {x, z};
            }
        }
    }

    /// The nearest sack that lies still on the ground on the farm's side of the linen, one already on its way
    /// before any other.
    static Ref<ActiveObject> NearestSack(const Bot& bot, const Farm& farm, float mark) {
        Ref<ActiveObject> best;
        float bestDistance = 1e9f;
        for (const Ref<GameObject>& sack : farm.allSacks) {
            const Ref<ActiveObject> use = sack ? sack->GetComponent<ActiveObject>() : nullptr;
            if (!use || !use->currentlyActive || sack->Parent() != LevelSettings::SPT() ||
                sack->Position().x <= mark)
                continue;
            // A sack already on its way, put down for a fight, is taken up again before a fresh one.
            const bool begun = std::ranges::find(farm.triggeredSacks, sack) != farm.triggeredSacks.end();
            const float distance = std::abs(sack->Position().x - bot.Place().x) - (begun ? BEGUN_FIRST : 0);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = use;
            }
        }
        return best;
    }
};

const RouteRegistration<FarmRoute> registration("FarmsScalable");

}  // namespace

#include "lab/bot/route.h"

#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "modes/challenges/cgm_challenges.h"

namespace {

constexpr int SECOND = 60;
constexpr int PATIENCE_PER_OBJECT = 10 * SECOND;
/// From the middle of the screen.
constexpr float WAITING_PLACE = 4;

std::map<std::string, std::unique_ptr<Route> (*)()>& Routes() {
    static std::map<std::string, std::unique_ptr<Route> (*)()> routes;
    return routes;
}

bool IsInReach(const Ref<ActiveObject>& object) {
    return object && object->currentlyActive && object->IsRunning() &&
           Bot::IsOnScreen(object->Object().Position().x);
}

}  // namespace

void RegisterRoute(const std::string& scene, std::unique_ptr<Route> (*make)()) {
    Routes()[scene] = make;
}

std::unique_ptr<Route> Route::For(const std::string& scene) {
    const auto found = Routes().find(scene);
    return found == Routes().end() ? std::make_unique<Route>() : found->second();
}

void Route::Play(Bot& bot) {
    if (!bot.Hero() || bot.Fight() || CollectHealth(bot) || UseWhatIsThere(bot) || StrikeWhatBlocks(bot))
        return;
    // Pressed into a corner, it would leave an enemy beyond the screen's edge no way to come in.
    if (LevelSettings::AnyAlive() && bot.Place().x > CameraX() + WAITING_PLACE) {
        bot.WalkTo({CameraX() + WAITING_PLACE + 1, 0});
        return;
    }
    bot.Advance(1);
}

int Route::Choose(const std::vector<DialogueOptionData>& options) {
    return static_cast<int>(options.size()) - 1;
}

bool Route::Offers(const std::vector<DialogueOptionData>& options, int evtCallback) {
    return std::ranges::find(options, evtCallback, &DialogueOptionData::evtCallback) != options.end();
}

int Route::ChooseAnswer(const std::vector<DialogueOptionData>& options, int evtCallback) {
    const auto answer = std::ranges::find(options, evtCallback, &DialogueOptionData::evtCallback);
    return answer == options.end() ? Route::Choose(options) : static_cast<int>(answer - options.begin());
}

int Route::Once(const std::vector<DialogueOptionData>& options, const std::function<int()>& decide) {
    // Between two menus there is at least a line to be heard.
    constexpr int SAME_MENU_WITHIN = 10;
    std::vector<int> menu;
    for (const DialogueOptionData& option : options) menu.push_back(option.evtCallback);
    if (menu != lastMenu || Clock::FrameCount() - lastMenuAskedAt > SAME_MENU_WITHIN) lastAnswer = decide();
    lastMenu = std::move(menu);
    lastMenuAskedAt = Clock::FrameCount();
    return lastAnswer;
}

const std::vector<Ref<ActiveObject>>& Route::Objects() {
    if (Clock::FrameCount() - objectsFoundAt >= SECOND) {
        objects = World::FindComponents<ActiveObject>();
        objectsFoundAt = Clock::FrameCount();
    }
    return objects;
}

bool Route::IsWorthTrying(const ActiveObject& object) {
    return framesSpent[object.Id()]++ < PATIENCE_PER_OBJECT;
}

bool Route::CollectHealth(Bot& bot) {
    if (bot.Hero()->CurrentLife >= bot.Hero()->MaxLife || LevelSettings::IsChallenge(CGMChallenges::NoHeal))
        return false;
    for (const Ref<ActiveObject>& object : Objects()) {
        if (!IsInReach(object) || object->EventOnEntered != "OnHealthPickup" || !IsWorthTrying(*object))
            continue;
        bot.WalkTo(Bot::PlaceOf(object->Object()));
        return true;
    }
    return false;
}

bool Route::UseWhatIsThere(Bot& bot) {
    for (const Ref<ActiveObject>& object : Objects()) {
        if (!IsInReach(object) || !object->Activatable || !MayUse(*object)) continue;
        // A healing root would cost the life it gives.
        if (Bot::Heals(*object) && LevelSettings::IsChallenge(CGMChallenges::NoHeal)) continue;
        // Player 2 keeps him company, so as not to drag the screen past it. Only player 1's tries count
        // against the patience: while he is still held up elsewhere, nothing has been tried yet.
        if (bot.player != 0) {
            if (framesSpent[object->Id()] >= PATIENCE_PER_OBJECT) continue;
            return true;
        }
        if (!IsWorthTrying(*object)) continue;
        if (bot.Use(*object)) framesSpent[object->Id()] = PATIENCE_PER_OBJECT;
        return true;
    }
    return false;
}

bool Route::StrikeWhatBlocks(Bot& bot) {
    if (CameraX() > farthestCameraX + 0.1f) {
        farthestCameraX = CameraX();
        cameraMovedAt = Clock::FrameCount();
    }
    if (Clock::FrameCount() - cameraMovedAt < 2 * SECOND) return false;
    for (const Ref<ActiveObject>& object : Objects()) {
        if (!IsInReach(object) || !object->Hittable || (object->MaxHealth > 0 && object->CurrentHealth <= 0))
            continue;
        // Whatever shows a life bar is there to be broken, however long it takes.
        if (object->MaxHealth == 0 && !IsWorthTrying(*object)) continue;
        bot.Strike(object->Object());
        return true;
    }
    return false;
}

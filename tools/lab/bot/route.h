#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "core/dialogue.h"
#include "lab/bot/bot.h"

/// How the bot plays one visit to one scene. This base class is the plain way, which does for most levels:
/// fight, pick up and use what is there, strike what holds the camera, and otherwise run right.
/// It is asked only while no menu, popup or scripted scene has the pads.
class Route {
public:
    virtual ~Route() = default;

    /// The route registered for the scene, or the plain one.
    static std::unique_ptr<Route> For(const std::string& scene);

    /// In every frame, for each bot in turn.
    virtual void Play(Bot& bot);
    /// The index of the answer to give; by default the last, which usually ends the talk.
    virtual int Choose(const std::vector<DialogueOptionData>& options);
    /// Whether to accept the open popup rather than decline it.
    virtual bool AcceptsPopup() { return true; }
    /// For a scene's own popup that wants more than a yes or a no: returns whether it has worked it.
    virtual bool WorkPopup(Bot& /*bot*/) { return false; }
    /// For a scene's own screen that has taken the menu keys: returns whether it has worked it.
    virtual bool WorkInterrupter(Bot& /*bot*/) { return false; }
    /// Whether the plain way may use this object when it comes by it; a route keeps some for itself.
    virtual bool MayUse(const ActiveObject& /*object*/) { return true; }
    /// Whether this is a good moment to open the skill tree, if there are points to spend.
    virtual bool MaySpendPoints() { return true; }

    /// The scene that the run is heading for, where the way forks.
    std::string destination;

protected:
    static bool Offers(const std::vector<DialogueOptionData>& options, int evtCallback);
    /// The index of the answer that sends this event, or else the plain choice.
    int ChooseAnswer(const std::vector<DialogueOptionData>& options, int evtCallback);
    /// Choose is asked again in every frame while a menu is open: this keeps to the first answer given to it,
    /// so that `decide` may move a talk's own plan on.
    int Once(const std::vector<DialogueOptionData>& options, const std::function<int()>& decide);
    /// Each returns whether it has found something to do.
    bool CollectHealth(Bot& bot);
    bool UseWhatIsThere(Bot& bot);
    bool StrikeWhatBlocks(Bot& bot);

private:
    /// Looking through a whole scene takes a while, so it is done once a second.
    const std::vector<Ref<ActiveObject>>& Objects();
    /// Counts a frame spent on an object; false once it has had more than its share.
    bool IsWorthTrying(const ActiveObject& object);

    std::vector<Ref<ActiveObject>> objects;
    int objectsFoundAt = -1000;
    std::unordered_map<EntityId, int> framesSpent;
    std::vector<int> lastMenu;
    int lastMenuAskedAt = -1000;
    int lastAnswer = 0;
    float farthestCameraX = -1e9f;
    int cameraMovedAt = 0;
};

void RegisterRoute(const std::string& scene, std::unique_ptr<Route> (*make)());

/// `const RouteRegistration<TutorialRoute> registration("Tutorial");`
template <class SceneRoute>
struct RouteRegistration {
    explicit RouteRegistration(const std::string& scene) {
        RegisterRoute(scene, []() -> std::unique_ptr<Route> { return std::make_unique<SceneRoute>(); });
    }
};

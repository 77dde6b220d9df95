/*
 * Drives the live objects frame by frame and changes which scenes are loaded. RunFrame carries out
 * a pending scene request, then runs the due steps and the frame's hook rounds, with phases and
 * routines between them. New objects enter through Lifecycle::Admit, and doomed ones leave at a
 * later Lifecycle::Settle. The scene name, the request, the load count, the quit flag and the
 * destruction timers are statics, which Reset clears. The searches share one depth-first walk over
 * the roots.
 */
#include "engine/scene/world.h"

#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/phase.h"
#include "engine/resources/content.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/routine_scheduler.h"

namespace {

struct DelayedDestruction {
    Ref<GameObject> object;
    float secondsLeft;
};

std::string sceneName;
std::optional<std::string> requestedScene;
int sceneLoadCount = 0;
bool quitRequested = false;
std::vector<DelayedDestruction> delayedDestructions;

// Set while the program's statics are being initialised.
std::string& FallbackScene() {
    // Being local to the function, the string is built on first use, so an initialiser in another
    // source file can set it whatever order the statics are initialised in.
    static std::string name;
    return name;
}

void RunPhase(Phase phase) {
    PhaseHook::Run(phase);
    Lifecycle::Settle();
}

// A timer of 0.05 s at 0.02 s a frame goes to 0.03, 0.01 and -0.01, so its object is doomed in the
// third frame.
void CountDownDestructions() {
    for (DelayedDestruction& delayed : delayedDestructions) {
        delayed.secondsLeft -= Clock::Delta();
        if (delayed.secondsLeft <= 0) World::Destroy(delayed.object);
    }
    // Tests the reference and not the time, so entries also go when their object was destroyed by
    // other means.
    std::erase_if(delayedDestructions, [](const DelayedDestruction& delayed) { return !delayed.object; });
}

/// Repeats until nothing is left, as an OnDestroy may create objects.
void DestroyRoots(bool (*goes)(const GameObject*)) {
    while (std::ranges::any_of(Lifecycle::Roots(), goes)) {
        // Loops over a copy, so that changes to the root list cannot upset the iteration.
        for (GameObject* root : std::vector(Lifecycle::Roots())) {
            if (goes(root)) Lifecycle::Doom(*root);
        }
        Lifecycle::Settle();
    }
}

/// Creates a scene's objects, or logs why it cannot.
bool Open(const std::string& name, SceneKind kind) {
    // Ownership passes to Lifecycle through these raw pointers. BuildScene returns before the
    // first tree is released, so a scene that fails to build adds no objects at all.
    std::vector<GameObject*> roots;
    try {
        for (auto& tree : ObjectBuilder::BuildScene(name, kind)) roots.push_back(tree.release());
    } catch (const std::exception& error) {
        Log::Error("cannot load the scene {}: {}", name, error.what());
        return false;
    }
    Lifecycle::Admit(roots, nullptr);
    return true;
}

/// Calls `visit` depth first until it returns true.
template <class Visit>
bool Walk(std::span<GameObject* const> objects, Search search, const Visit& visit) {
    for (GameObject* object : objects) {
        // Skipping an object skips its whole subtree, so an active child of an inactive parent is
        // not found by an ActiveOnly search. Doomed objects are hidden from both kinds of search.
        if (object->IsDoomed() || (search == Search::ActiveOnly && !object->ActiveSelf())) continue;
        if (visit(*object) || Walk(object->ChildView(), search, visit)) return true;
    }
    return false;
}

template <class Test>
Ref<GameObject> FirstObject(Search search, Test test) {
    Ref<GameObject> found;
    Walk(Lifecycle::Roots(), search, [&](GameObject& object) {
        if (test(object)) found = &object;
        // The reference doubles as the stop signal: once it is set, the walk unwinds. Without a
        // match it is returned empty.
        return bool(found);
    });
    return found;
}

/// What the scene left behind has freed, and what the caches have let go of, is scattered over the heap; the
/// allocator would otherwise keep those pages for itself.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Ref<GameObject> Admit(std::unique_ptr<GameObject> tree, const Ref<GameObject>& parent) {
    GameObject* const object = tree.release();
    Lifecycle::Admit({&object, 1}, parent.Get());
    return object;
}

}  // namespace

void World::RunFrame() {
    // The name is passed by value, which matters because LoadSceneNow resets requestedScene while
    // it still needs the name.
    if (requestedScene) LoadSceneNow(*requestedScene);
    Clock::BeginFrame();
    RunPhase(Phase::FrameBegin);
    while (Clock::BeginStep()) {
        RunPhase(Phase::StepBegin);
        Lifecycle::Run(Lifecycle::Round::Step);
        RunPhase(Phase::StepEnd);
        RoutineScheduler::RunStep();
        Lifecycle::Settle();
        Clock::EndStep();
    }
    RunPhase(Phase::Pointer);
    Lifecycle::Run(Lifecycle::Round::Frame);
    RoutineScheduler::RunFrame();
    // Timers that run out here doom their objects in time for the Settle below, before the Animate
    // phase and the late round.
    CountDownDestructions();
    Lifecycle::Settle();
    RunPhase(Phase::Animate);
    Lifecycle::Run(Lifecycle::Round::LateFrame);
    RunPhase(Phase::FrameEnd);
}

void World::Reset() {
    // Goes first, as an OnDestroy may still start routines, request a scene or ask to quit; the
    // lines below then wipe that too.
    DestroyRoots([](const GameObject*) { return true; });
    RoutineScheduler::Clear();
    delayedDestructions.clear();
    requestedScene.reset();
    sceneName.clear();
    sceneLoadCount = 0;
    quitRequested = false;
    Clock::Reset();
    PhaseHook::Run(Phase::Reset);
}

void World::LoadScene(std::string name) {
    requestedScene = std::move(name);
}

bool World::SceneRequested() {
    return requestedScene.has_value();
}

void World::LoadSceneNow(std::string name) {
    DestroyRoots([](const GameObject* root) { return root->Scene() != SceneKind::Kept; });
    // Cleared between destruction and creation: a request made by an OnDestroy of the old scene is
    // dropped, while one made as the new scene is created stays for the next frame.
    requestedScene.reset();
    // Name and count change before Open, so objects being created already see the new values. A
    // load that fails is counted as well.
    sceneName = name;
    ++sceneLoadCount;
    if (Open(name, SceneKind::Main)) {
        RunPhase(Phase::SceneLoaded);
        ReturnFreedMemory();
    } else if (name == FallbackScene()) {
        // A black window would only hide the fault.
        throw std::runtime_error("the game cannot go on without the scene " + name);
    } else if (!FallbackScene().empty()) {
        // Only a request, so the fallback opens at the start of the next frame. With no fallback
        // set, a failed load leaves just the logged error and no main scene.
        LoadScene(FallbackScene());
    }
}

void World::LoadBackgroundScene(const std::string& name) {
    // Must come before Open, or the new scene's roots, which are of the same kind, would be doomed
    // with the old ones.
    UnloadBackgroundScene();
    Open(name, SceneKind::Background);
}

void World::UnloadBackgroundScene() {
    // Dooms without settling, so the old background objects can still be in the root list when
    // this returns.
    for (GameObject* root : std::vector(Lifecycle::Roots())) {
        if (root->Scene() == SceneKind::Background) Lifecycle::Doom(*root);
    }
}

void World::SetFallbackScene(std::string name) {
    FallbackScene() = std::move(name);
}

bool World::SceneExists(const std::string& name) {
    return Content::Exists("scenes", name);
}

const std::string& World::SceneName() {
    return sceneName;
}

int World::SceneLoadCount() {
    return sceneLoadCount;
}

void World::KeepAcrossLoads(Ref<GameObject> object) {
    // Scene loads look only at the kind of each root, so an object left under a parent would be
    // destroyed with that parent despite being marked as kept.
    object->SetParent(nullptr);
    object->scene = SceneKind::Kept;
    Lifecycle::Refresh(*object);
}

void World::SetTypeOrder(std::vector<std::string> typeNames) {
    ComponentType::SetOrder(std::move(typeNames));
}

Ref<GameObject> World::CreateObject(std::string name, Ref<GameObject> parent) {
    return Admit(std::unique_ptr<GameObject>(new GameObject(std::move(name), SceneKind::Main)), parent);
}

Ref<GameObject> World::Instantiate(Ref<GameObject> original, Ref<GameObject> parent) {
    return Admit(ObjectBuilder::Clone(*original), parent);
}

Ref<GameObject> World::Instantiate(Ref<GameObject> original, const Vec3& position, const Quat& rotation,
                                   Ref<GameObject> parent) {
    std::unique_ptr<GameObject> copy = ObjectBuilder::Clone(*original);
    // The parent has to be known before the pose is set, since a world position is turned into a
    // local one through it. Both come before Admit, so that OnCreate and OnEnable already see the
    // final pose.
    copy->parent = parent.Get();
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return Admit(std::move(copy), parent);
}

void World::Destroy(Ref<GameObject> object) {
    if (object && !object->IsTemplate()) Lifecycle::Doom(*object);
}

void World::DestroyComponent(Ref<Component> component) {
    if (component && !component->Object().IsTemplate()) Lifecycle::Doom(*component);
}

void World::DestroyAfter(Ref<GameObject> object, float seconds) {
    // Nothing is checked here: an absent object's entry is dropped at the next countdown, and zero
    // seconds means destruction at that countdown.
    delayedDestructions.push_back({object, seconds});
}

std::span<GameObject* const> World::Roots() {
    return Lifecycle::Roots();
}

Ref<GameObject> World::Find(std::string_view name, Search search) {
    return FirstObject(search, [name](const GameObject& object) { return object.name == name; });
}

Ref<GameObject> World::FindWithTag(Name tag) {
    return FirstObject(Search::ActiveOnly, [tag](const GameObject& object) { return object.tag == tag; });
}

std::vector<Ref<GameObject>> World::FindAllWithTag(Name tag) {
    std::vector<Ref<GameObject>> found;
    Walk(Roots(), Search::ActiveOnly, [&](GameObject& object) {
        if (object.tag == tag) found.push_back(&object);
        return false;
    });
    return found;
}

std::vector<Component*> World::Collect(GameObject::Test test, Search search) {
    std::vector<Component*> found;
    Walk(Roots(), search, [&](const GameObject& object) {
        // Appends in walk order, which is why FindComponent can take the front element as the
        // first match.
        object.Collect(test, found);
        return false;
    });
    return found;
}

void World::RequestQuit() {
    quitRequested = true;
}

bool World::QuitRequested() {
    return quitRequested;
}

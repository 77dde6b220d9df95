#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

/// All live objects, and the loop that runs them.
class World {
public:
    /// Advances by one frame: a pending scene load, the simulation steps that are due, OnFrame, routines,
    /// OnLateFrame. It draws nothing.
    static void RunFrame();
    /// Destroys everything, kept objects too, and returns clocks and process-wide state to their defaults.
    static void Reset();

    /// Replaces the main and background scenes at the start of the next frame. The last request counts.
    static void LoadScene(std::string name);
    /// Whether a scene is waiting to replace this one at the start of the next frame.
    static bool SceneRequested();
    /// The same at once, starts included; for programs and tests, never from inside a frame.
    static void LoadSceneNow(std::string name);
    /// Adds a scene behind the main one, in place of any earlier one. Its objects are created inside the
    /// call and start later.
    static void LoadBackgroundScene(const std::string& name);
    static void UnloadBackgroundScene();
    /// Where a scene that cannot be loaded leads. When this one cannot be loaded either, the load throws.
    static void SetFallbackScene(std::string name);
    static bool SceneExists(const std::string& name);
    /// The main scene; already the new one while its objects are being created.
    static const std::string& SceneName();
    /// How many main scenes have been loaded, so that a reload can be told from no load.
    static int SceneLoadCount();
    /// Makes the object a root that outlives scene loads.
    static void KeepAcrossLoads(Ref<GameObject> object);

    /// Declares the order in which hooks run among component types, by type name. A subclass goes with its
    /// nearest listed base, and "*" stands for all types that are not listed.
    static void SetTypeOrder(std::vector<std::string> typeNames);

    static Ref<GameObject> CreateObject(std::string name, Ref<GameObject> parent = {});
    /// Copies a template or a live object: its name, local pose, children and declared fields, with inner
    /// links remapped. OnCreate and OnEnable run inside the call, OnStart later.
    static Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent = {});
    /// The same at a pose in the world.
    static Ref<GameObject> Instantiate(Ref<GameObject> original, const Vec3& position, const Quat& rotation,
                                       Ref<GameObject> parent = {});
    /// Takes effect once the current round of hooks is over; until then the object can still be read.
    /// An absent one is ignored.
    static void Destroy(Ref<GameObject> object);
    static void DestroyComponent(Ref<Component> component);
    /// Destroys the object after so many scaled seconds.
    static void DestroyAfter(Ref<GameObject> object, float seconds);

    // Searches go through the roots in the order of their creation, depth first.
    static std::span<GameObject* const> Roots();
    static Ref<GameObject> Find(std::string_view name, Search search = Search::ActiveOnly);
    static Ref<GameObject> FindWithTag(Name tag);
    static std::vector<Ref<GameObject>> FindAllWithTag(Name tag);
    /// Disabled components count. These walk every object: not for every step.
    template <class T>
    static Ref<T> FindComponent(Search search = Search::ActiveOnly) {
        const std::vector<Component*> found = Collect(&GameObject::Is<T>, search);
        return found.empty() ? Ref<T>() : GameObject::Cast<T>(found.front());
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
        return GameObject::CastAll<T>(Collect(&GameObject::Is<T>, search));
    }

    /// Asks the program to end after this frame.
    static void RequestQuit();
    static bool QuitRequested();

private:
    static std::vector<Component*> Collect(GameObject::Test test, Search search);
};

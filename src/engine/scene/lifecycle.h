#pragma once

#include <span>
#include <vector>

#include "engine/scene/game_object.h"

/// The inside of World: owns the root objects and decides when each hook runs.
class Lifecycle {
public:
    enum class Round { Step, Frame, LateFrame };

    static std::vector<GameObject*>& Roots();
    /// Takes over trees that nothing has run in yet, and wakes them together.
    static void Admit(std::span<GameObject* const> trees, GameObject* parent);
    /// Takes an object out of its parent's children, or out of the roots.
    static void Unlink(GameObject& object);

    /// Runs whatever hooks a change of activity, parent or enabled state has made due.
    static void Refresh(GameObject& object);
    static void Refresh(Component& component);

    static void Doom(GameObject& object);
    static void Doom(Component& component);

    /// Calls one hook of every running component, then settles.
    static void Run(Round round);
    /// The safe point: runs pending starts and carries out destructions.
    static void Settle();

private:
    static void Inherit(GameObject& object, std::vector<Ref<Component>>& changed);
    static void RefreshAll(std::vector<Ref<Component>>& components);
    static bool IsLive(const Component& component);
    static void Create(Component& component);
    static void Schedule(Component& component);
    static void RunStarts();
    static void Finish(Component& component);
    static void RunDestructions();
};

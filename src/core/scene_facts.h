#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

class GameObject;

/// What a scene's script tells of the scene as it stands, asked by name, for whoever watches it play without
/// a part in it. The names are the script's promise: it keeps answering them whatever becomes of its fields.
/// A name that the script does not know is logged as an error once, since whoever asks it has lost track.
class SceneFacts {
public:
    using Objects = std::vector<Ref<GameObject>>;

    virtual ~SceneFacts() = default;

    /// The facts of the loaded scene's script, when it tells any.
    static const SceneFacts* OfScene();

    /// The one thing that plays that part now, or none.
    virtual Ref<GameObject> Thing(std::string_view name) const;
    /// The things that share that part, in the scene's order.
    virtual Objects Things(std::string_view name) const;
    /// Whether that is so now.
    virtual bool Holds(std::string_view name) const;
    /// A count or a stage reached.
    virtual int Count(std::string_view name) const;

protected:
    static void Unknown(std::string_view kind, std::string_view name);
};

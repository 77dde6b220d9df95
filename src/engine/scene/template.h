#pragma once

#include <string>

#include "engine/scene/ref.h"

class GameObject;

/// Names a template under content/templates and loads it on first use. The loaded template is a dormant
/// tree of objects: its components can be read, and World::Instantiate copies it.
/// A field that may hold either a template or an object of the scene is a Ref<GameObject> instead.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}

    static bool Exists(const std::string& path);

    const std::string& Path() const { return path; }
    /// Absent when no path is set, or when the template cannot be loaded, which is logged once.
    Ref<GameObject> Get() const;
    /// The same, but absent unless it has been loaded already.
    Ref<GameObject> GetIfLoaded() const;
    operator Ref<GameObject>() const { return Get(); }
    GameObject* operator->() const { return Get().operator->(); }
    /// Whether a path is set; loads nothing.
    explicit operator bool() const { return !path.empty(); }
    /// Whether it failed to load because a file that it needs is broken, which has been logged already.
    bool InBrokenFile() const;

private:
    std::string path;
    mutable Ref<GameObject> loaded;
};

#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/content_node.h"
#include "engine/scene/game_object.h"

/// Turns a scene or template file into objects that no hook has run in; see docs/content/scenes.md.
/// It lays a file over its bases to make all the objects first, and sets their fields afterwards, when
/// every link has its target. Bad content throws a ContentError.
class ObjectBuilder {
public:
    using Trees = std::vector<std::unique_ptr<GameObject>>;

    /// The scene's root, then whatever stands beside it.
    static Trees BuildScene(const std::string& name, SceneKind kind);
    /// `root` is set before any field is read, so that templates may name each other.
    static Trees BuildTemplate(const std::string& path, Ref<GameObject>& root);
    /// A copy with its declared fields and with its inner links remapped.
    static std::unique_ptr<GameObject> Clone(const GameObject& original);

    /// The object that "@Name" means in the field that is being read.
    static GameObject& Linked(const ContentNode& link);

private:
    /// The objects of one template, in which its links are looked up first.
    struct Scope {
        GameObject* root;
        const Scope* outer;
    };

    struct Assignment {
        Component* component;
        const ContentNode* value;
        const Scope* scope;
    };

    explicit ObjectBuilder(SceneKind kind) : kind(kind) {}

    GameObject& MakeTop(const std::string& path, const ContentNode& node);
    GameObject& MakeObject(GameObject* parent, const SourceLocation& where);
    void Apply(GameObject& object, const ContentNode& node, const Scope& scope);
    void ApplyKey(GameObject& object, const ContentNode& entry, const Scope& scope);
    void ApplyBase(GameObject& object, const ContentNode& base, const Scope& scope);
    void ApplyChild(GameObject* parent, const ContentNode& node, const Scope& scope);
    void ApplyOverride(GameObject& object, const ContentNode& entry, const Scope& scope);
    void ApplyComponent(GameObject& object, const ContentNode& entry, const Scope& scope);
    void ApplyModel(GameObject& object, const ContentNode& model, bool isStatic);
    Component& ComponentFor(GameObject& object, const ComponentType& type, int number);
    void Discard(Component& component);
    void AssignFields();
    GameObject* FindIn(GameObject& root, std::string_view path) const;

    static GameObject* CloneTree(const GameObject& original, class LinkMap& copies,
                                 std::vector<Component*>& components);

    static inline const ObjectBuilder* assigning = nullptr;

    SceneKind kind;
    Trees tops;
    /// Removed by an override; kept until the end because scopes may still point at them.
    Trees removed;
    std::deque<Scope> scopes;
    std::vector<Assignment> assignments;
    const Scope* assignmentScope = nullptr;
    std::vector<std::string> openBases;
};

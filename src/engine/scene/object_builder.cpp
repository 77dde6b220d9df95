/*
 * Turns content into object trees, and copies existing trees. Building has two phases. Apply and
 * its helpers create objects, poses and components at once, but queue most component fields in
 * `assignments` with the scope they were written in. AssignFields then reads the queue when the
 * whole tree stands, so a link may name an object declared further down. Clone has the same shape:
 * copy everything first, then remap the links.
 */
#include "engine/scene/object_builder.h"

#include <cctype>
#include <set>

#include "engine/base/lists.h"
#include "engine/resources/content.h"
#include "engine/resources/read.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/placement.h"

namespace {

constexpr std::string_view MODEL_RENDERER = "ModelRenderer";

std::string LastWord(const std::string& path) {
    // "props/Gate" gives "Gate". Without a slash `rfind` returns npos, which plus one wraps to 0,
    // so the whole text is kept.
    return path.substr(path.rfind('/') + 1);
}

bool IsRemoval(const ContentNode& node) {
    return node.IsScalar() && node.Text() == "remove";
}

bool DerivesFrom(const ComponentType& type, const ComponentType& base) {
    // Climbs the chain of bases starting at the type itself, so a type also derives from itself.
    for (const TypeDescription* step = &type.Description(); step; step = step->Base()) {
        if (step == &base.Description()) return true;
    }
    return false;
}

int ReadLayer(const ContentNode& node) {
    try {
        return Layers::Index(node.Text());
    } catch (const std::out_of_range& error) {
        node.Fail(error.what());
    }
}

void SetField(Component& component, std::string_view name, const ContentNode& value) {
    // The component's type must have a field of this name.
    const Field& field = *component.Type().Description().FindField(name);
    field.value->read(value, field.address(&component));
}

}  // namespace

ObjectBuilder::Trees ObjectBuilder::BuildScene(const std::string& name, SceneKind kind) {
    const ContentNode& scene = Content::Load("scenes", name);
    // It would load as one bare object, which shows nothing but black.
    if (scene.Entries().empty())
        scene.Fail("the scene is empty; expected a map of its base, components and objects");
    ObjectBuilder builder(kind);
    builder.MakeTop(name, scene);
    builder.AssignFields();
    // A member of a local is not moved implicitly, and the trees are held by unique pointers,
    // which cannot be copied.
    return std::move(builder.tops);
}

ObjectBuilder::Trees ObjectBuilder::BuildTemplate(const std::string& path, Ref<GameObject>& root) {
    ObjectBuilder builder(SceneKind::Template);
    // Where a template and a model share a path, the template wins. A bare model needs no
    // AssignFields, as ApplyModel writes its fields directly.
    if (!Content::Exists("templates", path) && Content::Exists("models", path)) {
        const ContentNode model = ContentNode::Scalar(path, Content::Load("models", path).Where());
        root = &builder.MakeObject(nullptr, model.Where());
        root->name = LastWord(path);
        builder.ApplyModel(*root, model, false);
    } else {
        // Opened by hand because MakeTop does not go through ApplyBase; without it a template that
        // names itself as base would be noticed one level late.
        builder.openBases.push_back(path);
        root = &builder.MakeTop(path, Content::Load("templates", path));
        builder.AssignFields();
    }
    return std::move(builder.tops);
}

GameObject& ObjectBuilder::MakeTop(const std::string& path, const ContentNode& node) {
    GameObject& top = MakeObject(nullptr, node.Where());
    // Assignments keep the address of this scope, so it has to stay in place until AssignFields
    // has read them.
    Apply(top, node, scopes.emplace_back(Scope{&top, nullptr}));
    // Undoes the name taken from a base: a scene "levels/Dock" with base "Common" is called
    // "Common" after Apply and "Dock" here, unless it states a name.
    if (!node.Has("name") && !node["root"].Has("name")) top.name = LastWord(path);
    return top;
}

GameObject& ObjectBuilder::MakeObject(GameObject* parent, const SourceLocation& where) {
    auto* object = new GameObject("", kind);
    object->source = where;
    object->parent = parent;
    if (parent) {
        // The parent's list owns the object from here on; without a parent, `tops` does.
        parent->children.push_back(object);
    } else {
        tops.emplace_back(object);
    }
    return *object;
}

void ObjectBuilder::Apply(GameObject& object, const ContentNode& node, const Scope& scope) {
    // Bases go first, so that the node's own overrides and keys are laid over what they bring.
    if (const ContentNode& base = node["base"]; base.IsList()) {
        for (const ContentNode& each : base.Items()) ApplyBase(object, each, scope);
        // Each base renames the object, so the last would win; this gives the name back to the
        // first. A list of "Door" and "Glow" makes a "Door".
        if (!base.Items().empty()) object.name = LastWord(base.Items().front().Text());
    } else if (base) {
        ApplyBase(object, base, scope);
    }
    // Overrides come before new children, which could otherwise shadow the inherited names.
    for (const ContentNode& entry : node["with"].Entries()) ApplyOverride(object, entry, scope);
    for (const ContentNode& entry : node.Entries()) {
        if (entry.Key() != "base" && entry.Key() != "with") ApplyKey(object, entry, scope);
    }
}

void ObjectBuilder::ApplyKey(GameObject& object, const ContentNode& entry, const Scope& scope) {
    const std::string& key = entry.Key();
    // A capital letter is enough to count as a component, so a misspelt type is reported as an
    // unknown component and not as an unknown key.
    if ((!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) || ComponentType::Find(key)) {
        ApplyComponent(object, entry, scope);
    } else if (key == "name") {
        object.name = entry.Text();
    } else if (key == "at") {
        // Two numbers leave z at 0: [3, 4] becomes (3, 4, 0).
        const bool flat = entry.IsList() && entry.Items().size() == 2;
        object.SetLocalPosition(flat ? Vec3(ReadAs<Vec2>(entry), 0) : ReadAs<Vec3>(entry));
    } else if (key == "turn") {
        object.SetLocalRotation(ReadAs<Quat>(entry));
    } else if (key == "scale") {
        object.SetLocalScale(ReadAs<Vec3>(entry));
    } else if (key == "tag") {
        Read(entry, object.tag);
    } else if (key == "layer") {
        object.layer = ReadLayer(entry);
    } else if (key == "active") {
        // Sets just the object's own flag; activity in the hierarchy is worked out when Lifecycle
        // admits the tree.
        Read(entry, object.activeSelf);
    } else if (key == "model") {
        ApplyModel(object, entry, false);
    } else if (key == "root") {
        // The nested map goes onto the same object, in the same scope.
        Apply(object, entry, scope);
    } else if (key == "children") {
        for (const ContentNode& child : entry.Items()) ApplyChild(&object, child, scope);
    } else if (key == "beside") {
        // A null parent makes each of these a further top of the build, next to the first.
        for (const ContentNode& other : entry.Items()) ApplyChild(nullptr, other, scope);
    } else {
        entry.Fail(
            "unknown key; expected a component or name, base, at, turn, scale, tag, layer, active, "
            "model, children, with, beside");
    }
}

void ObjectBuilder::ApplyBase(GameObject& object, const ContentNode& base, const Scope& scope) {
    const std::string& path = base.Text();
    object.name = LastWord(path);
    if (!Content::Exists("templates", path)) {
        if (!Content::Exists("models", path)) base.Fail("there is no template or model '" + path + "'");
        // A model used as a base is marked static; one given by the `model` key is not.
        return ApplyModel(object, base, true);
    }
    // `openBases` holds the templates being applied at this moment, so it catches both a circle of
    // bases and a template placed among its own children. Popping afterwards lets siblings use the
    // same template.
    if (Contains(openBases, path)) {
        base.Fail("the template '" + path + "' inherits from itself or contains itself");
    }
    openBases.push_back(path);
    const ContentNode& node = Content::Load("templates", path);
    // Links written in the template search its own tree first, then the scope that used it,
    // through the outer pointer.
    Apply(object, node, scopes.emplace_back(Scope{&object, &scope}));
    openBases.pop_back();
    if (!node.Has("name") && !node["root"].Has("name")) object.name = LastWord(path);
}

void ObjectBuilder::ApplyChild(GameObject* parent, const ContentNode& node, const Scope& scope) {
    const bool isRow = node.Has("row");
    if (!isRow && !node.Has("scatter")) return Apply(MakeObject(parent, node.Where()), node, scope);

    // With other keys refused, the first entry must be the pattern.
    node.AllowKeys({isRow ? "row" : "scatter"});
    const ContentNode& pattern = node.Entries().front();
    for (const Placement& placement : isRow ? PlaceRow(pattern) : PlaceScatter(pattern)) {
        GameObject& object = MakeObject(parent, node.Where());
        ApplyBase(object, *placement.base, scope);
        Apply(object, pattern["each"], scope);
        // The placement is combined last, because an `at`, `turn` or `scale` in `each` would
        // overwrite it. A placement at (4, 0, 0) and an own position of (0, 1, 0) give (4, 1, 0).
        // The yaw stands on the left, so it turns about the parent's axis and leaves that offset
        // unturned.
        object.SetLocalPosition(placement.position + object.localPosition);
        object.SetLocalRotation(Euler(0, placement.yaw, 0) * object.localRotation);
        object.SetLocalScale(object.localScale * placement.scale);
    }
}

void ObjectBuilder::ApplyOverride(GameObject& object, const ContentNode& entry, const Scope& scope) {
    GameObject* target = FindIn(object, entry.Key());
    if (!target) entry.Fail("'" + object.name + "' has inherited no object of this name");
    if (!IsRemoval(entry)) {
        target->source = entry.Where();
        return Apply(*target, entry, scope);
    }
    // Queued fields of the removed tree go as well, or AssignFields would still read them and
    // could fail on their links.
    std::erase_if(assignments,
                  [target](const Assignment& a) { return a.component->object->IsInside(*target); });
    if (target->parent) {
        std::erase(target->parent->children, target);
        // Kept in `removed` instead of deleted, because a scope may still have the object as its
        // root while links are resolved.
        removed.emplace_back(target);
    } else {
        // FindIn does not return the root it searches from, nor the first top, so the main tree
        // cannot be taken out here.
        const auto top = std::ranges::find(tops, target, &std::unique_ptr<GameObject>::get);
        removed.push_back(std::move(*top));
        tops.erase(top);
    }
}

void ObjectBuilder::ApplyComponent(GameObject& object, const ContentNode& entry, const Scope& scope) {
    // "Light#2" means the second component that is a Light; without a number the first is meant.
    const size_t hash = entry.Key().find('#');
    const ComponentType* type = ComponentType::Find(std::string_view(entry.Key()).substr(0, hash));
    if (!type) entry.Fail("unknown component");
    const int number = hash == std::string::npos
                           ? 1
                           : ReadAs<int>(ContentNode::Scalar(entry.Key().substr(hash + 1), entry.Where()));

    Component& component = ComponentFor(object, *type, number);
    if (IsRemoval(entry)) return Discard(component);
    for (const ContentNode& field : entry.Entries()) {
        if (field.Key() == "enabled") {
            // Written at once, as `enabled` belongs to every component and can hold no link.
            Read(field, component.enabled);
        } else {
            // Stores pointers to the node and the scope, not copies, so both must last until
            // AssignFields.
            assignments.push_back({&component, &field, &scope});
        }
    }
}

void ObjectBuilder::ApplyModel(GameObject& object, const ContentNode& model, bool isStatic) {
    const ComponentType* type = ComponentType::Find(MODEL_RENDERER);
    if (!type) model.Fail("this program cannot show models");
    Component& renderer = ComponentFor(object, *type, 1);
    // The model is written right now, so an older queued `Model` would overwrite it later. One
    // queued after this call still wins.
    std::erase_if(assignments,
                  [&](const Assignment& a) { return a.component == &renderer && a.value->Key() == "Model"; });
    SetField(renderer, "Model", model);
    if (isStatic) SetField(renderer, "Static", ContentNode::Scalar("true", model.Where()));
}

/// The `number`th component of this type, added if there is none.
Component& ObjectBuilder::ComponentFor(GameObject& object, const ComponentType& type, int number) {
    // Remembered here because the loop counts `number` down.
    const bool wantsFirst = number == 1;
    for (Component* component : object.components) {
        // Derived types count too, so content can address an inherited component by its base type.
        if (DerivesFrom(component->Type(), type) && --number == 0) return *component;
    }
    // Now the other way round: a component whose type is a base of the wanted one gets replaced by
    // the more derived type. Asking for a further one, such as number 2, just adds it.
    const auto base = std::ranges::find_if(
        object.components, [&](const Component* component) { return DerivesFrom(type, component->Type()); });
    if (!wantsFirst || base == object.components.end()) return *object.Attach(type);

    // Kept as an index because Attach may grow the vector and invalidate the iterator.
    const auto place = base - object.components.begin();
    Component* const replaced = *base;
    Component* const successor = object.Attach(type);
    successor->enabled = replaced->enabled;
    // Hands over the queued fields before Discard, which would erase them with the old component.
    for (Assignment& assignment : assignments) {
        if (assignment.component == replaced) assignment.component = successor;
    }
    // Puts the successor in the old place. With B replacing A, [A, X, B] becomes [B, X, A], and
    // discarding A leaves [B, X].
    std::swap(object.components[place], object.components.back());
    Discard(*replaced);
    return *successor;
}

void ObjectBuilder::Discard(Component& component) {
    // Done before the delete, so that no assignment is left pointing at a freed component.
    std::erase_if(assignments, [&](const Assignment& a) { return a.component == &component; });
    std::erase(component.object->components, &component);
    delete &component;
}

void ObjectBuilder::AssignFields() {
    // A value that a later one replaces is never read, so an override can mend an inherited link.
    std::set<std::pair<const Component*, std::string_view>> replaced;
    std::vector<Assignment> due;
    // Walks from the newest to the oldest, so the first plain value met for a field is the one
    // that counts.
    for (auto assignment = assignments.rbegin(); assignment != assignments.rend(); ++assignment) {
        const std::pair<const Component*, std::string_view> field(assignment->component,
                                                                  assignment->value->Key());
        if (replaced.contains(field)) continue;
        // A map does not replace what came before: earlier values stay due and the map is read on
        // top of them. Of the values 1, 2 and then a map, the 1 is skipped and the 2 and the map
        // are read.
        if (!assignment->value->IsMap()) replaced.insert(field);
        due.push_back(*assignment);
    }

    // Reading a field can load a template, and so run another builder inside this one.
    struct Restore {
        const ObjectBuilder* outer;
        // A destructor restores the outer builder even when a read throws.
        ~Restore() { assigning = outer; }
    } const restore{std::exchange(assigning, this)};

    // `due` was filled backwards, so reversing it brings back the written order.
    for (auto assignment = due.rbegin(); assignment != due.rend(); ++assignment) {
        // Tells Linked where the search for a link in this value begins.
        assignmentScope = assignment->scope;
        const Field& field = assignment->component->Type().Description().FieldFor(*assignment->value);
        field.value->read(*assignment->value, field.address(assignment->component));
    }
}

/// The nearest object of this name below `root`. What stands beside a scene's root counts as below it.
GameObject* ObjectBuilder::FindIn(GameObject& root, std::string_view path) const {
    const size_t slash = path.find('/');
    // A queue makes the search go level by level, so an object nearer to the root wins over a
    // deeper one of the same name.
    std::vector<GameObject*> queue = root.children;
    if (&root == tops.front().get()) {
        for (size_t i = 1; i < tops.size(); ++i) queue.push_back(tops[i].get());
    }
    // By index, because the queue grows during the walk.
    for (size_t i = 0; i < queue.size(); ++i) {
        GameObject* object = queue[i];
        if (object->name == path.substr(0, slash)) {
            // Each match is tried in turn: for "Gate/Hinge", a Gate without a Hinge anywhere below
            // it is passed over and the next Gate is searched.
            GameObject* found = slash == path.npos ? object : FindIn(*object, path.substr(slash + 1));
            if (found) return found;
        }
        queue.insert(queue.end(), object->children.begin(), object->children.end());
    }
    return nullptr;
}

GameObject& ObjectBuilder::Linked(const ContentNode& link) {
    if (!assigning) link.Fail("a link can only stand in a scene or a template");
    // Drops the leading @, which the text must have.
    const std::string_view path = std::string_view(link.Text()).substr(1);
    // Goes outward from the scope the link was written in. "@Hinge" in a template is looked up
    // there, then in whatever uses that template.
    for (const Scope* scope = assigning->assignmentScope; scope; scope = scope->outer) {
        // "@." is the root of the template or scene in which the link stands.
        if (path == ".") return *scope->root;
        if (GameObject* found = assigning->FindIn(*scope->root, path)) return *found;
        // Tried after the tree below, so a descendant wins over a root of the same name.
        if (scope->root->name == path) return *scope->root;
    }
    link.Fail("dead link: there is no object '" + std::string(path) + "'");
}

Entity* Reflection::ResolveLink(const ContentNode& node, bool (*fits)(Entity*),
                                const std::type_info& wanted) {
    // An empty value means no reference and is not an error.
    if (!node) return nullptr;
    const std::string& text = node.Text();
    const bool isLink = text.starts_with('@');
    if (!isLink && !Template::Exists(text))
        node.Fail("there is no template '" + text + "' (a link begins with @)");
    const Ref<GameObject> object = isLink ? &ObjectBuilder::Linked(node) : Template(text).Get();
    // While validating, the broken file has had its line, and the rest of this one is still worth reading.
    if (!object && EagerLoading::IsOn() && Template(text).InBrokenFile()) return nullptr;
    if (!object) node.Fail("cannot load the template '" + text + "'");

    // The object itself is tried before its components, of which the first that fits is taken.
    if (fits(object.Get())) return object.Get();
    for (Component* component : object->Components()) {
        if (fits(component)) return component;
    }
    node.Fail("'" + text + "' has no " + ReadableName(wanted));
}

std::unique_ptr<GameObject> ObjectBuilder::Clone(const GameObject& original) {
    LinkMap copies;
    std::vector<Component*> components;
    std::unique_ptr<GameObject> copy(CloneTree(original, copies, components));
    // Remapping waits for the full map, since a field may refer to an object or component that is
    // copied later.
    for (Component* component : components) component->Type().Description().RemapLinks(component, copies);
    return copy;
}

GameObject* ObjectBuilder::CloneTree(const GameObject& original, LinkMap& copies,
                                     std::vector<Component*>& components) {
    auto* copy = new GameObject(original.name, SceneKind::Main);
    copies.Add(original, *copy);
    copy->tag = original.tag;
    copy->source = original.source;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    // The pose is written directly: a new object starts out stale, so nothing needs to be marked
    // as moved.
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;

    for (Component* from : original.components) {
        if (from->doomed) continue;
        Component* to = components.emplace_back(copy->Attach(from->Type()));
        copies.Add(*from, *to);
        to->enabled = from->enabled;
        for (const Field& field : from->Type().Description().Fields()) {
            field.value->copy(field.address(from), field.address(to));
        }
    }
    for (const GameObject* child : original.children) {
        // Tests the child's own request and not `doomed`, which is also passed down from above;
        // otherwise a copy taken from inside a doomed tree would lose its children.
        if (!child->destroyRequested)
            copy->children.emplace_back(CloneTree(*child, copies, components))->parent = copy;
    }
    return copy;
}

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/name.h"
#include "engine/scene/ref.h"

class Component;
class ContentNode;
class GameObject;
class MessageArgument;

/// Pairs the objects and components of a tree with their copies.
class LinkMap {
public:
    void Add(const Entity& original, Entity& copy);
    /// Null for anything outside the tree.
    Entity* CopyOf(EntityId original) const;

private:
    std::unordered_map<EntityId, Entity*> copies;
};

/// Is shown the values inside a field: each link, and each value that is neither a link, a container nor a
/// struct with a Describe, with its type.
class ValueVisitor {
public:
    virtual void VisitLink(const Entity* target) = 0;
    virtual void Visit(const void* value, const std::type_info& type) = 0;

protected:
    ~ValueVisitor() = default;
};

/// What can be done with a field's value without knowing its type.
struct ValueType {
    const std::type_info* type;
    void (*read)(const ContentNode& node, void* value);
    void (*copy)(const void* from, void* to);
    void (*remapLinks)(void* value, const LinkMap& copies);
    void (*visit)(const void* value, ValueVisitor& visitor);
};

struct Field {
    std::string_view name;
    const ValueType* value;
    /// `owner` points to the struct, or to a component's Component base.
    std::function<void*(void* owner)> address;

    /// The field of `owner` if it is a V, else null.
    template <class V>
    V* As(void* owner) const {
        return *value->type == typeid(V) ? static_cast<V*>(address(owner)) : nullptr;
    }
};

/// The fields and message handlers that a type has declared in its Describe.
class TypeDescription {
public:
    /// Returns false when the argument does not fit.
    using Handler = std::function<bool(Component*, const MessageArgument&)>;

    TypeDescription(const std::type_info& type, void (*describe)(TypeDescription&));

    const std::string& TypeName() const { return typeName; }
    const TypeDescription* Base() const { return base; }
    const std::vector<Field>& Fields() const { return fields; }
    const Field* FindField(std::string_view name) const;
    /// The field that a map entry names; fails if there is none.
    const Field& FieldFor(const ContentNode& entry) const;
    const Handler* FindHandler(std::string_view message) const;

    void ReadFields(const ContentNode& map, void* owner) const;
    void RemapLinks(void* owner, const LinkMap& copies) const;
    void VisitValues(const void* owner, ValueVisitor& visitor) const;

    void Inherit(const TypeDescription& from);
    void AddField(Field field);
    void AddHandler(std::string_view message, Handler handler);

private:
    std::string typeName;
    const TypeDescription* base = nullptr;
    std::vector<Field> fields;
    StringMap<Handler> handlers;
};

/// A kind of component that content can name.
class ComponentType {
public:
    struct Hooks {
        bool start, step, frame, lateFrame, moved;
    };

    ComponentType(std::string_view name, const std::type_info& type, Component* (*create)(),
                  const TypeDescription& (*describe)(), Hooks hooks);

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    /// See World::SetTypeOrder.
    static void SetOrder(std::vector<std::string> typeNames);

    const TypeDescription& Description() const { return describe(); }
    /// Hooks of types with a lower number run first.
    int Order() const;

    const std::string_view name;
    Component* (*const create)();
    const Hooks hooks;

private:
    const TypeDescription& (*describe)();
    mutable int order = -1;
};

/// The name of a type as the source spells it.
std::string ReadableName(const std::type_info& type);

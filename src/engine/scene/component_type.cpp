/*
 * Registers component types and describes their fields and handlers, so that content can fill a
 * component without knowing its C++ type. Each ComponentType enters itself in one shared registry,
 * by name and by type_info, where Find looks it up. A TypeDescription is filled by its describe
 * function and then reads fields, remaps links and visits values through each field's address
 * function and ValueType. SetOrder and Order share the registry's list of names to rank the types.
 */
#include "engine/scene/component_type.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>

#include "engine/resources/content_node.h"

namespace {

struct Registry {
    StringMap<ComponentType*> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
    std::vector<std::string> order;
};

// Built on first use, so that component types registered during static initialisation find it
// whatever order the source files are initialised in.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string ReadableName(const std::type_info& type) {
    // The demangled text is allocated with malloc and has to be freed here; it is null on failure,
    // when the raw name serves instead and free does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    constexpr std::string_view LOCAL = "(anonymous namespace)::";
    return name.starts_with(LOCAL) ? name.substr(LOCAL.size()) : name;
}

void LinkMap::Add(const Entity& original, Entity& copy) {
    copies.emplace(original.Id(), &copy);
}

Entity* LinkMap::CopyOf(EntityId original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? nullptr : found->second;
}

TypeDescription::TypeDescription(const std::type_info& type, void (*describe)(TypeDescription&))
    : typeName(ReadableName(type)) {
    // Runs last, when the name and the empty containers are ready to be added to.
    describe(*this);
}

const Field* TypeDescription::FindField(std::string_view name) const {
    // From the back, so that a subclass's field hides its base's.
    const auto found = std::ranges::find(fields.rbegin(), fields.rend(), name, &Field::name);
    return found == fields.rend() ? nullptr : &*found;
}

const Field& TypeDescription::FieldFor(const ContentNode& entry) const {
    const Field* field = FindField(entry.Key());
    if (!field) entry.Fail(typeName + " has no such field");
    return *field;
}

const TypeDescription::Handler* TypeDescription::FindHandler(std::string_view message) const {
    if (handlers.empty()) return nullptr;
    const auto found = handlers.find(message);
    return found == handlers.end() ? nullptr : &found->second;
}

void TypeDescription::ReadFields(const ContentNode& map, void* owner) const {
    // Only the fields that the map names are written, in the map's order; the others keep their
    // values. An unknown key throws, with the entries before it already applied.
    for (const ContentNode& entry : map.Entries()) {
        const Field& field = FieldFor(entry);
        field.value->read(entry, field.address(owner));
    }
}

void TypeDescription::RemapLinks(void* owner, const LinkMap& copies) const {
    for (const Field& field : fields) field.value->remapLinks(field.address(owner), copies);
}

void TypeDescription::VisitValues(const void* owner, ValueVisitor& visitor) const {
    // Reading needs the address as writable; visiting only reads through it.
    for (const Field& field : fields) field.value->visit(field.address(const_cast<void*>(owner)), visitor);
}

// Base fields go in front, so base {a, b} and own {c} give {a, b, c} and the search from the back
// meets the subclass's first. insert leaves handlers that are already there, and AddHandler
// replaces inherited ones, so the subclass wins whichever is called first. Only a pointer to
// `from` is kept, so it must outlive this description.
void TypeDescription::Inherit(const TypeDescription& from) {
    base = &from;
    fields.insert(fields.begin(), from.fields.begin(), from.fields.end());
    handlers.insert(from.handlers.begin(), from.handlers.end());
}

void TypeDescription::AddField(Field field) {
    fields.push_back(std::move(field));
}

void TypeDescription::AddHandler(std::string_view message, Handler handler) {
    handlers.insert_or_assign(std::string(message), std::move(handler));
}

// The registry keeps a pointer to this object, and `name` is a view of the caller's text, so both
// must stay in place for as long as types are looked up.
ComponentType::ComponentType(std::string_view name, const std::type_info& type, Component* (*create)(),
                             const TypeDescription& (*describe)(), Hooks hooks)
    : name(name), create(create), hooks(hooks), describe(describe) {
    if (!Types().byName.emplace(name, this).second) {
        throw std::logic_error(fmt::format("two components are registered as {}", name));
    }
    Types().byType.emplace(type, this);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : found->second;
}

void ComponentType::SetOrder(std::vector<std::string> typeNames) {
    Types().order = std::move(typeNames);
    // Forgets the cached numbers, which were places in the old list.
    for (const auto& entry : Types().byType) entry.second->order = -1;
}

// The type's own name is sought first, then its bases from the nearest up, then "*", and failing
// all that it goes after the whole list. With {"A", "*", "B"}, a type derived from B gets 2 and an
// unrelated one 1; without the "*" the unrelated one would get 2, the size of {"A", "B"}. The
// result is cached until the next SetOrder.
int ComponentType::Order() const {
    if (order >= 0) return order;
    const std::vector<std::string>& names = Types().order;
    auto place = names.end();
    for (const TypeDescription* type = &Description(); type && place == names.end(); type = type->Base()) {
        place = std::ranges::find(names, type->TypeName());
    }
    if (place == names.end()) place = std::ranges::find(names, "*");
    order = static_cast<int>(place - names.begin());
    return order;
}

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/resources/asset.h"
#include "engine/resources/content_node.h"

class Template;

// Read(node, value) fills a value from content or throws a ContentError. It knows the types below, Ref
// links and any struct with a Describe (scene/type_info.h). A type with a notation of its own gets an
// overload next to its declaration.

void Read(const ContentNode& node, bool& value);
void Read(const ContentNode& node, int& value);
void Read(const ContentNode& node, uint32_t& value);
void Read(const ContentNode& node, float& value);
void Read(const ContentNode& node, std::string& value);
void Read(const ContentNode& node, Name& value);
// A single number fills all of a vector's components.
void Read(const ContentNode& node, Vec2& value);
void Read(const ContentNode& node, Vec3& value);
void Read(const ContentNode& node, Vec4& value);
/// Euler angles, or one number for a yaw.
void Read(const ContentNode& node, Quat& value);
void Read(const ContentNode& node, Color& value);
void Read(const ContentNode& node, Curve& value);
void Read(const ContentNode& node, Template& value);

int ReadEnum(const ContentNode& node, const EnumNames& names);

/// While validating, every asset and template that content names is loaded as soon as it is read.
namespace EagerLoading {
void Set(bool eager);
bool IsOn();
}  // namespace EagerLoading

template <NamedEnum E>
void Read(const ContentNode& node, E& value) {
    value = static_cast<E>(ReadEnum(node, NamesOf(value)));
}

template <class T>
void Read(const ContentNode& node, Asset<T>& value) {
    value = node ? Asset<T>(node.Text()) : Asset<T>();
    if (value && EagerLoading::IsOn() && !value.Get() && !value.InBrokenFile())
        node.Fail("cannot load '" + value.Path() + "'");
}

template <class T>
void Read(const ContentNode& node, std::optional<T>& value) {
    if (!node) return value.reset();
    if (!value) value.emplace();
    Read(node, *value);
}

template <class T>
void Read(const ContentNode& node, std::vector<T>& values) {
    values.clear();
    for (const ContentNode& item : node.Items()) {
        T value{};
        Read(item, value);
        values.push_back(std::move(value));
    }
}

template <class T, size_t N>
void Read(const ContentNode& node, std::array<T, N>& values) {
    if (node.Items().size() != N) node.Fail("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) Read(node.Items()[i], values[i]);
}

/// Adds to the entries that are already there, so an override need only name what it changes.
template <class K, class V, class Order>
void Read(const ContentNode& node, std::map<K, V, Order>& values) {
    for (const ContentNode& entry : node.Entries()) {
        K key{};
        Read(ContentNode::Scalar(entry.Key(), entry.Where()), key);
        Read(entry, values[key]);
    }
}

template <class T>
T ReadAs(const ContentNode& node) {
    T value{};
    Read(node, value);
    return value;
}

/// `ReadOr(node["sides"], 6)`.
template <class T>
T ReadOr(const ContentNode& node, T fallback) {
    if (node) Read(node, fallback);
    return fallback;
}

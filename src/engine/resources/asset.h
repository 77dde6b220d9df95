#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/ref.h"

namespace AssetCache {
using Loader = std::shared_ptr<const void> (*)(const std::string& path);

/// Loads on first use. A failure is logged once and gives null.
const void* Get(const std::type_info& kind, const std::string& path, Loader load);
/// Whether it failed to load because its file is broken.
bool InBrokenFile(const std::type_info& kind, const std::string& path);
}  // namespace AssetCache

/// Names a shared, unchanging resource by its path and loads it on first use; it then stays for the life
/// of the process. A resource type provides
/// `static std::shared_ptr<const T> Load(const std::string& path)`, which throws a ContentError on failure.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    /// Null when no path is set, or when the resource cannot be loaded.
    const T* Get() const {
        if (!loaded && !path.empty()) {
            loaded = static_cast<const T*>(AssetCache::Get(
                typeid(T), path,
                [](const std::string& p) -> std::shared_ptr<const void> { return T::Load(p); }));
        }
        return loaded;
    }
    /// Throws when there is nothing, like an absent Ref.
    const T* operator->() const {
        if (!Get()) ThrowAbsent(typeid(T*));
        return loaded;
    }
    const T& operator*() const { return *operator->(); }
    /// Whether a path is set; loads nothing.
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Asset& other) const { return path == other.path; }
    /// Whether it failed to load because its file is broken, which has been logged already.
    bool InBrokenFile() const { return AssetCache::InBrokenFile(typeid(T), path); }

private:
    std::string path;
    mutable const T* loaded = nullptr;
};

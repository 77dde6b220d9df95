#include "engine/resources/asset.h"

#include <typeindex>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/base/name.h"
#include "engine/base/phase.h"
#include "engine/resources/source_location.h"

namespace {

using Assets = StringMap<std::shared_ptr<const void>>;

// Never destroyed: at exit the devices that some assets live on are already gone.
auto& assetsByKind = *new std::unordered_map<std::type_index, Assets>();
auto& inBrokenFiles = *new std::unordered_map<std::type_index, std::unordered_set<std::string>>();

const PhaseHook forgetFailures(Phase::Reset, [] {
    for (auto& kind : assetsByKind)
        std::erase_if(kind.second, [](const auto& entry) { return !entry.second; });
    inBrokenFiles.clear();
});

}  // namespace

const void* AssetCache::Get(const std::type_info& kind, const std::string& path, Loader load) {
    // The entry stays empty while it loads, so an asset that includes itself fails instead of recursing.
    const auto [entry, isNew] = assetsByKind[kind].try_emplace(path);
    std::shared_ptr<const void>& asset = entry->second;
    if (isNew) {
        try {
            asset = load(path);
        } catch (const std::exception& error) {
            Log::ErrorOnce("{}", error.what());
            if (dynamic_cast<const BrokenFileError*>(&error)) inBrokenFiles[kind].emplace(path);
        }
    }
    return asset.get();
}

bool AssetCache::InBrokenFile(const std::type_info& kind, const std::string& path) {
    const auto found = inBrokenFiles.find(kind);
    return found != inBrokenFiles.end() && found->second.contains(path);
}

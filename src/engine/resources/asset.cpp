#include "engine/resources/asset.h"

#include <typeindex>

#include "engine/base/log.h"
#include "engine/base/name.h"
#include "engine/base/phase.h"

namespace {

using Assets = StringMap<std::shared_ptr<const void>>;

// Never destroyed: at exit the devices that some assets live on are already gone.
auto& assetsByKind = *new std::unordered_map<std::type_index, Assets>();

const PhaseHook forgetFailures(Phase::Reset, [] {
    for (auto& kind : assetsByKind)
        std::erase_if(kind.second, [](const auto& entry) { return !entry.second; });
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
        }
    }
    return asset.get();
}

/*
 * Keeps the enabled atmospheres in the order of their enabling, so that a search from the back
 * finds the one that counts for a scene.
 */
#include "engine/render/atmosphere.h"

namespace {
auto& atmospheres = *new std::vector<Atmosphere*>();
}

void Atmosphere::Describe(TypeInfo<Atmosphere>& type) {
    type.Fields(MEMBER(ToSun), MEMBER(Sun), MEMBER(Ambient), MEMBER(FigureLight), MEMBER(Outline),
                MEMBER(Fog), MEMBER(FogRange), MEMBER(Shadows), MEMBER(Sky));
}
REGISTER_COMPONENT(Atmosphere);

Ref<Atmosphere> Atmosphere::Of(SceneKind scene) {
    const bool background = scene == SceneKind::Background;
    for (auto newest = atmospheres.rbegin(); newest != atmospheres.rend(); ++newest)
        if (((*newest)->Object().Scene() == SceneKind::Background) == background) return *newest;
    // The second call asks for Main, where background is false, so it goes no deeper; without any
    // atmosphere the result is null.
    return background ? Of(SceneKind::Main) : nullptr;
}

void Atmosphere::OnEnable() {
    atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(atmospheres, this);
}

#pragma once

#include <vector>

#include "engine/scene/game_object.h"

class ModelRenderer;

/// The models of a figure that can dissolve into thin air.
class DissolvingBody {
public:
    DissolvingBody() = default;
    /// All models below `figure`, except those below `apart`.
    explicit DissolvingBody(const GameObject& figure, Ref<GameObject> apart = {});

    /// Whole at -1, gone from 1.5 on.
    void SetDissolve(float value) const;
    void SetShadows(bool cast) const;
    void SetFloat(Name parameter, float value) const;

private:
    std::vector<Ref<ModelRenderer>> renderers;
};

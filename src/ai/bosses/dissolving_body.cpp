/*
 * Collects a figure's model renderers once and applies dissolve, shadow and material settings to
 * them together. Models added later are not covered.
 */
#include "ai/bosses/dissolving_body.h"

#include "camera_fx/material_channel.h"
#include "engine/render/model_renderer.h"

// Inactive models are collected too, so parts that are hidden now still receive the settings.
DissolvingBody::DissolvingBody(const GameObject& figure, Ref<GameObject> apart)
    : renderers(figure.GetComponentsInChildren<ModelRenderer>(Search::IncludeInactive)) {
    // An empty `apart` keeps the whole list.
    if (apart)
        std::erase_if(renderers, [&](const auto& renderer) { return renderer->Object().IsInside(*apart); });
}

void DissolvingBody::SetDissolve(float value) const {
    for (const Ref<ModelRenderer>& renderer : renderers) {
        if (renderer) SetChannel(*renderer, "_DissolveParams", 1, value);
    }
}

void DissolvingBody::SetShadows(bool cast) const {
    for (const Ref<ModelRenderer>& renderer : renderers) {
        if (renderer) renderer->CastShadows = cast;
    }
}

void DissolvingBody::SetFloat(Name parameter, float value) const {
    for (const Ref<ModelRenderer>& renderer : renderers) {
        if (renderer) renderer->GetMaterial().SetFloat(parameter, value);
    }
}

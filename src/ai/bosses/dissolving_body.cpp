#include "ai/bosses/dissolving_body.h"

#include "engine/render/model_renderer.h"

DissolvingBody::DissolvingBody(const GameObject& figure, Ref<GameObject> apart)
    : renderers(figure.GetComponentsInChildren<ModelRenderer>(Search::IncludeInactive)) {
    if (apart)
        std::erase_if(renderers, [&](const auto& renderer) { return renderer->Object().IsInside(*apart); });
}

void DissolvingBody::SetDissolve(float value) const {
    for (const Ref<ModelRenderer>& renderer : renderers) {
        if (!renderer) continue;
        Vec4 parameters = renderer->GetMaterial().GetVector("_DissolveParams");
        parameters.y = value;
        renderer->GetMaterial().SetVector("_DissolveParams", parameters);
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

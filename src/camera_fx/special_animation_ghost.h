#pragma once

#include "engine/scene/component.h"

class ModelRenderer;

/// Gives its model the pose of one of two others, bone by bone.
class SpecialAnimationGhost : public Component {
public:
    Ref<ModelRenderer> reference;
    Ref<ModelRenderer> reference2;
    /// 0 follows `reference`, anything else `reference2`.
    int Switch = 0;

    static void Describe(TypeInfo<SpecialAnimationGhost>& type);

    void ForcedUpdate();

    void OnStart() override;
    void OnStep() override;

private:
    struct Link {
        Ref<GameObject> bone;
        Ref<GameObject> source;
    };

    std::vector<Link> LinkTo(Ref<ModelRenderer> model) const;

    std::vector<Link> refBones;
    std::vector<Link> refBones2;
};

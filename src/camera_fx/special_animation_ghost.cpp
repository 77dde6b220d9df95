/*
 * Pairs its own bones with the bones of the same name in two reference models at start, then
 * copies local transforms from one of them each step. Names decide the pairing, so the skeletons
 * may differ in shape. Until OnStart has run there are no pairs and ForcedUpdate does nothing.
 */
#include "camera_fx/special_animation_ghost.h"

#include "engine/render/model_renderer.h"

void SpecialAnimationGhost::Describe(TypeInfo<SpecialAnimationGhost>& type) {
    type.Fields(MEMBER(reference), MEMBER(reference2), MEMBER(Switch));
}
REGISTER_COMPONENT(SpecialAnimationGhost);

void SpecialAnimationGhost::OnStart() {
    refBones = LinkTo(reference);
    refBones2 = LinkTo(reference2);
}

std::vector<SpecialAnimationGhost::Link> SpecialAnimationGhost::LinkTo(Ref<ModelRenderer> model) const {
    if (!model) return {};
    // A model's skeleton lies below its parent. Bones that carry no part count too.
    const Ref<GameObject> skeleton = model->Object().Parent();
    std::vector<Link> links;
    // Serves as list and queue at once: each bone visited appends its children, until the whole
    // tree below the parent has been seen.
    std::vector<Ref<GameObject>> bones = Object().Parent()->Children();
    for (size_t i = 0; i < bones.size(); ++i) {
        // Held by value and reached by index, because the insert below may move the vector's
        // storage.
        const Ref<GameObject> bone = bones[i];
        bones.insert(bones.end(), bone->ChildView().begin(), bone->ChildView().end());
        // A bone without a namesake is left out and keeps its own pose.
        if (const auto source = skeleton->FindDescendant(bone->name)) links.push_back({bone, source});
    }
    return links;
}

void SpecialAnimationGhost::OnStep() {
    ForcedUpdate();
}

void SpecialAnimationGhost::ForcedUpdate() {
    // Both lists are ready from the start, so Switch can change at any time without a new search.
    for (const auto& [bone, source] : Switch != 0 ? refBones2 : refBones) {
        if (!bone || !source) continue;
        bone->SetLocalRotation(source->LocalRotation());
        bone->SetLocalScale(source->LocalScale());
        bone->SetLocalPosition(source->LocalPosition());
    }
}

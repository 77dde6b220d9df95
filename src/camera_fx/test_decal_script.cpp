/*
 * Fades a projected mark by moving one shader value, and, if allowed, destroys its object once it
 * is far from the camera or out of sight. OnStart records the full time before the first
 * UpdateParams, because each update measures the remaining `Timer` against it.
 */
#include "camera_fx/test_decal_script.h"

#include "camera_fx/camera_parent_behavior.h"
#include "engine/render/projector.h"

namespace {

constexpr float FAR_FROM_CAMERA = 20;

}  // namespace

void TestDecalScript::Describe(TypeInfo<TestDecalScript>& type) {
    type.Fields(MEMBER(mat), MEMBER(col), MEMBER(Params), MEMBER(Timer), MEMBER(minVal), MEMBER(maxVal),
                MEMBER(DeleteWhenFarFromCamera));
    type.Handlers(MEMBER(OnBecameInvisible));
}
REGISTER_COMPONENT(TestDecalScript);

void TestDecalScript::OnStart() {
    myProj = GetComponent<Projector>();
    if (mat) myProj->SetMaterial(mat);
    maxtime = Timer;
    UpdateParams();
}

void TestDecalScript::UpdateParams() {
    if (!myProj) return;
    // With the defaults, 5 of 10 seconds left gives 0.5, and so a fade of 0.55 between 0.1 and 1.
    Params.x = Lerp(minVal, maxVal, InverseLerp(0, maxtime, Timer));
    myProj->GetMaterial().SetVector("_Params", Params);
    myProj->GetMaterial().SetColor("_colorA", col);
}

void TestDecalScript::OnStep() {
    if (Timer >= 0) {
        Timer -= Clock::STEP;
        UpdateParams();
    }
    const auto rig = CameraParentBehavior::Instance;
    if (DeleteWhenFarFromCamera && rig &&
        std::abs(rig->Object().Position().x - Object().Position().x) > FAR_FROM_CAMERA) {
        World::Destroy(&Object());
    }
}

void TestDecalScript::OnBecameInvisible() {
    if (DeleteWhenFarFromCamera) World::Destroy(&Object());
}

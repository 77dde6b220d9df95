/*
 * Each step turns the elapsed time into a share of the lifetime, which drives the material's fade
 * and the object's scale.
 */
#include "camera_fx/special_explosion_distortion.h"

#include "camera_fx/progress.h"
#include "engine/render/renderer.h"

void Special_ExplosionDistortion::Describe(TypeInfo<Special_ExplosionDistortion>& type) {
    type.Fields(MEMBER(lifetime), MEMBER(maxscale), MEMBER(doScaling), MEMBER(doFade));
}
REGISTER_COMPONENT(Special_ExplosionDistortion);

void Special_ExplosionDistortion::OnStart() {
    // Only x is read, because OnStep writes a single value to all three axes.
    origScale = Object().LocalScale().x;
}

void Special_ExplosionDistortion::OnStep() {
    timer += Clock::STEP;
    if (timer > lifetime) World::Destroy(&Object());
    const float age = Progress(timer, lifetime);
    if (doFade) GetComponent<Renderer>()->GetMaterial().SetFloat("_Fade", 1 - age);
    // With the defaults and a starting scale of 1, half the lifetime gives Lerp(1, 5, 0.5) = 3.
    if (doScaling) Object().SetLocalScale(Vec3(Lerp(origScale, maxscale, age)));
}

#pragma once

#include <functional>

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/global_vars.h"
#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "engine/base/clock.h"
#include "levels/later/cart_ride.h"
#include "support/scene_visit_test.h"

/// A visit to a scene with the ram cart's ride on its root.
template <class Script>
class CartRideVisit : public SceneVisitTest<Script> {
public:
    static CartRide& Ride() { return *LevelScript::Instance->GetComponent<CartRide>(); }

    /// Fells whatever has leapt onto the cart, once it has landed.
    static void KillTheLanded() {
        for (const Ref<CharController>& enemy : Ride().SpawnedEnemies()) {
            if (enemy->IsGrounded()) enemy->DoDmg(enemy->MaxLife);
        }
    }

protected:
    // The ride, layer by layer and frame by frame, as the picture shows it, until `over` or two minutes:
    // each layer keeps its two strips exactly a width apart, moves whole pixels, never to the right, and
    // never more in a frame than its step times the steps of that frame. Frames in which the camera shakes
    // are left out, as the picture jumps then whatever the layers do. After the crash the hero walks on.
    void WatchTheLayers(int speed, const std::function<bool()>& over) {
        const float pixel = GlobalVars::RoundingStep;
        const std::array<float, 3> stepPixels{4, 2, 1};
        const auto screenX = [](const Ref<GameObject>& strip) {
            return strip->Position().x - CameraParentBehavior::Instance->GetSnappedPosition().x;
        };
        const auto steady = [] {
            const CameraParentBehavior& rig = *CameraParentBehavior::Instance;
            return rig.GetSnappedPosition().x == PixelSnap::Nearest(rig.Object().Position().x);
        };
        std::array<Ref<GameObject>, 3> tracked;
        std::array<float, 3> last{}, travelled{};
        bool wasSteady = false;
        int steps = Clock::StepCount();
        int crashedAt = -1;
        for (int frame = 0; frame < 60 * 120 && !over(); ++frame) {
            this->RunFrames(1);
            KillTheLanded();
            if (!LevelSettings::IsScriptActive() && Ride().IsCrashed()) this->pad.Tilt(1, 0);
            const int stepsNow = std::exchange(steps, Clock::StepCount());
            if (crashedAt < 0 && Ride().IsCrashed()) crashedAt = frame;
            // The crash shakes the picture for a second and a half of game time.
            const bool isSteady = steady() && (crashedAt < 0 || frame > crashedAt + 120);
            for (int layer = 0; layer < 3; ++layer) {
                const auto& strips = Ride().Strips()[layer];
                const float width = Ride().StripWidth(layer);
                ASSERT_EQ(strips[1]->Position().x - strips[0]->Position().x, width) << speed << " " << layer;
                if (!tracked[layer]) tracked[layer] = strips[0];
                float moved = (screenX(tracked[layer]) - last[layer]) / pixel;
                if (moved > width / pixel) moved -= 2 * width / pixel;
                last[layer] = screenX(tracked[layer]);
                if (!isSteady || !wasSteady) continue;
                ASSERT_EQ(moved, Round(moved)) << speed << " layer " << layer << " frame " << frame;
                ASSERT_LE(moved, 0) << speed << " layer " << layer << " frame " << frame;
                ASSERT_GE(moved, -stepPixels[layer] * static_cast<float>(stepsNow))
                    << speed << " layer " << layer << " frame " << frame;
                travelled[layer] -= moved;
            }
            wasSteady = isSteady;
        }
        this->pad.Tilt(0, 0);
        // Far enough that the road has handed on a strip; the others by their share of that.
        const std::array<float, 3> leastTravel{50, 25, 2};
        for (int layer = 0; layer < 3; ++layer)
            EXPECT_GT(travelled[layer] * pixel, leastTravel[layer]) << speed << " " << layer;
    }
};

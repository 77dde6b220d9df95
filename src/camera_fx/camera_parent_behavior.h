#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class Camera;
class Waypoint;

/// The level's camera rig. Late in each frame it slides along a rail of waypoints after the players, fires
/// the waypoints that it reaches and stops at those that hold it. Two walls beside it keep the players in
/// view.
class CameraParentBehavior : public Component {
public:
    /// For DisablePlaneCollider, beside 0 (left) and 1 (right).
    static constexpr int BOTH_PLANES = 2;

    static inline Ref<CameraParentBehavior> Instance;

    /// Units a second along the rail, however long its stretches are or become.
    float CamSpeedX = 2;
    int CurrentWPLayer = 0;
    /// How far in front of the players the camera stands.
    float ZDist = 15;
    float shakingScale = 1;
    /// Lets the waypoints' ZExtents raise the upper bound, and with it the background's travel.
    bool TakeExtentsIntoAccount = false;
    /// Raised once the picture has its place for this frame.
    Delegate<void()> OnCamSnapped;

    static void Describe(TypeInfo<CameraParentBehavior>& type);

    Ref<Camera> GetCamera() const { return childCamera; }
    Vec3 GetSnappedPosition() const;
    /// The rig's place within the level's bounds, 0 to 1 on each axis but not clamped.
    Vec3 GetCameraLevelPos() const;

    /// The end of the current stretch.
    Ref<Waypoint> GetNextWaypoint() const;
    void SetWPLayer(int layer);
    /// Jumps along the rail to the spawner (`initial`) or to the first player.
    void ResetWaypoint(bool initial);
    static void StopCamera();
    static void ResumeCamera();

    void Shake(float time);
    /// Does nothing in a scene without a rig.
    static void ShakeCamera(float time);
    /// A scripted move that ends in a numbered event. A `from` of zero means from here. With rails it always
    /// ends at the players, and a `time` of 0 is worked out from CamSpeedX.
    void Tween(float time, const Vec2& from, const Vec2& to, int evtOnDone);
    bool IsTweening() const { return tween.has_value(); }

    static void DisablePlaneCollider(int i, bool disable);
    void CameraCollisionSetEnabled(bool set);
    /// The nearest fall respawn point within reach, in the level's frame.
    static std::optional<Vec3> GetRespawnCoordinates();

    void OnCreate() override;
    void OnLateFrame() override;
    void Validate() const override;

private:
    using Rail = std::vector<Ref<Waypoint>>;

    struct TweenState {
        Vec2 from;
        Vec2 to;
        /// 0 until the rail step has derived it.
        float duration = 0;
        int event = -1;
        float elapsed = 0;
    };

    static std::map<int, Rail> SortIntoRails(const std::vector<Ref<Waypoint>>& all);
    const Rail& CurrentRail() const { return waypoints.at(CurrentWPLayer); }
    Ref<Waypoint> StretchStart() const { return CurrentRail().at(currentWaypoint); }
    float StretchLength() const;
    void MeasureBounds();
    /// 0 at the current stretch's start, 1 at its end.
    float ProgressAt(float x) const;
    Vec3 PlaceOnRail(float progress, float targetY) const;
    void StepOnRail();
    void Follow(float wanted, float targetY);
    void PassForward();
    void PassBackward();
    void StepWithoutRail();
    void SnapCamera();

    void UpdatePlanes();
    bool AnyPlayerStrayed() const;
    void AdvanceTween();
    void TweenOnRail(const Vec3& destination);
    void EndTween();

    Ref<Camera> childCamera;
    std::map<int, Rail> waypoints;
    int currentWaypoint = 0;
    /// The progress along the current stretch; may step slightly outside 0 to 1.
    float prevWaypointDelta = 0;
    float cachedSpeed = 0;
    std::optional<float> snappedCameraZ;
    Bounds cameraBounds;
    bool zeroWaypointsTriggered = false;

    bool shaking = false;
    float shakeTimer = 0;
    std::optional<TweenState> tween;
    std::vector<Ref<BoxCollider>> cameraPlaneColliders;
    std::array<bool, 2> cameraPlaneBlocked{};
    float disabledPlanesTimer = 0;
    std::vector<Ref<GameObject>> respawnPoints;
};

/*
 * Moves the map's pawn and the figures of one or two players. OnStep turns the held direction into
 * a velocity and a facing, then walks the follower towards its place beside player 1. OnLateFrame
 * puts the figures on snapped ground positions, and after that updates the camera and the
 * interface, which so work with the final places.
 */
#include "world_map/map_controller.h"

#include "camera_fx/pixel_snap.h"
#include "camera_fx/simple_snapcamera.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "players/player_controller.h"
#include "ui/gui_driver.h"
#include "world_map/map_ground.h"
#include "world_map/map_trigger.h"

namespace {

constexpr float DIAGONAL = 0.70710677f;

// Player 2's figure.
constexpr float FOLLOWER_DIAGONAL = 0.71f;
constexpr float FOLLOWER_TOLERANCE = 0.1f;
constexpr float FOLLOWER_SPEED = 5;
constexpr float CATCH_UP_SPEED = 6.5f;
constexpr float CATCH_UP_DISTANCE = 0.8f;

float YawOf(Vec2 direction) {
    // With x as the first argument the angle runs clockwise from north: (0, 1) gives 0, (1, 0)
    // gives 90 and (0, -1) gives 180.
    return glm::degrees(std::atan2(direction.x, direction.y));
}

void Pose(const GameObject& figure, float yaw, bool walking) {
    const Ref<GameObject> body = figure.Child(0);
    body->SetLocalEulerAngles({0, yaw, 0});
    body->GetComponent<Animator>()->SetInteger("Status", walking ? 1 : 0);
}

/// The one of the eight directions that the follower takes.
Vec2 StepToward(Vec2 offset) {
    // An offset of (0.5, 0.2) leads straight along x. With (0.5, 0.45) the two sides differ by
    // less than the tolerance, so the step is diagonal.
    const Vec2 signs(Sign(offset.x), Sign(offset.y));
    const float excess = std::abs(offset.x) - std::abs(offset.y);
    if (excess > FOLLOWER_TOLERANCE) return {signs.x, 0};
    if (-excess > FOLLOWER_TOLERANCE) return {0, signs.y};
    return signs * FOLLOWER_DIAGONAL;
}

Vec3 SnappedToGround(const GameObject& object) {
    return OnMapGround(Vec2(PixelSnap::Nearest(object.Position())));
}

}  // namespace

void MapController::Describe(TypeInfo<MapController>& type) {
    type.Fields(MEMBER(speed), MEMBER(mapClassesPrefabs), MEMBER(AreYouSureMenu), MEMBER(clickablePopup));
    type.Handlers(MEMBER(OnPopupClick));
}
REGISTER_COMPONENT(MapController);

void MapController::OnCreate() {
    Instance = this;
    myRigidbody = GetComponent<Rigidbody>();
    GUIDriver::SetMapController(this);
}

void MapController::OnStart() {
    myCam = World::FindComponent<SimpleSnapcamera>();
    p1Prefab = MakeFigure(0);
    if (Persistence::GetNumPlayers() > 1) {
        p2Prefab = MakeFigure(1);
        // Outside the pawn's object the figure is not carried along, and StepFollower can walk it
        // by itself.
        p2Prefab->SetParent(Object().Parent());
    } else {
        // The pawn's object carries a controller for each player; the second is switched off in a
        // game for one.
        Object().GetComponents<PlayerController>().at(1)->SetEnabled(false);
    }
}

Ref<GameObject> MapController::MakeFigure(int player) {
    const Template& look = mapClassesPrefabs.at(ToInt(Persistence::GetPData(player)->charClass));
    const Ref<GameObject> figure = World::Instantiate(look, &Object());
    Pose(*figure, facing, false);
    return figure;
}

void MapController::SetCurrentTrigger(Ref<MapTrigger> mt) {
    // A new zone has to pass the weapon check again.
    triggerPoppedup = false;
    currentTrigger = mt;
}

void MapController::OnStep() {
    // While a menu is open or the pawn is disabled, the direction is cleared at each step and the
    // click timer stands still.
    if (disabled || popupMenu || startMenu) {
        moveRight = moveUp = 0;
    } else if (clickTimer > 0) {
        clickTimer -= Clock::STEP;
        if (clickTimer <= 0) clickablePopup->SetActive(true);
    }

    const Vec2 direction(moveRight, moveUp);
    // Moving along both axes at once would be about 1.41 times as fast without this factor.
    const float share = moveRight != 0 && moveUp != 0 ? DIAGONAL : 1;
    myRigidbody->velocity = Vec3(direction * share * speed, 0);

    const bool walking = direction != Vec2(0);
    // A pawn that stands still keeps its last facing.
    if (walking) facing = YawOf(direction);
    Pose(*p1Prefab, facing, walking);
    if (p2Prefab) StepFollower();
}

/// He keeps one unit behind player 1 and to the right.
void MapController::StepFollower() {
    // Facing north, 0, gives a bearing of -45 degrees, which is south-east; facing south, 180,
    // gives north-west.
    const float bearing = glm::radians(-facing - 45);
    const Vec2 target = Vec2(p1Prefab->Position()) + Vec2(std::cos(bearing), std::sin(bearing));
    const Vec2 offset = target - Vec2(p2Prefab->Position());
    const float distance = glm::length(offset);
    if (distance < FOLLOWER_TOLERANCE) return Pose(*p2Prefab, facing, false);

    const Vec2 step = StepToward(offset);
    const float pace = distance > CATCH_UP_DISTANCE ? CATCH_UP_SPEED : FOLLOWER_SPEED;
    p2Prefab->SetPosition(p2Prefab->Position() + Vec3(step * Clock::STEP * pace, 0));
    Pose(*p2Prefab, YawOf(step), true);
}

void MapController::OnLateFrame() {
    // The pawn keeps its own position, and only its first child and player 1's figure take the
    // snapped one. Player 2's figure is snapped itself, and its next step starts from there.
    const Vec3 place = SnappedToGround(Object());
    Object().Child(0)->SetPosition(place);
    p1Prefab->SetPosition(place);
    if (p2Prefab) p2Prefab->SetPosition(SnappedToGround(*p2Prefab));
    myCam->OnControllerUpdated();
    GUIDriver::UpdateScreenSpaceUI();
}

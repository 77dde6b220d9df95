/*
 * Sets an object's depth from its y once, when it is created; moving it later does not repeat
 * this.
 */
#include "world_map/map_ground.h"

REGISTER_COMPONENT(MapStand);

void MapStand::OnCreate() {
    Object().SetPosition(OnMapGround(Vec2(Object().Position())));
}

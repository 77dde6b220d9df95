#pragma once

#include "engine/scene/component.h"

/// The map is played in the xy plane, but its ground leans back by 45 degrees, so that what stands on it is
/// seen from above and from the front. Depth does not move anything in the picture.
inline Vec3 OnMapGround(Vec2 place) {
    return {place, place.y};
}

/// Slides its object in depth until it stands on the map's ground.
class MapStand : public Component {
public:
    static void Describe(TypeInfo<MapStand>& /*type*/) {}
    void OnCreate() override;
};

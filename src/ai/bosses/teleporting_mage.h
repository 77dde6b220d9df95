#pragma once

#include "ai/bosses/dissolving_body.h"
#include "ai/bosses/enemy_behaviour.h"

/// A mage who dissolves and reappears at the farther end of a range along the level.
class TeleportingMage : public EnemyBehaviour {
public:
    Ref<GameObject> teleportMarkerLeft;
    Ref<GameObject> teleportMarkerRight;

    static void Describe(TypeInfo<TeleportingMage>& type);

    /// Narrows the range to this one x.
    void SetTeleportMarker(float markerX) { SetRange(markerX, markerX); }
    /// Takes the range from the markers; without them the mage stays where it is.
    virtual void ResetMarkers();
    /// From the teleport's clip: 1 dissolves, 5 moves, -1 materialises.
    void TeleportEvent(int stat);

    void OnStart() override;
    void OnStep() override;

protected:
    virtual Vec3 Destination();
    void SetRange(float xMin, float xMax);
    /// Sometimes the close-range strike 6, and with `mixesStrikes` sometimes strike 5 for 4.
    static int VaryStrike(int attackID, float distX, bool mixesStrikes);

private:
    DissolvingBody body;
    float teleportXMin = 0;
    float teleportXMax = 0;
    /// From whole at 0 to gone at 1.
    float timer = -1;
    int timerDir = 0;
};

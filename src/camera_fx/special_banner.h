#pragma once

#include "engine/scene/component.h"

/// Keeps `banner` active only while this object's renderer is in view.
class Special_Banner : public Component {
public:
    Ref<GameObject> banner;

    static void Describe(TypeInfo<Special_Banner>& type);

    void OnBecameVisible() { banner->SetActive(true); }
    void OnBecameInvisible() { banner->SetActive(false); }
};

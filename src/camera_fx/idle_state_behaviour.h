#pragma once

#include "engine/scene/component.h"

/// A developer's aid: a clip that begins with the event OnStateEnter leaves a mark in the log.
class IdleStateBehaviour : public Component {
public:
    static void Describe(TypeInfo<IdleStateBehaviour>& type);

    void OnStateEnter();
};

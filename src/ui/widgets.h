#pragma once

#include "engine/scene/component.h"

// Small steps that the interface takes everywhere.

/// Shows or hides an optional part's whole object.
template <class T>
void ShowObject(const Ref<T>& part, bool shown) {
    if (part) part->Object().SetActive(shown);
}
inline void ShowObject(const Ref<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

/// Enables or disables an optional component.
template <class T>
void Enable(const Ref<T>& part, bool enabled) {
    if (part) part->SetEnabled(enabled);
}

/// Whether the player can click or tap, and so wants buttons that a pad has no use for.
bool HasPointer(int playerID);

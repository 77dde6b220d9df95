#pragma once

#include "engine/platform/vibrator.h"

/// The pulse that a touch player feels under a button.
class VeskVibrator {
public:
    static void Vibrate(int milliseconds) { Vibrator::Vibrate(milliseconds); }
};

#pragma once

/// The device's own vibrator, as a phone has one. Without it this does nothing.
namespace Vibrator {

void Vibrate(int milliseconds);

}  // namespace Vibrator

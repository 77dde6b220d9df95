#pragma once

/// The pause-menu page that opens together with a pause.
enum class DirectMenu { None, HowToPlay, Inventory, Skilltree, Controls };

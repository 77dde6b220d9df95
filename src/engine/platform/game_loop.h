#pragma once

class Window;

/// Runs the world in the window at 60 frames a second, with real input and sound, until either asks to quit.
void RunGameLoop(Window& window);

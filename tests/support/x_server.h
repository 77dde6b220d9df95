#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/process.h"

/// An X server of the test's own, without a window manager. It chooses a free display itself.
class XServer {
public:
    /// `options` follow the server's own, e.g. {"-screen", "0", "1280x720x24"}.
    explicit XServer(const std::vector<std::string>& options);

    /// "DISPLAY=:N", for `env` in front of a command; empty until the server has told its number.
    const std::string& Display() const { return display; }
    /// Whether xdotool ran the command on this display.
    bool Xdotool(std::vector<std::string> command) const;

private:
    std::optional<Process> server;
    std::string display;
};

/// Asks `done` every `interval` for up to two minutes; whether it said yes.
bool Eventually(const std::function<bool()>& done,
                std::chrono::milliseconds interval = std::chrono::milliseconds(20));

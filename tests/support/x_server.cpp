/*
 * Starts Xvfb as a child process, polls its log for the display number, and runs xdotool against
 * that display.
 */
#include "support/x_server.h"

#include <regex>
#include <thread>

#include "engine/platform/storage.h"

XServer::XServer(const std::vector<std::string>& options) {
    std::vector<std::string> command{"Xvfb", "-displayfd", "1", "-noreset"};
    command.insert(command.end(), options.begin(), options.end());
    server.emplace(command, "display");
    // It complains of every display that is taken before it prints the number of its own.
    Eventually([this] {
        const std::string output = Storage::Read("display").value_or("");
        std::smatch number;
        // Only a whole line of digits counts, so a number still being written is not taken early:
        // "12\n" gives "DISPLAY=:12", while "1" alone gives nothing yet.
        if (!std::regex_search(output, number, std::regex("(?:^|\n)([0-9]+)\n"))) return false;
        display = "DISPLAY=:" + number.str(1);
        return true;
    });
}

bool XServer::Xdotool(std::vector<std::string> command) const {
    command.insert(command.begin(), {"env", display, "xdotool"});
    return Process(command, "xdotool.log").Wait() == EXIT_SUCCESS;
}

bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done()) {
        // The time is checked after a refusal, so `done` is asked at least once.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

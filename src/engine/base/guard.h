#pragma once

#include <exception>
#include <string_view>

void ReportSkippedWork(std::string_view owner, std::string_view work, const std::exception& cause);

/// Runs one piece of game logic. If it uses an absent object or an index out of range, that is logged once
/// and the rest of this piece is skipped; the game goes on.
template <class Function>
void Guarded(std::string_view owner, std::string_view work, Function&& function) {
    try {
        function();
    } catch (const std::exception& cause) {
        ReportSkippedWork(owner, work, cause);
    }
}

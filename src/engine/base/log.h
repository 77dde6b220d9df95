#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// `Debug` is for developers tracing a fault; `Info` for what a player's report of one needs.
enum class LogLevel { Debug, Info, Warning, Error };

/// The developers' log, on standard error. Nothing reaches the player through it.
namespace Log {

void Write(LogLevel level, std::string_view line);
/// Writes `line` unless it has been written through this function before.
void WriteOnce(LogLevel level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void ErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
    WriteOnce(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Lines below this level are not shown.
void SetThreshold(LogLevel level);
/// The number of errors since the last TakeErrors.
int ErrorCount();
/// Hands over the errors logged so far and forgets them, along with what has been written once.
std::vector<std::string> TakeErrors();

}  // namespace Log

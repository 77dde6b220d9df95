#include "engine/base/log.h"

#include <cstdio>
#include <unordered_set>
#include <utility>

#include "engine/base/guard.h"

namespace {

// Nobody collects the errors of a game that is being played, so only so many are kept.
constexpr size_t MAX_KEPT_ERRORS = 1000;

LogLevel threshold = LogLevel::Info;
int errorCount = 0;
std::vector<std::string> errors;
std::unordered_set<std::string> writtenOnce;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        ++errorCount;
        if (errors.size() < MAX_KEPT_ERRORS) errors.emplace_back(line);
    }
    if (level < threshold) return;
    constexpr std::string_view PREFIXES[] = {"", "", "warning: ", "error: "};
    const std::string text = fmt::format("{}{}\n", PREFIXES[static_cast<int>(level)], line);
    std::fputs(text.c_str(), stderr);
}

void Log::WriteOnce(LogLevel level, std::string_view line) {
    if (writtenOnce.emplace(line).second) Write(level, line);
}

void Log::SetThreshold(LogLevel level) {
    threshold = level;
}

int Log::ErrorCount() {
    return errorCount;
}

std::vector<std::string> Log::TakeErrors() {
    errorCount = 0;
    writtenOnce.clear();
    return std::exchange(errors, {});
}

void ReportSkippedWork(std::string_view owner, std::string_view work, const std::exception& cause) {
    // A cause that has had its own line, such as a broken file, is not told again.
    if (writtenOnce.contains(cause.what())) return;
    Log::ErrorOnce("{} (skipped the rest of {} {})", cause.what(), owner, work);
}

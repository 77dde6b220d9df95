#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A program that runs beside the test, with its output in a file of the storage folder.
class Process {
public:
    Process(std::vector<std::string> command, const std::string& logFile);
    Process(const Process&) = delete;
    ~Process();

    /// Its exit code, or -1 if it crashed.
    int Wait();

private:
    pid_t pid;
};

/// The path of a program that is built beside the tests.
std::string BuiltProgram(const std::string& name);

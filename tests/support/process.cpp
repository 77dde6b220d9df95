/*
 * Runs a program by fork and exec with its output in a log file, and stops it on destruction
 * unless `Wait` has already collected it.
 */
#include "support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "engine/platform/folders.h"
#include "engine/platform/storage.h"

Process::Process(std::vector<std::string> command, const std::string& logFile) {
    Storage::Delete(logFile);
    const std::string path = Storage::Folder() + "/" + logFile;
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid = fork();
    // The parent leaves here; a failed fork does too, and its -1 makes the destructor do nothing.
    if (pid != 0) return;
    const int log = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
}

Process::~Process() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    Wait();
}

int Process::Wait() {
    int status = -1;
    // Zeroing `pid` keeps the destructor from signalling a process that is already reaped.
    waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string BuiltProgram(const std::string& name) {
    return ProgramFolder() + "/" + name;
}

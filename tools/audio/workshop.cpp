/*
 * Runs other programs for one clip and keeps their files in a temporary folder that lives as long
 * as the object. Run starts a program directly, gathers what it prints in output.txt, waits, and
 * returns or throws that text. Each Run overwrites output.txt, so a Workshop serves one caller at
 * a time, while several Workshops can work in parallel.
 */
#include "audio/workshop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/files.h"

Workshop::Workshop() : folder((std::filesystem::temp_directory_path() / "greenward-audio-XXXXXX").string()) {
    // mkdtemp writes the unique name over the X's in `folder` itself, so PathOf is right from here
    // on.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
}

Workshop::~Workshop() {
    // Failing to clean up must not throw from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Workshop::Write(const std::string& file, const std::string& text) const {
    // The unnamed stream closes at the end of this statement, so the text is written before a
    // program reads it.
    std::ofstream(PathOf(file)) << text;
    return PathOf(file);
}

std::string Workshop::Run(const Command& command) const {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::string log = PathOf("output.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // This comes after standard output is redirected, so errors land in the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0]);

    int status = 0;
    waitpid(child, &status, 0);
    std::string output = ReadWholeFile(log).value_or("");
    if (status == 0) return output;
    std::ranges::replace(output, '\n', ' ');
    throw std::runtime_error(fmt::format("{} failed: {}", command[0], output));
}

Command WithWords(Command command, const std::string& text) {
    // Words are split at white space alone; quotes have no meaning.
    std::istringstream words(text);
    for (std::string word; words >> word;) command.push_back(word);
    return command;
}

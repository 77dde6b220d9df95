#pragma once

#include <string>
#include <vector>

using Command = std::vector<std::string>;

/// A scratch folder in which one clip is made by other programs. No shell is involved.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    ~Workshop();

    std::string PathOf(const std::string& file) const { return folder + "/" + file; }
    /// Returns the file's path.
    std::string Write(const std::string& file, const std::string& text) const;
    /// Returns what the program printed; throws with it when the program fails.
    std::string Run(const Command& command) const;

private:
    std::string folder;
};

/// `command` followed by the words of `text`.
Command WithWords(Command command, const std::string& text);

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A subcommand's options. The variables are filled in before the command runs.
class LabOptions {
public:
    virtual ~LabOptions() = default;

    // A name like "--seed" is an option; one like "SCENE" is a required positional argument, except that
    // a list may be empty. A bool is a flag.
    virtual void Add(const std::string& name, std::string& value, const std::string& help) = 0;
    virtual void Add(const std::string& name, std::vector<std::string>& value, const std::string& help) = 0;
    virtual void Add(const std::string& name, int& value, const std::string& help) = 0;
    virtual void Add(const std::string& name, float& value, const std::string& help) = 0;
    virtual void Add(const std::string& name, bool& value, const std::string& help) = 0;
};

/// A subcommand of greenward-lab. It runs with content and storage set up, no scene loaded and no window.
/// It fails by logging an error or by throwing.
class LabCommand {
public:
    virtual ~LabCommand() = default;

    virtual void Declare(LabOptions&) {}
    virtual void Run() = 0;

    struct Entry {
        std::string help;
        LabCommand* command;
    };
    static std::map<std::string, Entry>& All();
};

/// `const LabRegistration<ShotCommand> registration("shot", "Pictures a scene");`
template <class Command>
class LabRegistration {
public:
    LabRegistration(const std::string& name, const std::string& help) {
        LabCommand::All()[name] = {help, &command};
    }

private:
    mutable Command command;
};

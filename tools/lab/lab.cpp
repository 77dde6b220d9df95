/*
 * Builds the command registry on first use, whatever the static initialization order.
 */
#include "lab/lab.h"

std::map<std::string, LabCommand::Entry>& LabCommand::All() {
    static std::map<std::string, Entry> commands;
    return commands;
}

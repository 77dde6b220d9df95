/*
 * Builds a state machine from a content file and the chain of bases below it. States and
 * parameters are declared first, then details are filled in from the furthest base to the machine
 * itself, so later files override earlier ones and any file can refer to a state or parameter of
 * another. Transitions come last, as they need every state, group and lock. References are
 * indexes, which hold because entries are added but never removed or reordered.
 */
#include "engine/animation/state_machine.h"

#include <utility>

#include "engine/animation/pose.h"
#include "engine/resources/content_check.h"
#include "engine/resources/read.h"

namespace {

using Test = StateMachine::Condition::Test;

constexpr size_t MAX_BASES = 16;

template <class T>
std::optional<size_t> IndexOf(const std::vector<T>& items, Name name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return i;
    }
    return {};
}

template <class T>
T& FindOrAdd(std::vector<T>& items, Name name) {
    // A name that a base has declared keeps its index, so a derived file changes the entry in
    // place. The reference holds until the next addition.
    if (const std::optional<size_t> index = IndexOf(items, name)) return items[*index];
    items.emplace_back().name = name;
    return items.back();
}

std::span<const ContentNode> OneOrMany(const ContentNode& node) {
    return node.IsScalar() ? std::span(&node, 1) : node.Items();
}

class MachineReader {
public:
    explicit MachineReader(StateMachine& machine) : machine(machine) {}

    /// `files` begins with the machine's own and ends with its furthest base.
    void Read(const std::vector<const ContentNode*>& files) {
        for (auto file = files.rbegin(); file != files.rend(); ++file) Declare(**file);
        // Only now is the number of states final.
        locked.resize(machine.states.size());
        for (auto file = files.rbegin(); file != files.rend(); ++file) Define(**file);
        // Waits until every file is defined, so a state gets the clip and slot its partner ends up
        // with, even when a derived file changed them.
        for (StateMachine::State& state : machine.states) {
            if (!state.prepares) continue;
            state.slot = machine.states[*state.prepares].slot;
            state.clip = machine.states[*state.prepares].clip;
        }
        // Here the machine's own file goes first, so in each state's list its transitions stand
        // before those of the bases.
        for (const ContentNode* file : files) {
            for (const ContentNode& transition : (*file)["transitions"].Items()) AddTransition(transition);
        }
        if (machine.states.empty()) files.front()->Fail("expected at least one state");
    }

private:
    void Declare(const ContentNode& file) {
        file.AllowKeys({"base", "start", "parameters", "latched", "states", "groups", "transitions"});
        for (const ContentNode& entry : file["parameters"].Entries()) {
            // Parameters are compared as numbers, so `true` starts as 1 and `false` as 0.
            const bool flag = entry.Text() == "true" || entry.Text() == "false";
            FindOrAdd(machine.parameters, entry.Key()).initial =
                flag ? ReadAs<bool>(entry) : ReadAs<float>(entry);
        }
        for (const ContentNode& entry : file["states"].Entries()) {
            StateMachine::State& state = FindOrAdd(machine.states, entry.Key());
            // Only a default. All files are declared before any is defined, so this cannot
            // overwrite a slot that a base sets.
            state.slot = state.name;
        }
    }

    void Define(const ContentNode& file) {
        for (const ContentNode& name : file["latched"].Items()) {
            machine.parameters[Parameter(name.Text(), name)].latched = true;
        }
        for (const ContentNode& entry : file["states"].Entries()) DefineState(entry);
        for (const ContentNode& group : file["groups"].Entries()) {
            // Adds to a group of the same name from a base rather than replacing it. Groups named
            // inside it have to be defined earlier.
            for (size_t state : States(group)) groups[group.Key()].push_back(state);
        }
        if (file["start"]) machine.start = State(file["start"]);
    }

    void DefineState(const ContentNode& entry) {
        const size_t index = *machine.FindState(entry.Key());
        StateMachine::State& state = machine.states[index];
        // The short form, where the value is the clip itself. The leading `::` is needed because
        // the member Read hides the free function.
        if (!entry.IsMap()) return ::Read(entry, state.clip);
        entry.AllowKeys({"clip", "slot", "speed", "then", "prepares", "locked"});
        // Falls back on what is already there, so a derived file can change one key and leave the
        // others as the base has them.
        state.clip = ReadOr(entry["clip"], state.clip);
        state.slot = ReadOr(entry["slot"], state.slot);
        locked[index] = ReadOr<bool>(entry["locked"], locked[index]);
        if (entry["speed"]) state.speedParameter = Parameter(entry["speed"].Text(), entry["speed"]);
        // An empty `then` takes away the one from a base; leaving the key out keeps it.
        if (entry.Has("then"))
            state.then = entry["then"] ? std::optional(State(entry["then"])) : std::nullopt;
        if (entry["prepares"]) state.prepares = State(entry["prepares"]);
    }

    void AddTransition(const ContentNode& entry) {
        entry.AllowKeys({"from", "except", "to", "when", "after"});
        const StateMachine::Transition transition{State(entry.Require("to")), Conditions(entry["when"]),
                                                  ReadOr(entry["after"], 0.f)};
        const ContentNode& from = entry.Require("from");
        std::vector<size_t> sources;
        if (from.IsScalar() && from.Text() == "any") {
            for (size_t i = 0; i < machine.states.size(); ++i) {
                // A locked state is passed over by `any` alone; naming it or its group in `from`
                // still works.
                if (i != transition.to && !locked[i]) sources.push_back(i);
            }
        } else {
            sources = States(from);
        }
        for (size_t state : States(entry["except"])) std::erase(sources, state);
        for (size_t state : sources) machine.states[state].transitions.push_back(transition);
    }

    /// "Speed > 1 and not InAir and Armed".
    std::vector<StateMachine::Condition> Conditions(const ContentNode& node) const {
        std::vector<StateMachine::Condition> conditions;
        if (!node) return conditions;
        std::vector<std::string> clause;
        // The extra `and` closes the last clause: `Speed > 1 and not InAir` gives [Speed, >, 1]
        // and [not, InAir]. Two in a row leave an empty clause, which Condition rejects.
        for (const std::string& word : SplitWords(node.Text() + " and")) {
            if (word == "and") {
                conditions.push_back(Condition(std::exchange(clause, {}), node));
            } else {
                clause.push_back(word);
            }
        }
        return conditions;
    }

    StateMachine::Condition Condition(const std::vector<std::string>& words, const ContentNode& place) const {
        static const std::map<std::string, Test> TESTS{{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                       {"<", Test::Less},    {"<=", Test::LessOrEqual},
                                                       {">", Test::Greater}, {">=", Test::GreaterOrEqual}};
        // A lone word asks for anything but 0. Operators need spaces around them: `Speed>1` is one
        // word and is looked up whole as a parameter.
        if (words.size() == 1) return {Parameter(words[0], place), Test::NotEqual, 0};
        if (words.size() == 2 && words[0] == "not") return {Parameter(words[1], place), Test::Equal, 0};
        if (words.size() != 3 || !TESTS.contains(words[1])) {
            place.Fail("expected conditions like `Speed > 1`, `Armed` or `not Armed`, joined by `and`");
        }
        return {Parameter(words[0], place), TESTS.at(words[1]),
                ReadAs<float>(ContentNode::Scalar(words[2], place.Where()))};
    }

    size_t Parameter(const std::string& name, const ContentNode& place) const {
        const std::optional<size_t> index = machine.FindParameter(name);
        if (!index) place.Fail("no parameter '" + name + "'");
        return *index;
    }

    size_t State(const ContentNode& name) const {
        const std::optional<size_t> index = machine.FindState(name.Text());
        if (!index) name.Fail("no state '" + name.Text() + "'");
        return *index;
    }

    std::vector<size_t> States(const ContentNode& names) const {
        std::vector<size_t> states;
        for (const ContentNode& name : OneOrMany(names)) {
            // Groups are looked up first, so a group hides a state of the same name. Duplicates
            // stay.
            if (const auto group = groups.find(name.Text()); group != groups.end()) {
                states.insert(states.end(), group->second.begin(), group->second.end());
            } else {
                states.push_back(State(name));
            }
        }
        return states;
    }

    StateMachine& machine;
    // By state index. Both this and `groups` only serve the reading and do not end up in the
    // machine.
    std::vector<bool> locked;
    std::map<std::string, std::vector<size_t>> groups;
};

const ContentCheck machineCheck("animators", [] { LoadEvery<StateMachine>("animators"); });

}  // namespace

std::shared_ptr<const StateMachine> StateMachine::Load(const std::string& path) {
    std::vector<const ContentNode*> files{&Content::Load("animators", path)};
    while (const ContentNode& base = (*files.back())["base"]) {
        // Up to 16 bases are followed; a further one is taken for a circle.
        if (files.size() > MAX_BASES) base.Fail("a state machine is based on itself");
        if (!Content::Exists("animators", base.Text())) base.Fail("no state machine '" + base.Text() + "'");
        files.push_back(&Content::Load("animators", base.Text()));
    }
    auto machine = std::make_shared<StateMachine>();
    MachineReader(*machine).Read(files);
    return machine;
}

std::optional<size_t> StateMachine::FindState(Name name) const {
    return IndexOf(states, name);
}

std::optional<size_t> StateMachine::FindParameter(Name name) const {
    return IndexOf(parameters, name);
}

bool StateMachine::Condition::Holds(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::LessOrEqual: return actual <= value;
        case Test::Greater: return actual > value;
        case Test::GreaterOrEqual: return actual >= value;
    }
    return false;
}

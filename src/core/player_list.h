#pragma once

#include <initializer_list>
#include <vector>

/// Whom a hint or a reward is for: `{}` or -1 for everybody who plays, else one index or a list of them.
class PlayerList {
public:
    PlayerList() = default;
    PlayerList(int index) : everybody(index < 0), listed{index} {}
    PlayerList(std::initializer_list<int> indices) : everybody(false), listed(indices) {}
    PlayerList(std::vector<int> indices) : everybody(false), listed(std::move(indices)) {}

    std::vector<int> Indices() const;

private:
    bool everybody = true;
    std::vector<int> listed;
};

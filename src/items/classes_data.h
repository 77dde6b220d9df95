#pragma once

#include <array>
#include <string>

#include "items/char_class.h"

enum class LocMID : int;

/// How the menus present a class and its hero.
struct CharDesc {
    LocMID nameID;
    std::string name;
    LocMID descID;
    std::string desc;
    LocMID classNameID;
    std::string className;
    /// The portrait's sprite.
    std::string icon;
};

class ClassesData {
public:
    /// By `CharClass`.
    static const std::array<CharDesc, 5> data;

    static const CharDesc& Get(CharClass charClass);
};

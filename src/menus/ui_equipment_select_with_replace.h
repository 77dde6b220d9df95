#pragma once

#include <memory>

#include "engine/scene/component.h"

enum class MenuKey;
struct AbstractFullDesc;

/// The dialog in which a player finds a place for a new piece of equipment.
class UIEquipmentSelectWithReplace : public Component {
public:
    /// 0 while a slot is being chosen.
    int status = 0;

    void SetNewObject(std::shared_ptr<AbstractFullDesc> itmDesc, bool allowDiscard);
    void UserInput(MenuKey key);
    void MoveRight(float d);
    void DirectSelect(int sel);
    void UpdateEverything();
};

#pragma once

#include "engine/scene/component.h"

enum class MenuKey;
struct ZubEvent;

enum class PopupReturnCode { None, Close };

/// A popup of the scene that decides itself when to close; see GUIDriver::OpenCustomPopup.
class UICustomPopup : public Component {
public:
    /// Keys arrive during the input lock too.
    virtual PopupReturnCode UserInput(int playerID, MenuKey key) = 0;
    // The pointer on buttons 6500 to 6999.
    virtual PopupReturnCode ButtonPressed(const ZubEvent& evt) = 0;
    virtual PopupReturnCode ButtonHover(const ZubEvent&) { return PopupReturnCode::None; }
    virtual PopupReturnCode ButtonLeft(const ZubEvent&) { return PopupReturnCode::None; }
    /// Once, when the input lock ends.
    virtual void PopupTimerEnd() {}

protected:
    static constexpr int CLOSE_BUTTON = 6600;

    static PopupReturnCode CloseIf(bool close) {
        return close ? PopupReturnCode::Close : PopupReturnCode::None;
    }
};

#pragma once

#include "ui/ui_custom_popup.h"

/// A plain information panel, closed by Accept, Back or its button.
class GenericCustomPopup : public UICustomPopup {
public:
    /// It cannot be closed until an input lock has run out once.
    bool TimerEnabled = false;

    static void Describe(TypeInfo<GenericCustomPopup>& type);

    PopupReturnCode UserInput(int playerID, MenuKey key) override;
    PopupReturnCode ButtonPressed(const ZubEvent& evt) override;
    void PopupTimerEnd() override { TimerTriggered = true; }

private:
    bool MayClose() const { return !TimerEnabled || TimerTriggered; }

    bool TimerTriggered = false;
};

#pragma once

#include "menus/ui_question_page.h"

/// A page on which points are spent. Purchases reach the record at once, and leaving the page asks whether
/// they stay.
class UISpendingPage : public UIQuestionPage {
public:
    void OnFrame() override { doubleTimeTimer += Clock::RealDelta(); }
    bool OnDeactivated() override;
    void UserInput(MenuKey key);

protected:
    virtual int Player() const = 0;
    virtual void Move(MenuKey direction) = 0;
    /// Whether the selected thing could be bought.
    virtual bool TryToBuy() = 0;
    virtual void KeepChanges() {}
    virtual void UndoChanges() = 0;
    /// Hides the question too.
    virtual void Redraw() = 0;

    /// Notes a click, and says whether it is the second of a double click.
    bool IsDoubleClick(bool onSelection);

    bool changesMade = false;

private:
    static constexpr float DOUBLE_CLICK_SECONDS = 0.5f;

    void Answer(bool keep);

    float doubleTimeTimer = DOUBLE_CLICK_SECONDS;
};

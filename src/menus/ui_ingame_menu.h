#pragma once

#include "engine/input/input_mapper.h"
#include "menus/ui_question_page.h"

class Image;

/// The controls page, on which a player binds other keys to his actions.
class UIIngameMenu : public UIQuestionPage {
public:
    static void Describe(TypeInfo<UIIngameMenu>& type);
    void OnCreate() override;
    void OnDisable() override;

    void OnActivated();
    void UserInput(MenuKey key);
    /// Refuses, without a question, while it waits for a key.
    bool OnDeactivated() override;

private:
    enum Background { GAMEPAD, KEYBOARD, TOUCH, BACKGROUND_COUNT };

    void AddLines();
    void Redraw();
    void StartCapture();
    void EndCapture();
    bool OnIsElementAllowed(const ElementMap& pressed) const;
    InputMapper::ConflictResponse OnConflictFound(const std::vector<ElementMap>& conflicts);

    int index = 0;
    /// Content gives the first two of each; the others are copies.
    std::vector<Ref<Text>> lines, values;
    Ref<Image> bullet;
    std::array<Ref<GameObject>, BACKGROUND_COUNT> bgrounds;
    Color activeColor, inactiveColor, reassignColor;

    /// From the marker to the selected line.
    float bullVertDiff = 0;
    int menuPosition = 0;
    bool waitingForRemap = false;
    InputMapper inputMapper;
};

#pragma once

#include "ui/ui_custom_popup.h"

class Image;
class Sprite;
class Text;

/// Pages of help with a row of bullets. It opens over the pause menu, or as a custom popup.
class UIFullHelp : public UICustomPopup {
public:
    std::vector<Ref<GameObject>> pages;
    int currentPage = 0;
    /// One for each page. They are laid out around the middle one.
    std::vector<Ref<Image>> bullets;
    Asset<Sprite> activeBullet, inactiveBullet;
    Ref<Text> label;
    /// The pages' titles in English, and the names of their text ids.
    std::vector<std::string> labers, labersMID;
    /// For players who can click them.
    std::vector<Ref<GameObject>> arrows;

    static void Describe(TypeInfo<UIFullHelp>& type);
    void OnDisable() override { OnDeactivate(); }
    void Validate() const override;

    /// Call it once the object is shown.
    void OnActivated();
    /// Stops the clips.
    void OnDeactivate();
    void UserInput(MenuKey key);
    void DirectSelect(int sel);
    /// From its own buttons: 0 turns back, 1 to 9 onwards, and 6500 up select a page.
    void OnBtnClick(const ZubEvent& evt);

    PopupReturnCode UserInput(int playerID, MenuKey key) override;
    PopupReturnCode ButtonPressed(const ZubEvent& evt) override;

private:
    void LayOutBullets();
    void Refresh();

    Ref<GameObject> currentPageObject;
};

#pragma once

#include "engine/scene/component.h"
#include "players/keys.h"

class MapController;
class RectTransform;
class Text;
struct ZubEvent;

/// What the pause key opens on the world map. The pawn opens and closes it.
class UIGlobalMapExitMenu : public Component {
public:
    static void Describe(TypeInfo<UIGlobalMapExitMenu>& type);

    void Reset() { Select(0); }
    void MoveUp(int d);
    void UserInput(MenuKey key, Ref<MapController> invoker);
    void OnBtnEnter(const ZubEvent& evt);
    void OnBtnClick(const ZubEvent& evt);

private:
    void Select(int line);

    std::vector<Ref<Text>> lines;
    Ref<RectTransform> highlight;
    Color activeColor, inactiveColor;

    int currentSelection = 0;
    std::optional<float> hightlightFirstY;
};

#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

class Font;
class Sprite;
struct TextLayout;

NAMED_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// UTF-8 text with "\n" and <color=#rrggbbaa>...</color> tags. What does not fit overflows.
class Text : public Graphic {
public:
    std::string text;
    Asset<Font> font{"body"};
    /// In pixels; 0 is the font's own size.
    int fontSize = 0;
    /// A factor on the font's line height.
    float lineSpacing = 1;
    TextAlign align = TextAlign::TopLeft;
    /// Breaks lines at the rectangle's width, unless that is 0.
    bool wrap = true;
    /// Draws smaller, down to the least legible size, where that keeps the text inside its rectangle.
    bool shrink = false;
    /// Leaves out the lines that would stand below the rectangle.
    bool truncate = false;
    Color outline = Colors::Clear;
    Color shadow = Colors::Clear;
    /// A frame drawn snugly behind the lines, this much larger on each side.
    Asset<Sprite> backdrop;
    Vec2 backdropMargin{6, 3};

    static void Describe(TypeInfo<Text>& type);
    void Paint(Painter& painter, const Rect& area) const override;

    // Measuring is immediate, and works on hidden objects and without a display.
    /// Of the longest line, unwrapped.
    float PreferredWidth() const;
    /// The same with the room of trailing blanks, for something placed after the text.
    float PreferredWidthWithBlanks() const;
    /// When wrapped at the rectangle's width.
    float PreferredHeight() const;
    /// Whether the text, as drawn, is larger than a side of its rectangle that is not 0.
    bool Overflows() const;

private:
    struct Cache;

    const TextLayout& LaidOut(Vec2 room) const;

    mutable std::shared_ptr<Cache> cache;
};

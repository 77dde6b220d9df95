/*
 * Gives every line after the first the second one's colour; with fewer than two lines nothing is
 * read or changed.
 */
#include "menus/lang_select_script.h"

#include "engine/ui/text.h"

void LangSelectScript::Describe(TypeInfo<LangSelectScript>& type) {
    type.Fields(MEMBER(lines));
}
REGISTER_COMPONENT(LangSelectScript);

void LangSelectScript::OnStart() {
    for (size_t i = 1; i < lines.size(); ++i) lines[i]->color = lines[1]->color;
}

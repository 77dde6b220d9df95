/*
 * Answers event 0 from a clip with a brief lightning and a quiet crackle, and ignores other
 * numbers.
 */
#include "ai/bosses/special_zuzodi_spearman.h"

#include "camera_fx/lightning.h"
#include "core/level_settings.h"
#include "core/level_space.h"

void Special_ZuzodiSpearman::Describe(TypeInfo<Special_ZuzodiSpearman>& type) {
    type.Fields(MEMBER(p0), MEMBER(p1), MEMBER(lightningFX), MEMBER(prepareCrackle));
    type.Handlers(MEMBER(CustomEventInt));
}
REGISTER_COMPONENT(Special_ZuzodiSpearman);

void Special_ZuzodiSpearman::CustomEventInt(int i) {
    if (i != 0) return;
    // Both ends are read once, and no reference is kept, so this class does not move the spark
    // along with the spear.
    SpawnLightning(lightningFX, {LevelPositionOf(*p0), LevelPositionOf(*p1), 0.2f, 0.4f, 0.3f});
    LevelSettings::PlaySound(prepareCrackle, 0.1f);
}

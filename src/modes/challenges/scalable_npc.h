#pragma once

#include "engine/base/named_enum.h"

/// The enemy kinds that scale with the level, in the order of their templates in the resource library.
NAMED_ENUM(ScalableNPC, SkelWar, Slave1, Slave2, Slave3, Slave4, Sailor, InfantLow, Infant, Archer, Shieldman,
           InfantLieutenant, ShieldmanLieutenant, ArcherLieutenant, Berserker, Footman, FootmanShield,
           Strongman, StrongmanLieutenant, CrystalGolem, FootmanLieutenant, FootmanShieldLieutenant,
           InfantGeneral, ZuzodiWarrior, BerserkerGeneral, ArcherViolet, FootmanViolet, InfantViolet, Crawler,
           CrawlerStrong, Vererud, SailorAxe, SailorThrower, GrenadierFire, GrenadierAcid, Arbalist,
           CrystalGolemMage, ZuzodiSpearman, HeavyKnight, HeavyKnightLieutenant, ZuzodiBrawler, ZuzodiSupport,
           NUM);

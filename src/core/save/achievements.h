#pragma once

#include <string>

// What the game reports to an achievement service. None is connected; the hooks are in `Persistence`.

// clang-format off
enum class SteamAchievments {
    PassedGameOnEasy, PassedGameOnNormal, PassedGameOnHard, PassedTwoPlayers, GameSpeed130,
    Blocking, Airstrikes, Dodging, Throwing, StrongStrikes,
    DodgeStrikes, Untouchable, BeatTeacherNonHard, BeatTeacherHard, DefeatZuzodiLevel1,
    FindDidavuGrove, CompleteOldHunterQuest, ArenaEasy, ArenaMedium, ArenaHard,
    Magus_SpellFromBook, Magus_All4Spells, Magus_WriteASpell, Magus_Hit4EnemiesWithWrath, SpendNoSkillpoints,
    Archer_CallFalcon, Archer_CatchArrow, FindDozadiruzuz, DontDrink, Collect1000gold,
    Grinder, EnterCredits, DGame, AttackPartner, Riposte,
    Doublestrikes, Idler, PyromancerBoss, PyromancerBossHard, CarverBoss,
    CarverBossHard, SwordsmanBoss, SwordsmanBossHard, Possess, Lightning,
    CompleteStageInAM, AllChallengesInAMNormal, AllChallengesInAMHard, RubyInAM, UpgradeAllEquipmentInAM,
    COUNT,
};

enum class SteamStats {
    Throws, Blocks, Dodges, Airstrikes, Superstrikes,
    Dodgestrikes, Ripostes, Doublestrikes, GoldCollected, FriendlyFire,
    COUNT,
};
// clang-format on

/// The names under which the service knows them.
std::string KeyOf(SteamAchievments achievement);
std::string KeyOf(SteamStats statistic);

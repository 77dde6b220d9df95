#pragma once

/// The numbers that name an attack in input, clips, the attack table and the damage rules.
namespace AttackId {
inline constexpr int None = -1;
inline constexpr int JumpStrike = 0;
inline constexpr int Superstrike = 1;
inline constexpr int SlideStrike = 2;
inline constexpr int Harmless = 3;
inline constexpr int Strike1 = 4;
inline constexpr int Strike2 = 5;
inline constexpr int Strike3 = 6;
inline constexpr int Strike4 = 7;  ///< The combo's last blow; projectiles strike with it too.
inline constexpr int Block1 = 8;
inline constexpr int Block2 = 9;
inline constexpr int FallStrike = 10;
inline constexpr int Tackle = 11;
inline constexpr int DodgeStrike = 12;
inline constexpr int ThrownBody = 13;
inline constexpr int Advance = 14;
inline constexpr int Riposte = 15;
inline constexpr int Doublestrike = 16;
inline constexpr int DoublestrikeBack = 17;

constexpr bool IsComboStrike(int id) {
    return id >= Strike1 && id <= Strike4;
}
constexpr bool IsBlock(int id) {
    return id == Block1 || id == Block2;
}
}  // namespace AttackId

/// A global attack id that no character remembers: such a hit lands every time.
inline constexpr int UNNUMBERED_HIT = -1;

/// The layer of the life bar that a hit strikes.
namespace HealthType {
inline constexpr int Life = 0;
inline constexpr int Shield = 1;
inline constexpr int Armor = 2;
}  // namespace HealthType

/// Which of an attack's three sounds to play.
namespace BattleSound {
inline constexpr int Air = 0;
inline constexpr int Hit = 1;
inline constexpr int Block = 2;
}  // namespace BattleSound

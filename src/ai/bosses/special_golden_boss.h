#pragma once

#include "ai/bosses/enraging_boss.h"

/// His attack from a distance is a long cast, and near death he rages instead.
class Special_GoldenBoss : public EnragingBoss {
public:
    static void Describe(TypeInfo<Special_GoldenBoss>&) {}
    void OnCreate() override;

private:
    int OrdinaryStrike(int attackID, float distX, float distZ);
    void OnReceiveDmg();
};

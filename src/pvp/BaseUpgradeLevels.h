#pragma once
#include <string>

/// One level entry of a base part's upgrade ladder.
class BaseUpgradeLevels {
public:
    std::string m_key;
    int m_upgradeLevel = 0;
    int m_threatRating = 0;
};

class CarrierUpgradeLevels : public BaseUpgradeLevels {};
class ShieldUpgradeLevels : public BaseUpgradeLevels {};
class DestroyerUpgradeLevels : public BaseUpgradeLevels {};
class EconomyUpgradeLevels : public BaseUpgradeLevels {};

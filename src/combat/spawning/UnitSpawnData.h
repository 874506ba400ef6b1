/*
 * Plain record of one unit's health, damage and names. Values are stored exactly as given, with no
 * range or name checks, so a caller has to validate them.
 */
#pragma once
#include <string>

/// One unit for the PvP mission controller to place.
class UnitSpawnData {
public:
    float UnitHealth() const { return m_UnitHealth; }
    void SetUnitHealth(float v) { m_UnitHealth = v; }
    float UnitDamage() const { return m_UnitDamage; }
    void SetUnitDamage(float v) { m_UnitDamage = v; }
    // The text getters return references into this object, so they must not outlive it, and a
    // later set changes what they show.
    const std::string& UnitToSpawn() const { return m_UnitToSpawn; }
    void SetUnitToSpawn(std::string v) { m_UnitToSpawn = std::move(v); }
    const std::string& UnitName() const { return m_UnitName; }
    void SetUnitName(std::string v) { m_UnitName = std::move(v); }
    const std::string& SpawnPoint() const { return m_SpawnPoint; }
    void SetSpawnPoint(std::string v) { m_SpawnPoint = std::move(v); }
    const std::string& ParentShip() const { return m_ParentShip; }
    void SetParentShip(std::string v) { m_ParentShip = std::move(v); }

private:
    float m_UnitHealth = 0.0f;
    float m_UnitDamage = 0.0f;
    std::string m_UnitToSpawn;
    std::string m_UnitName;
    std::string m_SpawnPoint;
    std::string m_ParentShip;
};

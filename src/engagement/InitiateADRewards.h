#pragma once
#include "engine/Engine.h"

/// Reads the free-reward document from the content files once: sets each rule type's limits and writes
/// the five rule lists to their cache files, which the screens' rewarders read.
class InitiateADRewards : public engine::Behaviour {
public:
    static constexpr const char* kDocument = "RewardPreference.txt";

    bool DestroyOnComplete = false;

    void Awake() override;
    /// Reads the document and writes the caches; false when the document could not be read.
    static bool Apply();
};

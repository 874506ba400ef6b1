#pragma once
#include <memory>

/// The switches of the outside SDKs; only the ad mediation one is read, for a log line.
class SDKController {
public:
    static inline bool useKVAdMediation = true;
    static inline bool useAttribution = true;
    static inline bool useSecondAnalytics = true;

    static void Initialize();
    static SDKController* Instance() { return s_instance.get(); }
    static void ResetForTests() { s_instance.reset(); }
    void Start();

private:
    static inline std::unique_ptr<SDKController> s_instance;
};

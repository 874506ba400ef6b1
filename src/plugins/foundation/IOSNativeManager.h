#pragma once
#include <memory>
#include <string>

namespace KVPlugins {

/// The iOS side of the bridge: only a storage path.
class IOSNativeManager {
public:
    virtual ~IOSNativeManager() = default;
    virtual std::string GetPersistentDataPath() = 0;

    static void SetInstance(std::shared_ptr<IOSNativeManager> instance) { _instance = std::move(instance); }
    /// The installed instance's path; empty text when there is none.
    static std::string _GetPersistentDataPath();

private:
    static std::shared_ptr<IOSNativeManager> _instance;
};

}  // namespace KVPlugins

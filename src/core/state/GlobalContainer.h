#pragma once

namespace Global {

/// A generic global container; its set-up steps have nothing to set up yet.
class GlobalContainer {
public:
    void InitializePlatformSpecificImplementations() {}
    void InitializePlatformAgnosticImplementations() {}
};

}  // namespace Global

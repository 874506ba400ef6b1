#pragma once
#include <string>

/// Names the built-in resource template from which a `SingletonBehaviour` type's instance is made.
/// A type carries it as `static ClassTag classTag() { return {"LSConfig"}; }` (inherited by subclasses).
struct ClassTag {
    std::string Path;
};

#pragma once
#include <string>

/// The persistent-countdown key of a running timed base upgrade: "Base|tier,part,level,rowKey,seconds". A
/// level-up has the part 100, the level 0 and the row key "empty".
class BaseTimerKey {
public:
    static constexpr const char* Kind = "Base";
    static constexpr const char* LevelUpRowKey = "empty";

    static std::string Make(int tier, int part, int level, const std::string& rowKey, int seconds);
    /// The countdown's full length: field 4 of the key split on ","; 0 for an empty key (no upgrade running)
    /// and, with a logged line, for a key that does not have that form.
    static int Seconds(const std::string& key);
};

#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Preferences by key: int, float or text. Reads come from a cache loaded when the store opens; the
/// writes of a frame are committed together at EndFrame (or Save) in one SQLite transaction (WAL), so a
/// crash loses at most the running frame and never corrupts the store. A write of the value a key already
/// holds is no change. A stored row the cache cannot hold (a number beyond 32 bits, an unknown type) makes
/// its key exist but read as missing, and stays as it is until the key is written. Without Open the store
/// lives in memory only. Every operation is thread-safe.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    /// The stored int, or `defaultValue` when the key is missing or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    /// The stored float, or `defaultValue` when the key is missing or holds another type (an int too).
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    /// The stored text, or `defaultValue` when the key is missing or holds another type.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// The stored value in one look-up; absent when the key is missing or holds another type.
    static std::optional<int> FindInt(const std::string& key);
    static std::optional<float> FindFloat(const std::string& key);
    static std::optional<std::string> FindString(const std::string& key);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Commits the pending writes now (EndFrame does the same at the end of every frame).
    static void Save();

    /// Opens (or creates) "prefs.sqlite" in `dataDir` and loads it; an open store in another folder is
    /// saved and closed first. A corrupt or unreadable file is moved aside and a fresh store started.
    /// Returns false when no store could be opened (the preferences then live in memory only).
    static bool Open(const std::string& dataDir);
    /// Saves and closes the store; the cache is emptied and later use is in memory only.
    static void Close();
    static bool IsOpen();
    /// Called by the frame loop at the end of every frame: commits the frame's writes, if any.
    static void EndFrame();

    /// Tests: runs after every commit that reached the file (a kill injected there is a kill at that commit).
    static void SetAfterCommitForTests(std::function<void()> hook);

    static constexpr const char* kFileName = "prefs.sqlite";
};

}  // namespace engine

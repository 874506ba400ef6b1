#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"

namespace roadtest {

using Lines = std::vector<std::string>;

/// The environment of a game run whose leak report would bury its output (the run's exit is what counts).
inline const std::vector<std::string> kQuiet = {"ASAN_OPTIONS=detect_leaks=0"};

/// The index of the first line from `from` on that contains `part`; -1 when none does or `from` is negative.
inline int Find(const Lines& lines, const std::string& part, int from = 0) {
    return apptest::FindLine(lines, part, from);
}

/// The whole text of a file (a run's output, a log); empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// How many lines contain `part`.
inline int Count(const Lines& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const auto& l) { return l.find(part) != std::string::npos; }));
}

/// The run's lines without those naming `folder` (its data folder, which differs from run to run).
inline Lines WithoutFolder(const apptest::GameRun& run, const std::string& folder) {
    Lines out;
    for (const auto& line : run.Lines())
        if (line.find(folder) == std::string::npos) out.push_back(line);
    return out;
}

/// Each part must appear after the one before it; returns the line of the last.
inline int ExpectInOrder(const apptest::GameRun& run, const Lines& parts, int from = 0) {
    const auto lines = run.Lines();
    int at = from - 1;
    for (const auto& part : parts) {
        const int found = Find(lines, part, at + 1);
        EXPECT_GT(found, at) << "missing after line " << at << ": " << part << "\n" << run.output;
        if (found <= at) return at;
        at = found;
    }
    return at;
}

/// A text that is a localisation key itself: "key_..." standing alone, not a part of an object's path.
inline bool HoldsABareKey(const std::string& line) {
    static const std::regex bare("(^|[^/A-Za-z0-9_])(key|KEY|Key)_[A-Za-z0-9_]+($|[^/A-Za-z0-9_(])");
    return std::regex_search(line, bare);
}

}  // namespace roadtest

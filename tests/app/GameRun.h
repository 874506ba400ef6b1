#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

/// One run of the game executable: its exit status and everything it printed.
struct GameRun {
    int status = -1;
    std::string output;
    bool Succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

/// The lines where the run asked for content that is not there ("Resources: nothing at ...").
inline std::vector<std::string> MissingContent(const GameRun& run) {
    std::vector<std::string> out;
    for (const auto& line : run.Lines())
        if (line.find("Resources: nothing at") != std::string::npos) out.push_back(line);
    return out;
}

/// Starts the executable with `args` and extra `env` entries ("NAME=value"), its output going to
/// `outputFile`; the caller waits for the process.
inline pid_t StartGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       const std::string& outputFile) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        FILE* out = std::fopen(outputFile.c_str(), "w");
        if (!out) _exit(126);
        dup2(fileno(out), 1);
        dup2(fileno(out), 2);
        std::vector<char*> argv{const_cast<char*>(HOVREN_EXE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(HOVREN_EXE, argv.data());
        _exit(127);
    }
    return pid;
}

/// Runs the executable with `args` and extra `env` entries ("NAME=value"), its output captured in
/// `outputFile`.
inline GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       const std::string& outputFile) {
    GameRun result;
    const pid_t pid = StartGame(args, env, outputFile);
    waitpid(pid, &result.status, 0);
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

/// The index of the first line from `from` on that contains `part`; -1 when none does or `from` is negative
/// (a search that starts after a line not found finds nothing either).
inline int FindLine(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    if (from < 0) return -1;
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

/// A first run on the data folder `data` with the tutorial marked played, so that the next run starts on
/// the home screen.
inline GameRun FirstRunAfterTheTutorial(const std::string& data, const std::string& outputFile) {
    return RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, {}, outputFile);
}

}  // namespace apptest

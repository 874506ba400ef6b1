#include <CLI/CLI.hpp>

#include "engine/Debug.h"

int main(int argc, char** argv) {
    CLI::App app{"Hovren"};
    CLI11_PARSE(app, argc, argv);
    engine::Debug::Log("hovren: nothing to run yet");
    return 0;
}

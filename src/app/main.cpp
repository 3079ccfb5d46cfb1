/*
 * Parses the command line, then runs the game; an answered `--help` skips the game and still
 * succeeds.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    return App::RunProgram("moodshot", [&] {
        if (const auto line = App::CommandLine::Parse(argc, argv)) {
            App::Application(line->options).Run(line->framesPerSecond);
        }
        return App::Success;
    });
}

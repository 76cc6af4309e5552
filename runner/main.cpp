// The game on the command line: headless runs, timed runs and scripted play.
#include <iostream>

#include "GameMain.h"

int main(int argc, char** argv) {
    return runGameMain(argc, argv, std::cout, std::cerr);
}

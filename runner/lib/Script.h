#pragma once
// Scripted play: one command a line, '#' starts a comment.
//
//   wait S                  advance S seconds of engine time (frames of 1/60 s)
//   tap NAME                touch began and ended at the centre of a visible node NAME
//                           (or a path a/b/c of node names)
//   touch X Y               touch began and ended at a design point
//   swipe X1 Y1 X2 Y2 S     touch from one point to another over S seconds
//   background | foreground the app leaves or returns to the screen
//   clock +S | clock =EPOCH move or set the wall clock the game reads
//   random N ...            the next values the random source returns
//   set KEY TYPE VALUE      write and flush a saved value (bool, int, float, double, string)
//   expect KEY VALUE        the saved value as text (<none> when never written)
//   expect-scene N          the current scene id
//   expect-node NAME        a visible node of that name or path exists
//   dump                    print the node tree
//   locate NAME             print "NAME at X Y": the design point a `tap NAME` touches
//   screenshot FILE         write the last drawn frame as a PNG (builds with the desktop backend)
//   account                 print what has happened since the script began (scenes, stories,
//                           tutorial pages, taps, purchases, count and rate)
//
// Blocks, closed by `end` and nestable:
//   repeat N                the block N times
//   while-shown NAME        the block again and again while a visible node NAME exists (at
//                           most MAX_BLOCK_ROUNDS rounds, so that a stuck game fails the script)
//
// A number beyond what its command takes makes the script bad: waits and
// swipes within MAX_WAIT_SECONDS, points within MAX_DESIGN_COORDINATE, the
// clock within engine::Clock's years (a move past them is bad where it runs),
// random values of 32 bits, ints of 64 bits, floats and doubles finite and
// within their types.

#include <cstdint>
#include <string>
#include <vector>

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;  // split at blanks; `rest` keeps the text after the first word
    std::string rest;
    // For `repeat`, `while-shown` and `end`: the index of the matching command.
    int match = -1;
    // The command's numbers as checked, in the order written: seconds, points
    // and reals in `numbers`; rounds, scene ids, clock seconds, random values
    // and ints in `wholes`.
    std::vector<double> numbers;
    std::vector<int64_t> wholes;
};

constexpr int MAX_BLOCK_ROUNDS = 1000;
// A wait or a swipe: from 0 to a week of engine time.
constexpr double MAX_WAIT_SECONDS = 7 * 86400;
// Touch and swipe points, in design pixels either way of the origin.
constexpr double MAX_DESIGN_COORDINATE = 100000;

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the whole script is valid
    int errorLine = 0;
};

// Checks every command and its arguments, and pairs every block with its
// `end`, before anything runs.
ScriptParseResult parseScript(const std::string& text);

# Plays the demo of scripts/run in a fresh writable folder and checks that it
# reaches the home scene and that its account says what happened.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(picture_option "")
if(DRAWS)
  set(picture_option --screenshot ${WORK}/demo.png)
endif()
execute_process(
  COMMAND ${TAPSTAGE} --headless --data-dir ${WORK}/data --assets ${ASSETS} --script ${SCRIPT} ${picture_option}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
message(STATUS "demo output:\n${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the demo failed with exit code ${result}")
endif()

# In order: the boot scenes, the Prologue, the home scene with the opening
# talk and the tutorial's pages, the home scene again after the tutorial story,
# the wheel's result (random: any multiplier).
set(expected_in_order
    "the splash scene"
    "the loading scene"
    "the Prologue \\(picture book\\)"
    "the home scene"
    "story: the opening talk, [0-9]+ lines?"
    "tutorial page 1"
    "released class 1[^\n]* for [0-9,]+, now [0-9.]+ a second\n"
    "tutorial page 2"
    "tapped 15 times"
    "bought [0-9]+ members of class 1[^\n]* for [0-9,]+, now [0-9.]+ a second\n"
    "tutorial page 3"
    "tutorial page 4"
    "tutorial page 5"
    "story: the tutorial story, [0-9]+ lines?"
    "the home scene"
    "story: the story of class 1, [0-9]+ lines?"
    "tutorial page 6"
    "the tutorial is over"
    "the wheel's result: x[0-9.]+, kept as a 90 s boost"
    "released class 2"
    "After [0-9.]+ s: count [0-9,]+, [0-9.]+ a second; [0-9]+ taps; members: class 1 x[0-9]+, class 2 x1\n")
set(rest "${output}")
foreach(line IN LISTS expected_in_order)
  string(REGEX MATCH "${line}" found "${rest}")
  if(NOT found)
    message(FATAL_ERROR "the demo's account lacks (after the lines before it): ${line}")
  endif()
  string(FIND "${rest}" "${found}" at)
  string(LENGTH "${found}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()

# No node tree unless asked for.
if(output MATCHES "Scene name=")
  message(FATAL_ERROR "the demo printed a node tree without --dump")
endif()

if(DRAWS)
  file(READ ${WORK}/demo.png signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the demo left no PNG picture at ${WORK}/demo.png")
  endif()
endif()

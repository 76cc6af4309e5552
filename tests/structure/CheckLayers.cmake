# Fails when a lower floor of the game includes a higher one: the base layer
# (common/), the dialogs and the story make scenes through the scene registry
# and never include a scene's header or the app; common/ reaches the dialogs
# only through its own dialog operations.
#   cmake -DSRC=<repo>/src -P CheckLayers.cmake
set(rules
  "common|scenes/|app/|dialogs/"
  "dialogs|scenes/|app/"
  "story|scenes/|app/"
  "core|common/|dialogs/|story/|scenes/|app/|platform/")
set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts floor)
  file(GLOB_RECURSE files "${SRC}/${floor}/*.h" "${SRC}/${floor}/*.cpp" "${SRC}/${floor}/*.inl")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
      foreach(banned IN LISTS parts)
        if(line MATCHES "\"${banned}")
          file(RELATIVE_PATH shown "${SRC}" "${file}")
          string(APPEND failures "  ${shown}: ${line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "includes that reach up a floor:\n${failures}")
endif()
message(STATUS "every floor of src/ includes only the floors below it")

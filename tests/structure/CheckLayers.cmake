# Fails when an include reaches up a floor. The floors, highest first:
#
#   bench/ > runner/ > src/ > engine/
#   inside src/:  app/ > scenes/ > dialogs/ = story/ > common/ > platform/ > core/
#
# A floor includes only the floors below it; dialogs/ and story/ stand side by
# side and include neither each other. Scenes are made through the scene
# registry (core/), so nothing below scenes/ includes a scene's header; the
# story player builds on common/, which hands its stories to it without
# including story/; the bridges in platform/ reach the game only through the
# callbacks in app/; the engine knows nothing of the game or its runner.
# Includes are read as written: "core/Sounds.h" or <core/Sounds.h> from its
# folder, and no include may climb with "../".
#   cmake -DROOT=<repo> -P CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<repo> -P CheckLayers.cmake")
endif()

# Inside src/, highest first; folders in one entry share a floor.
set(game_floors "app" "scenes" "dialogs story" "common" "platform" "core")

set(game_folders "")
foreach(floor IN LISTS game_floors)
  separate_arguments(folders UNIX_COMMAND "${floor}")
  list(APPEND game_folders ${folders})
endforeach()

# Each rule: a folder under ROOT, then the include prefixes it may not use.
set(rules "")
set(above "runner" "bench")
foreach(floor IN LISTS game_floors)
  separate_arguments(folders UNIX_COMMAND "${floor}")
  foreach(folder IN LISTS folders)
    set(banned ${above} ${folders})
    list(REMOVE_ITEM banned "${folder}")
    list(JOIN banned "|" banned_text)
    list(APPEND rules "src/${folder}|${banned_text}")
  endforeach()
  list(APPEND above ${folders})
endforeach()
list(JOIN game_folders "|" game_text)
list(APPEND rules "engine|src|runner|bench|${game_text}" "runner|bench")

set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts floor)
  file(GLOB_RECURSE files "${ROOT}/${floor}/*.h" "${ROOT}/${floor}/*.hpp" "${ROOT}/${floor}/*.cpp"
       "${ROOT}/${floor}/*.inl")
  if(NOT files)
    message(FATAL_ERROR "no sources under ${ROOT}/${floor}: is ROOT the repository?")
  endif()
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      set(reaches_up OFF)
      if(line MATCHES "[\"<]\\.\\./")
        set(reaches_up ON)
      endif()
      foreach(banned IN LISTS parts)
        if(line MATCHES "[\"<]${banned}/")
          set(reaches_up ON)
        endif()
      endforeach()
      if(reaches_up)
        file(RELATIVE_PATH shown "${ROOT}" "${file}")
        string(APPEND failures "  ${shown}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "includes that reach up a floor:\n${failures}")
endif()
message(STATUS "every floor includes only the floors below it: bench > runner > src > engine; "
               "in src: app > scenes > dialogs, story > common > platform > core")

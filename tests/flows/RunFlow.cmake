# Runs one flow script against the game in a fresh writable folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${TAPSTAGE} --headless --data-dir ${WORK} --assets ${ASSETS} --script ${SCRIPT}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "flow ${SCRIPT} failed with exit code ${result}")
endif()

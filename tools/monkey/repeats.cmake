# Plays the monkey twice from one seed and fails unless both runs played exactly the same game.
foreach(run 1 2)
  execute_process(COMMAND ${MONKEY} --seed 11 --minutes 1 --scene ${SCENE}
                  OUTPUT_VARIABLE out${run} RESULT_VARIABLE code${run})
  if(NOT code${run} EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${code${run}}):\n${out${run}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "one seed played two games:\n${out1}\n---\n${out2}")
endif()
message(STATUS "${out1}")

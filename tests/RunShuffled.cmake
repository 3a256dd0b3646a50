# cmake -DTESTS=<executable> -P RunShuffled.cmake: runs a gtest executable whole in one process, its
# tests in the order of a fresh random seed, which is printed before and after the run so that a
# failing order can be run again.
string(RANDOM LENGTH 5 ALPHABET 0123456789 digits)
math(EXPR seed "${digits} + 1")  # 0 would ask gtest for a seed of its own
set(again "${TESTS} --gtest_shuffle --gtest_random_seed=${seed}")
message("Shuffled with seed ${seed}: ${again}")
execute_process(COMMAND ${TESTS} --gtest_shuffle --gtest_random_seed=${seed} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Failed shuffled with seed ${seed}; run the same order again with\n  ${again}")
endif()

dawnpath_add_fuzzer(fuzz_loan ${CMAKE_CURRENT_LIST_DIR}/loan_fuzz.cpp)

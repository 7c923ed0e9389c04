# The three statement readers; the OFX one runs the OFX library.
foreach(format csv qif ofx)
    dawnpath_add_fuzzer(fuzz_statement_${format} statement_${format}_fuzz.cpp FuzzStatement.cpp
        FuzzFile.cpp)
    target_link_libraries(fuzz_statement_${format} PRIVATE dawnpath_statement)
endforeach()

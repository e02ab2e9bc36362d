# Run with -DNM=... -DLIBRARY=...: checks the symbols of the shared object.

execute_process(COMMAND ${NM} --dynamic --defined-only --format=just-symbols ${LIBRARY}
                OUTPUT_VARIABLE exports COMMAND_ERROR_IS_FATAL ANY)
if(NOT exports STREQUAL "DllMain\nGetClass\nInstallModule\nRunZRModuleCmd\n")
    message(FATAL_ERROR "Unexpected exports:\n${exports}")
endif()

# The compiler gives this name to the function that constructs a source file's static objects.
execute_process(COMMAND ${NM} ${LIBRARY} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(symbols MATCHES "_GLOBAL__sub_I_[^\n]*")
    message(FATAL_ERROR "Code runs at load: ${CMAKE_MATCH_0}")
endif()

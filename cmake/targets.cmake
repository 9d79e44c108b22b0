# The kinds of target that the project has. Each takes every .cpp file below its folder.

include(GoogleTest)

add_custom_target(demo COMMENT "The host, the components and the stand-ins")
add_custom_target(benchmarks)

# Adds each folder below the current one that has a CMakeLists.txt.
function(qpx_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(qpx_take_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# qpx_platform_library(NAME [USES platform libraries...] [OUTSIDE outside libraries...])
# A shared library platform::NAME. Outside libraries stay private, so no component can include their headers.
function(qpx_platform_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;OUTSIDE")
    list(TRANSFORM arg_USES PREPEND platform::)
    add_library(qpx-${name} SHARED)
    add_library(platform::${name} ALIAS qpx-${name})
    qpx_take_sources(qpx-${name})
    target_link_libraries(qpx-${name} PUBLIC ${arg_USES} PRIVATE ${arg_OUTSIDE})
    if(NOT QPX_SANITIZE)
        target_link_options(qpx-${name} PRIVATE LINKER:--no-undefined)
    endif()
    install(TARGETS qpx-${name} LIBRARY DESTINATION lib)
endfunction()

# qpx_component(DELIVERABLE USES platform::... [common])
# lib/qpx/DELIVERABLE.so, which exports only the entry point in the folder's library.cpp. The rest of the folder is
# also component::FOLDER, for the tests to link to.
function(qpx_component deliverable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    foreach(library IN LISTS arg_USES)
        if(NOT library MATCHES "^(platform::.+|common)$")
            message(FATAL_ERROR "${deliverable} may use only the platform and common, not ${library}")
        endif()
    endforeach()

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/library.cpp)
    add_library(${folder} STATIC ${sources})
    add_library(component::${folder} ALIAS ${folder})
    target_link_libraries(${folder} PUBLIC ${arg_USES})

    add_library(${deliverable} MODULE library.cpp)
    target_link_libraries(${deliverable} PRIVATE ${folder})
    target_link_options(${deliverable} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/component.map)
    set_target_properties(${deliverable} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/qpx)
    install(TARGETS ${deliverable} LIBRARY DESTINATION lib/qpx)
    add_dependencies(demo ${deliverable})
endfunction()

# qpx_test(NAME [USES libraries...]): the program tests/NAME-tests in the build tree. Its cases are named NAME.Suite.Case.
function(qpx_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name}-tests)
    qpx_take_sources(${name}-tests)
    target_link_libraries(${name}-tests PRIVATE test-support ${arg_USES})
    target_compile_options(${name}-tests PRIVATE -O0) # Optimising the tests themselves would double the build's time.
    set_target_properties(${name}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# qpx_benchmark(NAME [USES libraries...]): the program bench/NAME-bench in the build tree, from NAME.cpp.
function(qpx_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name}-bench ${name}.cpp)
    target_link_libraries(${name}-bench PRIVATE bench-support ${arg_USES})
    set_target_properties(${name}-bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    add_dependencies(benchmarks ${name}-bench)
endfunction()

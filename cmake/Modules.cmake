# Each folder under engine/ and game/ is one static library: engine_<folder> or game_<folder>.
# A folder's CMakeLists.txt is one line, e.g. `engine_module(tween DEPS core async)`;
# DEPS names sibling modules (engine: core, async...; game: foundation, data...) or the
# short third-party names of cmake/Dependencies.cmake (spdlog, sdl2, json...).
# `engine` and `game` are the umbrella libraries that link every module.

function(_cv_resolve_deps prefix out)
  set(result)
  foreach(dep IN LISTS ARGN)
    if(DEFINED CV_DEP_${dep})
      list(APPEND result ${CV_DEP_${dep}})
    elseif(dep MATCHES "^(engine|game)_")
      list(APPEND result ${dep})
    else()
      list(APPEND result ${prefix}_${dep})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(_cv_module prefix name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
  set(target ${prefix}_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    _cv_resolve_deps(${prefix} deps ${M_DEPS})
    target_link_libraries(${target} PUBLIC ${deps})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    _cv_resolve_deps(${prefix} deps ${M_DEPS})
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
  set_property(GLOBAL APPEND PROPERTY CV_${prefix}_MODULES ${target})
endfunction()

macro(engine_module name)
  _cv_module(engine ${name} ${ARGN})
endmacro()

macro(game_module name)
  _cv_module(game ${name} ${ARGN})
endmacro()

# Adds every sub-folder that has a CMakeLists.txt, in alphabetical order; modules may
# name modules that come later, since CMake resolves link names at generate time.
function(cv_add_module_dirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

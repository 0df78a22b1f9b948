# GoogleTest from source, so that the native and the cross build use the same
# framework. Debian's googletest package puts the sources in /usr/src; on other
# machines (Windows, for instance) it is fetched once.
# The runtime follows CMAKE_MSVC_RUNTIME_LIBRARY: static, like the program.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)

set(KESTRUNE_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
if(EXISTS "${KESTRUNE_GTEST_SOURCE}/CMakeLists.txt")
  add_subdirectory("${KESTRUNE_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
else()
  include(FetchContent)
  # SYSTEM: its headers as system headers, as on Debian, since a warning
  # inside them is not ours to fix and under /WX would stop the build. It
  # goes first: CMake 3.25 takes it after URL or URL_HASH for one more value
  # of theirs.
  FetchContent_Declare(googletest
    SYSTEM
    URL https://github.com/google/googletest/archive/refs/tags/v1.14.0.tar.gz
    URL_HASH SHA256=8ad598c73ad796e0d8280b082cebd82a630d73e73cd3c70057938a6501bba5d7)
  FetchContent_MakeAvailable(googletest)
endif()

include(GoogleTest)

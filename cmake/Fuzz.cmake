# The fuzz build (scripts/fuzz, build-fuzz): clang with libFuzzer, ASan and UBSan.
# Each tests/fuzz/*Fuzz.cpp file is one fuzzer, fuzz_<target>, linked with the other
# sources of tests/fuzz (the shared support) and with the parsers under test. Only
# the layers the parsers live in are built here, with coverage instrumentation, not
# the whole module: the parsers sit in the low layers, and the rest would only cost
# build time.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz build needs clang (libFuzzer): configure with CMAKE_CXX_COMPILER=clang++-14")
endif()

# clang 14 cannot emit the indirect-call type check (-fsanitize=function) for
# coroutines under coverage instrumentation ("Cannot represent a difference across
# sections"); the other UBSan checks stay on.
add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)

set(_app ${CMAKE_SOURCE_DIR}/src/app)
quenduvar_glob_sources(_core ${_app}/core)
quenduvar_glob_sources(_models ${_app}/models)
# The recovery-kit writer draws with cairo and parses nothing: it stays out, and so do
# cairo's headers and libraries.
list(FILTER _core EXCLUDE REGEX "/core/PDFHelper\\.cpp$")
# Parsers of outside input that live above the models layer, each with what it needs.
set(QUENDUVAR_FUZZ_EXTRA_SOURCES
  ${_app}/shell/AtelionConfiguration.cpp
  ${_app}/crypto/OtpCode.cpp
  ${_app}/crypto/TotpParameters.cpp
  ${_app}/http/DpapiJsonFileMapStorage.cpp
  ${_app}/ui/AtelionIcon.cpp
  ${_app}/ui/controls/ShowcaseRegistry.cpp)

# The key library's parsers of key files. The library is loaded at run time, never
# linked, and its parsers are not exported, so they are compiled in here.
set(_keylib ${CMAKE_SOURCE_DIR}/src/platform/keylib)
set(_keylib_sources ${_keylib}/BcryptPbkdf.cpp ${_keylib}/PemBlock.cpp ${_keylib}/PuttyKeyFile.cpp
  ${_keylib}/SshKeyCodec.cpp ${_keylib}/SshWire.cpp)
set_source_files_properties(${_keylib_sources} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

# Shared, so that every record type registers itself (from a static archive only the
# objects something refers to would be linked, and most record types register only
# through their static initialisers).
add_library(fuzzparsers SHARED ${_core} ${_models} ${QUENDUVAR_FUZZ_EXTRA_SOURCES} ${_keylib_sources})
target_include_directories(fuzzparsers PUBLIC ${_app} ${CMAKE_SOURCE_DIR}/src/platform ${_keylib})
# Public, so that the fuzzers compile with the same macros as the precompiled headers.
target_compile_definitions(fuzzparsers PUBLIC QUENDUVAR_VERSION="${PROJECT_VERSION}")
target_link_libraries(fuzzparsers PUBLIC
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Concurrent Qt6::DBus Qt6::Svg
  QCoro6::Core QCoro6::Network nlohmann_json::nlohmann_json PkgConfig::ICU securestore
  PkgConfig::ARGON2 OpenSSL::Crypto)
# What the application module links for the same sources: the entry-text reader and
# the random strings of the cleaning helpers, and the OS account check of core.
find_package(simdjson 3.0 REQUIRED)
target_link_libraries(fuzzparsers PRIVATE simdjson::simdjson)
foreach(_lib IN ITEMS PkgConfig::SODIUM osauth)
  if(TARGET ${_lib})
    target_link_libraries(fuzzparsers PUBLIC ${_lib})
  endif()
endforeach()
quenduvar_precompile(fuzzparsers)

set(_fuzz_dir ${CMAKE_SOURCE_DIR}/tests/fuzz)
file(GLOB _fuzz_targets CONFIGURE_DEPENDS "${_fuzz_dir}/*Fuzz.cpp")
file(GLOB _fuzz_support CONFIGURE_DEPENDS "${_fuzz_dir}/*.cpp" "${_fuzz_dir}/*.h")
list(FILTER _fuzz_support EXCLUDE REGEX "(Fuzz|Test)\\.cpp$")

add_library(fuzzsupport STATIC ${_fuzz_support})
target_include_directories(fuzzsupport PUBLIC ${_fuzz_dir})
target_link_libraries(fuzzsupport PUBLIC fuzzparsers)
target_compile_definitions(fuzzsupport PUBLIC QUENDUVAR_LIBFUZZER)
quenduvar_reuse_precompiled(fuzzsupport fuzzparsers)

set(QUENDUVAR_FUZZ_TARGETS)
foreach(_src IN LISTS _fuzz_targets)
  # The target's name is the one its QUENDUVAR_FUZZ_TARGET line gives.
  file(STRINGS ${_src} _line REGEX "^QUENDUVAR_FUZZ_TARGET\\(")
  string(REGEX REPLACE "^QUENDUVAR_FUZZ_TARGET\\(([A-Za-z0-9_]+)\\).*" "\\1" _name "${_line}")
  add_executable(fuzz_${_name} ${_src})
  target_link_libraries(fuzz_${_name} PRIVATE fuzzsupport)
  target_link_options(fuzz_${_name} PRIVATE -fsanitize=fuzzer)
  quenduvar_reuse_precompiled(fuzz_${_name} fuzzparsers)
  list(APPEND QUENDUVAR_FUZZ_TARGETS ${_name})
endforeach()
# scripts/fuzz reads the list of targets from here.
file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "")
foreach(_name IN LISTS QUENDUVAR_FUZZ_TARGETS)
  file(APPEND ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${_name}\n")
endforeach()

# Collects the sources of a folder (recursively) so that adding a file needs
# no build-file edit; CONFIGURE_DEPENDS re-globs on every build.
function(quenduvar_glob_sources out_var dir)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS
    "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.c")
  set(${out_var} ${_files} PARENT_SCOPE)
endfunction()

# Precompiled headers. The Qt, JSON and coroutine headers cost most units more to
# parse than their own code does, so they are compiled once per build folder: once
# for the module (app) and once for all test programs (the test support library owns
# that one, the others reuse it). Only C++ units take them. QUENDUVAR_PCH=OFF builds
# without them (for example to check that every file includes what it uses).
option(QUENDUVAR_PCH "Use precompiled headers" ON)

set(QUENDUVAR_PCH_HEADERS
  <algorithm> <functional> <memory> <optional> <string> <string_view> <utility>
  <variant> <vector> <map> <unordered_map> <stdexcept>
  <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDebug> <QtCore/QDir> <QtCore/QFile>
  <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList> <QtCore/QMap> <QtCore/QObject>
  <QtCore/QPointer> <QtCore/QRegularExpression> <QtCore/QSet> <QtCore/QString>
  <QtCore/QStringList> <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant>
  <QtGui/QColor> <QtWidgets/QWidget>
  <QtNetwork/QNetworkReply>
  <nlohmann/json.hpp>
  <QCoroTask>)
set(QUENDUVAR_TEST_PCH_HEADERS ${QUENDUVAR_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Gives `target` its own precompiled headers.
function(quenduvar_precompile target)
  if(NOT QUENDUVAR_PCH)
    return()
  endif()
  set(_headers ${ARGN})
  if(NOT _headers)
    set(_headers ${QUENDUVAR_PCH_HEADERS})
  endif()
  set(_cxx)
  foreach(_h IN LISTS _headers)
    list(APPEND _cxx "$<$<COMPILE_LANGUAGE:CXX>:${_h}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${_cxx})
endfunction()

# Lets `target` reuse the precompiled headers of `owner`. Both must compile with the
# same flags and position-independence (all targets here are built -fPIC), or the
# compiler rejects the header (-Winvalid-pch says so) and parses the text instead.
function(quenduvar_reuse_precompiled target owner)
  if(QUENDUVAR_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

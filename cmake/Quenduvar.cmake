# Collects the sources of a folder (recursively) so that adding a file needs
# no build-file edit; CONFIGURE_DEPENDS re-globs on every build.
function(quenduvar_glob_sources out_var dir)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS
    "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.c")
  set(${out_var} ${_files} PARENT_SCOPE)
endfunction()

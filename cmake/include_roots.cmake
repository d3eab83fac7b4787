# Include roots: each target's headers are reachable only through the targets that link it.
#
# corvane_include_root(<target> [PRIVATE] <folder>...)
#   Makes ${PROJECT_BINARY_DIR}/include/<target>/<folder>/<name>.h a symbolic link to each header
#   <folder>/<name>.h of the source tree (the folder's own headers, not its sub-folders') and
#   declares ${PROJECT_BINARY_DIR}/include/<target> as the target's include directory: PUBLIC, or
#   PRIVATE when asked (and for programs). An include spelled "calc/axis_store.h" thus builds in
#   a target that links calc and fails in one that does not. Headers a target generates go into
#   its root too (corvane_include_root_dir gives the folder). Links of headers that are gone are
#   removed; the globs are checked at every build, so a new header is linked without a manual
#   reconfigure.
function(corvane_include_root target)
  set(scope PUBLIC)
  set(folders ${ARGN})
  if(folders AND "${ARGV1}" STREQUAL "PRIVATE")
    set(scope PRIVATE)
    list(REMOVE_AT folders 0)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  endif()
  corvane_include_root_dir(root ${target})
  foreach(folder ${folders})
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    if(NOT IS_DIRECTORY ${source})
      message(FATAL_ERROR "corvane_include_root(${target}): no folder ${folder}")
    endif()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB present LIST_DIRECTORIES false RELATIVE ${root}/${folder} ${root}/${folder}/*)
    foreach(name ${present})
      if(IS_SYMLINK ${root}/${folder}/${name} AND NOT name IN_LIST headers)
        file(REMOVE ${root}/${folder}/${name})
      endif()
    endforeach()
    foreach(name ${headers})
      set(link ${root}/${folder}/${name})
      set(points "")
      if(IS_SYMLINK ${link})
        file(READ_SYMLINK ${link} points)
      endif()
      if(NOT points STREQUAL "${source}/${name}")
        file(CREATE_LINK ${source}/${name} ${link} SYMBOLIC)
      endif()
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# The include root of a target, for the headers it generates.
function(corvane_include_root_dir out target)
  set(${out} ${PROJECT_BINARY_DIR}/include/${target} PARENT_SCOPE)
endfunction()

# Fails the configure when a target of the project declares the whole source tree as an include
# directory (which would make every header reachable again): each target declares its own root.
function(corvane_check_include_roots)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(bad "")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
        get_target_property(includes ${target} ${property})
        if(NOT includes)
          continue()
        endif()
        foreach(include ${includes})
          string(REGEX REPLACE "^\\$<BUILD_INTERFACE:(.*)>$" "\\1" include "${include}")
          string(REGEX REPLACE "/+$" "" include "${include}")
          if(include STREQUAL PROJECT_SOURCE_DIR)
            list(APPEND bad ${target})
          endif()
        endforeach()
      endforeach()
    endforeach()
  endwhile()
  if(bad)
    list(REMOVE_DUPLICATES bad)
    message(FATAL_ERROR "These targets declare the source tree as an include directory: ${bad}. "
                        "Declare the target's own headers with corvane_include_root(<target> <folder>) "
                        "instead, e.g. corvane_include_root(fills fills).")
  endif()
endfunction()

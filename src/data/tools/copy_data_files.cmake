# Copies the verbatim data files into the program folder; run at every build:
#   cmake -DSOURCE_DIR=<src/data/files> -DSTAGE_DIR=<program folder> -P copy_data_files.cmake
#
# - "zelka.set" and "zelka.ss" hold the user's settings and session summary, which the program
#   rewrites: they are copied only when the program folder has none yet.
# - Nothing is written inside a "zk_log" folder: the activity logs there are the users' own.
# - Every other file is refreshed when its source differs.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT STAGE_DIR)
  message(FATAL_ERROR "copy_data_files.cmake needs SOURCE_DIR and STAGE_DIR")
endif()
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  return()
endif()

set(user_files "zelka.set" "zelka.ss")

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(name IN LISTS files)
  string(TOLOWER "${name}" lower)
  if(lower MATCHES "(^|/)zk_log(/|$)")
    continue()
  endif()
  set(target "${STAGE_DIR}/${name}")
  if(lower IN_LIST user_files AND EXISTS "${target}")
    continue()
  endif()
  get_filename_component(target_dir "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${target_dir}")
  file(COPY_FILE "${SOURCE_DIR}/${name}" "${target}" ONLY_IF_DIFFERENT)
endforeach()

# Packs the distribution zip (run by the target `dist` with cmake -P):
#   pluginst.inf, Linnet.wfx, Linnet.wfx64, Help/English.html, Language/Template.lng and the
#   translations Language/*.lng.
# Builds the 32-bit module in its own build folder first, writes the template with the host's
# make_language_template and refuses translations that fail its check.
foreach(var WIN32_BUILD MODULE64 TEMPLATE_TOOL DESCRIPTOR HELP_DIR LANG_DIR STAGE ZIP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "pack.cmake: ${var} is not set")
  endif()
endforeach()

if(NOT EXISTS "${WIN32_BUILD}/CMakeCache.txt")
  message(FATAL_ERROR "No 32-bit build in ${WIN32_BUILD}. Configure one with "
                      "'cmake --preset win32 -B ${WIN32_BUILD}', or point LINNET_DIST_WIN32_DIR "
                      "at an existing one.")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WIN32_BUILD}" --target Linnet
                COMMAND_ERROR_IS_FATAL ANY)
set(module32 "${WIN32_BUILD}/plugin/Linnet.wfx")
if(NOT EXISTS "${module32}")
  message(FATAL_ERROR "${WIN32_BUILD} did not build ${module32}: is it a 32-bit (win32) build?")
endif()

file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}/Help" "${STAGE}/Language")
file(COPY_FILE "${DESCRIPTOR}" "${STAGE}/pluginst.inf")
file(COPY_FILE "${module32}" "${STAGE}/Linnet.wfx")
file(COPY_FILE "${MODULE64}" "${STAGE}/Linnet.wfx64")
file(COPY_FILE "${HELP_DIR}/English.html" "${STAGE}/Help/English.html")

execute_process(COMMAND "${TEMPLATE_TOOL}" -o "${STAGE}/Language/Template.lng"
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB translations RELATIVE "${LANG_DIR}" "${LANG_DIR}/*.lng")
list(SORT translations)
set(staged_translations)
foreach(name IN LISTS translations)
  file(COPY_FILE "${LANG_DIR}/${name}" "${STAGE}/Language/${name}")
  list(APPEND staged_translations "Language/${name}")
endforeach()
if(staged_translations)
  execute_process(COMMAND "${TEMPLATE_TOOL}" --check ${staged_translations}
                  WORKING_DIRECTORY "${STAGE}" COMMAND_ERROR_IS_FATAL ANY)
endif()

file(REMOVE "${ZIP}")
# A fixed time stamp keeps the zip the same from build to build.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip "--mtime=2000-01-01 00:00:00"
          pluginst.inf Linnet.wfx Linnet.wfx64 Help/English.html Language/Template.lng
          ${staged_translations}
  WORKING_DIRECTORY "${STAGE}" COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Wrote ${ZIP}")

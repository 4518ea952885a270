# The language-file tools: the library linnet_dist (template writer, translation check) and the
# program make_language_template. Included by dist/CMakeLists.txt in native builds and by the
# host-tools project of cross builds, after the settings layer.
linnet_library(linnet_dist DEPS linnet_settings SOURCES
  "${CMAKE_CURRENT_LIST_DIR}/language_template.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/language_file_check.cpp")

add_executable(make_language_template "${CMAKE_CURRENT_LIST_DIR}/../tools/make_language_template.cpp")
linnet_strict(make_language_template)
target_link_libraries(make_language_template PRIVATE linnet_dist)

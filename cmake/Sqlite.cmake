# The pinned SQLite amalgamation, fetched and checksummed by tools/fetch_sqlite.sh, compiled into
# every build so that the tests run the SQLite that ships.
execute_process(
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/tools/fetch_sqlite.sh"
  OUTPUT_VARIABLE LINNET_SQLITE_DIR
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE fetch_result)
if(NOT fetch_result EQUAL 0)
  message(FATAL_ERROR "Could not fetch the SQLite amalgamation")
endif()

add_library(sqlite3 STATIC "${LINNET_SQLITE_DIR}/sqlite3.c")
target_include_directories(sqlite3 SYSTEM PUBLIC "${LINNET_SQLITE_DIR}")
target_compile_definitions(sqlite3 PRIVATE
  SQLITE_OMIT_LOAD_EXTENSION=1
  SQLITE_DEFAULT_MEMSTATUS=0
  SQLITE_THREADSAFE=1
  SQLITE_DEFAULT_FOREIGN_KEYS=0)
# Third-party code: built optimised and without the project's sanitizers and warnings.
target_compile_options(sqlite3 PRIVATE -O2 -w -fno-sanitize=all)
if(NOT WIN32)
  find_package(Threads REQUIRED)
  target_link_libraries(sqlite3 PUBLIC Threads::Threads ${CMAKE_DL_LIBS} m)
endif()

// The host's plugin interface as the plugin sees it: the records the host passes, the callback
// types it hands over, and the result and flag values of the file-system and content functions.
//
// The records contain no pointers, so one layout serves the 32-bit and the 64-bit Windows ABI and
// the Linux build alike; the static_asserts below pin every size and offset. On Windows the
// entry file also checks them against the system's own WIN32_FIND_DATA and FILETIME.
// Texts of the UTF-16 functions are char16_t, which has the size and layout of Windows' WCHAR.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define LINNET_CALL __stdcall
#else
#define LINNET_CALL
#endif

namespace linnet::host {

inline constexpr int kMaxPath = 260;

struct FileTime {
  uint32_t dwLowDateTime;
  uint32_t dwHighDateTime;
};

// The find record of FsFindFirst/FsFindNext (the layout of WIN32_FIND_DATAW).
struct FindDataW {
  uint32_t dwFileAttributes;
  FileTime ftCreationTime;
  FileTime ftLastAccessTime;
  FileTime ftLastWriteTime;
  uint32_t nFileSizeHigh;
  uint32_t nFileSizeLow;
  uint32_t dwReserved0;
  uint32_t dwReserved1;
  char16_t cFileName[kMaxPath];
  char16_t cAlternateFileName[14];
};

// The ANSI form (the layout of WIN32_FIND_DATAA).
struct FindDataA {
  uint32_t dwFileAttributes;
  FileTime ftCreationTime;
  FileTime ftLastAccessTime;
  FileTime ftLastWriteTime;
  uint32_t nFileSizeHigh;
  uint32_t nFileSizeLow;
  uint32_t dwReserved0;
  uint32_t dwReserved1;
  char cFileName[kMaxPath];
  char cAlternateFileName[14];
};

// Passed to FsSetDefaultParams.
struct DefaultParams {
  int32_t size;
  uint32_t PluginInterfaceVersionLow;
  uint32_t PluginInterfaceVersionHi;
  char DefaultIniName[kMaxPath];
};

// Passed to FsGetFile/FsPutFile with the remote file's size, time and attributes.
struct RemoteInfo {
  uint32_t SizeLow;
  uint32_t SizeHigh;
  FileTime LastWriteTime;
  int32_t Attr;
};

// Date and time values of the content functions (ft_date, ft_time).
struct ContentDate {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDay;
};
struct ContentTime {
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
};

static_assert(sizeof(FileTime) == 8);
static_assert(sizeof(FindDataW) == 592);
static_assert(offsetof(FindDataW, ftCreationTime) == 4);
static_assert(offsetof(FindDataW, ftLastWriteTime) == 20);
static_assert(offsetof(FindDataW, nFileSizeHigh) == 28);
static_assert(offsetof(FindDataW, nFileSizeLow) == 32);
static_assert(offsetof(FindDataW, cFileName) == 44);
static_assert(offsetof(FindDataW, cAlternateFileName) == 564);
static_assert(sizeof(FindDataA) == 320);
static_assert(offsetof(FindDataA, cFileName) == 44);
static_assert(offsetof(FindDataA, cAlternateFileName) == 304);
static_assert(sizeof(DefaultParams) == 272);
static_assert(offsetof(DefaultParams, PluginInterfaceVersionHi) == 8);
static_assert(offsetof(DefaultParams, DefaultIniName) == 12);
static_assert(sizeof(RemoteInfo) == 20);
static_assert(offsetof(RemoteInfo, LastWriteTime) == 8);
static_assert(offsetof(RemoteInfo, Attr) == 16);
static_assert(sizeof(ContentDate) == 6 && sizeof(ContentTime) == 6);

// Callbacks handed over by FsInit (ANSI) and FsInitW (UTF-16).
using ProgressProcA = int(LINNET_CALL*)(int plugin_nr, char* source, char* target, int percent);
using ProgressProcW = int(LINNET_CALL*)(int plugin_nr, char16_t* source, char16_t* target,
                                        int percent);
using LogProcA = void(LINNET_CALL*)(int plugin_nr, int msg_type, char* text);
using LogProcW = void(LINNET_CALL*)(int plugin_nr, int msg_type, char16_t* text);
using RequestProcA = int(LINNET_CALL*)(int plugin_nr, int request_type, char* title, char* text,
                                       char* returned, int max_len);
using RequestProcW = int(LINNET_CALL*)(int plugin_nr, int request_type, char16_t* title,
                                       char16_t* text, char16_t* returned, int max_len);

// Handle value of a failed FsFindFirst.
inline const intptr_t kInvalidHandle = -1;
// Last-error values the plugin sets.
inline constexpr uint32_t kErrorNoMoreFiles = 18;
inline constexpr uint32_t kErrorPathNotFound = 3;

// Results of FsGetFile, FsPutFile and FsRenMovFile.
enum FileResult : int {
  kFileOk = 0,
  kFileExists = 1,
  kFileNotFound = 2,
  kFileReadError = 3,
  kFileWriteError = 4,
  kFileUserAbort = 5,
  kFileNotSupported = 6,
  kFileExistsResumeAllowed = 7,
};

// Results of FsExecuteFile.
enum ExecResult : int { kExecOk = 0, kExecError = 1, kExecYourself = -1, kExecSymlink = -2 };

// Flags of FsGetFile and FsPutFile.
inline constexpr int kCopyFlagOverwrite = 1;
inline constexpr int kCopyFlagResume = 2;
inline constexpr int kCopyFlagMove = 4;
inline constexpr int kCopyFlagExistsSameCase = 8;
inline constexpr int kCopyFlagExistsDifferentCase = 16;

// Results and flags of FsExtractCustomIcon.
enum IconResult : int {
  kIconUseDefault = 0,
  kIconExtracted = 1,
  kIconExtractedDestroy = 2,
  kIconDelayed = 3
};
inline constexpr int kIconFlagSmall = 1;
inline constexpr int kIconFlagBackground = 2;

// Field types and results of the content functions.
enum FieldType : int {
  ft_nomorefields = 0,
  ft_numeric_32 = 1,
  ft_numeric_64 = 2,
  ft_numeric_floating = 3,
  ft_date = 4,
  ft_time = 5,
  ft_boolean = 6,
  ft_multiplechoice = 7,
  ft_string = 8,
  ft_fulltext = 9,
  ft_datetime = 10,
  ft_stringw = 11,
  ft_nosuchfield = -1,
  ft_fileerror = -2,
  ft_fieldempty = -3,
  ft_ondemand = -4,
  ft_notsupported = -5,
  ft_setcancel = -6,
};
inline constexpr int ft_setsuccess = 0;
inline constexpr int contflags_edit = 1;
inline constexpr int contflags_substmask = 14;
inline constexpr int contflags_fieldedit = 16;
inline constexpr int setflags_first_attribute = 1;
inline constexpr int setflags_last_attribute = 2;
inline constexpr int setflags_only_value = 4;
inline constexpr int kContentDelayIfSlow = 1;

// The progress callback's answer when the user asked to abort.
inline constexpr int kProgressAbort = 1;

// The host's main window (a top-level window of this class) and the command message posted to
// it: first parameter the command, second 0.
inline constexpr const char* kHostWindowClass = "TTOTAL_CMD";
inline constexpr unsigned kHostCommandMessage = 0x0400 + 51;  // WM_USER + 51
inline constexpr unsigned kHostCommandRereadSource = 540;
static_assert(kHostCommandMessage == 1075);

// The request for the target panel's path: a copy-data message of kind kTargetPanelRequest
// holding the two bytes "TP", sent to the main window; the host answers with a copy-data
// message of kind kTargetPanelReply to the sender, holding the path as UTF-16 text.
inline constexpr std::uintptr_t kTargetPanelRequest = 22343;
inline constexpr const char kTargetPanelRequestBytes[] = {'T', 'P'};
inline constexpr std::uintptr_t kTargetPanelReply = 22354;

// The host's file list: the focused window of this class.
inline constexpr const char* kHostFileListClass = "TMyListBox";

// The host's INI file (the environment variable COMMANDER_INI names it): the section and the
// keys of its listing options.
inline constexpr const char* kHostIniSection = "Configuration";
inline constexpr const char* kHostIniShowHiddenSystem = "ShowHiddenSystem";  // default 0
inline constexpr const char* kHostIniGetTextMode = "GetTextMode";            // default 1

}  // namespace linnet::host

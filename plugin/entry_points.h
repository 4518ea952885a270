// Declarations of the exported functions, for the module itself and for in-process tests.
#pragma once

#include <cstdint>

#include "plugin/host_api.h"

#ifdef _WIN32
// Names are exported undecorated through plugin/linnet.def.
#define LINNET_EXPORT
#else
// Keeps these names visible to the host even when the module is compiled with hidden visibility.
#define LINNET_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Stores the plugin number and the callbacks and answers 0. The ANSI and UTF-16 callbacks have
// separate members, so calling both init functions loses neither set; the plugin number is that of
// the later call.
LINNET_EXPORT int LINNET_CALL FsInit(int plugin_nr, linnet::host::ProgressProcA progress,
                                     linnet::host::LogProcA log,
                                     linnet::host::RequestProcA request);
LINNET_EXPORT int LINNET_CALL FsInitW(int plugin_nr, linnet::host::ProgressProcW progress,
                                      linnet::host::LogProcW log,
                                      linnet::host::RequestProcW request);
// Keeps only the interface version, as text: high 2 and low 10 become "2.10". A null `params` is
// ignored.
LINNET_EXPORT void LINNET_CALL FsSetDefaultParams(linnet::host::DefaultParams* params);
// `size` counts bytes; with 0 or less nothing is written.
LINNET_EXPORT void LINNET_CALL FsGetDefRootName(char* name, int size);

// On success `record` already holds the first entry, and the handle must be given to FsFindClose,
// which frees the listing. On failure the answer is -1.
LINNET_EXPORT intptr_t LINNET_CALL FsFindFirstW(char16_t* path, linnet::host::FindDataW* record);
LINNET_EXPORT intptr_t LINNET_CALL FsFindFirst(char* path, linnet::host::FindDataA* record);
// Answers 1 with the next entry in `record`, or 0 when there is none or the handle is not an open
// listing.
LINNET_EXPORT int LINNET_CALL FsFindNextW(intptr_t handle, linnet::host::FindDataW* record);
LINNET_EXPORT int LINNET_CALL FsFindNext(intptr_t handle, linnet::host::FindDataA* record);
LINNET_EXPORT int LINNET_CALL FsFindClose(intptr_t handle);

LINNET_EXPORT int LINNET_CALL FsMkDirW(char16_t* path);
LINNET_EXPORT int LINNET_CALL FsMkDir(char* path);
// Answers 1 when the folder was removed and 0 otherwise, a missing phone book included;
// FsDeleteFileW does the same for a contact.
LINNET_EXPORT int LINNET_CALL FsRemoveDirW(char16_t* path);
LINNET_EXPORT int LINNET_CALL FsRemoveDir(char* path);
LINNET_EXPORT int LINNET_CALL FsDeleteFileW(char16_t* path);
LINNET_EXPORT int LINNET_CALL FsDeleteFile(char* path);
// Answers a file code of the host, not a yes or no.
LINNET_EXPORT int LINNET_CALL FsRenMovFileW(char16_t* old_name, char16_t* new_name, int move,
                                            int overwrite, linnet::host::RemoteInfo* info);
LINNET_EXPORT int LINNET_CALL FsRenMovFile(char* old_name, char* new_name, int move, int overwrite,
                                           linnet::host::RemoteInfo* info);
LINNET_EXPORT int LINNET_CALL FsSetAttrW(char16_t* path, int attributes);
LINNET_EXPORT int LINNET_CALL FsSetAttr(char* path, int attributes);
LINNET_EXPORT int LINNET_CALL FsSetTimeW(char16_t* path, linnet::host::FileTime* creation,
                                         linnet::host::FileTime* access,
                                         linnet::host::FileTime* last_write);
// `local` is input and output: the name may come back changed, so the buffer must hold kMaxPath
// units here and kMaxPath bytes in FsGetFile.
LINNET_EXPORT int LINNET_CALL FsGetFileW(char16_t* remote, char16_t* local, int flags,
                                         linnet::host::RemoteInfo* info);
LINNET_EXPORT int LINNET_CALL FsGetFile(char* remote, char* local, int flags,
                                        linnet::host::RemoteInfo* info);
// Here it is `remote` that is written back, with the same buffer sizes as `local` has in the get
// functions.
LINNET_EXPORT int LINNET_CALL FsPutFileW(char16_t* local, char16_t* remote, int flags);
LINNET_EXPORT int LINNET_CALL FsPutFile(char* local, char* remote, int flags);
LINNET_EXPORT int LINNET_CALL FsExecuteFileW(intptr_t window, char16_t* remote, char16_t* verb);
LINNET_EXPORT int LINNET_CALL FsExecuteFile(intptr_t window, char* remote, char* verb);
LINNET_EXPORT int LINNET_CALL FsSetTime(char* path, linnet::host::FileTime* creation,
                                        linnet::host::FileTime* access,
                                        linnet::host::FileTime* last_write);
}

// Content columns and custom icons.
extern "C" {
// Answers the type of the field at `index` and puts its name into `name`; `units` is left
// untouched.
LINNET_EXPORT int LINNET_CALL FsContentGetSupportedField(int index, char* name, char* units,
                                                         int size);
LINNET_EXPORT int LINNET_CALL FsContentGetDefaultView(char* contents, char* headers, char* widths,
                                                      char* options, int size);
LINNET_EXPORT int LINNET_CALL FsContentGetSupportedFieldFlags(int index);
LINNET_EXPORT int LINNET_CALL FsContentGetDefaultSortOrder(int index);
// The returned type tells whether `value` now holds UTF-16 text or a date. `size` counts bytes for
// both; `unit` and `flags` are not used.
LINNET_EXPORT int LINNET_CALL FsContentGetValueW(char16_t* path, int index, int unit, void* value,
                                                 int size, int flags);
// Text arrives in ANSI and is reported as ft_string, not ft_stringw.
LINNET_EXPORT int LINNET_CALL FsContentGetValue(char* path, int index, int unit, void* value,
                                                int size, int flags);
// `value` points to a ContentDate for a date field and to zero-terminated UTF-16 text for the
// others.
LINNET_EXPORT int LINNET_CALL FsContentSetValueW(char16_t* path, int index, int unit, int type,
                                                 void* value, int flags);
LINNET_EXPORT int LINNET_CALL FsContentSetValue(char* path, int index, int unit, int type,
                                                void* value, int flags);
// `icon` receives an HICON on Windows (see plugin/icon_loader.h for Linux).
LINNET_EXPORT int LINNET_CALL FsExtractCustomIconW(char16_t* name, int flags, void** icon);
// `name` needs room for kMaxPath bytes, because a name changed by the twin is written back.
// `*icon` is set only when the answer is kIconExtracted.
LINNET_EXPORT int LINNET_CALL FsExtractCustomIcon(char* name, int flags, void** icon);
}

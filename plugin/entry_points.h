// Declarations of the exported functions, for the module itself and for in-process tests.
#pragma once

#include "plugin/host_api.h"

#ifdef _WIN32
// Names are exported undecorated through plugin/linnet.def.
#define LINNET_EXPORT
#else
#define LINNET_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
LINNET_EXPORT int LINNET_CALL FsInit(int plugin_nr, linnet::host::ProgressProcA progress,
                                     linnet::host::LogProcA log,
                                     linnet::host::RequestProcA request);
LINNET_EXPORT int LINNET_CALL FsInitW(int plugin_nr, linnet::host::ProgressProcW progress,
                                      linnet::host::LogProcW log,
                                      linnet::host::RequestProcW request);
LINNET_EXPORT void LINNET_CALL FsSetDefaultParams(linnet::host::DefaultParams* params);
LINNET_EXPORT void LINNET_CALL FsGetDefRootName(char* name, int size);
}

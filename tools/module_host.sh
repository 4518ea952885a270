#!/usr/bin/env bash
# Sourced by the runners that drive the module through wfxhost, with `mode` (linux or wine) and
# `build` (a build folder) set. Sets module_built (the module built there), extension (the one
# its copy beside a script takes: so or wfx64) and host (the command that starts wfxhost; under
# Wine run_wine of tools/wine_env.sh, which it sources). Returns 1 for any other mode.
case "$mode" in
  linux)
    module_built="$build/plugin/libLinnet.so"
    extension=so
    host=("$build/tools/wfxhost/wfxhost")
    ;;
  wine)
    module_built="$build/plugin/Linnet.wfx64"
    extension=wfx64
    # shellcheck source=wine_env.sh
    source "$(dirname "${BASH_SOURCE[0]}")/wine_env.sh"
    host=(run_wine "$build/tools/wfxhost/wfxhost.exe")
    ;;
  *)
    return 1
    ;;
esac

#!/usr/bin/env bash
# CardDAV servers for the sync's tests, on loopback only, with throwaway storage.
#
#   server.sh start radicale|xandikos DIR [PORT]   start in the background, wait until it answers,
#                                                 write DIR/server.pid and DIR/server.port, print
#                                                 "PORT <n>"
#   server.sh stop DIR                            stop the server of DIR by its PID
#   server.sh run radicale|xandikos DIR [PORT]     start, print "PORT <n>", stay until SIGTERM or
#                                                 until the process that ran it is gone, then stop
#                                                 the server (how the unit tests use it)
#
# Radicale: requests of at most 1 MB; users "anna" and "bob" in an htpasswd file of bcrypt hashes
# (passwords "anna-pw" and "bob-pw", test accounts of this throwaway server only), each user's
# collections their own.
# Xandikos: no authentication, one principal /user/. A free port of 127.0.0.1 is taken when PORT
# is not given; giving it starts a stopped server again where it was.
set -euo pipefail

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

wait_answering() {
  local port="$1" pid="$2"
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || return 1
    curl -s -o /dev/null --max-time 2 "http://127.0.0.1:$port/" && return 0
    sleep 0.1
  done
  return 1
}

launch() {
  local kind="$1" dir="$2" port="$3"
  mkdir -p "$dir"
  case "$kind" in
    radicale)
      if [ ! -f "$dir/users" ]; then
        htpasswd -B -C 5 -b -c "$dir/users" anna anna-pw 2>/dev/null
        htpasswd -B -C 5 -b "$dir/users" bob bob-pw 2>/dev/null
      fi
      cat >"$dir/config" <<CONF
[server]
hosts = 127.0.0.1:$port
max_content_length = 1000000
[auth]
type = htpasswd
htpasswd_filename = $dir/users
htpasswd_encryption = bcrypt
delay = 0
[rights]
type = owner_only
[storage]
filesystem_folder = $dir/collections
[web]
type = none
[logging]
level = warning
mask_passwords = True
CONF
      /usr/bin/python3 -m radicale --config "$dir/config" >>"$dir/server.log" 2>&1 &
      ;;
    xandikos)
      /usr/bin/python3 /usr/bin/xandikos -d "$dir/data" -l 127.0.0.1 -p "$port" --defaults \
        >>"$dir/server.log" 2>&1 &
      ;;
    *)
      echo "unknown server $kind" >&2
      exit 2
      ;;
  esac
  local pid=$!
  echo "$pid" >"$dir/server.pid"
  echo "$port" >"$dir/server.port"
  if ! wait_answering "$port" "$pid"; then
    echo "$kind did not start; its log:" >&2
    tail -20 "$dir/server.log" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
}

stop() {
  local dir="$1"
  [ -f "$dir/server.pid" ] || return 0
  local pid
  pid=$(cat "$dir/server.pid")
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$dir/server.pid"
}

command="${1:-}"
case "$command" in
  start | run)
    kind="$2"
    dir=$(mkdir -p "$3" && cd "$3" && pwd)
    port="${4:-$(free_port)}"
    if [ "$command" = run ]; then
      # The test that started it may end without stopping it (a crash, even while the server
      # starts): then it stops itself.
      parent=$PPID
      trap 'stop "$dir"' EXIT
      trap 'exit 0' TERM INT
      trap '' PIPE
    fi
    launch "$kind" "$dir" "$port"
    echo "PORT $port"
    if [ "$command" = run ]; then
      exec >/dev/null 2>&1
      while kill -0 "$(cat "$dir/server.pid")" 2>/dev/null && kill -0 "$parent" 2>/dev/null; do
        sleep 0.5 &
        wait $! || true
      done
    fi
    ;;
  stop)
    stop "$2"
    ;;
  *)
    sed -n '2,14p' "$0"
    exit 2
    ;;
esac

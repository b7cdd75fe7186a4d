#!/usr/bin/env bash
# A load run by hand, not part of ctest: requests per second of the web service's top ten
# reads and log-ins under wrk, side by side with nginx serving a static file of the same
# size as the top ten reply, in the same run on loopback.
#
#   tests/server/http_load.sh PROGRAM [--connections 50] [--seconds 10] [--threads 2]
#                             [--nginx-workers auto]
#
# PROGRAM is a built torlin-server; it runs with its default password hash. It answers these
# requests on one thread, so on a busy machine `--nginx-workers 1` is the like-for-like
# comparison. Needs wrk and nginx (Debian packages of the same names).
set -euo pipefail

program=$1
shift
connections=50
seconds=10
threads=2
nginx_workers=auto
while (($# > 0)); do
  case $1 in
    --connections) connections=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    --nginx-workers) nginx_workers=$2; shift 2 ;;
    *) echo "http_load.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d)
chmod 755 "$work"  # nginx's workers read the file as another user
server_pid=
nginx_pid=
stop() {
  local pid
  for pid in $server_pid $nginx_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
server_port=$(free_port)
nginx_port=$(free_port)

"$program" --http-port "$server_port" --listen 127.0.0.1 --tables none --data-dir "$work/data" 2>/dev/null &
server_pid=$!
post() { curl -sf -A IodhhUysvTwks -H 'Content-Type: application/x-www-form-urlencoded' --data-binary "$2" \
  "http://127.0.0.1:$server_port$1"; }
for _ in $(seq 100); do post /account label1=0 >/dev/null 2>&1 && break; sleep 0.1; done
[[ $(post /account 'nick=Loader&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=M&email=l@o.ad&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0') == ok ]]
for score in $(seq 10 10 100); do
  post /topten "gid=53&nick=Player$score&city=Moscow&country=1-001&score=$score&R7=M&R8=5.7f&R9=#&R10=#*" >/dev/null
done
top_ten=$(post /topten gid=53)

mkdir -p "$work/nginx/html"
printf '%s' "$top_ten" >"$work/nginx/html/top.txt"
cat >"$work/nginx/nginx.conf" <<EOF
worker_processes $nginx_workers;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx;
  proxy_temp_path $work/nginx;
  fastcgi_temp_path $work/nginx;
  uwsgi_temp_path $work/nginx;
  scgi_temp_path $work/nginx;
  server { listen 127.0.0.1:$nginx_port; root $work/nginx/html; }
}
EOF
nginx -c "$work/nginx/nginx.conf" -p "$work/nginx" -g 'daemon off;' &
nginx_pid=$!
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$nginx_port/top.txt" >/dev/null && break; sleep 0.1; done

body_script() {  # a wrk script that posts $1
  printf 'wrk.method = "POST"\nwrk.body = "%s"\nwrk.headers["Content-Type"] = "application/x-www-form-urlencoded"\nwrk.headers["User-Agent"] = "IodhhUysvTwks"\n' "$1" >"$work/$2.lua"
  echo "$work/$2.lua"
}
rate() {  # requests per second, non-2xx answers and errors of one wrk run
  local output
  output=$(wrk -t"$threads" -c"$connections" -d"${seconds}s" --timeout 30s "$@")
  printf '%s req/s' "$(awk '/Requests\/sec/ {print $2}' <<<"$output")"
  grep -E 'Non-2xx|Socket errors' <<<"$output" | tr -s ' ' | sed 's/^/, /' | tr -d '\n'
  echo
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores; $connections connections, $threads wrk threads, ${seconds}s each"
echo "nginx static file (${#top_ten} bytes, $nginx_workers workers): $(rate "http://127.0.0.1:$nginx_port/top.txt")"
echo "top ten read (gid=53):              $(rate -s "$(body_script gid=53 top)" "http://127.0.0.1:$server_port/topten")"
echo "log-in (label0, PBKDF2 60000):      $(rate -s "$(body_script 'nick=Loader&pw=secret&label0=0' login)" "http://127.0.0.1:$server_port/account")"
echo "nginx static file again:            $(rate "http://127.0.0.1:$nginx_port/top.txt")"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# Runs the database tests again on a throw-away PostgreSQL cluster that
# listens on a Unix socket only. Exit 77 (skipped) without the server.
set -euo pipefail
tests="$1"
bin=/usr/lib/postgresql/15/bin
if [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL-Server fehlt (postgresql-15)"
  exit 77
fi
ordner=$(mktemp -d /tmp/mavrost-pg-XXXXXX)
als=()
if [ "$(id -u)" -eq 0 ]; then
  # initdb refuses root: the cluster belongs to postgres, in a folder it owns.
  chown postgres "$ordner"
  als=(runuser -u postgres --)
fi
stoppen() {
  "${als[@]}" "$bin/pg_ctl" -D "$ordner/daten" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$ordner"
}
trap stoppen EXIT
trap 'exit 143' TERM INT HUP
"${als[@]}" "$bin/initdb" -D "$ordner/daten" -A trust -E UTF8 --no-locale -U postgres >"$ordner/initdb.log" 2>&1 \
  || { cat "$ordner/initdb.log"; exit 1; }
port=$((20000 + $$ % 20000))
"${als[@]}" "$bin/pg_ctl" -D "$ordner/daten" -w -t 30 -l "$ordner/server.log" \
  -o "-k $ordner -c listen_addresses= -p $port -c fsync=off -c synchronous_commit=off -c full_page_writes=off" start >/dev/null \
  || { cat "$ordner/server.log"; exit 1; }
# The drivers come from a configuration of this run's own, not the machine's data sources.
mkdir -p "$ordner/odbc"
cp /etc/odbcinst.ini "$ordner/odbc/odbcinst.ini"
: >"$ordner/odbc/odbc.ini"
export ODBCSYSINI="$ordner/odbc" ODBCINI="$ordner/odbc/odbc.ini"
# Under LeakSanitizer the driver's own blocks of failed statements are not counted.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan-psqlodbc.supp"
export MAVROST_TEST_POSTGRESQL="postgresql:host=$ordner port=$port dbname=postgres user=postgres"
# In the background, so that a signal ends the wait and the trap still stops the cluster.
timeout 300 "$tests" "${@:2}" &
wait $!

# Sourced by the scripts that start a server of their own (a broker, a device
# server) on the loopback interface.

# free_port: a port of 127.0.0.1 that nothing listens on.
free_port() {
  local candidate
  while :; do
    candidate=$((20000 + RANDOM % 40000))
    (: < "/dev/tcp/127.0.0.1/$candidate") 2> /dev/null || { echo "$candidate"; return; }
  done
}

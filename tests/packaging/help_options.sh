# help_options PROGRAM: the options PROGRAM's --help lists, one a line, sorted:
# those its usage line names and those that begin an indented line.
# Sourced by the tests that hold the man pages and completions to --help.
help_options() {
  QT_QPA_PLATFORM=offscreen "$1" --help |
    grep -oiE '^(usage:.*| +(-[A-Za-z], )?--?[A-Za-z][A-Za-z0-9-]*)' |
    grep -oE -- '(^|[ (|[])--?[A-Za-z][A-Za-z0-9-]*' | grep -oE -- '--?[A-Za-z][A-Za-z0-9-]*' | sort -u
}

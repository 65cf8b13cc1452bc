#!/bin/bash
# New declaration and project files get the permissions of any new file.
# Files already in place: a run that would write them again to the byte
# keeps them (same file, modification time set to
# now); a run that writes something else replaces them; a file that is a
# symbolic link or has a second name is replaced by a file of its own,
# leaving what the link or the other name points at as it was; and a
# declaration file with nothing left to declare is removed.  No run leaves
# a temporary file behind.
#   usage: files_in_place.sh SCRUTOR
set -u
scrutor=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
umask 022
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
run() { "$scrutor" -makedcls=1 -project prog.f > run.out 2>&1 || fail "run exit status $?"; }
no_temporaries() {
  local left
  left=$(ls -A | grep -E '^prog\.(dcl|prj)\.' || true)
  [ -z "$left" ] || fail "$1: temporary files left: $left"
}
old() { touch -h -d '2001-01-01 00:00:00' "$@"; }
year() { stat -c %y "$1" | cut -c1-4; }

cat > prog.f <<'EOF'
      PROGRAM P
      X = 1.0
      N = 2
      PRINT *, X, N
      END
EOF
run
[ -s prog.dcl ] && [ -s prog.prj ] || fail "first run wrote no files"
[ "$(stat -c %a prog.dcl) $(stat -c %a prog.prj)" = "644 644" ] || fail "new files: permissions"
no_temporaries "new files"
cp prog.dcl want.dcl
cp prog.prj want.prj

# The same text again: the files stay, with a new modification time.
old prog.dcl prog.prj
dcl_inode=$(stat -c %i prog.dcl)
prj_inode=$(stat -c %i prog.prj)
run
cmp -s prog.dcl want.dcl || fail "unchanged: declaration file differs"
cmp -s prog.prj want.prj || fail "unchanged: project file differs"
[ "$(stat -c %i prog.dcl)" = "$dcl_inode" ] || fail "unchanged: declaration file replaced"
[ "$(stat -c %i prog.prj)" = "$prj_inode" ] || fail "unchanged: project file replaced"
[ "$(year prog.dcl)" != 2001 ] || fail "unchanged: declaration file time not set"
[ "$(year prog.prj)" != 2001 ] || fail "unchanged: project file time not set"
no_temporaries unchanged

# Other texts of the same length and longer, and an empty file.
for form in same-length longer empty; do
  case $form in
    same-length) sed 's/REAL/REAX/' want.dcl > prog.dcl; sed 's/P/Q/' want.prj > prog.prj ;;
    longer) { cat want.dcl; echo extra; } > prog.dcl; { cat want.prj; echo extra; } > prog.prj ;;
    empty) : > prog.dcl; : > prog.prj ;;
  esac
  run
  cmp -s prog.dcl want.dcl || fail "$form: declaration file not rewritten"
  cmp -s prog.prj want.prj || fail "$form: project file not rewritten"
  no_temporaries "$form"
done

# A symbolic link to a file of the same text, and a second name of one.
for form in link second-name; do
  rm -f prog.dcl
  cp want.dcl other.dcl
  old other.dcl
  case $form in
    link) ln -s other.dcl prog.dcl ;;
    second-name) ln other.dcl prog.dcl ;;
  esac
  run
  { [ -f prog.dcl ] && [ ! -L prog.dcl ]; } || fail "$form: not a plain file"
  [ "$(stat -c %h prog.dcl)" = 1 ] || fail "$form: still has a second name"
  [ "$(stat -c %a prog.dcl)" = 644 ] || fail "$form: permissions"
  cmp -s prog.dcl want.dcl || fail "$form: declaration file differs"
  cmp -s other.dcl want.dcl || fail "$form: the other file changed"
  [ "$(year other.dcl)" = 2001 ] || fail "$form: the other file's time changed"
  no_temporaries "$form"
  rm -f other.dcl
done

# Nothing to declare: the old declaration file goes.
echo 'C     no statements left' > prog.f
run
[ ! -e prog.dcl ] || fail "nothing to declare: declaration file left"
no_temporaries "nothing to declare"

# A folder that cannot be written (not for the superuser, who may write
# any): the project file cannot be opened, and the old one stays.
if [ "$(id -u)" != 0 ]; then
  mkdir locked
  cp want.prj locked/prog.prj
  printf '      PROGRAM P\n      END\n' > locked/prog.f
  chmod a-w locked
  "$scrutor" -project locked/prog.f > locked.out 2>&1
  grep -q '^Cannot open locked/prog.prj for output' locked.out || fail "locked folder: no message"
  cmp -s locked/prog.prj want.prj || fail "locked folder: project file changed"
  chmod u+w locked
fi

[ $status = 0 ] && echo "files in place: all passed"
exit $status

#!/usr/bin/env bash
# Builds kamkes in a Debian 13 (trixie) root and checks that it writes the same bytes there:
# every reference case (tests/data/golden: report, console, exit status), the benchmark's report
# (tests/data/bench), and the report of every data file and input workbook of tests/data and
# examples/ against the program built on this machine; then runs make test in the root.
# As root, with debootstrap and Debian's mirror reachable. The root is made once (about 214 MB,
# 10 minutes on a loaded machine) and used again by later runs; the tree is copied in afresh.
# Usage: tools/debian13_check.sh [HOST_PROGRAM [ROOT]]
#   HOST_PROGRAM  the program built on this machine (default build/kamkes)
#   ROOT          where the Debian 13 root lives (default /var/tmp/kamkes-trixie)
# Environment: DEBIAN_MIRROR (default http://deb.debian.org/debian), JOBS (default nproc).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
host=$(realpath "${1:-$here/build/kamkes}")
root=${2:-/var/tmp/kamkes-trixie}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
jobs=${JOBS:-$(nproc)}
[ "$(id -u)" = 0 ] || { echo "debian13_check: run it as root (debootstrap, chroot)" >&2; exit 1; }
[ -x "$host" ] || { echo "debian13_check: no program at $host (build it first)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debian13_check: apt-get install debootstrap" >&2; exit 1; }

t0=$(date +%s)
step() { echo "== $(( $(date +%s) - t0 )) s: $*"; }

if [ ! -f "$root/.kamkes-root" ]; then
  step "debootstrap trixie into $root"
  rm -rf "$root"
  debootstrap --variant=minbase trixie "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log"; exit 1; }
  touch "$root/.kamkes-root"
fi

# The tree as git has it (without git: the whole tree but its build folders).
step "copy the tree"
rm -rf "$root/kamkes"
mkdir -p "$root/kamkes"
if git -C "$here" rev-parse >/dev/null 2>&1; then
  (cd "$here" && git ls-files -z | xargs -0 cp --parents -t "$root/kamkes")
else
  (cd "$here" && tar --exclude='./build*' --exclude='./run' -cf - .) | tar -xf - -C "$root/kamkes"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

# Every data file of the corpus, with the report the program built here writes for it.
step "reports of the corpus with $host"
corpus=$root/corpus
rm -rf "$corpus" && mkdir -p "$corpus/in" "$corpus/host"
i=0
while IFS= read -r f; do
  i=$((i + 1))
  name=$(printf '%04d-%s' "$i" "$(basename "$f")")
  cp "$f" "$corpus/in/$name"
  rc=0
  (cd "$corpus/host" && "$host" "../in/$name" "$name.out" >"$name.con" 2>&1) || rc=$?
  echo "$rc" >"$corpus/host/$name.rc"
done < <(cd "$here" && find tests/data examples -type f \( -name '*.dat' -o -name '*.xlsx' -o -name '*.ods' \) | sort)
echo "$i files"

# Inside the root, in a mount namespace of its own (the mounts end with it).
cat >"$root/kamkes-check.sh" <<'INNER'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8
step() { echo "== in trixie: $*"; }
step "packages"
apt-get update -q >/dev/null
command -v make >/dev/null || apt-get install -y -q make >/dev/null
cd /kamkes
tools/install-deps.sh >/dev/null
echo "g++ $(g++ -dumpfullversion), $(ldd --version | head -1)"
step "build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$JOBS" --target kamkes >/kamkes/build.log 2>&1 || { tail -30 /kamkes/build.log; exit 1; }
if grep 'warning:' /kamkes/build.log; then echo "the build has warnings"; exit 1; fi
step "reference reports"
tools/golden_check.sh build/kamkes | tail -1
step "benchmark"
d=$(mktemp -d); cp tests/data/bench/b40x40.dat "$d/d.dat"
(cd "$d" && printf 'd.dat\no.out\n' | /kamkes/build/kamkes >/dev/null)
cmp "$d/o.out" tests/data/bench/b40x40.out && echo "benchmark report identical"
step "corpus"
mkdir -p /corpus/guest && cd /corpus/guest
same=0; differ=0
for f in ../in/*; do
  name=$(basename "$f")
  rc=0
  /kamkes/build/kamkes "../in/$name" "$name.out" >"$name.con" 2>&1 || rc=$?
  echo "$rc" >"$name.rc"
  if cmp -s "$name.out" "../host/$name.out" && cmp -s "$name.con" "../host/$name.con" && cmp -s "$name.rc" "../host/$name.rc"; then
    same=$((same + 1))
  else
    differ=$((differ + 1)); echo "differs: $name"
  fi
done
echo "corpus: $same files the same (report, console, exit status), $differ differ"
[ $differ = 0 ]
step "make test"
cd /kamkes
if make test JOBS="$JOBS" >/kamkes/make-test.log 2>&1; then tail -8 /kamkes/make-test.log; else
  grep -E 'Failed|\*\*\*|error' /kamkes/make-test.log | tail -40; tail -8 /kamkes/make-test.log; exit 1; fi
INNER
step "inside the Debian 13 root"
unshare --mount --propagation private sh -c "
  mount -t proc proc '$root/proc' && mount --rbind /dev '$root/dev' && mount -t sysfs sys '$root/sys' &&
  mount -t tmpfs tmp '$root/tmp' &&
  JOBS=$jobs chroot '$root' /bin/bash /kamkes-check.sh"
step "done"

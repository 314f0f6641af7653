# Shared by the scripts in this folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

# build PRESET [TARGET...]: progress goes to standard error. CMAKE_BUILD_PARALLEL_LEVEL limits the jobs.
build() {
    local preset=$1
    shift
    "$root/scripts/setup"
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset" >&2)
    cmake --build "$root/build/$preset" ${1:+--target} "$@" >&2 </dev/null
}

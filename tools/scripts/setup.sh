# Shared by ./play, ./check and .ci/run, which source it from the project's root.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkgconf ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libsqlite3-dev libpugixml-dev
    nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-comfortaa fonts-mplus fonts-migmix libgl1 libgl1-mesa-dri libnotify-bin xfonts-base
)
CHECK_PACKAGES=("${PLAY_PACKAGES[@]}" clang-format tzdata desktop-file-utils appstream)
CI_PACKAGES=("${CHECK_PACKAGES[@]}" xvfb xauth xdotool x11-utils x11-apps imagemagick sqlite3)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Install the counterparts of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here. Install them as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER TARGET...: progress goes to standard error, which leaves the output to the program built.
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" -B "$folder" --log-level=WARNING >&2
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$@" >&2
}

# run_tests PROGRAM [ARGUMENT...]: one share of the tests per core. Only what went wrong is printed.
run_tests() {
    local shards logs shard failed=0 jobs=()
    shards=$(nproc)
    logs=$(mktemp -d)
    for ((shard = 0; shard < shards; shard++)); do
        GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard "$@" --gtest_brief=1 >"$logs/$shard" 2>&1 &
        jobs+=($!)
    done
    for ((shard = 0; shard < shards; shard++)); do
        wait "${jobs[shard]}" || { failed=1; cat "$logs/$shard"; }
    done
    awk '/^\[  PASSED  \]/ { passed += $4 } /^\[  FAILED  \].* ms\)$/ { failed++ }
        END { print passed + 0, "passed,", failed + 0, "failed" }' "$logs"/*
    rm -r "$logs"
    return $failed
}

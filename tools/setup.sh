# What ./play, ./check and the CI share. Source it from the repository's root.

# Prints those of the packages in packages.txt that are not installed.
missing_packages() {
    local wanted
    mapfile -t wanted < <(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt)
    comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p' | sort)
}

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt, so nothing is installed for you." \
            "If the build fails, install its equivalents of the packages in packages.txt." >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: its output goes to the error stream, which leaves the standard one to the game.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$1" --parallel "$(nproc)" --target "${2:-all}" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --parallel "$(nproc)" --no-tests=error --preset "$@"
}

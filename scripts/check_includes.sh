#!/usr/bin/env bash
# Fails, naming the file and the include, when the layers of the code are crossed:
#  - a game folder includes a game folder that is not below it in the folder order, or one that its
#    CMakeLists.txt does not name among its DEPS;
#  - a game folder's DEPS name a game folder that none of its files includes (the DEPS name exactly
#    the folders it includes);
#  - the engine includes the game.
# Usage: check_includes.sh [ROOT]   (ROOT defaults to this checkout)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Lowest first; each folder may include only folders before it.
order=(foundation data player ui battle dungeon hud windows tutorial cheats composition)
declare -A rank
for i in "${!order[@]}"; do
  rank[${order[$i]}]=$i
done

faults=()

# The game folders named in DEPS of a module file, as plain folder names.
game_deps() {
  tr '\n' ' ' <"$1" | sed -n 's/.*DEPS\([^)]*\)).*/\1/p' | tr ' ' '\n' | sed 's/^game_//' |
    while read -r dep; do
      [[ -n $dep && -n ${rank[$dep]+x} ]] && echo "$dep"
    done
  return 0
}

for dir in game/*/; do
  folder=$(basename "$dir")
  if [[ -z ${rank[$folder]+x} ]]; then
    faults+=("game/$folder is not in the folder order (${order[*]})")
    continue
  fi
  deps=()
  if [[ -f $dir/CMakeLists.txt ]]; then
    mapfile -t deps < <(game_deps "$dir/CMakeLists.txt")
  fi
  declare -A used=()
  while IFS=: read -r file line text; do
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"game\/\([^/"]*\)\/.*/\1/p' <<<"$text")
    [[ -z $target || $target == "$folder" ]] && continue
    include=$(sed 's/^[[:space:]]*//' <<<"$text")
    used[$target]=1
    if [[ -z ${rank[$target]+x} || ${rank[$target]} -ge ${rank[$folder]} ]]; then
      faults+=("$file:$line: $include: game/$target is not below game/$folder")
    elif [[ " ${deps[*]} " != *" $target "* ]]; then
      faults+=("$file:$line: $include: game/$target is not among the DEPS of game/$folder/CMakeLists.txt")
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/' "${dir%/}" --include='*.h' \
    --include='*.cpp' --include='*.hpp' || true)
  for dep in "${deps[@]}"; do
    if [[ -z ${used[$dep]+x} ]]; then
      faults+=("game/$folder/CMakeLists.txt: DEPS name game/$dep, which no file of game/$folder includes")
    fi
  done
  unset used
done

if [[ -d engine ]]; then
  while IFS=: read -r file line text; do
    faults+=("$file:$line: $(sed 's/^[[:space:]]*//' <<<"$text"): the engine includes the game")
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(game|app)/' engine --include='*.h' \
    --include='*.cpp' --include='*.hpp' || true)
fi

if ((${#faults[@]})); then
  echo "check_includes: the layers are crossed (order: ${order[*]}):" >&2
  printf '  %s\n' "${faults[@]}" >&2
  exit 1
fi
echo "check_includes: every game folder includes only folders below it and among its DEPS"

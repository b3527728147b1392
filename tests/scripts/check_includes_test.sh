#!/usr/bin/env bash
# The layer check passes on the tree and fails, naming the file and the include, on each planted crossing.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
check="$repo/scripts/check_includes.sh"
failures=0

if ! out=$(bash "$check" "$repo" 2>&1); then
  echo "FAIL: the tree does not pass:"
  echo "$out"
  failures=$((failures + 1))
fi

# file to change | line appended to it ("" for none) | sed edit of a CMakeLists.txt ("" for none) | expected fault
cases=(
  'game/foundation/GlobalEnums.h|#include "game/hud/DebuffPanel.h"||game/foundation/GlobalEnums.h:[0-9]+: #include "game/hud/DebuffPanel.h": game/hud is not below game/foundation'
  'game/ui/UIManager.cpp|#include "game/composition/GameBootstrap.h"||game/ui/UIManager.cpp:[0-9]+: #include "game/composition/GameBootstrap.h": game/composition is not below game/ui'
  'game/hud/DebuffPanel.cpp|#include "game/dungeon/GameManager.h"||game/hud/DebuffPanel.cpp:[0-9]+: #include "game/dungeon/GameManager.h": game/dungeon is not among the DEPS of game/hud/CMakeLists.txt'
  'game/hud/CMakeLists.txt||s/DEPS /DEPS dungeon /|game/hud/CMakeLists.txt: DEPS name game/dungeon, which no file of game/hud includes'
  'engine/core/Log.h|#include "game/ui/UIManager.h"||engine/core/Log.h:[0-9]+: #include "game/ui/UIManager.h": the engine includes the game'
)

for row in "${cases[@]}"; do
  IFS='|' read -r file line edit expected <<<"$row"
  copy=$(mktemp -d)
  cp -r "$repo/game" "$repo/engine" "$copy"/
  [[ -n $line ]] && printf '%s\n' "$line" >>"$copy/$file"
  [[ -n $edit ]] && sed -i "$edit" "$copy/$file"
  if out=$(bash "$check" "$copy" 2>&1); then
    echo "FAIL: passed with $file changed ($line$edit)"
    failures=$((failures + 1))
  elif ! grep -qE -- "$expected" <<<"$out"; then
    echo "FAIL: expected /$expected/, got:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok: $(grep -E -- "$expected" <<<"$out" | sed 's/^ *//')"
  fi
  rm -rf "$copy"
done

exit $((failures > 0))

#!/usr/bin/env bash
# The shipped content tables are what tools/content builds: the check passes on the tree and fails, naming
# the file, when a shipped table was edited by hand or a source changed without a re-run.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
failures=0

if ! out=$(python3 "$repo/tools/content/generate.py" --check 2>&1); then
  echo "FAIL: the shipped tables are not what the sources build:"
  echo "$out"
  failures=$((failures + 1))
fi

# what to change in a copy | the file the check must name
cases=(
  "sed -i 's/\"perk_value\": -15/\"perk_value\": -16/' assets/Configs/PlayerPerks.json|assets/Configs/PlayerPerks.json"
  "sed -i 's/Blood Pact/Blood Debt/' tools/content/cvcontent/memory.py|assets/Configs/Localization_CardsOther.json"
)
for row in "${cases[@]}"; do
  IFS='|' read -r edit expected <<<"$row"
  copy=$(mktemp -d)
  mkdir -p "$copy/tools/art" "$copy/assets"
  cp -r "$repo/tools/content" "$copy/tools/"
  cp -r "$repo/assets/Configs" "$copy/assets/"
  cp "$repo/tools/art/card_icons.json" "$copy/tools/art/"
  (cd "$copy" && eval "$edit")
  if out=$(python3 "$copy/tools/content/generate.py" --check 2>&1); then
    echo "FAIL: passed after: $edit"
    failures=$((failures + 1))
  elif ! grep -q "$expected is not what the sources build" <<<"$out"; then
    echo "FAIL: after $edit the check did not name $expected:"
    echo "$out"
    failures=$((failures + 1))
  fi
  rm -rf "$copy"
done
exit $((failures > 0))

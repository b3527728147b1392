#!/usr/bin/env bash
# Rebuilds assets/images, assets/sounds, assets/catalog and assets/CREDITS.md.
# The results are committed, so building the game never needs npm, rsvg or PIL;
# run this only after changing the art scripts or tools/art/card_icons.json.
#   tools/art/build_art.sh            render everything
#   tools/art/build_art.sh --sheet    also write /work/contact-sheet.png (or $CONTACT_SHEET)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
# Debian's interpreter, because python3-pil is installed for it and not for other Pythons on PATH.
py=/usr/bin/python3

need_apt=()
command -v rsvg-convert >/dev/null || need_apt+=(librsvg2-bin)
"$py" -c 'import PIL' 2>/dev/null || need_apt+=(python3-pil)
command -v oggenc >/dev/null || need_apt+=(vorbis-tools)
if ((${#need_apt[@]})); then
    echo "art: installing ${need_apt[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need_apt[@]}"
fi
command -v npm >/dev/null || { echo "art: npm is needed to fetch the icon set (apt-get install npm)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The icon set version is pinned so that a re-run draws the same pictures.
(cd "$work" && npm init -y >/dev/null && npm install --no-audit --no-fund --silent "@iconify-json/game-icons@${GAME_ICONS_VERSION:-1.2.4}" >/dev/null)
icons="$work/node_modules/@iconify-json/game-icons"
[[ -f "$icons/icons.json" ]] || { echo "art: the icon set did not install" >&2; exit 1; }

"$py" "$here/pipeline.py" --icons "$icons" --assets "$root/assets" --recipes "$here/card_icons.json"
if [[ "${1:-}" == "--sheet" ]]; then
    "$py" "$here/contact_sheet.py" --assets "$root/assets" --out "${CONTACT_SHEET:-/work/contact-sheet.png}"
fi

"""The game-icons set (CC BY 3.0): look-up by name and rasterising through rsvg-convert."""
import io
import json
import re
import subprocess
import sys
from pathlib import Path

from PIL import Image

import draw

# Used when a recipe names an icon the installed set does not hold, so one typo in a
# content table costs one picture its motif instead of stopping the whole pipeline.
FALLBACK_ICON = "rune-stone"


class IconSet:
    def __init__(self, package_dir):
        self.dir = Path(package_dir)
        data = json.loads((self.dir / "icons.json").read_text())
        self.icons = data["icons"]
        self.aliases = data.get("aliases", {})
        self.width = data.get("width", 512)
        self.height = data.get("height", 512)
        info_path = self.dir / "info.json"
        self.info = json.loads(info_path.read_text()) if info_path.exists() else {}
        pkg_path = self.dir / "package.json"
        self.version = json.loads(pkg_path.read_text()).get("version", "?") if pkg_path.exists() else "?"
        self.used = set()
        self.missing = []

    def resolve(self, name):
        seen = 0
        while name in self.aliases and seen < 8:
            name = self.aliases[name].get("parent", name)
            seen += 1
        return name

    def body(self, name):
        real = self.resolve(name)
        if real not in self.icons:
            self.missing.append(name)
            print(f"art: icon '{name}' is not in the game-icons set; using '{FALLBACK_ICON}'", file=sys.stderr)
            real = self.resolve(FALLBACK_ICON)
        self.used.add(real)
        return self.icons[real]["body"]

    def svg(self, name, top, bottom, size):
        """Icon as SVG filled with a top-to-bottom gradient; `currentColor` bodies take the gradient."""
        body = self.body(name)
        body = re.sub(r'fill="currentColor"', 'fill="url(#g)"', body)
        if 'fill="url(#g)"' not in body:
            body = f'<g fill="url(#g)">{body}</g>'
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {self.width} {self.height}">'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{draw.rgb_hex(top)}"/>'
            f'<stop offset="1" stop-color="{draw.rgb_hex(bottom)}"/></linearGradient></defs>'
            f"{body}</svg>"
        )

    def raster(self, name, size, color, top=None):
        """RGBA square of `size` px with the icon in a gradient of `color`."""
        top = top or draw.lighten(color, 0.45)
        bottom = draw.darken(color, 0.25)
        svg = self.svg(name, top, bottom, size)
        png = subprocess.run(
            ["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png"],
            input=svg.encode(), capture_output=True, check=True,
        ).stdout
        return Image.open(io.BytesIO(png)).convert("RGBA")

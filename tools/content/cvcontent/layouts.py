"""Level maps, drawn as the map window shows them (forward is up).

Rooms sit on even columns of even lines; "-" and "|" between two rooms join them with a pair of
arrows, "/" and "\\" join diagonal neighbours. Letters: S entrance (room 0), M monster, E elite
monster, C chest, T treasure chest, N merchant, A altar, F campfire, B boss. Room ids follow the
distance from the entrance, the boss takes the last id and the last row, and leaves by an exit
arrow on the side where no room lies; the last level's boss has no exit, for the game ends there.
"""
from collections import deque

from .enums import DIRECTION_OF_STEP

MAPS = {
    1: """
N-M-B
|
M-E-M
|   |
C   A
|   |
M-S-M
  |
  F
""",
    2: """
B-M-M
    |
M-E-M-N
|   |
C   F
|   |
S-M-M-A
""",
    3: """
  M-B
  |
N-M-M-C
|     |
M-E   M
  |   |
S-M-A-F
  |
  T
""",
    4: """
B
|
M-M-N
|   |
E   M-C
|   |
M-F-M
|   |
S   A-M
|
M-T
""",
    5: """
M-E-B
|
M   N-M
|   | |
C-M-M F
  |   |
A-M-S-M
    |
  T-M
""",
    6: """
    B
    |
E-M-M-N
|     |
M-F   M
  |   |
T-M-S-M-A
    |
  C-M-E
""",
}

LINKS = {"-": [(1, 0)], "|": [(0, 1)], "/": [(1, 1)], "\\": [(1, -1)]}


def parse(text, has_exit=True):
    """Returns rooms as dicts: id, kind, coordinates, arrows [(direction, room id)], depth. The last
    level's boss room has no exit (has_exit False): no level lies beyond it."""
    lines = [line.rstrip() for line in text.strip("\n").split("\n")]
    height = len(lines)
    cells, links = {}, []
    for row, line in enumerate(lines):
        for col, ch in enumerate(line):
            x, y = col, height - 1 - row          # y grows upward: forward on the map
            if ch.isalpha() and col % 2 == 0 and row % 2 == 0:
                cells[(x // 2, y // 2)] = ch
            elif ch == "-":
                links.append((((x - 1) // 2, y // 2), ((x + 1) // 2, y // 2)))
            elif ch == "|":
                links.append(((x // 2, (y - 1) // 2), (x // 2, (y + 1) // 2)))
            elif ch == "/":
                links.append((((x - 1) // 2, (y - 1) // 2), ((x + 1) // 2, (y + 1) // 2)))
            elif ch == "\\":
                links.append((((x - 1) // 2, (y + 1) // 2), ((x + 1) // 2, (y - 1) // 2)))
    neighbours = {c: [] for c in cells}
    for a, b in links:
        if a not in cells or b not in cells:
            raise ValueError(f"map link {a}-{b} does not join two rooms")
        neighbours[a].append(b)
        neighbours[b].append(a)
    start = next(c for c, k in cells.items() if k == "S")
    boss = next(c for c, k in cells.items() if k == "B")
    depth = {start: 0}
    order = []
    queue = deque([start])
    while queue:
        c = queue.popleft()
        order.append(c)
        for n in sorted(neighbours[c], key=lambda p: (-p[1], p[0])):
            if n not in depth:
                depth[n] = depth[c] + 1
                queue.append(n)
    if len(order) != len(cells):
        raise ValueError("a room cannot be reached from the entrance")
    order.remove(boss)
    order.append(boss)
    room_id = {c: i for i, c in enumerate(order)}
    origin = start
    rooms = []
    for c in order:
        arrows = []
        for n in sorted(neighbours[c], key=lambda p: (-p[1], p[0])):
            step = (n[0] - c[0], n[1] - c[1])
            arrows.append((DIRECTION_OF_STEP[step], room_id[n]))
        rooms.append({"id": room_id[c], "kind": cells[c], "xy": (c[0] - origin[0], c[1] - origin[1]),
                      "arrows": arrows, "depth": depth[c]})
    # The exit leaves the boss room towards an empty cell.
    boss_room = rooms[-1]
    directions = ("Forward", "Right", "Left", "ForwardRight", "ForwardLeft", "Back") if has_exit else ()
    for direction in directions:
        step = {"Forward": (0, 1), "Right": (1, 0), "Left": (-1, 0), "ForwardRight": (1, 1),
                "ForwardLeft": (-1, 1), "Back": (0, -1)}[direction]
        target = (boss[0] + step[0], boss[1] + step[1])
        if target not in cells:
            boss_room["arrows"].append((direction, -1))
            break
    return rooms

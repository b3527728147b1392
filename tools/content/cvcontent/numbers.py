"""Large-number strings in the game's normalised form: a value in [1, 1000) with a magnitude suffix."""

SUFFIXES = ["", "K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK",
            "AL", "AM", "AN"]


def big(value, digits=3):
    """Writes `value` with about `digits` significant digits, e.g. 1234567 -> "1.23M", -1500 -> "-1.5K"."""
    if value < 0:
        # Restorative cards carry what they take as a negative cost; it must not collapse to "0".
        text = big(-value, digits)
        return text if text == "0" else "-" + text
    if value == 0:
        return "0"
    if value < 1:
        return _trim(f"{value:.2f}") or "0"
    index = 0
    while value >= 1000 and index < len(SUFFIXES) - 1:
        value /= 1000.0
        index += 1
    decimals = max(0, digits - len(str(int(value))))
    text = _trim(f"{round(value, decimals):.{decimals}f}")
    # Rounding 999.6 up gives "1000", which the game would read as out of its normal form.
    if float(text) >= 1000 and index < len(SUFFIXES) - 1:
        return big(float(text) * 1000 ** index, digits)
    return text + SUFFIXES[index]


def coins(value):
    """Gold amounts and prices: whole coins below a thousand, large-number form above."""
    if value < 999.5:
        return str(max(1, round(value)))
    return big(value)


def neg(text):
    return "-" + text


def parse(text):
    """Inverse of `big`, for checks and for computing totals in the balance report."""
    text = text.strip()
    sign = -1 if text.startswith("-") else 1
    text = text.lstrip("-")
    letters = "".join(ch for ch in text if ch.isalpha())
    number = float(text[: len(text) - len(letters)] if letters else text)
    return sign * number * 1000 ** SUFFIXES.index(letters)


def _trim(text):
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text

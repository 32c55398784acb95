// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercises/digitkeys.h"

namespace calimbra {

namespace {
// Evdev key codes plus 8, the X11/XKB numbering, fixed by the keyboard's
// physical layout and the same for every language.
constexpr quint32 topRowFirst = 10;   // the "1" key; 19 is the "0" key
constexpr quint32 topRowLast = 19;
struct KeypadKey
{
    quint32 code;
    int digit;
};
constexpr KeypadKey keypad[] = {
    {79, 7}, {80, 8}, {81, 9}, {83, 4}, {84, 5}, {85, 6}, {87, 1}, {88, 2}, {89, 3}, {90, 0},
};
} // namespace

std::optional<int> digitOfKeyCode(quint32 code)
{
    if (code >= topRowFirst && code <= topRowLast)
        return int((code - topRowFirst + 1) % 10);
    for (const KeypadKey &k : keypad)
        if (k.code == code)
            return k.digit;
    return std::nullopt;
}

} // namespace calimbra

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <optional>

// Digits by the place of the key on the keyboard, not by the character it
// types: on AZERTY the top row types & é " ' ( - è _ ç à without Shift, on
// every layout it types signs with Shift or Caps Lock in one case or the
// other, and the numeric keypad types Home, Up… with Num Lock off.
namespace calimbra {

// The digit of the key with XKB key code `code` (the X11 key code Qt gives as
// the key event's native scan code, under X11 and Wayland alike): the top row
// 10..19 gives 1..9 then 0, the keypad 79..81 / 83..85 / 87..89 / 90 gives
// 7 8 9 / 4 5 6 / 1 2 3 / 0 whatever Num Lock says. Any other code has none.
std::optional<int> digitOfKeyCode(quint32 code);

} // namespace calimbra

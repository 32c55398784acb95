// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Left of ball i (index i - 1) in its two places, as the abacus is drawn:
// kind 1 (violet stop at the left end) and kinds 2 and 3 (middle bar).
namespace places {
inline constexpr int kind1Active[] = {76, 122, 168, 214, 260, 306, 352, 398, 444, 490};
inline constexpr int kind1Inactive[] = {303, 349, 395, 441, 487, 533, 579, 625, 671, 717};
inline constexpr int middleActive[] = {188, 234, 280, 326, 372, 430, 476, 522, 568, 614};
inline constexpr int middleInactive[] = {76, 122, 168, 214, 260, 533, 579, 625, 671, 717};
} // namespace places

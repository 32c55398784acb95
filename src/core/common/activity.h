// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The activities, as one table: what each asks of the child, what it puts on
// the abacus and on the screen. A new activity is a new enumerator and a new
// row of activityTable (activity.cpp); nothing else decides by its name.
namespace calimbra {

enum class Activity {
    Lire,          // count the active balls and type the number
    Representer,   // build the number shown in large digits, then press the thumb
    Lire2,         // as Lire, the number split over both sides of the middle bar
};

// What an exercise of the activity puts on the abacus when it opens.
enum class AbacusShows {
    Standard,   // its number, the standard way (abacus::standardSplit)
    Split,      // its number over both sides of the middle bar (abacus::lire2Split)
    Nothing,    // no active ball: the child builds the number
};

struct ActivityRow
{
    Activity activity;
    const char16_t *name;          // as the level table and the learning mode call it
    const char16_t *instruction;   // the caption above the abacus; line breaks are LF then CR
    AbacusShows shows;
    // Answered by typing in the answer field; otherwise the number is shown
    // in large digits, built with movable balls and judged by the thumb.
    bool typed;
    // Its numbers start at the smallest the abacus kind can show split
    // (AbacusKind::splitLowest) instead of above the level's lower bound.
    bool fromSplitLowest;
    // Played only on a kind with the middle bar (the learning panel offers
    // it there only).
    bool needsMiddleBar;
};

// Every activity, once, in the order of the enum.
std::span<const ActivityRow> activityTable();

// The row of an activity.
const ActivityRow &activityRow(Activity activity);

// "lire", "representer", "lire2".
QString activityName(Activity activity);

// The activity of a name, none for any other text.
std::optional<Activity> activityNamed(QStringView name);

// The instruction caption of an activity.
QString instructionOf(Activity activity);

// The controls an activity uses on screen: the answer field for a typed
// answer; the big number, the thumb and movable balls for a built one. No
// activity (the waiting screen, where nothing is asked yet) uses none.
struct ActivityControls
{
    bool answerField = false;
    bool bigNumber = false;
    bool thumb = false;
    bool ballsMove = false;
};
ActivityControls controlsOf(std::optional<Activity> activity);

} // namespace calimbra

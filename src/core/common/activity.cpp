// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/activity.h"

#include <array>

namespace calimbra {

namespace {
// The Lire and Lire2 rows both point at this one caption, so changing it changes both activities.
constexpr char16_t readingText[] = u"Indique le nombre de boules actives de ce boulier.\n\r"
                                   u"Elles sont du côté de la butée violette.";

// Row i must describe enumerator i, because activityRow indexes the array by the enum's value.
// Reordering either the rows or the enum breaks the static_assert below.
constexpr std::array<ActivityRow, 3> rows = {{
    {.activity = Activity::Lire, .name = u"lire", .instruction = readingText,
     .shows = AbacusShows::Standard, .typed = true, .fromSplitLowest = false, .needsMiddleBar = false},
    {.activity = Activity::Representer, .name = u"representer",
     .instruction = u"Place les boules pour représenter le nombre proposé.",
     .shows = AbacusShows::Nothing, .typed = false, .fromSplitLowest = false, .needsMiddleBar = false},
    {.activity = Activity::Lire2, .name = u"lire2", .instruction = readingText,
     .shows = AbacusShows::Split, .typed = true, .fromSplitLowest = true, .needsMiddleBar = true},
}};

// Runs at compile time and compares each row's activity with its index. It does not compare the
// row count with the number of enumerators.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::size_t(rows[i].activity) != i)
            return false;
    return true;
}
static_assert(inEnumOrder(), "the activity table has one row per activity, in the order of the enum");
} // namespace

std::span<const ActivityRow> activityTable()
{
    return rows;
}

const ActivityRow &activityRow(Activity activity)
{
    // Direct indexing with no search or bounds check; it relies on the row-per-index order that
    // the static_assert proves.
    return rows[std::size_t(activity)];
}

QString activityName(Activity activity)
{
    return QString::fromUtf16(activityRow(activity).name);
}

std::optional<Activity> activityNamed(QStringView name)
{
    // Linear search with an exact, case-sensitive comparison. "Lire" or "lire " matches nothing
    // and gives nullopt.
    for (const ActivityRow &row : rows)
        if (name == QStringView(row.name))
            return row.activity;
    return std::nullopt;
}

QString instructionOf(Activity activity)
{
    return QString::fromUtf16(activityRow(activity).instruction);
}

ActivityControls controlsOf(std::optional<Activity> activity)
{
    if (!activity)
        return {};
    // A typed activity turns on only the answer field. Every other activity turns on the big
    // number, the thumb and the movable balls, and no answer field.
    if (activityRow(*activity).typed)
        return {.answerField = true};
    return {.bigNumber = true, .thumb = true, .ballsMove = true};
}

} // namespace calimbra

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/activity.h"
#include "window/form/form1controls.h"

// The buttons of the learning panel, as tables: one per abacus kind and one
// per activity. A new kind or activity gets its button here (and its place
// in the window's design).
namespace calimbra::learningpanel {

struct KindButton
{
    QPushButton *Form1Controls::*button;
    int kind;   // typeBoulier
};

struct ActivityButton
{
    QPushButton *Form1Controls::*button;
    Activity activity;
};

inline constexpr KindButton kindButtons[] = {
    {&Form1Controls::Button3, 1},   // "boulier 1"
    {&Form1Controls::Button4, 2},   // "boulier 2"
    {&Form1Controls::Button6, 3},   // "boulier 3"
};

inline constexpr ActivityButton activityButtons[] = {
    {&Form1Controls::Button7, Activity::Lire},          // "Lire"
    {&Form1Controls::Button8, Activity::Representer},   // "Représenter"
    {&Form1Controls::Button9, Activity::Lire2},         // "Lire 2"
};

} // namespace calimbra::learningpanel

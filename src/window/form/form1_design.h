// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The place of each control of the main window's design in its tree: its
// name and the name of the control it lies on. Kept apart from the full
// design (form1_design.cpp) so that the check below can run on any table.

#include <span>
#include <string_view>
#include <vector>

namespace calimbra {

struct DesignRow
{
    std::string_view name;
    std::string_view parent;   // "" for the client area of the window
};

// Throws std::logic_error, naming the control and its parent, unless every
// row's parent is "" or the name of an earlier row, and no name is used twice.
// Passing guarantees that building the rows in order finds each parent built.
void checkDesignParents(std::span<const DesignRow> rows);

// The rows of the main window's own design, in creation order.
std::vector<DesignRow> windowDesignRows();

} // namespace calimbra

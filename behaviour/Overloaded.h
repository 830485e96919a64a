// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

// One visitor of several lambdas, each for its own alternatives. Without a
// generic lambda among them, std::visit does not compile for an alternative
// that none of them takes: a command added to the core must be carried out.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Compilers without C++20's deduction for aggregates (clang before 17) need it said.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

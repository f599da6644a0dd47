// SPDX-License-Identifier: GPL-3.0-or-later
// zentory-cli: types texts into fields, presses Enter and prints field texts,
// through the same computations as the window.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "eval/field_eval.h"

namespace zentory::cli {

// Exit codes.
inline constexpr int kOk = 0;
inline constexpr int kOutputError = 1;
inline constexpr int kUsageError = 2;

// Processes the arguments (without the program name) left to right and prints
// the result to out. On an error prints one line to err, nothing to out, and
// returns kUsageError; a field name or argument it quotes has its control
// characters escaped ("\x1B", "\n"). When out cannot take the result (a
// full disk, a closed standard output) prints one line to err and returns
// kOutputError.
int run(std::span<const std::string> args, const eval::NumberFormat& fmt, std::ostream& out,
        std::ostream& err);

}  // namespace zentory::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_driver.h"
#include "i18n/startup.h"
#include "regional/regional.h"

// Any exit status here comes from run; main adds no checks or messages of its own.
int main(int argc, char** argv) {
    zentory::i18n::use_environment_language(argc > 0 ? argv[0] : nullptr);
    // Every argument after the program name is copied into a string, which is the form run takes.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::ios::sync_with_stdio(false);
    // run's result (kOk, kOutputError or kUsageError) becomes the process exit status.
    return zentory::cli::run(args, zentory::number_format(), std::cout, std::cerr);
}

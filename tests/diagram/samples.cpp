// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the diagram of each case of samples.h after its Enter, to look at
// and to check with xmllint: NAME.svg when there is a picture, NAME.txt
// with the reason when there is none. The folder is made when missing.
//   zentory-diagram-samples OUTPUT_FOLDER [WIDTH HEIGHT FONT_PIXELS]
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "diagram/diagram.h"
#include "diagram_samples.h"
#include "panels/workspace.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 5) {
        std::cerr << "usage: zentory-diagram-samples OUTPUT_FOLDER [WIDTH HEIGHT FONT_PIXELS]\n";
        return 2;
    }
    zentory::diagram::Options options;
    if (argc == 5) options = {std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4])};
    const std::string folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& sample : zentory::testing::diagram_samples()) {
        zentory::panels::Workspace ws;
        const zentory::eval::NumberFormat fmt{sample.decimal, sample.group};
        for (const auto& [field, text] : sample.typed) ws.set_text(field, text);
        for (int i = 0; i < sample.presses; ++i) ws.enter(sample.enter_in, fmt);
        const auto ref = zentory::panels::find_field(sample.enter_in);
        if (!ref) {
            std::cerr << "no field named " << sample.enter_in << '\n';
            return 1;
        }
        const auto d = zentory::diagram::build(*ref->panel, *ws.texts(*ref->panel), fmt, options);
        const std::string path = folder + "/" + sample.name + (d.scene ? ".svg" : ".txt");
        std::ofstream out(path, std::ios::binary);
        out << (d.scene ? zentory::diagram::svg(*d.scene) : d.reason + "\n");
        if (!out) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}

/*
 * Passes the arguments after the program name to the importer and returns its result as the exit
 * code.
 */
#include "core/config/sheets/ConfigImporter.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Quarvel::Configs::GoogleSheets::ConfigImporter::Main(args, std::cout, std::cerr);
}

// stelmark-save: inspects and writes save files.
#include <CLI/CLI.hpp>

#include <iostream>

#include "profile/SaveFileCommands.h"

int main(int argc, char** argv) {
    CLI::App app{"Inspects and writes Stelmark save files"};
    // Exactly one subcommand must be given, which is why the last return below can take check for
    // granted.
    app.require_subcommand(1);
    // Shared by the three subcommands, since a run accepts just one of them.
    std::string file;
    auto* dump = app.add_subcommand("dump", "print the profile in FILE as JSON");
    dump->add_option("FILE", file, "save file")->required();
    auto* write = app.add_subcommand("write", "write FILE from the JSON on standard input");
    write->add_option("FILE", file, "save file")->required();
    auto* check = app.add_subcommand("check", "exit 0 when the game would load FILE");
    check->add_option("FILE", file, "save file")->required();
    // Returns from main itself on help or a parse error, so the dispatch below runs only after a
    // successful parse.
    CLI11_PARSE(app, argc, argv);

    if (dump->parsed()) return stel::SaveFileCommands::Dump(file, std::cout, std::cerr);
    if (write->parsed()) return stel::SaveFileCommands::Write(file, std::cin, std::cerr);
    return stel::SaveFileCommands::Check(file, std::cout, std::cerr);
}

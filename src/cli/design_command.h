#pragma once
// veldar design: a design from options or an .LPA file, calculated, and its
// report, files, JSON document and workshop drawing written. argv[0] is the
// subcommand's name. Exit status 0, 1 when an output cannot be written, 2 for
// a usage error or a design the dialogue or the calculation would not take
// (nothing is written then).
namespace veldar {

int design_command(int argc, char** argv);

}  // namespace veldar

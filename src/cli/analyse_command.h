#pragma once
// veldar analyse: a design or a NEC-2 deck run through a NEC-2 engine over a
// frequency sweep. argv[0] is the subcommand's name.
namespace veldar {

int analyse_command(int argc, char** argv);

}  // namespace veldar

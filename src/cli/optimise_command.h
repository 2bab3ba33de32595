#pragma once
// veldar optimise: searches TAU, SIGMA, the feeder impedance and the design
// band for the design that does best over the operating band in the NEC-2
// engine, within the user's limits. argv[0] is the subcommand's name.
// Exit status 0 a design found; 1 the engine failed or an output could not be
// written; 2 a usage error; 4 no design meets the constraints.
namespace veldar {

int optimise_command(int argc, char** argv);

}  // namespace veldar

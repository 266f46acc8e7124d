/*
 * Passes the arguments to RunProgram and returns its status as the exit code.
 */
#include <iostream>

#include "program/program.h"
#include "program/system.h"

int main(int argc, char** argv) {
  using namespace voxprint;
  return static_cast<int>(
      RunProgram(StartProcess(argc, argv), std::cout, std::cerr, IsTerminal(stderr)));
}

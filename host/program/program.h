// voxprint's command line.

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace voxprint {

enum class ExitStatus { Done = 0, JobFailed = 1, WrongArguments = 2 };

// `arguments` are those after the program's name. The help goes to `out`; the reason for a failure,
// and with `showProgress` the pages of a long job, go to `errors`.
ExitStatus RunProgram(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors,
                      bool showProgress);

}  // namespace voxprint

// The one way in which a job fails.

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace voxprint {

// The job file, a file that it names or the output cannot be used. The message is the line for
// standard error, "place: reason", with any control character in it escaped.
class JobError : public std::runtime_error {
 public:
  JobError(std::string_view place, std::string_view reason);
};

// A text from outside, such as a key or a file name, as a line quotes it. A long one keeps its two
// ends, so that any name makes a line that a terminal shows.
std::string Excerpt(std::string_view text);

}  // namespace voxprint

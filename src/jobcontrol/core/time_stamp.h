// The time stamp that tells jobs of the same name apart, and the room that is made for it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "voxmod/driver_core.h"

namespace voxmod {

// The bytes of a time stamp, and the most that any suffix of a job name has.
inline constexpr size_t kSuffixSize = 17;

// When the job was submitted, in local time. The present time when the core does not know.
// A time that does not exist is answered as the core gave it.
SystemTime SubmissionTime(CApiDriverCore& core);

// The present time, as " 121926 143015123", with the date in the order of the user's language.
// The languages that put the day first always have underscores for the blanks.
std::string TimeStamp(CApiDriverCore& core, JobNameFormat format = {});

// The bytes of a name that the model takes in front of the suffix.
size_t JobNameLimit(CApiDriverCore& core);

// Cuts the name at `limit` bytes and adds the suffix. The printer tolerates one byte more, which is
// used where it keeps the whole name or a whole character.
std::string WithSuffix(std::string_view name, std::string_view suffix, size_t limit);

}  // namespace voxmod

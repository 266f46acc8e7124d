#include "support/real_system.h"

#include <random>

namespace voxmod::test {

ScratchDirectory::ScratchDirectory() {
  std::random_device random;
  do {
    m_Path = std::filesystem::temp_directory_path() / ("voxmod-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(m_Path));
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace voxmod::test

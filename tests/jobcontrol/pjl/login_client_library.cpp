// A print-management client library for the tests to load. Its password begins with its own name.

#include "jobcontrol/pjl/fake_login_client.h"

extern "C" voxmod::CApiLoginClient* GetClass(const char16_t* libraryName) {
  return new voxmod::test::FakeLoginClient(std::u16string(libraryName) + u' ');
}

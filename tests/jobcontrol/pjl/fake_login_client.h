// The object of a print-management client library, for tests that load one and those that fake it.
#pragma once

#include <string>

#include "voxmod/extension.h"

namespace voxmod::test {

// Its password is the given text followed by the policy path that it was told.
class FakeLoginClient : public Implementation<CApiLoginClient> {
 public:
  explicit FakeLoginClient(std::u16string_view password) : m_szPassword(password) {}

  // Fills all of the buffer when the password is long, and then leaves it unterminated.
  const char16_t* GetValue(LoginValue id, char16_t* buffer, uint32_t* size) override {
    if (id != LoginValue::Password) return nullptr;
    m_szPassword.copy(buffer, *size);
    return buffer;
  }

  void SetValue(LoginValue id, const char16_t* text) override {
    if (id == LoginValue::PolicyPath) m_szPassword += text;
  }

 private:
  std::u16string m_szPassword;
};

}  // namespace voxmod::test

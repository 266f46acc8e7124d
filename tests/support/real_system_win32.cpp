#include <gtest/gtest.h>
#include <windows.h>

#include <utility>

#include "platform/win32/wide_text.h"
#include "support/real_system.h"

namespace voxmod::test {
namespace {

using win32::ToWchar;

class OverriddenRegistry final : public ScratchRegistry {
 public:
  // Both stand-in keys lie in the user's hive, so that one is overridden last.
  OverriddenRegistry() {
    Override(HKEY_LOCAL_MACHINE, L"\\Machine");
    Override(HKEY_CURRENT_USER, L"\\User");
  }

  ~OverriddenRegistry() override {
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, m_Base.c_str());
  }

  void SetValue(RegistryHive hive, std::u16string_view path, std::u16string_view name,
                const std::vector<uint8_t>& bytes) override {
    EXPECT_EQ(
        RegSetKeyValueW(hive == RegistryHive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                        ToWchar(path).c_str(), ToWchar(name).c_str(), REG_BINARY, bytes.data(),
                        static_cast<DWORD>(bytes.size())),
        ERROR_SUCCESS);
  }

 private:
  void Override(HKEY hive, const wchar_t* standIn) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, (m_Base + standIn).c_str(), &key), ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(hive, key), ERROR_SUCCESS);
    RegCloseKey(key);
  }

  std::wstring m_Base = L"Software\\VoxmodTest" + std::to_wstring(GetCurrentProcessId());
};

thread_local std::string capturedOutput;

// Debugger output is an exception that carries the text; a wide text falls back to the narrow form.
LONG CALLBACK CollectOutput(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (record.ExceptionCode != DBG_PRINTEXCEPTION_C) return EXCEPTION_CONTINUE_SEARCH;
  capturedOutput += reinterpret_cast<const char*>(record.ExceptionInformation[1]);
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

std::unique_ptr<ScratchRegistry> ScratchRegistry::Make() {
  return std::make_unique<OverriddenRegistry>();
}

std::string CaptureDebuggerOutput(void (*action)()) {
  void* handler = AddVectoredExceptionHandler(TRUE, CollectOutput);
  action();
  RemoveVectoredExceptionHandler(handler);
  return std::exchange(capturedOutput, {});
}

}  // namespace voxmod::test

// The module's part in the controls of the driver's user interface.
#pragma once

#include "voxmod/user_interface.h"

namespace voxmod {

// Holds one control id and, when the settings have a device whose family has that id, switches on
// the device's control set. SetControlId therefore has to come before UpdateControlFlags. The
// reserved methods do nothing and answer zero or null where a result is due.
class CMainControlSet final : public Implementation<CApiCtrlSetCollection> {
 public:
  void SetControlId(uint32_t id) override { m_nControlId = id; }
  void UpdateControlFlags(CApiDriverSettings* settings) override;

  uint32_t Reserved2() override { return 0; }
  uint32_t Reserved3(uint32_t) override { return 0; }
  void Reserved4(void*) override {}
  void* Reserved5(uint32_t, uint32_t) override { return nullptr; }
  void* Reserved6() override { return nullptr; }
  void Reserved7(void*) override {}
  void* Reserved8() override { return nullptr; }
  void Reserved9(void*) override {}
  void Reserved10(void*) override {}
  void Reserved12(void*) override {}
  void Reserved13(uint32_t) override {}
  void Reserved14() override {}
  void Reserved15() override {}
  void Reserved16(void*) override {}
  void Reserved17(void*, void*, void*) override {}
  void Reserved18() override {}
  void* Reserved19() override { return nullptr; }

 private:
  // Until SetControlId is called, UpdateControlFlags compares with this zero.
  uint32_t m_nControlId = 0;
};

}  // namespace voxmod

// A job whose core costs next to nothing, so that what is measured is the module.

#pragma once

#include <memory>

#include "core/core.h"
#include "program/module.h"
#include "voxmod/pdl.h"

namespace voxprint {

// Compressors that do not look at their data. Each answers one byte, because the module takes an
// empty answer for a failure.
class IdleRenderHelper : public RenderHelper {
 public:
  uint32_t CompressRunLength(const uint8_t*, uint32_t, uint8_t*) override { return 1; }
  uint32_t CompressDeltaRow(const uint8_t*, const uint8_t*, uint32_t, uint8_t*) override {
    return 1;
  }
};

// Only counts the bytes.
class DiscardingCore : private ByteSink, public Core {
 public:
  DiscardingCore() : Core(static_cast<ByteSink&>(*this)) {}

  CApiRenderHelper* GetRenderHelper() override { return &m_IdleHelper; }
  // The module asks for a value with each run of text, and the host's lookup allocates.
  bool ReadRegistryValue(PredefinedKey, const char*, const char*, void*, uint32_t* size) override {
    *size = 0;
    return false;
  }
  size_t BytesWritten() const { return m_nBytes; }

 private:
  bool Write(std::span<const uint8_t> bytes) noexcept override {
    m_nBytes += bytes.size();
    return true;
  }
  void Check() const override {}

  IdleRenderHelper m_IdleHelper;
  size_t m_nBytes = 0;
};

// Its operations throw when a call fails or writes nothing, for such a call is cheap and says
// nothing of the module's speed.
class BenchJob {
 public:
  explicit BenchJob(size_t pageCount = 1);

  // These two take a new object of the module from its first call to its last.
  void Start();
  void End();
  void StartPage();
  void EndPage();

  template <class Record>
  void Draw(uint32_t (CApiPDL::*slot)(uint32_t, const Record*), const Record& record) {
    const size_t before = core.BytesWritten();
    Expect((*m_pPdl.*slot)(0, &record) == kEmitDone && core.BytesWritten() != before);
  }

  DiscardingCore core;

 private:
  static void Expect(bool done) {
    if (!done) throw JobError("the module", "a call failed or wrote nothing");
  }

  Module m_Module;
  std::unique_ptr<CApiPDL, ObjectDestroyer> m_pPdl;
  size_t m_nPage = 0;
};

}  // namespace voxprint

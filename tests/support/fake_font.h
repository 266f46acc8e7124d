// A font that is only its description and file, and a list of resident fonts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "voxmod/font.h"

namespace voxmod::test {

class FakeFontFile : public Implementation<CApiFontFile> {
 public:
  uint32_t checksum = 0;  // Of every table.

  bool QueryTable(TableTag, FontTableRecord* record) override {
    *record = {checksum, 0, 0};
    return true;
  }
};

class FakeFont : public Implementation<CApiFontObj> {
 public:
  explicit FakeFont(const char16_t* faceName = u"Sample Sans") {
    desc.faceName = faceName;
    desc.styleName = u"Regular";
    desc.height = 12;
  }

  FontDesc desc{};
  CApiFontFile* file = nullptr;

  FontDesc* GetFontDesc() override { return &desc; }
  CApiFontFile* GetFontFile() override { return file; }
  CApiTrueTypeSource* GetTrueTypeSource() override { return nullptr; }
  uint32_t GetFontTable(CApiFontFile*, TableTag, uint8_t*, uint32_t) override { return 0; }
  uint32_t GetGlyphData(CApiFontFile*, uint16_t, uint8_t*, uint32_t) override { return 0; }
  bool RenderText(const uint16_t*, uint32_t, uint32_t, uint8_t*, uint32_t,
                  GlyphBitmapInfo*) override {
    return false;
  }
};

class FakeDeviceFontList : public Implementation<CApiDeviceFontList> {
 public:
  static constexpr uint16_t kSymbolSet = 277;

  struct Details {
    std::u16string family;
    std::u16string style;
    DeviceFontInfo info;
  };

  std::vector<std::string> names;
  std::vector<Details> details;  // May be shorter than `names`.

  // The printer knows it as "Font" and its number. Any but a regular one is a variant.
  void Add(std::u16string family, const std::u16string& style = u"Regular") {
    names.push_back("Font" + std::to_string(names.size() + 1));
    details.push_back({std::move(family), style, {style != u"Regular"}});
  }

  uint32_t GetCount() override { return static_cast<uint32_t>(names.size()); }
  const char* GetFontName(uint32_t index) override { return names.at(index).c_str(); }
  const char16_t* GetFamilyName(uint32_t index) override {
    return index < details.size() ? details[index].family.c_str() : nullptr;
  }
  const char16_t* GetStyleName(uint32_t index) override {
    return index < details.size() ? details[index].style.c_str() : nullptr;
  }
  uint16_t GetSymbolSet(uint32_t) override { return kSymbolSet; }
  const DeviceFontInfo* GetInfo(uint32_t index) override {
    return index < details.size() ? &details[index].info : nullptr;
  }
};

}  // namespace voxmod::test

// The stream reader's model of the printer: it checks each operator against those before it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/stream_grammar.h"
#include "support/stream_raster.h"
#include "support/stream_reader.h"

namespace voxmod::test::xl {

// An empty optional is something that the operators read so far have not shown, and passes any
// test. Finished images and patterns go to the stream.
class StreamChecker {
 public:
  explicit StreamChecker(Stream& stream) : m_Stream(stream) {}

  void StartStream() { m_bInSession = false; }
  void Check(Scope scope, const StreamOperator& op);
  void RequireNoOpenBlock() const;

 private:
  struct SoftFont {
    bool present = true;
    bool wholeHistory = false;  // Its header was seen, so `codes` is all that it has.
    std::set<int> codes;
  };

  struct PageState {
    std::optional<bool> hasCursor;
    std::optional<bool> evenOddClip;
    std::optional<Colors> colors;
    std::optional<std::string> font;  // An empty name when none is selected.
  };

  void CheckScope(Scope scope, const StreamOperator& op);
  void TrackSession(const StreamOperator& op);
  void TrackPath(const StreamOperator& op);
  void TrackColors(const StreamOperator& op);
  void TrackRasters(const StreamOperator& op);
  void TrackDownloads(const StreamOperator& op);
  void TrackText(const StreamOperator& op);
  SoftFont& DownloadedFont(const std::string& name);

  Stream& m_Stream;
  std::optional<bool> m_bInSession;
  std::optional<bool> m_bInPage;
  std::optional<bool> m_bSourceOpen;
  std::optional<Scope> m_Block;
  bool m_bWholeSession = false;  // Its start was seen, so all fonts and patterns are known.

  PageState m_Page;
  std::map<int, bool> m_Patterns;  // By id: whether it outlives the page.
  std::map<std::string, SoftFont> m_Fonts;
  std::optional<RasterDecoder> m_Raster;
  std::string m_DownloadName;
  std::vector<uint8_t> m_FontHeader;
};

}  // namespace voxmod::test::xl

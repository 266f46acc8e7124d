// Reads what the module wrote, as a strict printer would: it decodes the bytes into operators and
// throws StreamError at the first thing that would print an error page.
//
// The reader shares no code or table with the module, so that a mistake cannot agree with itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace voxmod::test {

class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StreamAttribute {
  std::string name;
  uint8_t tag = 0;             // The data type, such as 0xD3 for sint16_xy.
  std::vector<double> values;  // One for a scalar, two for a pair, four for a box.
};

// Operators and attributes go by the protocol's names. Asking for the value of an attribute that
// the operator lacks throws StreamError.
struct StreamOperator {
  bool Has(std::string_view attribute) const;
  const StreamAttribute& Get(std::string_view attribute) const;
  int Integer(std::string_view attribute) const;
  std::vector<int> Integers(std::string_view attribute) const;
  std::string String(std::string_view attribute) const;

  // One line, with the attributes in the order in which they were sent:
  //   SetCursor Point=(10,20)
  //   SetFont FontName="1A" CharSize=12.5 SymbolSet=629
  //   Text TextData=[72,105] XSpacingData=[60,0]
  //   LineRelPath NumberOfPoints=2 PointType=1 (5,0) (0,-5)
  //   ReadImage CompressMode=0 StartLine=0 BlockHeight=2 <8 bytes>
  std::string ToString() const;

  std::string name;
  std::vector<StreamAttribute> attributes;
  bool hasData = false;
  std::vector<uint8_t> data;  // Embedded data, without its length prefix.
  size_t offset = 0;          // Of the operator's first attribute in the bytes that were read.
};

// An image or a raster pattern.
struct StreamRaster {
  StreamOperator begin;  // Its BeginImage or BeginRastPattern.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> palette;  // Empty unless the pixels are indexed.

  // Top row first, decompressed and without padding. There are no rows for JPEG data, nor for
  // direct pixels in a colour space that was set before the bytes that were read.
  std::vector<std::vector<uint8_t>> rows;
  std::vector<uint8_t> jpeg;
};

struct Stream {
  std::vector<std::string> Names() const;
  std::vector<std::string> Texts() const;                       // ToString() of every operator.
  std::vector<std::string> Texts(std::string_view name) const;  // Of those with this name.
  std::vector<StreamOperator> All(std::string_view name) const;
  size_t Count(std::string_view name) const;

  // The operators, images and patterns from a byte offset on. A test that cares for one call notes
  // the size of the output before it, and so has the call checked against all that went before.
  Stream Since(size_t offset) const;

  std::vector<StreamOperator> operators;
  std::vector<StreamRaster> images;
  std::vector<StreamRaster> patterns;

  // What surrounds the sessions, in order and without line ends: each Universal Exit Language
  // sequence, PJL line, "!R!" block and stream header.
  std::vector<std::string> lines;
};

// Reads operators cut from anywhere in a session. What may have been set up before them (a page,
// a current point, fonts, patterns) is taken on trust until they show otherwise, and a session or
// page may stay open. An image, pattern or download may not.
Stream ReadOperators(std::span<const uint8_t> bytes);
Stream ReadOperators(std::string_view bytes);

// Reads a whole job, with any number of sessions, all of which must be complete.
Stream ReadJob(std::span<const uint8_t> bytes);
Stream ReadJob(std::string_view bytes);

// Reads a job that is still being written: its last session and page may be open.
Stream ReadJobSoFar(std::span<const uint8_t> bytes);
Stream ReadJobSoFar(std::string_view bytes);

}  // namespace voxmod::test

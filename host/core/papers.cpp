/*
 * Keeps paper sizes and names in one constant table, which KnownPapers shows whole and FormIndexOf
 * searches; a paper's place in it serves as its form index and, in Settings, as the offset of its
 * name's id.
 */
#include "core/papers.h"

#include <algorithm>

namespace voxprint {
namespace {

using voxmod::Paper;

// Sizes are in tenths of a millimetre, so A4 is 2100 by 2970. A4 must stay first, because
// Settings::PaperSize falls back on the first entry. Moving an entry changes its form index and
// name id.
constexpr KnownPaper kPapers[] = {
    {{Paper::A4, 2100, 2970, true}, u"A4"},
    {{Paper::Letter, 2159, 2794, true}, u"Letter"},
    {{Paper::Tabloid, 2794, 4318, true}, u"Tabloid"},
    {{Paper::Ledger, 2794, 4318, true}, u"Ledger"},
    {{Paper::Legal, 2159, 3556, true}, u"Legal"},
    {{Paper::Statement, 1397, 2159, true}, u"Statement"},
    {{Paper::Executive, 1842, 2667, true}, u"Executive"},
    {{Paper::A3, 2970, 4200, true}, u"A3"},
    {{Paper::A5, 1480, 2100, true}, u"A5"},
    {{Paper::A6, 1050, 1480, true}, u"A6"},
    {{Paper::B4, 2570, 3640, true}, u"B4"},
    {{Paper::B5, 1820, 2570, true}, u"B5"},
    {{Paper::B6, 1280, 1820, true}, u"B6"},
    {{Paper::IsoB5, 1760, 2500, true}, u"ISO B5"},
    {{Paper::Folio, 2100, 3300, true}, u"Folio"},
    {{Paper::Envelope6, 921, 1651, true}, u"Envelope #6"},
    {{Paper::EnvelopePersonal, 921, 1651, true}, u"Envelope #6"},
    {{Paper::Envelope9, 984, 2254, true}, u"Envelope #9"},
    {{Paper::Envelope10, 1048, 2413, true}, u"Envelope #10"},
    {{Paper::EnvelopeMonarch, 984, 1905, true}, u"Envelope Monarch"},
    {{Paper::EnvelopeDL, 1100, 2200, true}, u"Envelope DL"},
    {{Paper::EnvelopeC4, 2290, 3240, true}, u"Envelope C4"},
    {{Paper::EnvelopeC5, 1620, 2290, true}, u"Envelope C5"},
    {{Paper::Postcard, 1000, 1480, true}, u"Postcard"},
    {{Paper::EnvelopeKaku2, 2400, 3320, true}, u"Kakugata 2"},
    {{Paper::EnvelopeChou3, 1200, 2350, true}, u"Nagagata 3"},
    {{Paper::EnvelopeChou4, 900, 2050, true}, u"Nagagata 4"},
    {{Paper::Roc8K, 2730, 3940, true}, u"8K"},
    {{Paper::Roc16K, 1970, 2730, true}, u"16K"},
};

}  // namespace

std::span<const KnownPaper> KnownPapers() {
  return kPapers;
}

uint16_t FormIndexOf(Paper paper) {
  // Compares the paper alone, so two entries with the same size and name stay distinct. Letter
  // gives 1; without a match the search stops at the end, and the difference is the table's size,
  // 29.
  const auto isWanted = [&](const KnownPaper& known) { return known.form.paper == paper; };
  return static_cast<uint16_t>(std::find_if(std::begin(kPapers), std::end(kPapers), isWanted) -
                               kPapers);
}

}  // namespace voxprint

// Special sheets: the covers and inserts that the core marks for paper of their own.
//
// Such paper is chosen either by its media type, and the printer finds the tray, or by its tray,
// with the model's default name as the media type. The newer models take one choice for the first
// cover and another for the later ones. A two-sided sheet has the next page on its back, which must
// ask for the same paper again.
#include <utility>

#include "common/records.h"
#include "pdl/page/sheet.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {
namespace {

// The source of paper that is chosen by its media type.
uint8_t SourceByMediaType(const MdBase& model) {
  return model.automaticTray ? kAutoSelect : kDefaultSource;
}

}  // namespace

// Whether the page begins a special sheet.
bool CPdlPclXL::ClassifySheet(PageDescriptor page) {
  m_bInsertSheet = false;
  if (m_bContinuesSheet) return false;

  const JobSettings& job = JobOf(*m_pDriverCore);
  m_bInsertSheet = page.insertSheet;
  if ((page.coverSheet && job.covers.twoSided) || (page.insertSheet && job.inserts.twoSided)) {
    m_bSheetIsTwoSided = true;
  }
  return page.coverSheet || page.insertSheet;
}

void CPdlPclXL::SelectSheetMedia(bool special, PageDescriptor page) {
  m_bNoMediaName = true;
  m_bDefaultSheetMedia = true;
  m_pszMediaTypeName = {};

  const CoverSheets& covers = JobOf(*m_pDriverCore).covers;
  const bool hasBackCover = covers.backCover && ModelOf(*m_pDriverCore).IsNewerModel();
  if (hasBackCover && covers.firstMedia.chosen && covers.laterTray.chosen) {
    SelectMediaThenTray(special, page);
  } else if (hasBackCover && covers.firstTray.chosen && covers.laterMedia.chosen) {
    SelectTrayThenMedia(special, page);
  } else {
    SelectMediaOrTray(special, page, hasBackCover);
  }
}

// The first cover goes by its media type and the later one by its tray.
void CPdlPclXL::SelectMediaThenTray(bool special, PageDescriptor page) {
  const MdBase& model = ModelOf(*m_pDriverCore);
  if (special && m_bSheetToggle) {
    m_bNoMediaName = false;
    SetFirstSheetFlag(true);
    FeedSheetFromTray();
    m_bLaterTrayDue = true;
    m_bSheetToggle = false;
    return;
  }
  if (!TakesMediaNames(model)) return;

  m_bNoMediaName = false;
  m_nSheetMediaSource = SourceByMediaType(model);
  if (special) {
    NameSheetMedia(page, uint16_t{JobOf(*m_pDriverCore).covers.firstMedia.code});
    m_bSheetToggle = true;
  }
}

// The first cover goes by its tray and the later one by its media type.
void CPdlPclXL::SelectTrayThenMedia(bool special, PageDescriptor page) {
  const MdBase& model = ModelOf(*m_pDriverCore);
  if (!TakesMediaNames(model)) return;
  m_bNoMediaName = false;
  if (!special) return;

  if (m_bSheetToggle) {
    if (page.coverSheet) SetFirstSheetFlag(true);
    NameSheetMedia(page, uint16_t{JobOf(*m_pDriverCore).covers.laterMedia.code});
    m_nSheetMediaSource = SourceByMediaType(model);
    m_bLaterMediaDue = true;
  } else {
    FeedSheetFromTray();
  }
  m_bSheetToggle = !m_bSheetToggle;
}

// Both covers go the same way: by media type where one is chosen, else by tray.
void CPdlPclXL::SelectMediaOrTray(bool special, PageDescriptor page, bool hasBackCover) {
  const MdBase& model = ModelOf(*m_pDriverCore);
  const CoverSheets& covers = JobOf(*m_pDriverCore).covers;
  // The first cover is not done while its back is still to come.
  const bool finishesSheet = !m_bSheetIsTwoSided || m_bContinuesSheet;

  m_bNoMediaName = !TakesMediaNames(model);
  if (special && !m_bNoMediaName) {
    std::optional<uint16_t> coverMedia;
    if (hasBackCover && covers.laterMedia.chosen) {
      coverMedia = uint16_t{GetFirstSheetFlag() ? covers.laterMedia.code : covers.firstMedia.code};
      if (page.coverSheet && finishesSheet) SetFirstSheetFlag(true);
    } else if (covers.firstMedia.chosen) {
      coverMedia = uint16_t{covers.firstMedia.code};
    }
    NameSheetMedia(page, coverMedia);
  }

  m_nSheetMediaSource = SourceByMediaType(model);
  if (m_bDefaultSheetMedia) {
    FeedSheetFromTray();
    if (hasBackCover && finishesSheet) SetFirstSheetFlag(true);
  }
}

// A page that is both a cover and an insert takes the insert's media type.
void CPdlPclXL::NameSheetMedia(PageDescriptor page, std::optional<uint16_t> coverMedia) {
  const InsertSheets& inserts = JobOf(*m_pDriverCore).inserts;
  std::optional<uint16_t> media = page.coverSheet ? coverMedia : std::nullopt;
  if (page.insertSheet && inserts.mediaChosen) media = uint16_t{inserts.mediaCode};
  if (!media) return;

  m_pszMediaTypeName = GetMediaTypeName(ModelOf(*m_pDriverCore), *media);
  m_bDefaultSheetMedia = false;
}

void CPdlPclXL::FeedSheetFromTray() {
  m_nSheetMediaSource = GetXLMediaSourceForSheet(*m_pDriverCore, m_bInsertSheet);
  m_pszMediaTypeName = GetMediaTypeName(ModelOf(*m_pDriverCore), MediaType::Default);
}

void CPdlPclXL::OpenSpecialSheet(Sheet sheet) {
  sheet.attributes.mediaSource = m_nSheetMediaSource;
  sheet.attributes.startsOnFront = m_bInsertSheet;
  if (!m_bSheetIsTwoSided) sheet.attributes.binding = DuplexBinding::Simplex;
  if (!m_bNoMediaName) sheet.mediaType = m_pszMediaTypeName;
  OpenPage(sheet);
  m_bSpecialSheetBegun = true;
}

void CPdlPclXL::OpenSheetContinuation(Sheet sheet) {
  sheet.attributes.mediaSource = m_nContinuationSource;
  if (!m_bNoMediaName) {
    sheet.mediaType = GetMediaTypeName(ModelOf(*m_pDriverCore), m_nSheetMediaType);
  }
  OpenPage(sheet);
}

// After a side has ended: either the back of its sheet is next, or the sheet is done.
void CPdlPclXL::FollowUpSpecialSheet() {
  if (!m_bSpecialSheetBegun) return;
  m_bContinuesSheet = m_bSheetIsTwoSided && !m_bContinuesSheet;
  if (m_bContinuesSheet) {
    ChooseContinuationMedia();
  } else {
    m_bSpecialSheetBegun = false;
    m_bSheetIsTwoSided = false;
  }
}

void CPdlPclXL::ChooseContinuationMedia() {
  const MdBase& model = ModelOf(*m_pDriverCore);
  const JobSettings& job = JobOf(*m_pDriverCore);
  const bool laterCover = GetFirstSheetFlag() && model.IsNewerModel();
  const auto feedByMediaType = [&](uint16_t mediaType) {
    m_nSheetMediaType = mediaType;
    m_nContinuationSource = SourceByMediaType(model);
  };
  const auto feedByTray = [&] {
    m_nSheetMediaType = static_cast<uint16_t>(MediaType::Default);
    m_nContinuationSource = GetXLMediaSourceForSheet(*m_pDriverCore, m_bInsertSheet);
  };

  if (!TakesMediaNames(model) || std::exchange(m_bLaterTrayDue, false)) return feedByTray();
  if (std::exchange(m_bLaterMediaDue, false)) {
    return feedByMediaType(laterCover ? job.covers.laterMedia.code : m_nSheetMediaType);
  }
  if (!m_bInsertSheet && job.covers.firstMedia.chosen) {
    return feedByMediaType(laterCover ? job.covers.laterMedia.code : job.covers.firstMedia.code);
  }
  if (m_bInsertSheet && job.inserts.mediaChosen) return feedByMediaType(job.inserts.mediaCode);
  feedByTray();
}

}  // namespace voxmod

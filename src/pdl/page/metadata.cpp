// The comments that tell a print-management system what a job contains. Each is a line of the
// command language, "!R! CMNT name=value; EXIT;", inside a PCL XL Comment.
#include "common/records.h"
#include "common/table.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// By model class, the first model code that takes the object-type comments.
constexpr CodeValue<uint32_t, uint32_t> kFirstObjectTypeModels[] = {{1, 33}, {2, 28}, {3, 30}};

bool TakesObjectTypes(const MdBase& model) {
  const auto firstCode = ValueOf(kFirstObjectTypeModels, model.modelClass);
  return firstCode && model.ModelCode() >= *firstCode;
}

}  // namespace

void CPdlPclXL::EmitMetadata(MetadataMode mode, ObjectTag sentAs, ObjectTag standsFor) {
  if (mode == MetadataMode::EndObject) {
    m_pPrinter->Comment("!R! CMNT OT; EXIT;");
    return;
  }
  char line[] = "!R! CMNT OT ?=?; EXIT;";
  const size_t equalsSign = std::string_view(line).find('=');
  line[equalsSign - 1] = static_cast<char>(sentAs);
  line[equalsSign + 1] = static_cast<char>(standsFor);
  m_pPrinter->Comment(line);
}

CPdlPclXL::TextImageScope::TextImageScope(CPdlPclXL& pdl, bool carriesText)
    : m_Pdl(pdl),
      m_bMarked(carriesText && !pdl.IsMonochrome() &&
                TakesObjectTypes(ModelOf(*pdl.m_pDriverCore))) {
  if (m_bMarked) m_Pdl.EmitMetadata(MetadataMode::BeginObject);
}

CPdlPclXL::TextImageScope::~TextImageScope() {
  if (m_bMarked) m_Pdl.EmitMetadata(MetadataMode::EndObject);
}

}  // namespace voxmod

// The names of the help files in the driver's directory. A name has eight characters before its
// extension; in a set of translations the last two of them stand for the language. A language
// without a file of its own gets the English one.
#pragma once

#include <string>

#include "voxmod/model.h"

namespace voxmod {

std::u16string SelectWinHelpFile(Language language);

// The compiled help; the second set is for the models with MdBase::secondHelpSet.
std::u16string SelectHelpFile(Language language);
std::u16string SelectHelpFile2(Language language);

// The further compiled files. A few models have a guide and tips of their own.
bool IsMainHelpModel(const MdBase& model);
std::u16string SelectGuideFile(Language language, const MdBase& model);
std::u16string SelectTipsFile(const MdBase& model);
std::u16string SelectIndexFile();

}  // namespace voxmod

// The declarations of the school base's stored tables, gathered by unit.
// Each unit of the subject folders (FormesSco<Sujet>.cpp) appends its
// declarations (AjouterDeclarations<Sujet>, declared in its header);
// DeclarationsTablesSco gathers them once, in the base's order.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/forms/core/FormeStockee.h"

namespace tessaron {

// The number of stored tables that a school base declares.
inline constexpr int32_t CNombreTablesNetBaseSco = 372;
// The stored name of the table of rank ARang in the order of declaration
// (0 to 371); EListError outside.
const UString& NomTableSco(int32_t ARang);
// The rank of the stored table ANom in the order in which a school base
// declares its tables (from 0), or -1 for a name outside it.
int32_t RangTableSco(const UString& ANom);
// Every declared table of the school base (built once), in that order.
const TListeDeclarationsTables& DeclarationsTablesSco();
// The declaration of the stored table ANom (upper case), or none.
const TDeclarationTableStockee* DeclarationTableSco(const UString& ANom);

}  // namespace tessaron

// The contact details of an owner that designates its article by a
// NumeroCoordonnees field (a company, an internship master): a setter of one
// field goes to the contact-details service on the existing article, or
// makes the article on the first call. Used by the companies' and masters'
// services inside their own transaction.
#pragma once

#include <cstdint>
#include <functional>

#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {

class TBaseXiSco;
struct IServiceCoordonnees;

// When ANumeroCoordonnees designates an article: AModifier on it through the
// contact-details service; otherwise a new article from the table's default
// record filled by ARemplir, made by IServiceCoordonnees.CreerSurModele, its
// number put into ANumeroCoordonnees. True when an article was made (the
// owner's record is then to be written).
bool FixerChampCoordonnees(TBaseXiSco* ABase, uint32_t& ANumeroCoordonnees,
                           const std::function<void(TypeCoordonnees&)>& ARemplir,
                           const std::function<void(IServiceCoordonnees&, uint32_t)>& AModifier);

// ANumeroCoordonnees designates an existing contact-details article.
bool DesigneDesCoordonnees(TBaseXiSco* ABase, uint32_t ANumeroCoordonnees);

}  // namespace tessaron

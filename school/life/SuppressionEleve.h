// A pupil's deletion: every table that refers to the pupil walked in a
// fixed order, each through the service that owns it, so that every owner
// applies its own cascades; then the pupil record, its logins (the import
// login stays) and its contact details, its history kept under a historic
// pupil. An owner whose service the base does not serve refuses the
// deletion of a pupil it holds records of (EOperationNonApplicable
// "Service non recensé ..."), and nothing changes. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TBaseXiSco;

// One step of the walk: the owner's interface, the pupil's articles in its
// table, and what is done with them (nil: the owner is served by no
// service yet, so that articles found refuse the deletion).
struct TEtapeSuppressionEleve {
  const char16_t* Proprietaire;
  std::function<std::vector<uint32_t>(TBaseXiSco* ABase, uint32_t AEleve)> Articles;
  std::function<void(TBaseXiSco* ABase, const std::vector<uint32_t>& AArticles)> Supprimer;
};

// The steps of the referring tables, in their order.
const std::vector<TEtapeSuppressionEleve>& EtapesSuppressionEleve();

// In a transaction: the photo, the referring tables, the history moved to
// a historic pupil, the grants and digital-textbook ownerships, the record,
// the national copy, the logins and the contact details. A number of no
// pupil raises EExceptionArticleInexistant; any refusal undoes all.
void SupprimerEleve(TBaseXiSco* ABase, uint32_t AEleve, bool ASupprimerResponsablesIsoles);

}  // namespace tessaron

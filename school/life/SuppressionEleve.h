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
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/Resultat.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

class TBaseXiSco;

// What the deletion was asked, for the steps that depend on it.
struct TChoixSuppressionEleve {
  // A responsible person whose only pupil this is goes whole.
  bool SupprimerResponsablesIsoles = false;
};

// One step of the walk: the owner's interface, the pupil's articles in its
// table, and what is done with them (nil: the owner is served by no
// service yet, so that articles found refuse the deletion).
struct TEtapeSuppressionEleve {
  const char16_t* Proprietaire;
  std::function<std::vector<uint32_t>(TBaseXiSco* ABase, uint32_t AEleve)> Articles;
  std::function<void(TBaseXiSco* ABase, uint32_t AEleve, const std::vector<uint32_t>& AArticles,
                     const TChoixSuppressionEleve& AChoix)>
      Supprimer;
};

// The steps of the referring tables, in their order.
const std::vector<TEtapeSuppressionEleve>& EtapesSuppressionEleve();

// The steps of that owner alone, for what the exit and the year change
// take away of the pupil as the deletion does (with the default choice).
void ExecuterEtapeSuppressionEleve(TBaseXiSco* ABase, uint32_t AEleve, UStringView AProprietaire);

// In a transaction: the photo, the referring tables, the history moved to
// a historic pupil, the grants and digital-textbook ownerships, the record,
// the national copy, the logins and the contact details. A number of no
// pupil raises EExceptionArticleInexistant; any refusal undoes all.
void SupprimerEleve(TBaseXiSco* ABase, uint32_t AEleve, bool ASupprimerResponsablesIsoles);

// The pupil's link to its legal responsible of that rank (1 or 2; another
// rank does nothing) goes, with its meetings of the pupil (a meeting it alone
// attends deleted, otherwise its link to it); a person whose only pupil this
// is goes whole instead when ASupprimerSiSansEleve. A number of no pupil
// raises EExceptionArticleInexistant.
void DetacherDeSonResponsableLegal(TBaseXiSco* ABase, uint32_t AEleve, uint32_t ARang,
                                   bool ASupprimerSiSansEleve);
// The pupil's link to that person, if any, goes: as above when the person is
// a legal responsible, otherwise the link alone (its meetings untouched); the
// person goes whole instead when this is its only pupil and
// ASupprimerSiSansEleve.
void DetacherDuResponsable(TBaseXiSco* ABase, uint32_t AEleve, uint32_t AResponsable,
                           bool ASupprimerSiSansEleve);
// In a transaction: the legal responsibles of rank 1 and 2 as above, then
// the other persons' links (their meetings untouched), a person left without
// a pupil deleted when ASupprimerSiSansEleve.
void DetacherDeSesResponsables(TBaseXiSco* ABase, uint32_t AEleve, bool ASupprimerSiSansEleve);

// A delegate kept, in a transaction: his subject choices, families, class
// parts and the school year's records go; his record, logins, contact
// details, report book, history, letters, documents, quiz answers,
// observations and memos stay.
void NettoyerDelegue(TBaseXiSco* ABase, uint32_t AEleve, bool ASupprimerResponsablesIsoles);

// Each pupil deleted (IServiceEleve.Supprimer) in a level of its own under
// the policy, the substitutes' cancellation updates deferred to the end;
// no success counted.
IPtr<IResultat> SupprimerElevesTableau(TBaseXiSco* ABase, std::span<const uint32_t> AEleves,
                                       bool ASupprimerResponsablesIsoles,
                                       TypeOptionOperationTableau AOption);
// Every pupil, the delegates kept and cleared when asked (their result a
// sub-result of the deletions'), in one transaction.
IPtr<IResultat> SupprimerTousLesEleves(TBaseXiSco* ABase, bool ASupprimerResponsablesIsoles,
                                       bool ALaisserDelegues, TypeOptionOperationTableau AOption);

}  // namespace tessaron

// The school base's container: the parameter blocks of its files.
#include "school/files/NetFichierParametresNebrix.h"

#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "database/NetBase.h"
#include "database/NetFormatter.h"
#include "database/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/InfosCorvalis.h"
#include "school/base/ParametresBaseNebrix.h"

namespace tessaron {

// Null when the base has no datum of that name or when it is of another class; reading and writing
// then skip the parameter blocks without an error.
TNetDonneeParametresBaseSco* TNetFichierParametresNebrix::Donnee() const {
  return dynamic_cast<TNetDonneeParametresBaseSco*>(
      ChercherNetDonnee(TNetDonneeParametresBase::KNom));
}

void TNetFichierParametresNebrix::RefuserVersionUlterieure() {
  INetBaseFichier* LBase = GetNetBase();
  if (!LBase) return;
  const TypeVersion LProgramme = LBase->GetVersionProgramme();
  if (LProgramme.EstVide()) return;
  const TypeVersion LLue = LBase->GetVersion();
  if (TypeVersion(LLue, 3) <= TypeVersion(LProgramme, 3)) return;
  const bool LDeuxPremiersEgaux = TypeVersion(LLue, 2) == TypeVersion(LProgramme, 2);
  throw EExceptionAbandonLectureVersionUlterieure(
      LLue, Nouveau<TErreur>(Charger(RS_LectureBaseUlterieureImpossible)), LDeuxPremiersEgaux,
      false, InfosCorvalis().SiteWEB);
}

void TNetFichierParametresNebrix::LireBlocsParametres(TNetFormatter* AFormatter) {
  TNetDonneeParametresBaseSco* LDonnee = Donnee();
  if (!LDonnee) return;
  // Strictly later than 24: for a file at exactly 24, or without a base, the blocks marked
  // DepuisVersion24 are not read, so the next block starts at the right bytes.
  const bool LDepuis24 = GetNetBase() && GetNetBase()->GetVersion() > TypeVersion{24};
  for (const auto& b : LDonnee->BlocsDansOrdre())
    if (!b.DepuisVersion24 || LDepuis24) b.Bloc->Lire(AFormatter);
}

void TNetFichierParametresNebrix::NotifierFinLireParametres() {
  TGestionnaireInvocateursMultiples* g = GetGestionnaireInvocateurs();
  auto* LBase = dynamic_cast<TNetBase*>(GetNetBase());
  if (!g || !LBase) return;
  if (auto* LSco = dynamic_cast<TBaseXiSco*>(LBase->GetBaseXi()))
    g->GetInvocateurMultipleType<TNotifFinLireParametres>()->GetInvocateur()(LSco);
}

void TNetFichierParametresNebrix::LireParametresBase(TNetFormatter* AFormatter,
                                                     IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // Before any block: a refused base keeps its parameters.
  RefuserVersionUlterieure();
  try {
    LireBlocsParametres(AFormatter);
    // Runs once every block is read; still inside the try, so an exception from a subscriber is
    // also reported as a failure to read the parameters.
    NotifierFinLireParametres();
  } catch (const EExceptionNet&) {
    // Rethrown as it is, so the caller still sees the precise type instead of the general read
    // error below.
    throw;
  } catch (const Exception& e) {
    throw EExceptionLectureFichier(
        Nouveau<TErreur>(Charger(RS_ErreurLectureParametresBase) + u": " + e.Message()));
  } catch (const std::exception& e) {
    throw EExceptionLectureFichier(
        Nouveau<TErreur>(Charger(RS_ErreurLectureParametresBase) + u": " + DepuisUtf8(e.what())));
  }
}

void TNetFichierParametresNebrix::LireDonnees(TArrayOfString* ANomsLus, IProgression* AProgression,
                                              IPtr<IErreur>& AErreur) {
  auto* LBase = dynamic_cast<TNetBase*>(GetNetBase());
  TBaseXi* LXi = LBase ? LBase->GetBaseXi() : nullptr;
  // Counters as they stand before the data is read. The table pointers are used again afterwards,
  // so the read must not destroy the tables.
  std::vector<std::pair<TXiClientServeur_*, uint32_t>> LCompteurs;
  if (LXi)
    for (TXiClientServeur_* t : LXi->Tables())
      if (t && t->DernierIdent() != 0) LCompteurs.emplace_back(t, t->DernierIdent());
  TFichierNetBase::LireDonnees(ANomsLus, AProgression, AErreur);
  // Only ever raises a counter: one at 120 that the read leaves at 95 goes back to 120, one left
  // at 130 stays. Not reached when the read raises.
  for (const auto& [t, n] : LCompteurs)
    if (t->DernierIdent() < n) t->SetDernierIdent(n);
}

// Writes every block, with no version test, in the order that LireBlocsParametres reads them; a
// block's exception goes to the caller unwrapped.
void TNetFichierParametresNebrix::EcrireParametresBase(TNetFormatter* AFormatter,
                                                       IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (TNetDonneeParametresBaseSco* LDonnee = Donnee())
    for (const auto& b : LDonnee->BlocsDansOrdre()) b.Bloc->Ecrire(AFormatter);
}

}  // namespace tessaron

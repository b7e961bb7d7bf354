// Deleted-record lists, ident counters of the base of origin and the set
// that holds them.
#include "school/model/settings/ParametresTulvanex.h"

#include <utility>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

void VerifierLectureCompteurs(int32_t ALu) {
  if (ALu == -1) throw EReadError(Charger(RS_ErreurLectureFlux));
}

}  // namespace

TS_DECLARER_CLASSE_SERIALISABLE(TCompteurIdentBaseDOrigine);

// --- TListeTables

TXiClientServeur_* TListeTables::Trouver(const UString& ANom) const {
  const auto i = FTables.find(ANom);
  return i == FTables.end() ? nullptr : i->second.get();
}

void TListeTables::Ajouter(const UString& ANom, TXiClientServeur_* ATable) {
  FTables[ANom] = TPossede<TXiClientServeur_>(ATable);
}

// --- TArticlesSupprimes

UString TArticlesSupprimes::NomTable(const TXiClientServeur_& ATable) {
  return UString(ATable.ClassName());
}

void TArticlesSupprimes::AjouterArticleSupprime(TXiClientServeur_* ATableConcernee,
                                                uint32_t ANumeroArticleSupprime) {
  if (!ATableConcernee) return;
  const UString LNom = NomTable(*ATableConcernee);
  TXiClientServeur_* LOmbre = FListeTables.Trouver(LNom);
  if (!LOmbre) {
    LOmbre = ATableConcernee->CreerTableVide();
    FListeTables.Ajouter(LNom, LOmbre);
  }
  // The copy keeps the row's Ident: it is how the copy is removed again.
  if (const void* LEnregistrement = ATableConcernee->Enregistrement(ANumeroArticleSupprime))
    if (LOmbre->DoCreer(LEnregistrement) == 0) throw EExceptionCreationImpossible(LOmbre);
}

void TArticlesSupprimes::EnleverArticleSupprime(const UString& ANomDonnee,
                                                uint32_t AIdentArticleSupprime) {
  TXiClientServeur_* LOmbre = FListeTables.Trouver(ANomDonnee);
  if (!LOmbre) return;
  LOmbre->Supprimer(LOmbre->GetNumeroParIdentExistant(AIdentArticleSupprime));
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(const TXiClientServeur_* ATableConcernee) const {
  return ATableConcernee ? FListeTables.Trouver(NomTable(*ATableConcernee)) : nullptr;
}

// --- TCompteurIdentBaseDOrigine

TCompteurIdentBaseDOrigine::TCompteurIdentBaseDOrigine(bool ALibererSurDerniereReference)
    : TObjetSerialisable(ALibererSurDerniereReference),
      FCompteurs(Nouveau<TAssociationStringCardinal>(0u, false)) {}

void TCompteurIdentBaseDOrigine::Serialiser(IFormatter* AFormatter,
                                            TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  EcrireOctetVersion(AFormatter);
  AFormatter->EcrireInteger(FCompteurs->NombreCles());
  UString LNom;
  uint32_t LCompteur = 0;
  for (bool b = FCompteurs->PremiereAssociation(LNom, LCompteur); b;
       b = FCompteurs->AssociationSuivante(LNom, LCompteur)) {
    AFormatter->EcrireString(LNom);
    AFormatter->EcrireCardinal(LCompteur);
  }
}

void TCompteurIdentBaseDOrigine::Deserialiser(IFormatter* AFormatter,
                                              TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  LireOctetVersion(AFormatter);
  int32_t LNombre = 0;
  VerifierLectureCompteurs(AFormatter->LireInteger(LNombre));
  // Each pair takes at least a string length and a counter.
  constexpr int64_t CTailleMinPaire = 8;
  if (LNombre < 0 || LNombre * CTailleMinPaire > AFormatter->GetFlux()->Restant())
    throw EReadError(Charger(RS_ErreurLectureFlux));
  std::vector<std::pair<UString, uint32_t>> LPaires(static_cast<size_t>(LNombre));
  for (auto& [LNom, LCompteur] : LPaires) {
    VerifierLectureCompteurs(AFormatter->LireString(LNom));
    VerifierLectureCompteurs(AFormatter->LireCardinal(LCompteur));
  }
  FCompteurs->Vider();
  for (const auto& [LNom, LCompteur] : LPaires) FCompteurs->SetValeur(LNom, LCompteur);
}

TAssociationStringCardinal& TCompteurIdentBaseDOrigine::ViderCompteurs() {
  FCompteurs->Vider();
  return *FCompteurs;
}

// --- TParametresTulvanex

TParametresTulvanex::TParametresTulvanex(bool ALibererSurDerniereReference)
    : TParametresBase(ALibererSurDerniereReference),
      FCompteurs(Nouveau<TCompteurIdentBaseDOrigine>(true)) {}

void TParametresTulvanex::InitialiserValeursParDefaut() {
  FCompteurs->ViderCompteurs();
  FArticlesSupprimes.Vider();
}

}  // namespace tessaron

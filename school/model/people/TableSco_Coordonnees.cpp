// The addresses table.
#include "school/model/people/TableSco_Coordonnees.h"

#include "database/InfosChamps.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeCoordonnees, u"Adresse1", u"Adresse2", u"Adresse3", u"Adresse4",
                  u"CodePostal", u"TelephoneFixe", u"TelephonePortable", u"AutreTelephone",
                  u"Email", u"SiteInternet");

TXiCoordonnees_Base::TXiCoordonnees_Base(TXiClientServeur_* ADepartements, TXiClientServeur_* APays,
                                         TXiClientServeur_* AVilles)
    : FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  // None of these indexes is unique, since several addresses may share a postcode, department,
  // country or town. The last three serve the ListerPar methods.
  FIndexCodePostal = CreerIndex(false, {u"CodePostal"});
  FIndexDepartement = CreerIndex(false, {u"NumeroDepartement"});
  FIndexPays = CreerIndex(false, {u"NumeroPays"});
  FIndexVille = CreerIndex(false, {u"NumeroVille"});
}

void TXiCoordonnees_Base::DeclarerReferencements() {
  TXiSco<TypeCoordonnees>::DeclarerReferencements();
  // A table passed as null to the constructor leaves its column without a declared reference.
  if (FDepartements) DeclarerReference({u"NumeroDepartement"}, FDepartements, true);
  if (FPays) DeclarerReference({u"NumeroPays"}, FPays, true);
  if (FVilles) DeclarerReference({u"NumeroVille"}, FVilles, true);
}

// AVilles is handed to the base for the index and reference side, and kept here as well for the
// department lookup through the town.
TXiCoordonnees::TXiCoordonnees(const TParametresContact* AContact, TXiClientServeur_* ADepartements,
                               TXiClientServeur_* APays, TXiClientServeur_* AVilles)
    : TXiCoordonnees_Base(ADepartements, APays, AVilles),
      FContact(AContact),
      FTableVilles(AVilles) {}

void TXiCoordonnees::ValeursParDefaut(TypeCoordonnees& AEnregistrement) {
  TXiCoordonnees_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.CourrierPapierAutorise = true;
}

// The result 0 covers both an unknown address and an address with no town, so a caller cannot tell
// them apart.
uint32_t TXiCoordonnees::GetNumeroVille(uint32_t ANumero) const {
  const TypeCoordonnees* r = TrouverArticle(ANumero);
  return r ? r->NumeroVille : 0;
}

uint32_t TXiCoordonnees::GetNumeroPays(uint32_t ANumero) const {
  const TypeCoordonnees* r = TrouverArticle(ANumero);
  return r ? r->NumeroPays : 0;
}

std::vector<uint32_t> TXiCoordonnees::ListerParVille(uint32_t ANumeroVille) {
  TypeCoordonnees LCle;
  // Only the column that FIndexVille is built on needs a value in the search key; the other fields
  // keep their defaults.
  LCle.NumeroVille = ANumeroVille;
  return FIndexVille->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCoordonnees::ListerParPays(uint32_t ANumeroPays) {
  TypeCoordonnees LCle;
  LCle.NumeroPays = ANumeroPays;
  return FIndexPays->ChercherNumeros(&LCle, 1);
}

// The search matches the department stored in the address itself. An address whose department
// GetNumeroDepartement deduces from its town is not found under that department.
std::vector<uint32_t> TXiCoordonnees::ListerParDepartement(uint32_t ANumeroDepartement) {
  TypeCoordonnees LCle;
  LCle.NumeroDepartement = ANumeroDepartement;
  return FIndexDepartement->ChercherNumeros(&LCle, 1);
}

// The address must exist here, unlike in GetNumeroVille. Its own department wins; otherwise the
// town's is used: with NumeroDepartement 0 and a town in department 7, the result is 7.
uint32_t TXiCoordonnees::GetNumeroDepartement(uint32_t ANumero) const {
  const TypeCoordonnees& r = GetArticleExistant(ANumero)->Enregistrement;
  if (r.NumeroDepartement != 0) return r.NumeroDepartement;
  // The cast gives null for an absent table as well as for one of another type, and the answer is
  // then 0.
  const auto* LVilles = dynamic_cast<const TXiVille*>(FTableVilles);
  if (!LVilles) return 0;
  const TypeVille* v = LVilles->TrouverArticle(r.NumeroVille);
  return v ? v->NumeroDepartement : 0;
}

}  // namespace tessaron

// The lock counters of a school base and their rollback informations.
#include "school/base/CompteursVerrouillages.h"

#include <algorithm>
#include <limits>

#include "database/BaseXi.h"

namespace tessaron {

bool TGestionCompteurVerrouillage::IncCompteur(int32_t ADelta, uint32_t AIdConnexion) {
  // At 2147483647 a delta of 1 leaves the counter unchanged; at 1 a delta of -3 gives 0, not -2.
  const int64_t LSomme = static_cast<int64_t>(FCompteur) + ADelta;
  FCompteur =
      static_cast<int32_t>(std::clamp<int64_t>(LSomme, 0, std::numeric_limits<int32_t>::max()));
  // The origin is told the delta asked for, not the change applied: in the case of 1 and -3 it
  // receives -3.
  if (AIdConnexion != 0) EnregistrerOrigine(ADelta, AIdConnexion);
  return FCompteur > 0;
}

// IncCompteur does not call this, so a caller that wants the limit applied must ask for the
// admitted part first and pass that on.
int32_t TGestionCompteurVerrouillage::DeltaAdmis(int32_t ADelta, uint32_t /*AIdConnexion*/) const {
  return ADelta;
}

void TGestionCompteurVerrouillage::EnregistrerOrigine(int32_t /*ADelta*/,
                                                      uint32_t /*AIdConnexion*/) {}

void TGestionCompteurVerrouillage::Reinitialiser() {
  FCompteur = 0;
}

std::unique_ptr<TInfosTransactionSupplementaire>
TGestionCompteurVerrouillage::CreateInfosRollback() {
  // The information keeps a plain pointer to this counter, which must outlive it.
  return std::make_unique<TInfosRollbackCompteurVerrouillageSimple>(this);
}

TInfosRollbackCompteurVerrouillageSimple::TInfosRollbackCompteurVerrouillageSimple(
    TGestionCompteurVerrouillage* ACompteurPere)
    : TInfosTransactionSupplementaire(u"TInfosRollbackCompteurVerrouillageSimple"),
      FCompteurPere(ACompteurPere),
      FValeur(ACompteurPere->FCompteur) {}

void TInfosRollbackCompteurVerrouillageSimple::Rollback(bool /*AEtaitSimulation*/) {
  // Writes the value directly, without IncCompteur, so EnregistrerOrigine hears nothing of the
  // change.
  FCompteurPere->FCompteur = FValeur;
}

// ---------------------------------------------------------------------------

TCompteursVerrouillagesNebrix::TCompteursVerrouillagesNebrix(
    TBaseXi* ABase, std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage,
    std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations)
    : TObjetInterfacable(false),
      FBase(ABase),
      FPourCompactageCours(std::move(ACompteurCompactage)),
      FPourMajAnnulations(std::move(ACompteurMajAnnulations)) {}

void TCompteursVerrouillagesNebrix::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // Registered under the class key that GetCompteursVerrouillages looks up. Without a base the
  // object works but cannot be found that way.
  if (FBase) FBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

TCompteursVerrouillagesNebrix::~TCompteursVerrouillagesNebrix() = default;

void TCompteursVerrouillagesNebrix::Reinitialiser() {
  // Neither counter is tested for null here or in CreateInfosRollback, so the constructor must be
  // given both.
  FPourCompactageCours->Reinitialiser();
  FPourMajAnnulations->Reinitialiser();
  FDomaineMajAnnulations.Vider();
}

void TCompteursVerrouillagesNebrix::AjouterDomaineMajAnnulations(const TypeDomaine& ADomaine) {
  FDomaineMajAnnulations.AjouterDomaine(ADomaine);
}

TypeDomaine TCompteursVerrouillagesNebrix::GetDomaineMajAnnulations() {
  // Copied before the emptying, so the weeks are handed over once: a second call with nothing
  // added between returns an empty domain.
  TypeDomaine r = FDomaineMajAnnulations;
  FDomaineMajAnnulations.Vider();
  return r;
}

// The values are captured during this call, so it has to come before the changes that a rollback
// should undo.
std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>
TCompteursVerrouillagesNebrix::CreateInfosRollback() {
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> r;
  r.reserve(3);
  r.push_back(FPourCompactageCours->CreateInfosRollback());
  r.push_back(FPourMajAnnulations->CreateInfosRollback());
  r.push_back(std::make_unique<TInfosRollbackDomaineMajAnnulations>(this));
  return r;
}

TInfosRollbackDomaineMajAnnulations::TInfosRollbackDomaineMajAnnulations(
    TCompteursVerrouillagesNebrix* ACible)
    : TInfosTransactionSupplementaire(u"TInfosRollbackDomaineMajAnnulations"),
      FCible(ACible),
      FDomaine(ACible->FDomaineMajAnnulations) {}

void TInfosRollbackDomaineMajAnnulations::Rollback(bool /*AEtaitSimulation*/) {
  // Replaces the whole domain: weeks added since the capture go, and weeks taken by
  // GetDomaineMajAnnulations come back.
  FCible->FDomaineMajAnnulations = FDomaine;
}

TCompteursVerrouillagesNebrix* GetCompteursVerrouillages(const TBaseXi* ABase) {
  if (!ABase) return nullptr;
  // The cast relies on the key: AfterConstruction registers this class under it.
  return static_cast<TCompteursVerrouillagesNebrix*>(
      ABase->GetObjetDeClasse(TCompteursVerrouillagesNebrix::ClasseStatique()));
}

}  // namespace tessaron

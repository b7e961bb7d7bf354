// The lock counters of a school base. A counter defers an expensive operation
// while it is above zero (any number of callers raise it; the last to lower it
// to zero runs the deferred work). TCompteursVerrouillagesNebrix holds the two
// counters of a base (compaction of courses, update of cancellations) and the
// weeks whose cancellations wait for an update; it registers itself in the
// base, which frees it. A transaction level of the base keeps the three
// rollback informations of CreateInfosRollback, which put the counters and
// the weeks back as they were when the level opened.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/I_TransactionBase.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXi;

class TGestionCompteurVerrouillage {
 public:
  TGestionCompteurVerrouillage() = default;
  virtual ~TGestionCompteurVerrouillage() = default;
  TGestionCompteurVerrouillage(const TGestionCompteurVerrouillage&) = delete;
  TGestionCompteurVerrouillage& operator=(const TGestionCompteurVerrouillage&) = delete;

  bool EstVerrouille() const { return FCompteur > 0; }
  int32_t Compteur() const { return FCompteur; }
  // Adds ADelta (in 64 bits, the result kept within 0 and the 32-bit
  // maximum); tells EnregistrerOrigine when AIdConnexion is not 0. True when
  // the counter is still above zero.
  bool IncCompteur(int32_t ADelta, uint32_t AIdConnexion);

  // The part of ADelta that AIdConnexion may apply: a connection lowers the
  // counter by no more than it raised it; all of it here.
  virtual int32_t DeltaAdmis(int32_t ADelta, uint32_t AIdConnexion) const;
  // Which connection changed the counter by how much: nothing here.
  virtual void EnregistrerOrigine(int32_t ADelta, uint32_t AIdConnexion);
  virtual void Reinitialiser();
  // The counter's value now, put back by a rollback.
  virtual std::unique_ptr<TInfosTransactionSupplementaire> CreateInfosRollback();

 protected:
  int32_t FCompteur = 0;

 private:
  friend class TInfosRollbackCompteurVerrouillageSimple;
};

class TInfosRollbackCompteurVerrouillageSimple : public TInfosTransactionSupplementaire {
 public:
  // The counter is not owned.
  explicit TInfosRollbackCompteurVerrouillageSimple(TGestionCompteurVerrouillage* ACompteurPere);
  void Rollback(bool AEtaitSimulation) override;

 private:
  TGestionCompteurVerrouillage* FCompteurPere;
  int32_t FValeur;
};

class TCompteursVerrouillagesNebrix : public TObjetInterfacable {
 public:
  TS_CLASSE(TCompteursVerrouillagesNebrix, TObjetInterfacable)
  // Owns both counters; registers itself in ABase (which frees it) once
  // created. Created with CreerNonCompte.
  TCompteursVerrouillagesNebrix(
      TBaseXi* ABase, std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage,
      std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations);
  void AfterConstruction() override;

  TGestionCompteurVerrouillage* PourCompactageCours() const { return FPourCompactageCours.get(); }
  TGestionCompteurVerrouillage* PourMajAnnulations() const { return FPourMajAnnulations.get(); }

  // Both counters to 0, the weeks emptied.
  void Reinitialiser();
  void AjouterDomaineMajAnnulations(const TypeDomaine& ADomaine);
  // The weeks waiting for an update; empties them.
  TypeDomaine GetDomaineMajAnnulations();
  const TypeDomaine& DomaineMajAnnulations() const { return FDomaineMajAnnulations; }
  // Exactly three: the compaction counter's, the cancellations counter's,
  // the weeks'.
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> CreateInfosRollback();

 protected:
  ~TCompteursVerrouillagesNebrix() override;

 private:
  friend class TInfosRollbackDomaineMajAnnulations;
  TBaseXi* FBase;
  std::unique_ptr<TGestionCompteurVerrouillage> FPourCompactageCours;
  std::unique_ptr<TGestionCompteurVerrouillage> FPourMajAnnulations;
  TypeDomaine FDomaineMajAnnulations;
};

class TInfosRollbackDomaineMajAnnulations : public TInfosTransactionSupplementaire {
 public:
  // The counters' object is not owned.
  explicit TInfosRollbackDomaineMajAnnulations(TCompteursVerrouillagesNebrix* ACible);
  void Rollback(bool AEtaitSimulation) override;

 private:
  TCompteursVerrouillagesNebrix* FCible;
  TypeDomaine FDomaine;
};

// The lock counters registered in ABase; none when absent (or no base).
TCompteursVerrouillagesNebrix* GetCompteursVerrouillages(const TBaseXi* ABase);

}  // namespace tessaron

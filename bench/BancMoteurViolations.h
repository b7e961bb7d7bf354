// What bench_moteur's violation cases share across its units: the
// checksum, the generated school, and a violation manager made for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bench/BancMoteur.h"
#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeMoteur.h"
#include "school/base/ImplServiceSco_ParametresCalculateur.h"
#include "school/courses/ImplServiceSco_Violation.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/RequetesViolations.h"
#include "school/engine/ValeursAssoupliesGestion.h"
#include "school/engine/ViolationsPotentielles.h"

namespace tessaron::banc::bench_moteur {

std::string Hexa(uint64_t AValeur);
TEcoleGenereeMoteur& Ecole();
TDomainesPourCalcul& Domaines();

// The violation manager on the school for the scope: services,
// relaxations and a transaction rolled back at the end, the manager then
// dropped from the base.
class TGestionViolationsBanc : public TBaseServicesBanc {
 public:
  explicit TGestionViolationsBanc(TBaseXiSco* ABase) : TBaseServicesBanc(ABase) {
    Domaines();  // the calculator's weeks, whatever ran before
    FParametres = Nouveau<TServiceParametresCalculateur>(&Proxies, nullptr, B);
    FService = Nouveau<TServiceViolation>(&Proxies, nullptr, B);
    DeclarerClassesViolationStandard();
    FOptim = std::make_unique<TOptimisationsCoursPeres>(B);
    Jeu = CreerAssouplissementsBase(B);
    Gestion = CreerNonCompte<TGestionViolationsBase>(B, FOptim.get());
    Gestion->SetFabriqueValeursAssouplies([this] {
      return CreerValeursAssoupliesGestion(B, Gestion->Contraintes()->ContexteCours()->InfoBase,
                                           Jeu.get());
    });
    FTransaction = B->DebuterTransaction(0);
  }
  ~TGestionViolationsBanc() {
    FTransaction->Rollback();
    FTransaction = nullptr;
    B->AjouterObjetDeClasse(TRequetesViolations::ClasseStatique(), nullptr);
  }

  TGestionViolationsBase* Gestion = nullptr;  // the base frees it

 private:
  IPtr<TServiceParametresCalculateur> FParametres;
  IPtr<TServiceViolation> FService;
  std::unique_ptr<TOptimisationsCoursPeres> FOptim;

 public:
  std::unique_ptr<TJeuDAssouplissements> Jeu;

 private:
  IPtr<ITransactionBase> FTransaction;
};

}  // namespace tessaron::banc::bench_moteur

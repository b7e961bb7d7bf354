// A recording double of the pupil-membership service for the pupil
// service's date and year treatments: the calls noted as text ("Classe
// <class> <first> <last> [partiel]", "Parties <parts...> <first> <last>",
// "Partie <part> <first> <last>", "Sans classe <first> <last> [forcé]";
// whole days, "fin" the open end), the class call raising on request, a
// single part's call for the parts named.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_appartenances_eleve {

// A whole day, "fin" for the open end date.
inline std::string D(double ADate) {
  return ADate >= CDateSansFin ? "fin" : std::to_string(int64_t(ADate));
}

class TAppartenancesEssai : public TObjetInterfacable,
                            public TNonApplicable_IServiceGestionRessourcesDeleve {
 public:
  TS_CLASSE(TAppartenancesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceGestionRessourcesDeleve)
  // ARefusees: the parts whose single call raises.
  TAppartenancesEssai(std::vector<std::string>* AAppels, bool* AEchouer,
                      const std::set<uint32_t>* ARefusees = nullptr)
      : TObjetInterfacable(true), FAppels(AAppels), FEchouer(AEchouer), FRefusees(ARefusees) {}
  void AffecterLEleveALaClasseEntreLesDates(uint32_t, uint32_t AClasse, TDateTime ADebut,
                                            TDateTime AFin, bool APartiel, bool ADelegue,
                                            bool AForcer,
                                            std::vector<TypeIntervalDateTime>&) override {
    FAppels->push_back("Classe " + std::to_string(AClasse) + " " + D(ADebut) + " " + D(AFin) +
                       (APartiel ? " partiel" : "") + (ADelegue ? " délégué" : "") +
                       (AForcer ? " forcé" : ""));
    if (*FEchouer) throw Exception(u"refusé par le double");
  }
  IPtr<IResultat> AffecterLEleveAuxPartiesEntreLesDates(
      uint32_t, std::span<const uint32_t> AParties, TDateTime ADebut, TDateTime AFin, bool, bool,
      bool, bool, bool, const TypeOptionOperationTableau&) override {
    std::string s = "Parties";
    for (uint32_t p : AParties) s += " " + std::to_string(p);
    FAppels->push_back(s + " " + D(ADebut) + " " + D(AFin));
    return nullptr;
  }
  void AffecterLEleveALaPartieEntreLesDates(uint32_t, uint32_t APartie, TDateTime ADebut,
                                            TDateTime AFin, bool, bool, bool, bool, bool) override {
    FAppels->push_back("Partie " + std::to_string(APartie) + " " + D(ADebut) + " " + D(AFin));
    if (FRefusees && FRefusees->contains(APartie)) throw Exception(u"refusé par le double");
  }
  void EnleverLEleveDeSesClassesEntreLesDates(uint32_t, TDateTime ADebut, TDateTime AFin, bool,
                                              bool AForcer) override {
    FAppels->push_back("Sans classe " + D(ADebut) + " " + D(AFin) + (AForcer ? " forcé" : ""));
  }

 private:
  std::vector<std::string>* FAppels;
  bool* FEchouer;
  const std::set<uint32_t>* FRefusees;
};

// The double put in place of the base's membership service.
inline void RemplacerAppartenances(essai_structure::TEcoleEssai& AEcole,
                                   std::vector<std::string>* AAppels, bool* AEchouer,
                                   const std::set<uint32_t>* ARefusees = nullptr) {
  IPtr<IProxyServiceInvocable> p =
      Nouveau<essai_structure::TProxyDouble>(IServiceGestionRessourcesDeleve::IID);
  p->SetService(IPtr<IInterface>(Nouveau<TAppartenancesEssai>(AAppels, AEchouer, ARefusees)));
  AEcole.Proxies.SetProxy(IServiceGestionRessourcesDeleve::IID, p);
}

}  // namespace tessaron::essai_appartenances_eleve

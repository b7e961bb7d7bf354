// A small engine base for the tests of violations and relaxations: the
// calculator-parameters service and the declared services (the subject
// relaxations among them) registered in its list of proxies, and helpers that give a teacher or a
// class a constraint summary.
#pragma once

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ImplServiceSco_ParametresCalculateur.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"

namespace tessaron::essai {

class TBaseViolationsEssai : public TBaseMoteurEssai {
 public:
  TBaseViolationsEssai() {
    TSetupBaseXi::SetListeProxies(B(), &Proxies);
    Parametres = Nouveau<TServiceParametresCalculateur>(&Proxies, nullptr, B());
    CreerServicesDeclares(&Proxies, nullptr, B());
    Relaxations = Proxies.GetService<IServiceRelationAssouplissementMatiereRessource>();
  }
  ~TBaseViolationsEssai() {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    Proxies.Vider();
  }
  TBaseViolationsEssai(const TBaseViolationsEssai&) = delete;
  TBaseViolationsEssai& operator=(const TBaseViolationsEssai&) = delete;

  template <class F>
  void ContraintesProfesseur(uint32_t AProfesseur, F ARemplir) {
    TypeContraintesProfesseur c;
    B()->XiContraintesProfesseur()->ValeursParDefaut(c);
    ARemplir(c);
    TypeProfesseur p;
    B()->XiProfesseur()->LireExistant(AProfesseur, p);
    p.NumeroContraintes = B()->XiContraintesProfesseur()->CreerArticle(c);
    B()->XiProfesseur()->Modifier(AProfesseur, p);
  }
  template <class F>
  void ContraintesClasse(uint32_t AClasse, F ARemplir) {
    TypeContraintesClasse c;
    B()->XiContraintesClasse()->ValeursParDefaut(c);
    ARemplir(c);
    TypeClasse k;
    B()->XiClasse()->LireExistant(AClasse, k);
    k.NumeroContraintes = B()->XiContraintesClasse()->CreerArticle(c);
    B()->XiClasse()->Modifier(AClasse, k);
  }

  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceParametresCalculateur> Parametres;
  IPtr<IServiceRelationAssouplissementMatiereRessource> Relaxations;
};

}  // namespace tessaron::essai

// The services of the tests' own behind TServicesClassesCoursEssai (included
// by the units that construct it: it includes the generated interfaces).
#pragma once

#include "school/forms/tests/FormesScoClassesCoursEssai.h"
#include "school/interfaces/forecast/ServiceSco_ClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Contrat.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"

namespace tessaron::essai {

class TServiceCCEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceCCEssai, TObjetInterfacable)
  TServiceCCEssai(TBaseXiSco* ABase, TJournalCC* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  TBaseXiSco* B;
  TJournalCC* J;
};

class TServiceClasseCC : public TServiceCCEssai, public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TServiceClasseCC, TServiceCCEssai)
  TS_INTERFACES(IServiceClasse)
  using TServiceCCEssai::TServiceCCEssai;
  IPtr<IResultat> ModifierExamenScolaireTableau(std::span<const uint32_t>, uint32_t,
                                                const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierMaquetteReleve(uint32_t, uint32_t) override {}
  void ModifierDatePublierBrevet(uint32_t, TDateTime) override {}
  void Creer(const UString& ANom, bool AParDefaut, uint32_t& ANumeroCree) override {
    J->Noter("Classe.Creer '" + VersUtf8(ANom) + "' " + NCC(AParDefaut ? 1 : 0));
    TypeClasse r;
    B->XiClasse()->ValeursParDefaut(r);
    r.Nom = ANom;
    // A class has its own constraints and an establishment.
    r.NumeroContraintes = InsererCC(B->XiContraintesClasse(), TypeContraintesClasse{});
    if (B->XiEtablissementBase()->NbArticles() == 0)
      InsererCC(B->XiEtablissementBase(), TypeEtablissementBase{});
    r.NumeroEtablissementBase = B->XiEtablissementBase()->NumeroDeRang(1);
    ANumeroCree = InsererCC(B->XiClasse(), r);
  }
  void InitialiserNiveau(uint32_t AClasse, bool ARepercuter) override {
    J->Noter("Classe.InitialiserNiveau " + NCC(AClasse) + " " + NCC(ARepercuter ? 1 : 0));
    TypeClasse r;
    if (!B->XiClasse()->Lire(AClasse, r)) return;
    r.NumeroNiveau = J->Niveau;
    B->XiClasse()->DoModifier(AClasse, &r);
  }
};

class TServiceClassePrevCC : public TServiceCCEssai, public TNonApplicable_IServiceClassePrev {
 public:
  TS_CLASSE(TServiceClassePrevCC, TServiceCCEssai)
  TS_INTERFACES(IServiceClassePrev)
  using TServiceCCEssai::TServiceCCEssai;
  IPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t>, uint32_t, const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void Creer(const UString& ANom, bool AOption, uint32_t& ANumeroCree) override {
    J->Noter("ClassePrev.Creer '" + VersUtf8(ANom) + "' " + NCC(AOption));
    TypeClassePrev r;
    r.Nom = ANom;
    ANumeroCree = InsererCC(B->XiClassePrev(), r);
  }
  void InitialiserNiveau(uint32_t AClassePrev) override {
    J->Noter("ClassePrev.InitialiserNiveau " + NCC(AClassePrev));
  }
};

class TServiceContratCC : public TServiceCCEssai, public TNonApplicable_IServiceContrat {
 public:
  TS_CLASSE(TServiceContratCC, TServiceCCEssai)
  TS_INTERFACES(IServiceContrat)
  using TServiceCCEssai::TServiceCCEssai;
  void Creer(const UString& ACode, uint32_t& ANumeroCree) override {
    J->Noter("Contrat.Creer '" + VersUtf8(ACode) + "'");
    TypeContrat r;
    r.Code = ACode;
    ANumeroCree = InsererCC(B->XiContrat(), r);
  }
};

class TServiceRelationClassePPCC : public TServiceCCEssai,
                                   public TNonApplicable_IServiceRelationClassePP {
 public:
  TS_CLASSE(TServiceRelationClassePPCC, TServiceCCEssai)
  TS_INTERFACES(IServiceRelationClassePP)
  using TServiceCCEssai::TServiceCCEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void Creer(uint32_t AClasse, uint32_t AProfesseur, uint32_t& ANumeroCree) override {
    J->Noter("RelationClassePP.Creer " + NCC(AClasse) + " " + NCC(AProfesseur));
    ANumeroCree = InsererCC(B->XiRelationClassePP(), TypeRelationClassePP{0, AClasse, AProfesseur});
  }
};

class TServiceCoursPrevisionnelCC : public TServiceCCEssai,
                                    public TNonApplicable_IServiceCoursPrevisionnel {
 public:
  TS_CLASSE(TServiceCoursPrevisionnelCC, TServiceCCEssai)
  TS_INTERFACES(IServiceCoursPrevisionnel)
  using TServiceCCEssai::TServiceCCEssai;
  IPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t>, uint32_t, const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void Supprimer(uint32_t) override {}
  void CreerPourService(uint32_t, uint32_t, uint32_t& ANumero) override { ANumero = 0; }
  void ModifierNiveau(uint32_t ACours, uint32_t ANiveau) override {
    J->Noter("CoursPrevisionnel.ModifierNiveau " + NCC(ACours) + " " + NCC(ANiveau));
  }
};

// Writes the records as given, unless the course or relation is refused.
class TServiceCorrectionCoursCC : public TServiceCCEssai,
                                  public TNonApplicable_IServiceCorrectionCoursDirect {
 public:
  TS_CLASSE(TServiceCorrectionCoursCC, TServiceCCEssai)
  TS_INTERFACES(IServiceCorrectionCoursDirect)
  using TServiceCCEssai::TServiceCCEssai;
  void DoModifierCours_Corr(uint32_t ACours, TypeCours& ARecord) override {
    J->Noter("Correction.Cours " + NCC(ACours));
    if (J->Refus.contains(ACours)) throw Exception(u"cours refusé");
    B->XiCours()->DoModifier(ACours, &ARecord);
  }
  void DoModifierRelationCoursRessource_Corr(uint32_t ARelation,
                                             TypeRelationCoursRessource& ARecord) override {
    J->Noter("Correction.Relation " + NCC(ARelation));
    if (J->Refus.contains(ARelation)) throw Exception(u"relation refusée");
    B->XiRelationCoursRessource()->DoModifier(ARelation, &ARecord);
  }
};

class TServiceAnnulationCoursCC : public TServiceCCEssai,
                                  public TNonApplicable_IServiceAnnulationCoursDirect {
 public:
  TS_CLASSE(TServiceAnnulationCoursCC, TServiceCCEssai)
  TS_INTERFACES(IServiceAnnulationCoursDirect)
  using TServiceCCEssai::TServiceCCEssai;
  void ModifierDomaine(uint32_t AAnnulation, const TypeDomaine& ARetirer,
                       const TypeDomaine& AAjouter) override {
    J->Noter("Annulation.ModifierDomaine " + NCC(AAnnulation) + " " +
             VersUtf8(ARetirer.ToString()));
    TypeAnnulationCours r;
    if (!B->XiAnnulationCours()->Lire(AAnnulation, r)) return;
    r.DomaineAnnulation = r.DomaineAnnulation - ARetirer + AAjouter;
    B->XiAnnulationCours()->DoModifier(AAnnulation, &r);
  }
  void Supprimer(uint32_t AAnnulation) override {
    J->Noter("Annulation.Supprimer " + NCC(AAnnulation));
    B->XiAnnulationCours()->DoSupprimer(AAnnulation);
  }
};

class TProxyCCEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyCCEssai, TProxyServiceInvocable)
  explicit TProxyCCEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

template <class I, class S>
void AjouterServiceCC(IPtr<S> AService, TListeProxiesServicesInvocables& AProxies) {
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyCCEssai>(I::IID);
  p->SetService(IPtr<IInterface>(AService));
  AProxies.AjouterProxy(p);
}

// The services above, in the proxy list of ABase while the object lives.
inline TServicesClassesCoursEssai::TServicesClassesCoursEssai(TBaseXiSco* ABase) : FBase(ABase) {
  AjouterServiceCC<IServiceClasse>(Nouveau<TServiceClasseCC>(ABase, &J), FProxies);
  AjouterServiceCC<IServiceClassePrev>(Nouveau<TServiceClassePrevCC>(ABase, &J), FProxies);
  AjouterServiceCC<IServiceContrat>(Nouveau<TServiceContratCC>(ABase, &J), FProxies);
  AjouterServiceCC<IServiceRelationClassePP>(Nouveau<TServiceRelationClassePPCC>(ABase, &J),
                                             FProxies);
  AjouterServiceCC<IServiceCoursPrevisionnel>(Nouveau<TServiceCoursPrevisionnelCC>(ABase, &J),
                                              FProxies);
  AjouterServiceCC<IServiceCorrectionCoursDirect>(Nouveau<TServiceCorrectionCoursCC>(ABase, &J),
                                                  FProxies);
  AjouterServiceCC<IServiceAnnulationCoursDirect>(Nouveau<TServiceAnnulationCoursCC>(ABase, &J),
                                                  FProxies);
  TSetupBaseXi::SetListeProxies(ABase, &FProxies);
}

inline TServicesClassesCoursEssai::~TServicesClassesCoursEssai() {
  TSetupBaseXi::SetListeProxies(FBase, nullptr);
}

}  // namespace tessaron::essai

// The substitute fixture (BaseSubstitutsEssai.h) for the creation and
// placing of substitutes and the making of room: the direct service with
// its real cancelling and its real withdrawal of the make-room
// cancellations, the real cancellations by course over a cancellations
// writer that creates, changes and deletes rows and notes it, and a course
// writer whose DoCreerCours fails on demand
// (Journal.Echecs "Ecrivain.DoCreerCours"); the direct service refuses to
// create a substitute at the places of RefusPlaces. The direct service notes the
// course room is made for with its room relations ("FairePlace S salles n").
// The course facade resumes the compaction of given courses as it resumes
// all (counted in FacadeCours->Suspensions).
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "school/courses/ImplServiceSco_AnnulationCours.h"
#include "school/courses/tests/BaseSubstitutsEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"

namespace tessaron {

class TPoseDirectEssai : public TServiceSubstitutDirect {
 public:
  TS_CLASSE(TPoseDirectEssai, TServiceSubstitutDirect)
  TPoseDirectEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                   TJournalCoursEssai* AJournal)
      : TServiceSubstitutDirect(AListe, nullptr, ABase), B(ABase), J(AJournal) {}

  // Refused (EArgumentInvalide "refus demandé") at a place of RefusPlaces.
  uint32_t CreerSubstitutPlace(uint32_t ANormal, const TypeDomaine& AAnnule,
                               const TypeDomaine& ASubstitue, uint32_t APlace, uint32_t ADuree,
                               const TypeForcageSubstitut& AForcer,
                               const TypeDomaine& AReannulation, const TypeRoleSubstitut& ARole,
                               bool AEnlever) override {
    if (RefusPlaces.count(APlace)) throw EArgumentInvalide(u"refus demandé");
    return TServiceSubstitutDirect::CreerSubstitutPlace(
        ANormal, AAnnule, ASubstitue, APlace, ADuree, AForcer, AReannulation, ARole, AEnlever);
  }
  void FairePlaceAvecCousins(uint32_t S, const TypeDomaine& D, uint32_t P, uint32_t L,
                             TypeForcageSubstitut F, const std::vector<TypeCardinalDomaine>& C,
                             bool ABidon, bool H) override {
    J->Noter("FairePlace " + std::to_string(int32_t(S)) + " salles " +
             std::to_string(B->XiRelationCoursRessource()
                                ->ListerRelationsDuCoursDeGenre(S, TypeGenreRessource::Salle)
                                .size()));
    TServiceSubstitutDirect::FairePlaceAvecCousins(S, D, P, L, F, C, ABidon, H);
  }

  std::set<uint32_t> RefusPlaces;

 private:
  TBaseXiSco* B;
  TJournalCoursEssai* J;
};

class TAnnulationsPoseEssai : public TServiceCoursEssai,
                              public TNonApplicable_IServiceAnnulationCoursDirect {
 public:
  TS_CLASSE(TAnnulationsPoseEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceAnnulationCoursDirect)
  using TServiceCoursEssai::TServiceCoursEssai;
  void Creer(uint32_t ACours, const TypeCauseAnnulationCours& ACause, uint32_t ANumeroCause,
             const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override {
    J->Noter("Annulation.Creer " + std::to_string(ACours) + " " + std::to_string(int(ACause)) +
             " " + std::to_string(ANumeroCause) + " " + VersUtf8(ADomaine.ToString()));
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = ACause;
    a.NumeroCauseAnnulation = ANumeroCause;
    a.DomaineAnnulation = ADomaine;
    ANumeroCree = B->XiAnnulationCours()->CreerArticle(a);
  }
  void ModifierDomaine(uint32_t n, const TypeDomaine& AEnleve,
                       const TypeDomaine& AAjoute) override {
    J->Noter("Annulation.ModifierDomaine " + std::to_string(n) + " -" +
             VersUtf8(AEnleve.ToString()) + " +" + VersUtf8(AAjoute.ToString()));
    TypeAnnulationCours a;
    B->XiAnnulationCours()->LireExistant(n, a);
    a.DomaineAnnulation = (a.DomaineAnnulation - AEnleve) + AAjoute;
    if (a.DomaineAnnulation.EstVide())
      B->XiAnnulationCours()->Supprimer(n);
    else
      B->XiAnnulationCours()->Modifier(n, a);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Annulation.Supprimer " + std::to_string(n));
    B->XiAnnulationCours()->Supprimer(n);
  }
  IPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t> AAnnulations,
                                         const TypeDomaine& AEnleve, const TypeDomaine& AAjoute,
                                         const TypeOptionOperationTableau&) override {
    for (uint32_t n : AAnnulations) ModifierDomaine(n, AEnleve, AAjoute);
    return nullptr;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceAnnulationCoursDirect::IID, nullptr));
  }
};

class TEcrivainPoseEssai : public TServiceCoursLocal {
 public:
  TS_CLASSE(TEcrivainPoseEssai, TServiceCoursLocal)
  TEcrivainPoseEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                     TJournalCoursEssai* AJournal)
      : TServiceCoursLocal(AListe, nullptr, ABase), J(AJournal) {}
  uint32_t DoCreerCours(TypeCours& AContenuCours) override {
    J->Noter("Ecrivain.DoCreerCours");
    return TServiceCoursLocal::DoCreerCours(AContenuCours);
  }

 private:
  TJournalCoursEssai* J;
};

class TFacadePoseSubstitutEssai : public TFacadeFractEssai {
 public:
  TS_CLASSE(TFacadePoseSubstitutEssai, TFacadeFractEssai)
  using TFacadeFractEssai::TFacadeFractEssai;
  void ReprendreCompactageCours(std::span<const uint32_t>) override { ReprendreCompactage(); }
};

class TBasePoseSubstitutEssai : public TBaseSubstitutsEssai {
 public:
  TBasePoseSubstitutEssai() {
    Proxies.SetProxy(IServiceCours::IID, nullptr);
    FacadeCours = Nouveau<TFacadePoseSubstitutEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    for (const TGUID& g :
         {IServiceSubstitutDirect::IID, IServiceAnnulationCoursDirect::IID,
          IServiceAnnulationCours::IID, IServiceCoursBasNiveau::IID, IServiceCoursLocal::IID})
      Proxies.SetProxy(g, nullptr);
    Pose = Nouveau<TPoseDirectEssai>(&Proxies, &*Base, &Journal);
    Annulations = Nouveau<TAnnulationsPoseEssai>(&Proxies, &*Base, &Journal);
    AnnulationsParCours = Nouveau<TServiceAnnulationCours>(&Proxies, nullptr, &*Base);
    EcrivainPose = Nouveau<TEcrivainPoseEssai>(&Proxies, &*Base, &Journal);
  }

  uint32_t PlacesParJour() const { return Base->ParametresGrille()->GetPlacesParJour(); }
  // A course of that status at APlace over weeks AP to AD, holding AClasse
  // (none when 0) over them.
  uint32_t CoursA(TypeStatutCours AStatut, uint32_t APlace, int32_t AP, int32_t AD,
                  uint32_t AClasse) {
    const uint32_t c = Cours(AStatut, AP, AD, AP, AD);
    TypeCours r = Lire(c);
    r.Place = APlace;
    Ecrivain->DoModifierCours(c, r);
    if (AClasse) Relier(c, TypeGenreRessource::Classe, AClasse, SemainesDe(AP, AD));
    return c;
  }
  // The make-room cancellations of ACours, their weeks joined.
  TypeDomaine AnnuleAFairePlace(uint32_t ACours) {
    return Base->XiAnnulationCours()->DomaineAnnuleDuCours(
        ACours, TypeCausesAnnulationCours{cacPourFairePlace});
  }
  int32_t NbAnnulations() { return Base->XiAnnulationCours()->NbArticles(); }
  // A room member of AGroupe.
  void DansGroupe(uint32_t ASalle, uint32_t AGroupe) {
    TypeRelationSalles r;
    r.NumeroGroupe = AGroupe;
    r.NumeroSalle = ASalle;
    Base->XiRelationSalles()->CreerArticle(r);
  }

  IPtr<TFacadePoseSubstitutEssai> FacadeCours;
  IPtr<TPoseDirectEssai> Pose;
  IPtr<TAnnulationsPoseEssai> Annulations;
  IPtr<TServiceAnnulationCours> AnnulationsParCours;
  IPtr<TEcrivainPoseEssai> EcrivainPose;
};

}  // namespace tessaron

// A base for the tests of the violation manager: a year of weeks 1..10, a
// grid of five days of 8 places (lunch break at places 4..5 of a day), the
// calculator-parameters and violation services in its list of proxies, a
// father-course optimiser, a manager whose evaluation is an oracle of
// teachers' maximum hours per day, and relaxed results that the tests or the
// oracle fill with potential violations.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ImplServiceSco_ParametresCalculateur.h"
#include "school/courses/ImplServiceSco_Violation.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/engine/tests/BaseAnneeEssai.h"

namespace tessaron::essai {

inline constexpr uint32_t KPlacesJourGV = 8;
inline constexpr uint32_t KPlacesSemaineGV = 40;

// Relaxed results as the fixture builds them.
class TValeursEssaiGV final : public IValeursAssouplies {
 public:
  TValeursEssaiGV(TBaseXiSco* ABase, const TypeInfoGrilleCalcul& AGrille,
                  TJeuDAssouplissements* AJeu)
      : FBase(ABase), FValeurs(AGrille), FJeu(AJeu) {}
  TValeursPlaces& Valeurs() override { return FValeurs; }
  TJeuDAssouplissements* Assouplissements() const override { return FJeu; }
  void ViolationsALaPlace(uint32_t APlace, std::vector<TViolationPotentielle*>& AListe) override {
    auto i = FParPlace.find(APlace);
    if (i != FParPlace.end())
      for (auto& v : i->second) AListe.push_back(v.get());
  }
  bool EstValidePourCoursSurPlaceUnique(uint32_t ACours, const TypeDomaine&, const TypeDomaine&,
                                        uint32_t APlace) const override {
    return FValide && ACours == FCours && APlace == FPlace;
  }
  void OublierCoursEvalue() override { FValide = false; }

  void Vider() {
    FParPlace.clear();
    FValide = false;
  }
  TViolationPotentielle& Ajouter(uint32_t APlace, const TypePreViolation& APre) {
    FParPlace[APlace].push_back(TViolationPotentielle::InstancierViolation(FBase, APre));
    return *FParPlace[APlace].back();
  }
  // The values hold for that course at that place (no evaluation needed).
  void Valider(uint32_t ACours, uint32_t APlace) {
    FValide = true;
    FCours = ACours;
    FPlace = APlace;
  }

 private:
  TBaseXiSco* FBase;
  TValeursPlaces FValeurs;
  TJeuDAssouplissements* FJeu;
  std::map<uint32_t, std::vector<std::unique_ptr<TViolationPotentielle>>> FParPlace;
  bool FValide = false;
  uint32_t FCours = 0, FPlace = 0;
};

// The identity of a resource's maximum hours on one day (a teacher's when
// no kind is given).
inline TypeIdentiteViolation IdentiteMaxJourGV(
    uint32_t ARessource, uint32_t AJour,
    TypeGenreRessource AGenre = TypeGenreRessource::Professeur) {
  TypeIdentiteViolation i;
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ARessource;
  i.FPremierJour = uint8_t(AJour);
  i.FDernierJour = uint8_t(AJour);
  i.FPlage = pvJournee;
  i.FDiagnostic = DiagMaximumHoraireRessourceJourneeAB;
  return i;
}

inline TypePreViolation PreViolationMaxJourGV(
    uint32_t ARessource, uint32_t AJour, const TypeDomaine& ADomaine,
    TypeGenreRessource AGenre = TypeGenreRessource::Professeur) {
  TypePreViolation p;
  p.FIdentite = IdentiteMaxJourGV(ARessource, AJour, AGenre);
  p.FDomaine = ADomaine;
  p.FDebutDP = KPlacesSemaineGV;
  p.FDureeDP = 0;
  p.FDebutComplicite = AJour * KPlacesJourGV;
  p.FDureeComplicite = KPlacesJourGV;
  return p;
}

// The manager with the oracle as its evaluation: a teacher (or a class) of
// the course whose placed courses of the course's day hold more places than
// its limit (Limites, LimitesClasses) in some weeks gets a potential
// violation over those weeks. As the maximum-hours constraint, the oracle
// counts and evaluates only the courses that hold the resource itself.
class TGestionEssaiGV : public TGestionViolationsBase {
 public:
  TGestionEssaiGV(TBaseXiSco* ABase, TOptimisationsCoursPeres* AOptim,
                  const std::map<uint32_t, int32_t>* ALimites,
                  const std::map<uint32_t, int32_t>* ALimitesClasses)
      : TGestionViolationsBase(ABase, AOptim),
        FLimites(ALimites),
        FLimitesClasses(ALimitesClasses) {}

  // The weeks in which the teacher's day exceeds its limit.
  TypeDomaine SemainesEnExces(uint32_t AProfesseur, uint32_t AJour,
                              const TypeDomaine& ADomaine) const {
    return SemainesEnExces(TypeGenreRessource::Professeur, AProfesseur, AJour, ADomaine);
  }
  TypeDomaine SemainesEnExces(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AJour,
                              const TypeDomaine& ADomaine) const {
    const std::map<uint32_t, int32_t>* LLimites =
        AGenre == TypeGenreRessource::Classe ? FLimitesClasses : FLimites;
    auto l = LLimites->find(ARessource);
    if (l == LLimites->end()) return {};
    TBaseXiSco& b = *Base();
    TXiRelationCoursRessource& t = *b.XiRelationCoursRessource();
    TypeDomaine r;
    for (int32_t w : ADomaine.ToDynArray()) {
      int32_t total = 0;
      for (uint32_t n : t.ListerRelationsParRessource(ARessource, AGenre)) {
        const TypeRelationCoursRessource& x = t.Article(n);
        const TypeCours& c = b.XiCours()->Article(x.NumeroCours);
        if (c.Etat != TypeEtatCours::Pose || !x.DomaineRelation.Contient(w) ||
            !c.DomaineCours.Contient(w))
          continue;
        const uint32_t p = b.XiCours()->PlaceReelle(c);
        const uint32_t debut = std::max(p, AJour * KPlacesJourGV);
        const uint32_t fin = std::min(p + c.Duree, (AJour + 1) * KPlacesJourGV);
        if (fin > debut) total += int32_t(fin - debut);
      }
      if (total > l->second) r.AjouterSemaine(w);
    }
    return r;
  }

  int32_t Evaluations = 0;
  // What the evaluation of a course gives at its place besides the oracle's.
  std::map<uint32_t, std::vector<TypePreViolation>> Donnees;

 protected:
  void EvaluerCoursASaPlace(uint32_t ACours, const TypeDomaine& ADomaine,
                            IValeursAssouplies& AValeurs, TypeModeAuto) override {
    ++Evaluations;
    auto& v = static_cast<TValeursEssaiGV&>(AValeurs);
    v.Vider();
    TBaseXiSco& b = *Base();
    const TypeCours& c = b.XiCours()->Article(ACours);
    const uint32_t jour = c.Place / KPlacesJourGV;
    TXiRelationCoursRessource& t = *b.XiRelationCoursRessource();
    for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe})
      for (uint32_t n : t.ListerRelationsDuCoursDeGenre(ACours, g)) {
        const uint32_t r = t.Article(n).NumeroRessource;
        const TypeDomaine d = SemainesEnExces(g, r, jour, ADomaine * c.DomaineCours);
        if (!d.EstVide()) v.Ajouter(c.Place, PreViolationMaxJourGV(r, jour, d, g));
      }
    if (auto i = Donnees.find(ACours); i != Donnees.end())
      for (const TypePreViolation& p : i->second) v.Ajouter(c.Place, p);
    v.Valider(ACours, c.Place);
  }
  // The consistency check's evaluation: the oracle's maximum hours, or the
  // diagnostics of what the course's evaluation gives besides.
  TypeDiagnostics DiagnosticsCoursASaPlace(uint32_t ACours, const TypeDomaine& ADomaine) override {
    if (auto i = Donnees.find(ACours); i != Donnees.end() && !i->second.empty())
      return {i->second.front().FIdentite.FDiagnostic};
    TBaseXiSco& b = *Base();
    const TypeCours& c = b.XiCours()->Article(ACours);
    TXiRelationCoursRessource& t = *b.XiRelationCoursRessource();
    for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe})
      for (uint32_t n : t.ListerRelationsDuCoursDeGenre(ACours, g))
        if (!SemainesEnExces(g, t.Article(n).NumeroRessource, c.Place / KPlacesJourGV,
                             ADomaine * c.DomaineCours)
                 .EstVide())
          return {DiagMaximumHoraireRessourceJourneeAB};
    return {};
  }

 private:
  const std::map<uint32_t, int32_t>* FLimites;
  const std::map<uint32_t, int32_t>* FLimitesClasses;
};

// The base, its services, the manager (registered in the base) and an open
// transaction.
class TBaseGestionViolationsEssai : public TBaseAnnee {
 public:
  TBaseGestionViolationsEssai() {
    auto* g = B()->ParametresGrille();
    g->SetPlacesParSequence(1);
    g->SetSequencesParJour(KPlacesJourGV);
    g->SetDebutDemiPension(4);
    g->SetFinDemiPension(6);
    g->SetJoursOuvres(5, false);
    for (int32_t d = 0; d < 2; ++d)
      for (int32_t j = 0; j < 7; ++j) g->SetJoursLibres(d, j, false);
    TSetupBaseXi::SetListeProxies(B(), &Proxies);
    Parametres = Nouveau<TServiceParametresCalculateur>(&Proxies, nullptr, B());
    Service = Nouveau<TServiceViolation>(&Proxies, nullptr, B());
    DeclarerClassesViolationStandard();
    Optim = std::make_unique<TOptimisationsCoursPeres>(B());
    Gestion = CreerNonCompte<TGestionEssaiGV>(B(), Optim.get(), &Limites, &LimitesClasses);
    Jeu = CreerAssouplissementsBase(B());
    B()->ParametresCalculateur()->SetViolationsActives(true);
    TSetupBaseXi::SetBaseTrans(B(), Transactions.get());
    Transaction = B()->DebuterTransaction(0);
  }
  ~TBaseGestionViolationsEssai() {
    if (Transaction) Transaction->Rollback();
    Transaction = nullptr;
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    Proxies.Vider();
  }
  TBaseGestionViolationsEssai(const TBaseGestionViolationsEssai&) = delete;
  TBaseGestionViolationsEssai& operator=(const TBaseGestionViolationsEssai&) = delete;

  uint32_t ProfesseurLimite(int32_t ALimite) {
    const uint32_t p = Professeur();
    Limites[p] = ALimite;
    TypeContraintesProfesseur c;
    B()->XiContraintesProfesseur()->ValeursParDefaut(c);
    c.MaxHeuresParJour = uint32_t(ALimite);
    TypeProfesseur r;
    B()->XiProfesseur()->LireExistant(p, r);
    r.NumeroContraintes = B()->XiContraintesProfesseur()->CreerArticle(c);
    B()->XiProfesseur()->Modifier(p, r);
    return p;
  }
  uint32_t ClasseLimitee(int32_t ALimite) {
    const uint32_t k = Classe();
    LimitesClasses[k] = ALimite;
    TypeContraintesClasse c;
    B()->XiContraintesClasse()->ValeursParDefaut(c);
    c.MaxHeuresParJour = uint32_t(ALimite);
    TypeClasse r;
    B()->XiClasse()->LireExistant(k, r);
    r.NumeroContraintes = B()->XiContraintesClasse()->CreerArticle(c);
    B()->XiClasse()->Modifier(k, r);
    return k;
  }
  // A simple course of the teachers over the weeks, not placed.
  uint32_t CoursDe(uint32_t ADuree, std::initializer_list<uint32_t> AProfesseurs,
                   const TypeDomaine& ADomaine = Annee()) {
    const uint32_t n = Cours(ADuree, ADomaine * Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    TypeCours c = B()->XiCours()->Article(n);
    c.NumeroCoursPere = n;
    c.Periode = TypeGenrePeriode::SemaineAB;
    B()->XiCours()->Modifier(n, c);
    for (uint32_t p : AProfesseurs) Ressource(n, TypeGenreRessource::Professeur, p, ADomaine);
    return n;
  }
  void Placer(uint32_t ACours, uint32_t APlace) {
    TypeCours c = B()->XiCours()->Article(ACours);
    c.Place = APlace;
    c.Etat = TypeEtatCours::Pose;
    B()->XiCours()->Modifier(ACours, c);
  }
  void Retirer(uint32_t ACours) {
    TypeCours c = B()->XiCours()->Article(ACours);
    c.Etat = TypeEtatCours::APoser;
    B()->XiCours()->Modifier(ACours, c);
  }
  std::unique_ptr<TValeursEssaiGV> Valeurs() {
    return std::make_unique<TValeursEssaiGV>(B(), Gestion->Contraintes()->ContexteCours()->InfoBase,
                                             Jeu.get());
  }
  // The manager makes its fresh results as the tests do.
  void FabriqueEssai() {
    Gestion->SetFabriqueValeursAssouplies(
        [this] { return std::unique_ptr<IValeursAssouplies>(Valeurs()); });
  }

  // The course service's sequence: place (or move) then update; take off
  // then withdraw.
  void PlacerEtMettreAJour(uint32_t ACours, uint32_t APlace, TValeursEssaiGV& AValeurs) {
    AValeurs.OublierCoursEvalue();
    const TypeCours c = B()->XiCours()->Article(ACours);
    const uint32_t ancienne =
        c.Etat == TypeEtatCours::Pose ? B()->XiCours()->PlaceReelle(c) : KPlacesSemaineGV;
    Placer(ACours, APlace);
    Gestion->MajViolationsCoursNumero(ACours, c.DomaineCours, AValeurs, ancienne,
                                      TypeModeAuto::cModeManuel, false);
  }
  void RetirerEtMettreAJour(uint32_t ACours) {
    const TypeCours c = B()->XiCours()->Article(ACours);
    if (c.Etat != TypeEtatCours::Pose) return;
    Retirer(ACours);
    Gestion->MajSurDeposeCours(ACours, c.DomaineCours, Jeu.get(), B()->XiCours()->PlaceReelle(c),
                               TypeModeAuto::cModeManuel);
  }

  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(B());
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceParametresCalculateur> Parametres;
  IPtr<TServiceViolation> Service;
  std::unique_ptr<TOptimisationsCoursPeres> Optim;
  std::map<uint32_t, int32_t> Limites;
  std::map<uint32_t, int32_t> LimitesClasses;
  TGestionEssaiGV* Gestion = nullptr;  // the base frees it
  std::unique_ptr<TJeuDAssouplissements> Jeu;
  IPtr<ITransactionBase> Transaction;
};

}  // namespace tessaron::essai

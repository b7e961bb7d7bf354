// A course constraint set on a small school base for the tests of the
// constraint classes: a year of weeks 1..10 (A the odd weeks, B the even
// ones) from Monday 2025-09-01, a grid of five days (Monday to Friday, no
// free half-day) of 8 places (one per sequence) with the lunch break at
// places 4..5, every calculator option 0, and a
// context evaluating one course over some weeks into place values. Each test
// admits the constraints it tests into the set and applies their level.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Contraintes.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/BaseAnneeEssai.h"

namespace tessaron::essai {

class TJeuContraintesEssai {
 public:
  static constexpr uint32_t KPlacesParJour = 8;

  explicit TJeuContraintesEssai(bool APourSubstitut = false) {
    auto* g = Base->ParametresGrille();
    g->SetPlacesParSequence(1);
    g->SetSequencesParJour(KPlacesParJour);
    g->SetDebutDemiPension(4);
    g->SetFinDemiPension(6);
    g->SetJoursOuvres(5, false);  // Monday to Friday
    for (int32_t d = 0; d < 2; ++d)
      for (int32_t j = 0; j < 7; ++j) g->SetJoursLibres(d, j, false);
    auto* a = Base->ParametresAnnee();
    a->SetPremiereDate(TDateTime(EncoderDate(2025, 9, 1)));
    a->SetDerniereDate(TDateTime(EncoderDate(2025, 11, 9)));
    auto* c = Base->ParametresCalculateur();
    for (int32_t o = 0; o <= int32_t(TypeGenreOption::TrouQuinzaine); ++o)
      c->SetOptionsCalcul(TypeGenreOption(o), 0);
    auto contexte = std::make_unique<TContexteContraintesCours>(Base.B(), APourSubstitut);
    Contexte = contexte.get();
    Jeu = std::make_unique<TJeuDeContraintes>(Base.B(), TypeDiagnostics{}, std::move(contexte));
  }

  TBaseXiSco* B() { return Base.B(); }
  const TypeInfoGrilleCalcul& Grille() const { return Contexte->InfoBase; }

  // A course as the tests need it: both fortnights chosen, its own father.
  uint32_t Cours(uint32_t ADuree, const TypeDomaine& ADomaine = Annee()) {
    const uint32_t n = Base.Cours(ADuree, ADomaine);
    Modifier(n, [](TypeCours&) {});
    return n;
  }
  template <class F>
  void Modifier(uint32_t ACours, F&& AModifier) {
    TypeCours c = B()->XiCours()->Article(ACours);
    c.ChoixSemaine.Inclure(TypeSemaineFrequence::S1);
    c.ChoixSemaine.Inclure(TypeSemaineFrequence::S2);
    if (c.Parente != TypeParenteCours::CoursFils) c.NumeroCoursPere = ACours;
    AModifier(c);
    B()->XiCours()->Modifier(ACours, c);
  }

  // The context evaluates the course over ADomaine with those options; the
  // place values start afresh.
  void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine, TypeOptionsEvaluation AOptions = {},
               uint32_t APlaceUnique = 0) {
    const TypeCours& c = B()->XiCours()->Article(ACours);
    Contexte->CoursAEvaluer.Numero = ACours;
    Contexte->CoursAEvaluer.Duree = c.Duree;
    Contexte->CoursAEvaluer.PlaceUnique = APlaceUnique;
    Contexte->CoursAEvaluerPlus.Parente = c.Parente;
    Contexte->CoursAEvaluerPlus.NumeroPere =
        c.Parente == TypeParenteCours::CoursFils ? c.NumeroCoursPere : ACours;
    Contexte->CoursAEvaluerPlus.JourUnique = APlaceUnique / KPlacesParJour;
    Contexte->OptionsEvaluation = AOptions;
    Domaine = ADomaine;
    VP = std::make_unique<TValeursPlaces>(Contexte->InfoBase);
    VP->Initialiser(Contexte, nullptr, nullptr, ADomaine, false);
  }

  // The constraint admitted at the end of its level (nullptr when refused).
  template <class T, class... A>
  T* Ajouter(TypeNiveauContrainte ANiveau, A&&... AArguments) {
    return static_cast<T*>(
        Jeu->AjouterContrainte(ANiveau, std::make_unique<T>(B(), std::forward<A>(AArguments)...)));
  }
  void Appliquer(TypeNiveauContrainte ANiveau) { Jeu->AppliquerNiveau(ANiveau, *VP, Domaine); }
  // The resource and cousin levels for the resource.
  void AppliquerRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                          std::vector<uint32_t> ACousins = {}) {
    Contexte->RessourceAEvaluer = {AGenre, ANumero};
    Jeu->AppliquerContraintesRessourceEtCousins(*VP, Domaine, ACousins);
  }

  // The weeks of ADomaine forbidden at each of the places, in place order.
  std::vector<TypeDomaine> Interdites(uint32_t APremiere, uint32_t ADerniere,
                                      const TypeDomaine& ADomaine) const {
    std::vector<TypeDomaine> r;
    for (uint32_t p = APremiere; p <= ADerniere; ++p)
      r.push_back(VP->DomaineImpossible(p) * ADomaine);
    return r;
  }
  // The places APremiere..ADerniere forbidden in week ASemaine, as a string
  // of 'x' (forbidden) and '.'.
  std::string Jour(int32_t ASemaine, uint32_t APremiere, uint32_t ADerniere) const {
    std::string r;
    for (uint32_t p = APremiere; p <= ADerniere; ++p) r += VP->Possible(ASemaine, p) ? '.' : 'x';
    return r;
  }

  TBaseAnnee Base;
  TContexteContraintesCours* Contexte = nullptr;
  std::unique_ptr<TJeuDeContraintes> Jeu;
  std::unique_ptr<TValeursPlaces> VP;
  TypeDomaine Domaine;
};

}  // namespace tessaron::essai

// A test over the course-query base with a lunch-break occupation cache
// (owned by the test), the sources of a resource occupation cache (rooms
// linked by hand, one hour a course place, half-days of absence set by
// hand, calls counted), a lunch break of two places (3 and 4) served by two
// services (service 0 at place 3, service 1 at place 4), helpers that place
// and change courses as the course services do, transaction levels with the
// cache's rollback information attached at every begin, and the comparison
// of a cache with one built fresh over the same tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/tests/BaseRequetesCoursEssai.h"

namespace tessaron::base_caches_occupation_essai {

using base_requetes_essai::SemainesEssai;

class TSourcesOccupationEssai : public ISourcesOccupationRessource {
 public:
  explicit TSourcesOccupationEssai(TXiCours* ACours) : FCours(ACours) {}
  TGenreRessourceEtNumeroDynArray RessourcesSommees(
      const TypeGenreRessourceEtNumero& ARessource) override {
    TGenreRessourceEtNumeroDynArray r{ARessource};
    if (ARessource.Genre == TypeGenreRessource::Salle)
      for (uint32_t s : SallesLiees[ARessource.Numero])
        r.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Salle, s));
    return r;
  }
  TypeDuree DureeOccupationCours(uint32_t ACours, const TypeGenreRessourceEtNumero&,
                                 const TypeDomaine&) override {
    ++NbDurees;
    return TypeDuree(FCours->GetDuree(ACours) / 24.0);
  }
  int32_t NbDemiJourneesAbsence(uint32_t AProfesseur) override {
    ++NbAbsences;
    return DemiJournees[AProfesseur];
  }

  std::map<uint32_t, std::vector<uint32_t>> SallesLiees;
  std::map<uint32_t, int32_t> DemiJournees;
  int32_t NbDurees = 0;
  int32_t NbAbsences = 0;

 private:
  TXiCours* FCours;
};

class TEssaiCachesOccupation : public base_requetes_cours_essai::TEssaiRequetesCours {
 protected:
  TEssaiCachesOccupation() {
    Grille().SetDebutDemiPension(3);
    Grille().SetFinDemiPension(5);
    for (int32_t s = 0; s < KNbServicesDemiPension; ++s) {
      Grille().SetDebutServiceDemiPension(s, 3 + uint32_t(s));
      Grille().SetFinServiceDemiPension(s, 4 + uint32_t(s));
      Grille().SetServiceDemiPensionActif(s, s < 2);
    }
    Base->Classes->SetNumeroClasseVide(Classe());
    Occupation = NouveauCache();
    CacheRessources = NouveauCacheRessources();
  }
  ~TEssaiCachesOccupation() override {
    while (!FNiveaux.empty()) Annuler();
  }

  TPossede<TRequetesCacheOccupation> NouveauCache() const {
    return TPossede<TRequetesCacheOccupation>(CreerNonCompte<TRequetesCacheOccupation>(
        Base->Grille.get(), Base->Classes, Base->Parties, Base->Cours, Base->RelationsCours));
  }

  TPossede<TRequetesCacheRessourceOccupation> NouveauCacheRessources() {
    return TPossede<TRequetesCacheRessourceOccupation>(
        CreerNonCompte<TRequetesCacheRessourceOccupation>(
            TRequetesCacheRessourceOccupation::TypeTablesRessources{
                Base->Professeurs, Base->Groupes, Base->Classes, Base->Parties, Base->Salles},
            Base->Cours, Base->RelationsCours, &Sources));
  }

  // A normal course of that state at that week place, over AWeeks.
  uint32_t CoursA(uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat = TypeEtatCours::Pose,
                  const TypeDomaine& ASemaines = SemainesEssai(1, 40)) {
    return CreerCours([&](TypeCours& c) {
      c.Place = APlace;
      c.Duree = ADuree;
      c.Etat = AEtat;
      c.DomaineCours = ASemaines;
    });
  }
  // The place of a lunch slot (3 or 4) on a working day.
  uint32_t PlaceDejeuner(uint32_t AJour, uint32_t ASlot) const {
    return AJour * Grille().GetPlacesParJour() + ASlot;
  }

  // A change of a course as the course services make it: its occupation
  // out of the cache, the change, its occupation back.
  template <class F>
  void ChangerCours(uint32_t ACours, F AModifier) {
    const TypeDomaine LTout = SemainesEssai(1, 52);
    Occupation->EnleverCours(ACours, LTout);
    TypeCours c = Cours().Article(ACours);
    AModifier(c);
    Cours().Modifier(ACours, c);
    Occupation->AjouterCours(ACours, LTout);
  }
  void Deplacer(uint32_t ACours, uint32_t APlace, TypeEtatCours AEtat = TypeEtatCours::Pose) {
    ChangerCours(ACours, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = AEtat;
    });
  }

  // A transaction level over the tables with the cache's rollback
  // information attached, as the base will attach it at every begin.
  void Debuter() {
    TNiveau n;
    n.Transaction = DebuterTransaction();
    TSetupBaseXi::DebuterTransaction(Base.get(), n.Tables);
    TInfosRollbackCacheOccupation::Attacher(*n.Transaction, Occupation.get());
    TInfosRollbackCacheRessourceOccupation::Attacher(*n.Transaction, CacheRessources.get());
    FNiveaux.push_back(std::move(n));
  }
  void Annuler() {
    FNiveaux.back().Tables.Rollback();
    FNiveaux.back().Transaction->Rollback();
    FNiveaux.pop_back();
  }
  void Valider() {
    FNiveaux.back().Tables.Commit();
    FNiveaux.back().Transaction->Commit();
    FNiveaux.pop_back();
  }
  size_t NbNiveaux() const { return FNiveaux.size(); }
  // The cache's information attached to the innermost level.
  TInfosRollbackCacheOccupation& InfosCourantes() const {
    return dynamic_cast<TInfosRollbackCacheOccupation&>(
        *FNiveaux.back().Transaction->GetInfosSupplementaire(UString()));
  }

  // Every class and class part of the base, the empty class included.
  TGenreRessourceEtNumeroDynArray ClassesEtParties() const {
    TGenreRessourceEtNumeroDynArray r;
    for (uint32_t n : Base->Classes->GetNumerosArticles())
      r.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, n));
    for (uint32_t n : Base->Parties->GetNumerosArticles())
      r.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::PartieDivision, n));
    return r;
  }

  // Empty when ACache answers every lookup over AW as a fresh cache does;
  // otherwise the first difference.
  std::string EcartAvecCacheNeuf(TRequetesCacheOccupation& ACache, const TypeDomaine& AW) const {
    TPossede<TRequetesCacheOccupation> LNeuf = NouveauCache();
    const TGenreRessourceEtNumeroDynArray LRessources = ClassesEtParties();
    for (uint32_t p = 0; p < Grille().GetPlacesParSemaine(); ++p)
      for (const TypeGenreRessourceEtNumero& r : LRessources) {
        const TypeDomaine a = ACache.OccupationRessourceAPlace(p, r, AW);
        const TypeDomaine b = LNeuf->OccupationRessourceAPlace(p, r, AW);
        if (!(a == b))
          return "place " + std::to_string(p) + " resource " + std::to_string(int(r.Genre)) + "/" +
                 std::to_string(r.Numero) + ": " + Texte(a) + " instead of " + Texte(b);
      }
    return {};
  }

  static std::string Texte(const TypeDomaine& ADomaine) {
    std::string r;
    for (char16_t c : ADomaine.ToString()) r.push_back(char(c));
    return r;
  }

  TPossede<TRequetesCacheOccupation> Occupation;
  TSourcesOccupationEssai Sources{Base->Cours};
  TPossede<TRequetesCacheRessourceOccupation> CacheRessources;

 private:
  struct TNiveau {
    IPtr<ITransactionBase> Transaction;
    TypeTransactionBaseXi Tables;
  };
  std::vector<TNiveau> FNiveaux;
};

}  // namespace tessaron::base_caches_occupation_essai

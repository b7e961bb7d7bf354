// The constraint engine's benchmark school: the generated school base of
// EcoleGenereeSco.h (its data unchanged) with a seeded layer of its own drawn
// after it: week A and week B over the worked weeks less three holiday weeks,
// weights of the class-subject relations (1 to 5, on two subjects in three of
// each class), and father courses of two to three sons (one course in
// twenty), each son with a part of the father's class and a teacher, at its
// own place in the father, of period A, B or every week. The base holds an
// open course-weight cache.
//
// Not drawn yet: the 5 x 10 grids, sites and travel times, subject pairs,
// room groups, wishes, unavailabilities, maximum hours, guaranteed days,
// councils, relaxations, meetings and the unplaced courses.
//
// KVersionEcoleMoteur names the layer: any change to its draws bumps it and
// re-records every checksum of bench/references/bench_moteur.txt.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "engine/UtilitaireSco_PoidsCours.h"
#include "school/model/ParametresAnnee.h"

namespace tessaron::banc {

inline constexpr uint32_t KVersionEcoleMoteur = 1;

class TEcoleGenereeMoteur : public TEcoleGenereeSco {
 public:
  explicit TEcoleGenereeMoteur(const TTailleEcole& ATaille = KEcoleStandard, uint32_t AGraine = 5140)
      : TEcoleGenereeSco(ATaille), FAleaMoteur(AGraine) {
    DefinirSemainesAB();
    PeserMatieres();
    for (uint32_t k = 0; k < ATaille.Cours / 20; ++k) CreerPere();
    Cache = CreerNonCompte<TCachePoidsCours>(&*Base);
    Cache->OuvrirCachePoidsCours();
  }

  TypeDomaine SemainesA, SemainesB, SemainesAB;
  std::vector<uint32_t> Peres;
  std::vector<uint32_t> Fils;
  TCachePoidsCours* Cache = nullptr;  // the base frees it

 private:
  uint32_t TirerMoteur(uint32_t ANombre) { return uint32_t(FAleaMoteur() % ANombre); }

  void DefinirSemainesAB() {
    TypeDomaine travaillees = SemainesTravaillees;
    // Three holiday weeks spread over the year.
    for (int32_t rang : {8, 17, 30})
      if (const uint32_t s = NiemeSemaineDomaine(travaillees, rang)) travaillees.EnleverSemaine(int32_t(s));
    bool a = true;
    PourChaqueSemaineMoteur(travaillees, [&](int32_t s) {
      (a ? SemainesA : SemainesB).AjouterSemaine(s);
      a = !a;
    });
    SemainesAB = travaillees;
    TParametresAnnee* p = Base->ParametresAnnee();
    p->SetDomaineFrequence(int32_t(TypeFrequencePlace::H), SemainesAB);
    p->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), SemainesA);
    p->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), SemainesB);
  }

  void PeserMatieres() {
    for (uint32_t classe : Ressources[TypeGenreRessource::Classe])
      for (uint32_t m : Matieres) {
        if (TirerMoteur(3) == 0) continue;
        TypeRelationClasseMatiere r;
        Base->XiRelationClasseMatiere()->ValeursParDefaut(r);
        r.NumeroClasse = classe;
        r.NumeroMatiere = m;
        r.Poids = int32_t(1 + TirerMoteur(5));
        Refs.Creer(Base->XiRelationClasseMatiere(), r);
      }
  }

  void CreerPere() {
    const uint32_t duree = 1 + TirerMoteur(2);
    TypeCours pere;
    Base->XiCours()->ValeursParDefaut(pere);
    pere.Duree = duree;
    pere.DomaineCours = SemainesAB;
    pere.DomainePotentiel = SemainesAB;
    pere.Parente = TypeParenteCours::CoursPere;
    pere.Periode = TirerMoteur(2) ? TypeGenrePeriode::SemaineAB : TypeGenrePeriode::SemaineQ;
    pere.NumeroMatiere = Matieres[TirerMoteur(uint32_t(Matieres.size()))];
    const uint32_t p = Refs.Creer(Base->XiCours(), pere);
    Peres.push_back(p);
    const size_t k = TirerMoteur(uint32_t(PartiesDeClasse.size()));
    const uint32_t nombre = 2 + TirerMoteur(2);
    for (uint32_t f = 0; f < nombre; ++f) {
      TypeCours fils = pere;
      fils.Parente = TypeParenteCours::CoursFils;
      fils.NumeroCoursPere = p;
      fils.Duree = 1;
      fils.Place = TirerMoteur(duree);
      const uint32_t periode = TirerMoteur(3);
      fils.Periode = periode == 0 ? TypeGenrePeriode::SemaineA
                     : periode == 1 ? TypeGenrePeriode::SemaineB
                                    : TypeGenrePeriode::SemaineAB;
      fils.NumeroMatiere = Matieres[TirerMoteur(uint32_t(Matieres.size()))];
      const uint32_t n = Refs.Creer(Base->XiCours(), fils);
      Fils.push_back(n);
      TypeRelationCours rc;
      rc.NumeroCoursPere = p;
      rc.NumeroCoursFils = n;
      Refs.Creer(Base->XiRelationCours(), rc);
      const std::vector<uint32_t>& parties = PartiesDeClasse[k];
      Relation(n, TypeGenreRessource::PartieDivision, parties[TirerMoteur(uint32_t(parties.size()))]);
      Relation(n, TypeGenreRessource::Professeur,
               Ressources[TypeGenreRessource::Professeur][TirerMoteur(
                   uint32_t(Ressources[TypeGenreRessource::Professeur].size()))]);
    }
  }

  void Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumero;
    r.DomaineRelation = SemainesAB;
    Refs.Creer(Base->XiRelationCoursRessource(), r);
  }

  template <class F>
  static void PourChaqueSemaineMoteur(const TypeDomaine& ADomaine, const F& AFaire) {
    for (int32_t s = 1; s <= 52; ++s)
      if (ADomaine.Contient(s)) AFaire(s);
  }

  std::mt19937 FAleaMoteur;
};

}  // namespace tessaron::banc

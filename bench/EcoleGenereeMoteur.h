// The constraint engine's benchmark school: the generated school base of
// EcoleGenereeSco.h (its data unchanged) with a seeded layer of its own drawn
// after it:
// - week A and week B over the worked weeks less three holiday weeks;
// - weights of the class-subject relations (1 to 5, on two subjects in three
//   of each class);
// - father courses of two to three sons (one course in twenty), each son with
//   a part of the father's class and a teacher, at its own place in the
//   father, of period A, B or every week;
// - three sites (the school's and two more, the rooms spread over them) with
//   the travel time of each pair;
// - room groups of two to four rooms (one room in eight is a group), one son
//   in three holding one;
// - subject pairs on 30% of the classes (two subjects not on the same
//   half-day, at most 2 hours);
// - per teacher a wish on a half-day, one teacher in three a hard
//   unavailability on another; per class a soft unavailability on the last
//   place of a day; one room in six a hard unavailability on a day;
// - maximum hours for one teacher and one class in two (6 a day, 4 a
//   half-day), one guaranteed free day for one teacher in three;
// - 300 parent-teacher meetings of one session;
// - 10% of the normal courses unplaced (to place).
// The lunch break of two places with two services is the school's own
// (EcoleGenereeSco.h). The base holds an open course-weight cache.
//
// Not drawn yet: the grids of 5 x 10 places and of 5 x 2-place sequences (the
// school's grid of 5 x 8 places is the stage-3 data's, which its placed
// courses rely on), periods with a closed period, councils (the school has
// council courses, but not their sessions), and the relaxations.
//
// KVersionEcoleMoteur names the layer: any change to its draws bumps it and
// re-records every checksum of bench/references/bench_moteur.txt.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "engine/UtilitaireSco_PoidsCours.h"
#include "school/model/ParametresAnnee.h"

namespace tessaron::banc {

inline constexpr uint32_t KVersionEcoleMoteur = 2;

// The sizes of the engine's school, by name (bench_moteur --taille=NAME): the
// standard school of EcoleGeneree.h (2,000 courses); one of 4,000 courses,
// twice as large in every part; a small one for the checksums that the tests
// check in the sanitized build.
struct TTailleEcoleMoteur {
  const char* Nom;
  TTailleEcole Taille;
};
inline constexpr TTailleEcoleMoteur KTaillesEcoleMoteur[] = {
    {"standard", KEcoleStandard},
    {"grande", {4000, 300, 120, 4, 80, 120, 30, 20000, 2026, 3000, 1200, 4000}},
    {"petite", {200, 20, 8, 4, 6, 12, 10, 1000, 2026, 150, 60, 200}},
};
// The size of that name, none when there is none.
inline const TTailleEcoleMoteur* TailleEcoleMoteur(std::string_view ANom) {
  for (const TTailleEcoleMoteur& t : KTaillesEcoleMoteur)
    if (ANom == t.Nom) return &t;
  return nullptr;
}

class TEcoleGenereeMoteur : public TEcoleGenereeSco {
 public:
  explicit TEcoleGenereeMoteur(const TTailleEcole& ATaille = KEcoleStandard, uint32_t AGraine = 5140)
      : TEcoleGenereeSco(ATaille), FAleaMoteur(AGraine) {
    DefinirSemainesAB();
    PeserMatieres();
    for (uint32_t k = 0; k < ATaille.Cours / 20; ++k) CreerPere();
    CreerSitesEtTrajets();
    CreerGroupesDeSalles();
    CreerPairesDeMatieres();
    CreerDisponibilites();
    CreerMaximaEtJoursGarantis();
    CreerRencontres(300);
    DeposerCours();
    Cache = CreerNonCompte<TCachePoidsCours>(&*Base);
    Cache->OuvrirCachePoidsCours();
  }

  TypeDomaine SemainesA, SemainesB, SemainesAB;
  std::vector<uint32_t> Peres;
  std::vector<uint32_t> Fils;
  std::vector<uint32_t> Sites;
  std::vector<uint32_t> GroupesDeSalles;
  std::vector<uint32_t> Rencontres;
  std::vector<uint32_t> CoursNonPlaces;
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

  void CreerSitesEtTrajets() {
    const std::vector<uint32_t>& salles = Ressources[TypeGenreRessource::Salle];
    if (salles.empty()) return;
    Sites.push_back(Base->XiSalle()->Article(salles[0]).NumeroSite);
    for (const char16_t* nom : {u"SITE NORD", u"SITE SUD"}) {
      TypeSite s;
      Base->XiSite()->ValeursParDefaut(s);
      s.Nom = nom;
      Sites.push_back(Refs.Creer(Base->XiSite(), s));
    }
    for (size_t k = 0; k < salles.size(); ++k) {
      TypeSalle r = Base->XiSalle()->Article(salles[k]);
      r.NumeroSite = Sites[TirerMoteur(uint32_t(Sites.size()))];
      Base->XiSalle()->Modifier(salles[k], r);
    }
    for (size_t a = 0; a < Sites.size(); ++a)
      for (size_t b = a + 1; b < Sites.size(); ++b) {
        TypeTrajetSite t;
        Base->XiTrajetSite()->ValeursParDefaut(t);
        t.NumeroSiteA = Sites[a];
        t.NumeroSiteB = Sites[b];
        t.DureeTrajet = TypeDuree(double(10 + 5 * TirerMoteur(4)) / (24 * 60));
        Refs.Creer(Base->XiTrajetSite(), t);
      }
  }

  // Each group a room of its own over two to four rooms, no room in two.
  void CreerGroupesDeSalles() {
    std::vector<uint32_t> libres = Ressources[TypeGenreRessource::Salle];
    std::shuffle(libres.begin(), libres.end(), FAleaMoteur);
    const size_t nombre = libres.size() / 8;
    for (size_t g = 0; g < nombre && libres.size() >= 4; ++g) {
      TypeSalle r;
      Base->XiSalle()->ValeursParDefaut(r);
      r.Nom = u"GROUPE SALLES " + UString(1, char16_t(u'A' + g % 26)) + UString(g / 26, u'+');
      r.NumeroSite = Sites.empty() ? 0 : Sites[0];
      r.NombreDOccurences = 1;
      const uint32_t groupe = Refs.Creer(Base->XiSalle(), r);
      GroupesDeSalles.push_back(groupe);
      const uint32_t membres = 2 + TirerMoteur(3);
      for (uint32_t m = 0; m < membres; ++m) {
        TypeRelationSalles x;
        Base->XiRelationSalles()->ValeursParDefaut(x);
        x.NumeroGroupe = groupe;
        x.NumeroSalle = libres.back();
        x.PrioriteSalle = m;
        libres.pop_back();
        Refs.Creer(Base->XiRelationSalles(), x);
      }
    }
    if (GroupesDeSalles.empty()) return;
    for (uint32_t f : Fils)
      if (TirerMoteur(3) == 0)
        Relation(f, TypeGenreRessource::Salle, GroupesDeSalles[TirerMoteur(uint32_t(GroupesDeSalles.size()))]);
  }

  void CreerPairesDeMatieres() {
    if (Matieres.size() < 2) return;
    for (uint32_t classe : Ressources[TypeGenreRessource::Classe]) {
      if (TirerMoteur(10) >= 3) continue;
      const uint32_t a = TirerMoteur(uint32_t(Matieres.size()));
      const uint32_t b = (a + 1 + TirerMoteur(uint32_t(Matieres.size() - 1))) % uint32_t(Matieres.size());
      TypeContrainteMatiereClasse p;
      Base->XiContrainteMatiereClasse()->ValeursParDefaut(p);
      p.NumeroClasse = classe;
      p.NumeroMatiere1 = Matieres[a];
      p.NumeroMatiere2 = Matieres[b];
      p.Incompatibilite = MemeDemiJournee;
      p.MaxHeures = 2;
      Refs.Creer(Base->XiContrainteMatiereClasse(), p);
    }
  }

  // Places APremiere to ADerniere of a day (both included).
  void Disponibilite(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite ADispo, uint32_t AJour,
                     uint32_t APremiere, uint32_t ADerniere) {
    TypeDisponibilite d;
    Base->XiDisponibilite()->ValeursParDefaut(d);
    d.GenreArticle = AGenre;
    d.NumeroArticle = ANumero;
    d.GenreDisponibilite = ADispo;
    d.PlaceDebut = AJour * KPlacesParJour + APremiere;
    d.PlaceFin = AJour * KPlacesParJour + ADerniere;
    d.DomaineDisponibilite = SemainesAB;
    Refs.Creer(Base->XiDisponibilite(), d);
  }

  void CreerDisponibilites() {
    constexpr uint32_t demiJournee = KPlacesParJour / 2;
    for (uint32_t p : Ressources[TypeGenreRessource::Professeur]) {
      const uint32_t jour = TirerMoteur(KJoursParSemaine), matin = TirerMoteur(2);
      Disponibilite(TypeGenreArticleDispo::GA_Professeur, p, GD_Voeu, jour, matin ? 0 : demiJournee,
                    matin ? demiJournee - 1 : KPlacesParJour - 1);
      if (TirerMoteur(3) == 0)
        Disponibilite(TypeGenreArticleDispo::GA_Professeur, p, GD_IndisponibiliteDure,
                      (jour + 1 + TirerMoteur(KJoursParSemaine - 1)) % KJoursParSemaine, demiJournee,
                      KPlacesParJour - 1);
    }
    for (uint32_t c : Ressources[TypeGenreRessource::Classe])
      Disponibilite(TypeGenreArticleDispo::GA_Classe, c, GD_IndisponibiliteSouple, TirerMoteur(KJoursParSemaine),
                    KPlacesParJour - 1, KPlacesParJour - 1);
    for (uint32_t s : Ressources[TypeGenreRessource::Salle])
      if (TirerMoteur(6) == 0)
        Disponibilite(TypeGenreArticleDispo::GA_Salle, s, GD_IndisponibiliteDure, TirerMoteur(KJoursParSemaine), 0,
                      KPlacesParJour - 1);
  }

  void CreerMaximaEtJoursGarantis() {
    for (uint32_t p : Ressources[TypeGenreRessource::Professeur]) {
      const bool maxima = TirerMoteur(2) == 0, jourLibre = TirerMoteur(3) == 0;
      if (!maxima && !jourLibre) continue;
      TypeContraintesProfesseur c;
      Base->XiContraintesProfesseur()->ValeursParDefaut(c);
      if (maxima) {
        c.MaxHeuresParJour = 6;
        c.MaxHeuresMatin = 4;
        c.MaxHeuresApresMidi = 4;
      }
      if (jourLibre) c.JoursLibresGarantis = 1;
      TypeProfesseur r = Base->XiProfesseur()->Article(p);
      r.NumeroContraintes = Refs.Creer(Base->XiContraintesProfesseur(), c);
      Base->XiProfesseur()->Modifier(p, r);
    }
    for (uint32_t k : Ressources[TypeGenreRessource::Classe]) {
      if (TirerMoteur(2) != 0) continue;
      TypeContraintesClasse c;
      Base->XiContraintesClasse()->ValeursParDefaut(c);
      c.MaxHeuresParJour = 6;
      c.MaxHeuresMatin = 4;
      c.MaxHeuresApresMidi = 4;
      TypeClasse r = Base->XiClasse()->Article(k);
      r.NumeroContraintes = Refs.Creer(Base->XiContraintesClasse(), c);
      Base->XiClasse()->Modifier(k, r);
    }
  }

  // One session on the Thursday of the tenth week, from the fifth place for
  // three places; meetings of one place between a pupil and a teacher.
  void CreerRencontres(uint32_t ANombre) {
    if (Eleves.empty() || Ressources[TypeGenreRessource::Professeur].empty()) return;
    TypeSessionRencontre s;
    Base->XiSessionRencontre()->ValeursParDefaut(s);
    s.Libelle = u"RENCONTRES";
    s.Jour = PremierJour() + 7.0 * 9 + 3;
    s.DebutSession = 4;
    s.Duree = 3;
    s.DureeRencontreParDefaut = 1;
    const uint32_t session = Refs.Creer(Base->XiSessionRencontre(), s);
    const std::vector<uint32_t>& profs = Ressources[TypeGenreRessource::Professeur];
    for (uint32_t k = 0; k < ANombre; ++k) {
      TypeRencontre r;
      Base->XiRencontre()->ValeursParDefaut(r);
      r.NumeroSessionRencontre = session;
      r.NumeroEleve = Eleves[TirerMoteur(uint32_t(Eleves.size()))];
      r.NumeroProfesseur = profs[TirerMoteur(uint32_t(profs.size()))];
      r.Duree = 1;
      r.Place = TirerMoteur(3);
      r.Etat = TirerMoteur(4) == 0 ? TypeEtatCours::APoser : TypeEtatCours::Pose;
      Rencontres.push_back(Refs.Creer(Base->XiRencontre(), r));
    }
  }

  void DeposerCours() {
    for (uint32_t c : Cours) {
      TypeCours x = Base->XiCours()->Article(c);
      if (x.StatutCours != TypeStatutCours::EnseignementNormal || x.Parente != TypeParenteCours::CoursSimple ||
          TirerMoteur(10) != 0)
        continue;
      x.Etat = TypeEtatCours::APoser;
      Base->XiCours()->Modifier(c, x);
      CoursNonPlaces.push_back(c);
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

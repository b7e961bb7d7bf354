// The constraint engine's benchmark school: the generated school base of
// EcoleGenereeSco.h (its draws unchanged) with a seeded layer of its own
// drawn after it:
// - the grid: five days of five sequences of two one-hour places (ten
//   places a day), the lunch break on the third sequence (places 4 and 5)
//   with two services of one place; the stage-3 school's courses and
//   absences keep their day and hour (its days had eight places);
// - week A and week B over the worked weeks less three holiday weeks;
// - two calendars over the worked weeks, of three trimesters (the first one
//   closed) and of two semesters; the classes take one in turn, each course
//   the calendar of its first class (the trimesters without a class);
// - weights of the class-subject relations (1 to 5, on two subjects in three
//   of each class);
// - father courses of two to three sons (one course in twenty), each son with
//   a part of the father's class and a teacher, at its own place in the
//   father, of period A, B or every week;
// - three sites (the school's and two more, the rooms spread over them) with
//   the travel time of each pair, the site constraint active at any time;
// - room groups of two to four rooms (one room in eight is a group), one son
//   in three holding one;
// - subject pairs on 30% of the classes (two subjects not on the same
//   half-day, at most 2 hours);
// - per teacher a wish on a half-day, one teacher in three a hard
//   unavailability on another; per class a soft unavailability on the last
//   place of a day; one room in six a hard unavailability on a day;
// - maximum hours for one teacher and one class in two (6 a day, 4 a
//   half-day), one guaranteed free day for one teacher in three;
// - two council sessions, of the first and of the second trimester, in the
//   first worked week of the trimester after: the school's council courses
//   are shared between them, each held in its session's week;
// - 300 parent-teacher meetings of one session;
// - 10% of the normal courses unplaced (to place);
// - relaxations: five kinds of constraint relaxed in the calculator's
//   parameters, allowing one broken constraint per ten courses in all (200
//   for the standard school), and one subject-pair class in three relaxed
//   for its first subject.
// The base holds an open course-weight cache. A variant of the school
// (ASallesAOccurrences) also gives one ordinary room in four 2 to 4
// occurrences, drawn from a generator of its own after every other draw,
// so that the default school and its checksums stay as they are.
//
// KVersionEcoleMoteur names the layer: any change to its draws bumps it and
// re-records every checksum of bench/references/bench_moteur.txt.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresSite.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"

namespace tessaron::banc {

inline constexpr uint32_t KVersionEcoleMoteur = 3;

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
  explicit TEcoleGenereeMoteur(const TTailleEcole& ATaille = KEcoleStandard,
                               uint32_t AGraine = 5140, bool ASallesAOccurrences = false)
      : TEcoleGenereeSco(ATaille), FAleaMoteur(AGraine) {
    DefinirGrilleMoteur();
    DefinirSemainesAB();
    CreerCalendriers();
    PeserMatieres();
    for (uint32_t k = 0; k < ATaille.Cours / 20; ++k) CreerPere();
    CreerSitesEtTrajets();
    CreerGroupesDeSalles();
    CreerPairesDeMatieres();
    CreerDisponibilites();
    CreerMaximaEtJoursGarantis();
    CreerConseils();
    CreerRencontres(300);
    DeposerCours();
    AttribuerCalendriers();
    DefinirAssouplissements(ATaille.Cours / 10);
    if (ASallesAOccurrences) DonnerOccurrencesAuxSalles(AGraine);
    Cache = CreerNonCompte<TCachePoidsCours>(&*Base);
    Cache->OuvrirCachePoidsCours();
  }

  // The grid: five sequences of two places a day.
  static constexpr uint32_t KPlacesParSequenceMoteur = 2;
  static constexpr uint32_t KSequencesParJourMoteur = 5;
  static constexpr uint32_t KPlacesParJourMoteur =
      KPlacesParSequenceMoteur * KSequencesParJourMoteur;
  // The lunch break: the third sequence.
  static constexpr uint32_t KDebutDemiPensionMoteur = 4;
  static constexpr uint32_t KFinDemiPensionMoteur = 6;

  TypeDomaine SemainesA, SemainesB, SemainesAB;
  // The trimesters' calendar, then the semesters'.
  std::vector<uint32_t> Calendriers;
  // The periods of each calendar, in order (the first trimester closed).
  std::vector<std::vector<uint32_t>> Periodes;
  std::vector<uint32_t> SessionsConseil;
  std::vector<uint32_t> Conseils;
  std::vector<uint32_t> Peres;
  std::vector<uint32_t> Fils;
  std::vector<uint32_t> Sites;
  std::vector<uint32_t> GroupesDeSalles;
  std::vector<uint32_t> Rencontres;
  std::vector<uint32_t> CoursNonPlaces;
  // The rooms of 2 to 4 occurrences (the variant's only).
  std::vector<uint32_t> SallesAOccurrences;
  TCachePoidsCours* Cache = nullptr;  // the base frees it

 private:
  uint32_t TirerMoteur(uint32_t ANombre) { return uint32_t(FAleaMoteur() % ANombre); }

  // A place of the stage-3 school's days of KPlacesParJour places (in the
  // week or the year) at the same day and hour of the engine's grid.
  static uint32_t PlaceMoteur(uint32_t APlace) {
    return APlace / KPlacesParJour * KPlacesParJourMoteur + APlace % KPlacesParJour;
  }

  // Every parameter set at the defaults of a new base of the engine's grid,
  // then the stage-3 school's year and the lunch break; the rows that hold
  // places follow. Sons keep their place within their father.
  void DefinirGrilleMoteur() {
    TypeParametresGrilleNouvelleBase g;
    g.InitSelonPays();
    g.JoursOuvres = {true, true, true, true, true, false, false};
    g.PremierJourSemaine = 2;
    g.PlacesParSequence = KPlacesParSequenceMoteur;
    g.SequencesParJour = KSequencesParJourMoteur;
    g.DureeSequence = TypeDuree(double(KPlacesParSequenceMoteur) / 24);
    Base->InitialiserParametres(g);
    TParametresGrille& p = *Base->ParametresGrille();
    p.SetActivationDemiPension(true);
    p.SetDebutDemiPension(KDebutDemiPensionMoteur);
    p.SetFinDemiPension(KFinDemiPensionMoteur);
    for (int32_t s = 0; s < 4; ++s) {
      p.SetDebutServiceDemiPension(s, KDebutDemiPensionMoteur + uint32_t(s));
      p.SetFinServiceDemiPension(s, KDebutDemiPensionMoteur + 1 + uint32_t(s));
      p.SetServiceDemiPensionActif(s, s < 2);
    }
    Base->ParametresAnnee()->SetPremiereDate(PremierJour());
    Base->ParametresAnnee()->SetDerniereDate(PremierJour() + (7.0 * 45 - 1));
    std::vector<uint32_t> cours;
    for (uint32_t n : *Base->XiCours()) cours.push_back(n);
    for (uint32_t n : cours) {
      TypeCours c = Base->XiCours()->Article(n);
      if (c.Parente == TypeParenteCours::CoursFils) continue;
      c.Place = PlaceMoteur(c.Place);
      Base->XiCours()->Modifier(n, c);
    }
    // The latest first: places only move later, and a resource's absences
    // of one motive have distinct starts (a unique index) at every step.
    std::vector<uint32_t> absences = Absences;
    std::sort(absences.begin(), absences.end(), [&](uint32_t a, uint32_t b) {
      return Base->XiAbsenceRessource()->Article(a).PlaceDebut >
             Base->XiAbsenceRessource()->Article(b).PlaceDebut;
    });
    for (uint32_t n : absences) {
      TypeAbsenceRessource a = Base->XiAbsenceRessource()->Article(n);
      a.PlaceDebut = PlaceMoteur(a.PlaceDebut);
      a.PlaceFin = PlaceMoteur(a.PlaceFin);
      Base->XiAbsenceRessource()->Modifier(n, a);
    }
  }

  // The worked weeks (holidays included) from rank ADebut to AFin excluded.
  TypeDomaine Tranche(size_t ADebut, size_t AFin) const {
    const std::vector<int32_t> semaines = SemainesTravaillees.ToDynArray();
    TypeDomaine d;
    for (size_t k = ADebut; k < AFin && k < semaines.size(); ++k) d.AjouterSemaine(semaines[k]);
    return d;
  }

  uint32_t Periode(uint32_t ACalendrier, const UString& ALibelle, const TypeDomaine& ASemaines,
                   bool ACloturee) {
    TypePeriodeCalendrier p;
    Base->XiPeriodeCalendrier()->ValeursParDefaut(p);
    p.Libelle = ALibelle;
    p.DomainePeriode = ASemaines;
    p.EstCloturee = ACloturee;
    const uint32_t periode = Refs.Creer(Base->XiPeriodeCalendrier(), p);
    // The period's own alternation, as a new period gets one.
    TypeAlternance a;
    Base->XiAlternance()->ValeursParDefaut(a);
    a.Code = ALibelle;
    a.DomaineAlternance = ASemaines;
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    Base->XiRelationAlternancePeriodeCalendrierCalendrier()->ValeursParDefaut(r);
    r.NumeroAlternance = Refs.Creer(Base->XiAlternance(), a);
    r.NumeroPeriodeCalendrier = periode;
    r.NumeroCalendrier = ACalendrier;
    Refs.Creer(Base->XiRelationAlternancePeriodeCalendrierCalendrier(), r);
    return periode;
  }

  void CreerCalendriers() {
    const size_t n = SemainesTravaillees.ToDynArray().size();
    const struct {
      const char16_t* Libelle;
      TypeModeleCalendrier Modele;
      const char16_t* Prefixe;
      size_t Periodes;
    } modeles[] = {{u"TRIMESTRES", TypeModeleCalendrier::Trimestriel, u"T", 3},
                   {u"SEMESTRES", TypeModeleCalendrier::Semestriel, u"S", 2}};
    for (const auto& m : modeles) {
      TypeCalendrier c;
      Base->XiCalendrier()->ValeursParDefaut(c);
      c.Libelle = m.Libelle;
      c.ModeleCalendrier = m.Modele;
      c.Rang = uint32_t(Calendriers.size() + 1);
      const uint32_t calendrier = Refs.Creer(Base->XiCalendrier(), c);
      Calendriers.push_back(calendrier);
      std::vector<uint32_t>& periodes = Periodes.emplace_back();
      for (size_t k = 0; k < m.Periodes; ++k)
        periodes.push_back(Periode(calendrier, m.Prefixe + UString(1, char16_t(u'1' + k)),
                                   Tranche(n * k / m.Periodes, n * (k + 1) / m.Periodes),
                                   m.Modele == TypeModeleCalendrier::Trimestriel && k == 0));
    }
    const std::vector<uint32_t>& classes = Ressources[TypeGenreRessource::Classe];
    for (size_t k = 0; k < classes.size(); ++k) {
      TypeClasse c = Base->XiClasse()->Article(classes[k]);
      c.NumeroCalendrierPreferentiel = Calendriers[k % Calendriers.size()];
      Base->XiClasse()->Modifier(classes[k], c);
    }
  }

  // Each course takes the calendar of its first class or part's class (a
  // father's, of its sons' first), the trimesters' without one; a son its
  // father's.
  void AttribuerCalendriers() {
    TXiRelationCoursRessource* relations = Base->XiRelationCoursRessource();
    auto calendrierDe = [&](uint32_t ACours) -> uint32_t {
      for (uint32_t r : relations->ListerRelationsDuCours(ACours)) {
        const TypeRelationCoursRessource& x = relations->Article(r);
        uint32_t classe = 0;
        if (x.GenreRessource == TypeGenreRessource::Classe) classe = x.NumeroRessource;
        if (x.GenreRessource == TypeGenreRessource::PartieDivision)
          classe = Base->XiPartieDeClasse()->GetNumeroClasse(x.NumeroRessource);
        if (classe) return Base->XiClasse()->Article(classe).NumeroCalendrierPreferentiel;
      }
      return 0;
    };
    auto attribuer = [&](uint32_t ACours, uint32_t ACalendrier) {
      TypeCours c = Base->XiCours()->Article(ACours);
      if (c.NumeroCalendrier == ACalendrier) return;
      c.NumeroCalendrier = ACalendrier;
      Base->XiCours()->Modifier(ACours, c);
    };
    std::vector<uint32_t> cours;
    for (uint32_t n : *Base->XiCours())
      if (Base->XiCours()->Article(n).Parente != TypeParenteCours::CoursFils) cours.push_back(n);
    for (uint32_t n : cours) {
      const std::vector<uint32_t> fils = Base->XiCours()->ListerCoursFils(n);
      uint32_t calendrier = calendrierDe(n);
      for (size_t k = 0; k < fils.size() && !calendrier; ++k) calendrier = calendrierDe(fils[k]);
      if (!calendrier) calendrier = Calendriers[0];
      attribuer(n, calendrier);
      for (uint32_t f : fils) attribuer(f, calendrier);
    }
  }

  // The first worked week of the second and of the third trimester, each a
  // council session (of the trimester before); the council courses in turn,
  // each held in its session's week.
  void CreerConseils() {
    for (size_t t = 1; t < 3 && !Periodes.empty(); ++t) {
      const TypeDomaine trimestre =
          Base->XiPeriodeCalendrier()->Article(Periodes[0][t]).DomainePeriode * SemainesAB;
      const int32_t semaine = int32_t(trimestre.PremiereSemaine());
      TypeSessionConseil s;
      Base->XiSessionConseil()->ValeursParDefaut(s);
      s.Libelle = u"CONSEILS T" + UString(1, char16_t(u'0' + t));
      s.DateDebut = PremierJour() + 7.0 * (semaine - 1);
      s.DateFin = s.DateDebut + double(KJoursParSemaine - 1);
      s.PlacesParSequence = KPlacesParSequenceMoteur;
      s.DureeParJour = KPlacesParJourMoteur;
      s.JoursDansSession = KJoursParSemaine;
      s.PlacesDansSession = KJoursParSemaine * KPlacesParJourMoteur;
      s.DureeParDefaut = KPlacesParSequenceMoteur;
      SessionsConseil.push_back(Refs.Creer(Base->XiSessionConseil(), s));
      FSemainesConseil.push_back(semaine);
    }
    if (SessionsConseil.empty()) return;
    TXiRelationCoursRessource* relations = Base->XiRelationCoursRessource();
    for (uint32_t n : Cours) {
      TypeCours c = Base->XiCours()->Article(n);
      if (c.StatutCours != TypeStatutCours::ConseilDeClasse) continue;
      const size_t k = Conseils.size() % SessionsConseil.size();
      TypeDomaine semaine;
      semaine.AjouterSemaine(FSemainesConseil[k]);
      c.DomaineCours = semaine;
      c.DomainePotentiel = semaine;
      Base->XiCours()->Modifier(n, c);
      for (uint32_t r : relations->ListerRelationsDuCours(n)) {
        TypeRelationCoursRessource x = relations->Article(r);
        x.DomaineRelation = semaine;
        relations->Modifier(r, x);
      }
      TypeConseilDeClasse x;
      Base->XiConseilDeClasse()->ValeursParDefaut(x);
      x.NumeroSession = SessionsConseil[k];
      x.NumeroCours = n;
      Conseils.push_back(Refs.Creer(Base->XiConseilDeClasse(), x));
    }
    for (uint32_t s : SessionsConseil) {
      TypeSessionConseil x = Base->XiSessionConseil()->Article(s);
      x.NbMaxConseils = uint32_t(Conseils.size());
      Base->XiSessionConseil()->Modifier(s, x);
    }
  }

  void DefinirAssouplissements(uint32_t AViolations) {
    constexpr TypeGenreAssouplissement genres[] = {
        aspMaxHoraireProf, aspMaxHoraireClasse, aspPlageLibreGarantie,
        aspMatieresIncompatiblesJournees, aspPoidsPedagogiqueJournee};
    TParametresCalculateur* c = Base->ParametresCalculateur();
    c->SetViolationsActives(true);
    for (size_t k = 0; k < std::size(genres); ++k) {
      c->SetAssouplissementActif(genres[k], true);
      // The share of each kind, the remainder to the first ones.
      c->SetAssouplissementNbViolations(
          genres[k],
          int32_t(AViolations / std::size(genres) + (k < AViolations % std::size(genres) ? 1 : 0)));
      c->SetAssouplissementSeuil1(genres[k], 1);
      c->SetAssouplissementSeuil2(genres[k], 2);
    }
    TXiContrainteMatiereClasse* paires = Base->XiContrainteMatiereClasse();
    std::vector<uint32_t> numeros;
    for (uint32_t n : *paires) numeros.push_back(n);
    for (uint32_t n : numeros) {
      if (TirerMoteur(3) != 0) continue;
      const TypeContrainteMatiereClasse& p = paires->Article(n);
      TypeRelationAssouplissementMatiereRessource r;
      Base->XiRelationAssouplissementMatiereRessource()->ValeursParDefaut(r);
      r.Diagnostic = DiagMatieresIncompatiblesJournee;
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = p.NumeroClasse;
      r.NumeroMatiere = p.NumeroMatiere1;
      if (!Base->XiRelationAssouplissementMatiereRessource()->ExisteRelaxation(
              r.Diagnostic, r.GenreRessource, r.NumeroRessource, r.NumeroMatiere))
        Refs.Creer(Base->XiRelationAssouplissementMatiereRessource(), r);
    }
  }

  void DefinirSemainesAB() {
    TypeDomaine travaillees = SemainesTravaillees;
    // Three holiday weeks spread over the year.
    for (int32_t rang : {8, 17, 30})
      if (const uint32_t s = NiemeSemaineDomaine(travaillees, rang))
        travaillees.EnleverSemaine(int32_t(s));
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
      fils.Periode = periode == 0   ? TypeGenrePeriode::SemaineA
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
      Relation(n, TypeGenreRessource::PartieDivision,
               parties[TirerMoteur(uint32_t(parties.size()))]);
      Relation(n, TypeGenreRessource::Professeur,
               Ressources[TypeGenreRessource::Professeur][TirerMoteur(
                   uint32_t(Ressources[TypeGenreRessource::Professeur].size()))]);
    }
  }

  void CreerSitesEtTrajets() {
    const std::vector<uint32_t>& salles = Ressources[TypeGenreRessource::Salle];
    if (salles.empty()) return;
    Base->ParametresSite()->SetGenreActivation(TypeGenreActivation::ToutMoment);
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
        Relation(f, TypeGenreRessource::Salle,
                 GroupesDeSalles[TirerMoteur(uint32_t(GroupesDeSalles.size()))]);
  }

  // One ordinary room in four (members of room groups included) gets 2 to 4
  // occurrences, from a generator of its own.
  void DonnerOccurrencesAuxSalles(uint32_t AGraine) {
    std::mt19937 alea(AGraine ^ 0x5a11e5u);
    for (uint32_t s : Ressources[TypeGenreRessource::Salle]) {
      if (alea() % 4 != 0) continue;
      TypeSalle r = Base->XiSalle()->Article(s);
      r.NombreDOccurences = int32_t(2 + alea() % 3);
      Base->XiSalle()->Modifier(s, r);
      SallesAOccurrences.push_back(s);
    }
  }

  void CreerPairesDeMatieres() {
    if (Matieres.size() < 2) return;
    for (uint32_t classe : Ressources[TypeGenreRessource::Classe]) {
      if (TirerMoteur(10) >= 3) continue;
      const uint32_t a = TirerMoteur(uint32_t(Matieres.size()));
      const uint32_t b =
          (a + 1 + TirerMoteur(uint32_t(Matieres.size() - 1))) % uint32_t(Matieres.size());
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
  void Disponibilite(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite ADispo,
                     uint32_t AJour, uint32_t APremiere, uint32_t ADerniere) {
    TypeDisponibilite d;
    Base->XiDisponibilite()->ValeursParDefaut(d);
    d.GenreArticle = AGenre;
    d.NumeroArticle = ANumero;
    d.GenreDisponibilite = ADispo;
    d.PlaceDebut = AJour * KPlacesParJourMoteur + APremiere;
    d.PlaceFin = AJour * KPlacesParJourMoteur + ADerniere;
    d.DomaineDisponibilite = SemainesAB;
    Refs.Creer(Base->XiDisponibilite(), d);
  }

  void CreerDisponibilites() {
    constexpr uint32_t demiJournee = KPlacesParJourMoteur / 2;
    for (uint32_t p : Ressources[TypeGenreRessource::Professeur]) {
      const uint32_t jour = TirerMoteur(KJoursParSemaine), matin = TirerMoteur(2);
      Disponibilite(TypeGenreArticleDispo::GA_Professeur, p, GD_Voeu, jour, matin ? 0 : demiJournee,
                    matin ? demiJournee - 1 : KPlacesParJourMoteur - 1);
      if (TirerMoteur(3) == 0)
        Disponibilite(TypeGenreArticleDispo::GA_Professeur, p, GD_IndisponibiliteDure,
                      (jour + 1 + TirerMoteur(KJoursParSemaine - 1)) % KJoursParSemaine,
                      demiJournee, KPlacesParJourMoteur - 1);
    }
    for (uint32_t c : Ressources[TypeGenreRessource::Classe])
      Disponibilite(TypeGenreArticleDispo::GA_Classe, c, GD_IndisponibiliteSouple,
                    TirerMoteur(KJoursParSemaine), KPlacesParJourMoteur - 1,
                    KPlacesParJourMoteur - 1);
    for (uint32_t s : Ressources[TypeGenreRessource::Salle])
      if (TirerMoteur(6) == 0)
        Disponibilite(TypeGenreArticleDispo::GA_Salle, s, GD_IndisponibiliteDure,
                      TirerMoteur(KJoursParSemaine), 0, KPlacesParJourMoteur - 1);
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
      // The wishes and flags the generated school was made with.
      r.VoeuEleve = r.VoeuProfesseur = TypeVoeuRencontre::Facultatif;
      r.EstExtraite = r.EstIndispensable = false;
      Rencontres.push_back(Refs.Creer(Base->XiRencontre(), r));
    }
  }

  void DeposerCours() {
    for (uint32_t c : Cours) {
      TypeCours x = Base->XiCours()->Article(c);
      if (x.StatutCours != TypeStatutCours::EnseignementNormal ||
          x.Parente != TypeParenteCours::CoursSimple || TirerMoteur(10) != 0)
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
  std::vector<int32_t> FSemainesConseil;  // the week of each council session
};

}  // namespace tessaron::banc

// A small school for the calendar tests: one teacher, two classes, a class
// part, a group, a room, a pupil and two placed courses over a year that
// starts on Monday 2 September 2024, with hour labels for every place.
#pragma once

#include "foundation/noyau/Format.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/OptionsCibleICAL.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron::ecole_ical_essai {

using GR = TypeGenreRessource;

// Monday 2 September 2024, week 1 of the year.
constexpr double KRentreeIcal = 45537;

// One interval with both ends counted: Annuler passes the same week twice to name a single week.
TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

// The school. Places of a day are hours from 08h00; courses: a maths
// course of the teacher, class 5A and room S1 on Mondays at 08h30 (place 0,
// one place), and a Latin course of the part <5A> <Langues> Latin on
// Tuesdays whose end label is "00h00".
class TEcoleIcal {
 public:
  // Builds in the order the references need: the year and hour labels, then the people and places,
  // then the courses, because Relier stores numbers that must already exist. AutreClasse is tied
  // to no course, and no enrolment, cancellation or holiday is made here: a test adds those with
  // Inscrire, Annuler and Ferie.
  TEcoleIcal() {
    auto& a = *B->ParametresAnnee();
    a.SetPremiereDate(KRentreeIcal);
    // 7 * 44 days lead to the Monday of week 45 and 4 more to its Friday: 45537 + 312 = 45849,
    // which is 11 July 2025.
    a.SetDerniereDate(KRentreeIcal + 7 * 44 + 4);  // Friday of week 45
    const uint32_t LParJour = B->ParametresGrille()->GetPlacesParJour();
    for (uint32_t p = 0; p < LParJour; ++p) {
      // AHeure is a fraction of a day: place 0 gives 8.5 / 24, half past eight. From place 1 on
      // the text falls on the hour, "9h00", while the number stays on the half hour, so a check
      // has to know which of the two it reads.
      Libelle(p, H_Debut, p == 0 ? u"08h30" : Format(u"%dh00", {int32_t(8 + p)}), (8.5 + p) / 24);
      // Place 1 is the place of the Latin course, so its end text is "00h00" while its number
      // remains 10.5 / 24.
      Libelle(p, H_Fin, p == 1 ? u"00h00" : Format(u"%dh30", {int32_t(9 + p)}), (9.5 + p) / 24);
    }
    TypeProfesseur p;
    B->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"DUPONT";
    p.Prenom = u"Jean";
    Professeur = R.Creer(B->XiProfesseur(), p);
    Classe = CreerClasse(u"5A");
    AutreClasse = CreerClasse(u"5B");
    TypePartition LPartition;
    B->XiPartition()->ValeursParDefaut(LPartition);
    LPartition.Nom = u"Langues";
    LPartition.NumeroClasse = Classe;
    const uint32_t LNumeroPartition = R.Creer(B->XiPartition(), LPartition);
    TypePartieDeClasse LPartie;
    B->XiPartieDeClasse()->ValeursParDefaut(LPartie);
    LPartie.Nom = u"Latin";
    // The part carries both its class and its partition, which is why both are created before it.
    LPartie.NumeroClasse = Classe;
    LPartie.NumeroPartition = LNumeroPartition;
    Partie = R.Creer(B->XiPartieDeClasse(), LPartie);
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    // Both names hold the same text, so a check on the group's name passes whichever of the two is
    // read.
    g.NomKIV = u"G1";
    g.NomMALVERO = u"G1";
    Groupe = R.Creer(B->XiGroupe(), g);
    TypeSalle s;
    B->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"S1";
    Salle = R.Creer(B->XiSalle(), s);
    TypeEleve e;
    B->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"MARTIN";
    e.Prenom = u"Lea";
    Eleve = R.Creer(B->XiEleve(), e);

    Maths = CreerCours(0, 1, u"MATHEMATIQUES", u"MA");
    for (auto [g, n] :
         {std::pair{GR::Professeur, Professeur}, {GR::Classe, Classe}, {GR::Salle, Salle}})
      Relier(Maths, g, n);
    const uint32_t LParJourCours = B->ParametresGrille()->GetPlacesParJour();
    // Places run on from one day to the next: with 10 places a day this is 11, day 1 (Tuesday),
    // place 1.
    Latin = CreerCours(LParJourCours + 1, 1, u"LATIN", u"LAT");
    Relier(Latin, GR::PartieDivision, Partie);
    Relier(Latin, GR::Groupe, Groupe);
  }

  void Libelle(uint32_t APlace, TypePositionPlage APosition, const UString& ATexte, double AHeure) {
    TypeLibelleHoraire r;
    B->XiLibelleHoraire()->ValeursParDefaut(r);
    r.PlaceDansJour = APlace;
    r.PositionPlage = APosition;
    r.StrHoraire = ATexte;
    r.Horaire = AHeure;
    // A result of 0 means that no label exists for this place and position. Otherwise the existing
    // row is overwritten, and its Ident is copied first because r was filled from the defaults.
    if (const uint32_t n = B->XiLibelleHoraire()->ChercherLibelleHoraire(APlace, APosition)) {
      r.Ident = B->XiLibelleHoraire()->Article(n).Ident;
      B->XiLibelleHoraire()->Modifier(n, r);
    } else
      R.Creer(B->XiLibelleHoraire(), r);
  }
  uint32_t CreerClasse(const UString& ANom) {
    TypeClasse c;
    B->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    return R.Creer(B->XiClasse(), c);
  }
  uint32_t CreerCours(uint32_t APlace, uint32_t ADuree, const UString& AMatiere,
                      const UString& ACode) {
    TypeCours c;
    B->XiCours()->ValeursParDefaut(c);
    TypeMatiere m;
    B->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = AMatiere;
    m.Code = ACode;
    c.NumeroMatiere = R.Creer(B->XiMatiere(), m);
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours = Semaines(1, 45);
    c.DomainePotentiel = c.DomaineCours;
    // Noon on 23 August 2024, ten days before the start of the year; a fixed stamp keeps the
    // results the same from run to run.
    c.DerniereModif = KRentreeIcal - 10 + 0.5;
    const uint32_t n = R.Creer(B->XiCours(), c);
    // A course is its own parent here, and its number is known only once it is stored, hence the
    // create, read back and modify.
    c = B->XiCours()->Article(n);
    c.NumeroCoursPere = n;
    B->XiCours()->Modifier(n, c);
    return n;
  }
  void Relier(uint32_t ACours, GR AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    // Wider than the 45 weeks of the course, so the link never shortens the course's own weeks.
    r.DomaineRelation = Semaines(1, 52);
    R.Creer(B->XiRelationCoursRessource(), r);
  }
  void Inscrire(GR AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve r;
    B->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = Eleve;
    r.DateDebut = KRentreeIcal;
    // 364 days after the start is 1 September 2025, past the last day of the year, so the
    // enrolment covers all of it.
    r.DateFin = KRentreeIcal + 364;
    R.Creer(B->XiRelationRessourceEleve(), r);
  }
  // The cancelled week goes into a record of its own; the course keeps its weeks 1 to 45.
  void Annuler(uint32_t ACours, int32_t ASemaine) {
    TypeAnnulationCours r;
    B->XiAnnulationCours()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreCauseAnnulation = cacManuelle;
    r.DomaineAnnulation = Semaines(ASemaine, ASemaine);
    R.Creer(B->XiAnnulationCours(), r);
  }
  void Ferie(double ADebut, double AFin) {
    TypeJourFerie j;
    B->XiJourFerie()->ValeursParDefaut(j);
    j.DateDebut = ADebut;
    j.DateFin = AFin;
    j.Libelle = u"F";
    R.Creer(B->XiJourFerie(), j);
  }

  // B is declared before R and both before the numbers, so they are ready when the constructor's
  // body starts to create records.
  TBaseScoEssai B;
  TReferencesRequisesEssai R;
  uint32_t Professeur = 0, Classe = 0, AutreClasse = 0, Partie = 0, Groupe = 0, Salle = 0,
           Eleve = 0;
  uint32_t Maths = 0, Latin = 0;
};

}  // namespace tessaron::ecole_ical_essai

// A school base for the tests of the absence and cancellation queries: the
// base of the course queries with the absence motives, resource absences,
// accompanying teachers, group components, room groups and course
// cancellations, and the absence and cancellation queries over them (with
// the group and resource queries that give linked resources); the test class
// has helpers that make courses, resources, motives and absences.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesAnnulationsCours.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/tests/BaseRequetesCoursEssai.h"

namespace tessaron::base_absences_essai {

using base_requetes_essai::SemainesEssai;

// Extends the course base in two stages: CreerTables builds the absence and cancellation tables,
// then CreerRequetes builds the queries over them. Each stage calls the inherited one first and
// then works from the least dependent object to the most dependent one, since the objects are
// wired together by plain pointers. The raw pointers are there for tests to reach the tables and
// queries directly.
class TBaseAbsencesEssai : public base_requetes_cours_essai::TBaseRequetesCoursEssai {
 public:
  TS_CLASSE(TBaseAbsencesEssai, base_requetes_cours_essai::TBaseRequetesCoursEssai)

  void CreerTables() override {
    // Must run first: the constructors below take Classes, Parties, Professeurs, Salles and Cours,
    // which this class does not create itself.
    base_requetes_cours_essai::TBaseRequetesCoursEssai::CreerTables();
    Motifs = CreerNonCompte<TXiMotifAbsenceRessource>();
    // Comes after Motifs and before Accompagnateurs and Annulations, which both receive this
    // table. Moved earlier or later, one of them would be built on a null pointer.
    Absences = CreerNonCompte<TXiAbsenceRessource>(TypeCibleAvecVide{Classes, {}}, Motifs,
                                                   TypeCibleAvecVide{Parties, {}},
                                                   TypeCibleAvecVide{Professeurs, {}});
    Accompagnateurs = CreerNonCompte<TXiRelationAbsenceRessourceProf>(Absences, Professeurs);
    Composantes = CreerNonCompte<TXiRelationGroupeComposante>(Classes, nullptr, Parties);
    RelationsSalles = CreerNonCompte<TXiRelationSalles>(Salles);
    Annulations = CreerNonCompte<TXiAnnulationCours>(Absences, Cours);
    // The tables are registered in creation order, so a table comes after those of this list that
    // it refers to.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Motifs, Absences, Accompagnateurs, Composantes, RelationsSalles, Annulations})
      AjouterTable(t);
  }

  void CreerRequetes() override {
    base_requetes_cours_essai::TBaseRequetesCoursEssai::CreerRequetes();
    // The groups here are not those of TXiGroupe: the group queries read
    // only their components.
    RequetesGroupe =
        CreerNonCompte<TRequetesGroupe>(Classes, nullptr, nullptr, Parties, Composantes, nullptr);
    // Takes RequetesGroupe, so the group queries must already exist. The null arguments are tables
    // and queries this base does not have.
    Ressources = CreerNonCompte<TRequetesRessource>(
        Professeurs, nullptr, Classes, Parties, Salles, Composantes, nullptr, RelationsSalles,
        nullptr, nullptr, RequetesGroupe, nullptr, Places, Annee.get(), Grille.get());
    // Built on Ressources, and itself an argument of the cancellation queries just below, so these
    // statements cannot be reordered.
    RequetesAbsences = CreerNonCompte<TRequetesAbsenceRessource>(
        Absences, Motifs, Grille.get(), Annee.get(), JoursFeries, Accompagnateurs, Places,
        Ressources, Cours, RelationsCours, Parties);
    RequetesAnnulations = CreerNonCompte<TRequetesAnnulationsCours>(
        Annulations, Cours, RelationsCours, RequetesAbsences);
    // Registration follows the same order as construction, dependencies first.
    AjouterRequetes(RequetesGroupe);
    AjouterRequetes(Ressources);
    AjouterRequetes(RequetesAbsences);
    AjouterRequetes(RequetesAnnulations);
  }

  // The table pointers stay null until CreerTables has run, and the query pointers below until
  // CreerRequetes has.
  TXiMotifAbsenceRessource* Motifs = nullptr;
  TXiAbsenceRessource* Absences = nullptr;
  TXiRelationAbsenceRessourceProf* Accompagnateurs = nullptr;
  TXiRelationGroupeComposante* Composantes = nullptr;
  TXiRelationSalles* RelationsSalles = nullptr;
  TXiAnnulationCours* Annulations = nullptr;
  TRequetesGroupe* RequetesGroupe = nullptr;  // freed with the base
  TRequetesRessource* Ressources = nullptr;
  TRequetesAbsenceRessource* RequetesAbsences = nullptr;
  TRequetesAnnulationsCours* RequetesAnnulations = nullptr;

 protected:
  // Protected, so code outside the class hierarchy can neither delete the base directly nor
  // declare one as a local variable.
  ~TBaseAbsencesEssai() override = default;
};

// The test class: the course base's predefined rows, and helpers. The grid
// has eight places a day, Monday to Friday, lunch at place 4 (slots 0..3
// are mornings); the year runs 40 weeks from Monday 1 September 2025.
class TEssaiAbsences : public base_requetes_essai::TEssaiRequetes<TBaseAbsencesEssai> {
 protected:
  // For the empty subject, the default weighting and the two modalities, the row is created first
  // and its number is then given to the table as the predefined one. The ordinary test subject
  // comes last and is kept in Matiere for Cours().
  TEssaiAbsences() {
    Initiaux = base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    const uint32_t LVide = base_matieres_essai::MatiereEssai(Base->Matieres, u"", u"", OCMa_Vide);
    Base->Matieres->SetNumeroMatiereVide(LVide);
    Base->Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(Base->Ponderations, 60, 60));
    Base->Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(Base->Modalites, u"", OCMod_Vide));
    Base->Modalites->SetNumeroModaliteCG(base_matieres_essai::ModaliteEssai(
        Base->Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    Matiere = base_matieres_essai::MatiereEssai(Base->Matieres, u"MATHEMATIQUES", u"MATHS");
  }

  // Const, yet returns a modifiable reference: the queries belong to the base, not to the fixture.
  TRequetesAbsenceRessource& Req() const { return *Base->RequetesAbsences; }
  TRequetesAnnulationsCours& ReqAnnulations() const { return *Base->RequetesAnnulations; }

  // The absolute place of slot ASlot of day AJour (day 0: Monday of week 1).
  uint32_t P(uint32_t AJour, uint32_t ASlot) const {
    // With eight places a day, P(0, 3) is 3, P(1, 4) is 12 and P(5, 0) is 40, the first place
    // after a five-day week. ASlot is not checked: slot 8 of a day gives the same place as slot 0
    // of the next.
    return AJour * Grille().GetPlacesParJour() + ASlot;
  }

  // A motive with the status AStatut for every kind.
  uint32_t Motif(TypeStatutMotif AStatut = Administratif) {
    TypeMotifAbsenceRessource r;
    Base->Motifs->InitialiserArticle(&r);
    r.Libelle = Nom(u"MOTIF");
    // Relies on the kinds being numbered from 0 without gaps.
    for (int32_t g = 0; g < KNombreGenresRessource; ++g)
      r.StatutMotif[static_cast<TypeGenreRessource>(g)] = AStatut;
    return Base->Motifs->CreerArticle(r);
  }
  // The places and numbers are stored as given, with no check here that ADebut precedes AFin or
  // that the resource matches AGenre.
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin,
                   uint32_t AMotif, UStringView AMemo = u"") {
    TypeAbsenceRessource r;
    Base->Absences->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    r.NumeroMotif = AMotif;
    r.MemoAbsence = UString(AMemo);
    return Base->Absences->CreerArticle(r);
  }
  // Adds one teacher to an absence already made with Absence(); call it once for each accompanying
  // teacher.
  void Accompagne(uint32_t AAbsence, uint32_t AProf) {
    TypeRelationAbsenceRessourceProf r;
    Base->Accompagnateurs->InitialiserArticle(&r);
    r.NumeroAbsenceRessource = AAbsence;
    r.NumeroProf = AProf;
    Base->Accompagnateurs->CreerArticle(r);
  }
  // Only writes the cancellation row: the course is left unchanged, and nothing here checks that
  // ANumeroCause fits ACause.
  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                      const TypeDomaine& ADomaine) {
    TypeAnnulationCours r;
    Base->Annulations->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreCauseAnnulation = ACause;
    r.NumeroCauseAnnulation = ANumeroCause;
    r.DomaineAnnulation = ADomaine;
    return Base->Annulations->CreerArticle(r);
  }

  // A normal course of one place at week place APlace over weeks 1 to 40.
  uint32_t Cours(uint32_t APlace = 0, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                 uint32_t ADuree = 1) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.Place = APlace;
    c.Duree = ADuree;
    c.Periode = APeriode;
    // The default state is still to be placed even though Place is set, so a test that needs a
    // placed course must change the row afterwards.
    c.Etat = TypeEtatCours::APoser;
    c.NumeroMatiere = Matiere;
    c.DomaineCours = SemainesEssai(1, 40);
    c.DomainePotentiel = SemainesEssai(1, 40);
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    const uint32_t n = Base->Cours->CreerArticle(c);
    // A course that is not a son holds its own number as its father's.
    if (AParente != TypeParenteCours::CoursFils) {
      // The number is known only after creation, hence this second write. A simple course created
      // as number 7 first holds APere, then 7; a son made with APere 7 keeps it. For any other
      // kind APere is overwritten. Reading the row back keeps whatever the table stored at
      // creation.
      c = Base->Cours->Article(n);
      c.NumeroCoursPere = n;
      Base->Cours->Modifier(n, c);
    }
    return n;
  }
  // The default weeks 1 to 52 are wider than the 1 to 40 of Cours(), so the link covers the whole
  // course unless a test narrows it.
  uint32_t Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine = SemainesEssai(1, 52)) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return Base->RelationsCours->CreerArticle(r);
  }

  uint32_t Professeur() {
    TypeProfesseur r;
    Base->Professeurs->InitialiserArticle(&r);
    r.Nom = Nom(u"PROF");
    return Base->Professeurs->CreerArticle(r);
  }
  uint32_t Classe() {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = Nom(u"CLASSE");
    return Base->Classes->CreerArticle(r);
  }
  // Sets only the name and the class; the other fields keep their initial values.
  uint32_t Partie(uint32_t AClasse) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.Nom = Nom(u"PARTIE");
    r.NumeroClasse = AClasse;
    return Base->Parties->CreerArticle(r);
  }
  // The group row holds just a name; its make-up lies in the component rows, which need the
  // group's number and so are created after it. An empty list gives a group without components.
  uint32_t Groupe(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes = {}) {
    base_sco_essai::TypeEssaiSco r;
    r.Nom = Nom(u"GROUPE");
    const uint32_t g = Base->Groupes->CreerArticle(r);
    for (const TypeGenreRessourceEtNumero& c : AComposantes) {
      // A fresh row for each component, so no value carries over from the previous one.
      TypeRelationGroupeComposante x;
      Base->Composantes->InitialiserArticle(&x);
      x.NumeroGroupe = g;
      x.GenreComposante = c.Genre;
      x.NumeroComposante = c.Numero;
      Base->Composantes->CreerArticle(x);
    }
    return g;
  }

  base_sco_essai::TArticlesInitiauxEssai Initiaux;
  // Zero until the constructor's last statement; Cours() gives this subject to each course it
  // makes.
  uint32_t Matiere = 0;

 private:
  // One counter serves all prefixes, so names never repeat within a fixture: a teacher and then a
  // class, made first, are PROF1 and CLASSE2. A number therefore tells the order of creation, not
  // the rank within a kind.
  UString Nom(const char16_t* APrefixe) {
    UString r = APrefixe;
    for (char c : std::to_string(++FCompteur)) r.push_back(char16_t(c));
    return r;
  }
  uint32_t FCompteur = 0;
};

}  // namespace tessaron::base_absences_essai

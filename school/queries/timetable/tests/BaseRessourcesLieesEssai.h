// A school base for the tests of linked resources and of the courses of a
// resource: the pupils' base (classes, partitions, parts, groups, pupils and
// memberships) with teachers, sites and rooms and their groups, explicit
// links between class parts, subjects, weightings, courses with their
// resource relations, cancellations and substitutions, and the queries over
// them. Its fixture makes rows in a line each.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/model/timetable/tests/BaseAnnulationsEssai.h"
#include "school/model/timetable/tests/BaseMatieresEssai.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/structure/tests/BaseElevesEssai.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron::base_ressources_liees_essai {

using base_sco_essai::SemainesEssai;

// Extends the pupils' base until linked resources and a resource's courses can be queried, and
// lets a test describe such a school in a few calls. Tables are built first, then tied to resource
// kinds, and the queries take their pointers last, each after the queries it depends on. The
// fixture adds the predefined rows, and its helpers return row numbers that later calls combine
// into groups, memberships and courses. Liees turns the query's list into a vector for the tests.
class TBaseRessourcesLieesEssai : public base_eleves_essai::TBaseElevesEssai {
 public:
  TS_CLASSE(TBaseRessourcesLieesEssai, base_eleves_essai::TBaseElevesEssai)

  void CreerTables() override {
    // Supplies the alternations, calendars, classes, parts and groups whose pointers are passed to
    // the constructors below.
    base_eleves_essai::TBaseElevesEssai::CreerTables();
    Matieres = CreerNonCompte<TXiMatiere>(nullptr, nullptr, nullptr);
    LibellesCours = CreerNonCompte<TXiLibelleCours>();
    Ponderations = CreerNonCompte<TXiPonderation>();
    Modalites = CreerNonCompte<TXiModalite>();
    Sites = CreerNonCompte<TXiSite>();
    // Each table is built after those it refers to: sites before rooms, rooms before their
    // relations, and courses after subjects, labels, modalities and weightings. Moving one up
    // would pass a null pointer.
    Salles = CreerNonCompte<TXiSalle>(Sites);
    Professeurs = CreerNonCompte<TXiProfesseur>(nullptr, TCiblesProfesseur{});
    RelationsSalles = CreerNonCompte<TXiRelationSalles>(Salles);
    RelationsParties = CreerNonCompte<TXiRelationPartiesDeClasse>(Parties);
    Cours = CreerNonCompte<TXiCours>(Alternances, Calendriers, LibellesCours, Matieres, Modalites,
                                     Ponderations, Sites);
    // The pupils' base holds a relation table without courses; the queries
    // here read this complete one.
    RelationsCours = CreerNonCompte<TXiRelationCoursRessource>(
        Alternances, Classes, Cours, Groupes, Matieres, Parties, Ponderations, Professeurs, Salles);
    // The absence table of the cancellation tests; it comes before Annulations, which takes its
    // pointer.
    Absences = CreerNonCompte<base_annulations_essai::TXiAbsenceEssai>();
    Annulations = CreerNonCompte<TXiAnnulationCours>(Absences, Cours);
    Substituts = CreerNonCompte<TXiRelationCoursSubstitut>(Cours);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Matieres, LibellesCours, Ponderations, Modalites, Sites, Salles, Professeurs,
             RelationsSalles, RelationsParties, Cours, RelationsCours, Absences, Annulations,
             Substituts})
      AjouterTable(t);
  }
  // Associates a kind and its ordinal with a table, so that a number stored beside a kind can be
  // resolved. The parent's kinds are kept; teachers and rooms are added because their tables exist
  // only from this class on.
  void DeclarerGenres() override {
    base_eleves_essai::TBaseElevesEssai::DeclarerGenres();
    const TInfoType* g = InfoType<TypeGenreRessource>();
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Professeur), Professeurs);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Salle), Salles);
    // Keyed by a different enumeration, so its ordinal cannot be confused with that of a resource
    // kind.
    GenresAssoc()->Declarer(InfoType<TypeCauseAnnulationCours>(), int64_t(cacAbsence), Absences);
  }
  void CreerRequetes() override {
    // Also provides RequetesGroupe and RequetesEleve, which Ressources takes below, so it cannot
    // be moved to the end.
    base_eleves_essai::TBaseElevesEssai::CreerRequetes();
    Domaines = CreerNonCompte<TRequetesDomaines>(Calendriers, Periodes, Relations, JoursFeries,
                                                 Annee.get(), Grille.get(), nullptr);
    Alternance =
        CreerNonCompte<TRequetesAlternance>(Alternances, Calendriers, Cours, Periodes, Relations);
    // RelationsCours is an inherited member that CreerTables has repointed to the complete table,
    // so the queries built here read relations that know their courses.
    RequetesCours = CreerNonCompte<TRequetesCours>(
        Alternances, Professeurs, Classes, Parties, Salles, Relations, Calendriers, Periodes,
        RelationsCours, Cours, Matieres, Grille.get(), Annee.get(), Alternance, Domaines, Places);
    Ressources = CreerNonCompte<TRequetesRessource>(
        Professeurs, Groupes, Classes, Parties, Salles, Composantes, RelationsParties,
        RelationsSalles, Appartenances, Domaines, RequetesGroupe, RequetesEleve, Places,
        Annee.get(), Grille.get());
    // Created last since it draws on Ressources, RequetesCours, Alternance and Domaines, all
    // passed as pointers.
    CoursDeRessource = CreerNonCompte<TRequetesCoursDeRessource>(
        RelationsCours, Composantes, Substituts, Cours, Matieres, Alternances, Salles, Parties,
        Annulations, Annee.get(), Grille.get(), Places, Ressources, RequetesCours, Alternance,
        Domaines);
    for (TRequetesXi* r : std::initializer_list<TRequetesXi*>{Domaines, Alternance, RequetesCours,
                                                              Ressources, CoursDeRessource})
      AjouterRequetes(r);
  }

  TXiMatiere* Matieres = nullptr;
  TXiLibelleCours* LibellesCours = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiSite* Sites = nullptr;
  TXiSalle* Salles = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiRelationSalles* RelationsSalles = nullptr;
  TXiRelationPartiesDeClasse* RelationsParties = nullptr;
  TXiCours* Cours = nullptr;
  base_annulations_essai::TXiAbsenceEssai* Absences = nullptr;
  TXiAnnulationCours* Annulations = nullptr;
  TXiRelationCoursSubstitut* Substituts = nullptr;
  // Freed with the base.
  TRequetesDomaines* Domaines = nullptr;
  TRequetesAlternance* Alternance = nullptr;
  TRequetesCours* RequetesCours = nullptr;
  TRequetesRessource* Ressources = nullptr;
  TRequetesCoursDeRessource* CoursDeRessource = nullptr;

 protected:
  ~TBaseRessourcesLieesEssai() override = default;
};

// A test over that base with its predefined rows (alternations, subjects,
// weighting) and helpers that make resources, memberships and courses.
class TEssaiRessourcesLiees
    : public base_requetes_essai::TEssaiRequetes<TBaseRessourcesLieesEssai> {
 protected:
  using G = TypeGenreRessource;

  // Leaves each test with its predefined rows and one ordinary subject. The numbers of the empty
  // and ordinary subjects are also kept as members, for the tests and for CreerCours.
  TEssaiRessourcesLiees() {
    Initiaux = base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    MatiereVide = base_matieres_essai::MatiereEssai(Base->Matieres, u"", u"", OCMa_Vide);
    Base->Matieres->SetNumeroMatiereVide(MatiereVide);
    Base->Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(Base->Ponderations, 60, 60));
    Base->Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(Base->Modalites, u"", OCMod_Vide));
    Base->Modalites->SetNumeroModaliteCG(base_matieres_essai::ModaliteEssai(
        Base->Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    Matiere = base_matieres_essai::MatiereEssai(Base->Matieres, u"MATHEMATIQUES", u"MATHS");
  }

  TRequetesRessource& Res() const { return *Base->Ressources; }
  TRequetesCoursDeRessource& Cdr() const { return *Base->CoursDeRessource; }

  // A name of its own for each row.
  std::u16string Nom(std::u16string_view APrefixe) {
    // Two letters follow the prefix, the first changing fastest: n = 0 gives "AA", 1 gives "BA"
    // and 27 gives "BB". The pattern starts again after 26 * 26 = 676 names, far beyond what a
    // small test needs.
    const int32_t n = FNoms++;
    return std::u16string(APrefixe) + char16_t(u'A' + n % 26) + char16_t(u'A' + n / 26 % 26);
  }

  uint32_t Classe(uint32_t ACalendrier = 0) {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = Nom(u"C");
    r.NumeroCalendrierPreferentiel = ACalendrier;
    return Base->Classes->CreerArticle(r);
  }
  // The partition belongs to an existing class; parts are then added to it with Partie.
  uint32_t Partition(uint32_t AClasse) {
    TypePartition r;
    Base->Partitions->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.Nom = Nom(u"PN");
    return Base->Partitions->CreerArticle(r);
  }
  // The caller passes both numbers and should take a partition made for that same class, as
  // nothing here compares them.
  uint32_t Partie(uint32_t AClasse, uint32_t APartition) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroPartition = APartition;
    r.Nom = Nom(u"P");
    return Base->Parties->CreerArticle(r);
  }
  // Creates the group, then one relation per component, classes and parts alike being told apart
  // by their kind. An empty list gives a group with no component.
  uint32_t Groupe(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
    TypeGroupe r;
    Base->Groupes->InitialiserArticle(&r);
    r.NomKIV = Nom(u"G");
    // Copied rather than generated again, so both fields hold the same text and the counter
    // advances once.
    r.NomMALVERO = r.NomKIV;
    // The group is inserted before its components because each of them stores its number.
    const uint32_t g = Base->Groupes->CreerArticle(r);
    for (const TypeGenreRessourceEtNumero& c : AComposantes) {
      TypeRelationGroupeComposante k;
      Base->Composantes->InitialiserArticle(&k);
      k.NumeroGroupe = g;
      k.GenreComposante = c.Genre;
      k.NumeroComposante = c.Numero;
      Base->Composantes->CreerArticle(k);
    }
    return g;
  }
  // Writes a single row in the order given; the reverse pair is not added, so a test of symmetry
  // has to query from both parts.
  void LierParties(uint32_t AP1, uint32_t AP2) {
    TypeRelationPartiesDeClasse r;
    Base->RelationsParties->InitialiserArticle(&r);
    r.NumeroPartie1 = AP1;
    r.NumeroPartie2 = AP2;
    Base->RelationsParties->CreerArticle(r);
  }
  uint32_t Eleve() {
    base_eleves_essai::TypeEleveEssai r;
    r.Nom = Nom(u"E");
    return Base->Eleves->CreerArticle(r);
  }
  // Links the pupil to a resource of kind AGenre between two dates, stored exactly as given.
  // Several calls with different dates describe a pupil who changes group; Lundi supplies dates
  // aligned with the weeks.
  void Membre(G AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Base->Appartenances->CreerArticle(r);
  }
  // The Monday of week ASemaine (weeks from 1 September 2025, a Monday).
  static TDateTime Lundi(int32_t ASemaine) {
    // Week 1 adds nothing and week 3 adds 14 days, giving 15 September 2025. Week 0 is accepted
    // and gives 25 August.
    return TDateTime(base_requetes_essai::DateEssai(2025, 9, 1) + 7.0 * (ASemaine - 1));
  }

  // AOccurences is how many interchangeable units the one row stands for; by default it is a
  // single teacher.
  uint32_t Professeur(int32_t AOccurences = 1) {
    TypeProfesseur r;
    Base->Professeurs->InitialiserArticle(&r);
    r.Nom = Nom(u"PROF");
    r.NombreDOccurences = AOccurences;
    return Base->Professeurs->CreerArticle(r);
  }
  uint32_t Salle(int32_t AOccurences = 1) {
    // The site is made on the first call and reused, so all rooms of a test share it. Zero marks
    // it as not yet created, and the fixed name is enough because there is only one.
    if (FSite == 0) {
      TypeSite s;
      Base->Sites->InitialiserArticle(&s);
      s.Nom = u"SITE";
      FSite = Base->Sites->CreerArticle(s);
    }
    TypeSalle r;
    Base->Salles->InitialiserArticle(&r);
    r.Nom = Nom(u"S");
    r.NumeroSite = FSite;
    r.NombreDOccurences = AOccurences;
    return Base->Salles->CreerArticle(r);
  }
  // The group comes first and the room second; both are plain numbers, so the compiler will not
  // notice a swap.
  void SalleDansGroupe(uint32_t AGroupe, uint32_t ASalle) {
    TypeRelationSalles r;
    Base->RelationsSalles->InitialiserArticle(&r);
    r.NumeroGroupe = AGroupe;
    r.NumeroSalle = ASalle;
    Base->RelationsSalles->CreerArticle(r);
  }

  // A normal course over weeks 1 to 40 of the test subject; AModifier
  // adjusts it before it is created.
  template <class F>
  uint32_t CreerCours(F AModifier) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.Duree = 1;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Etat = TypeEtatCours::APoser;
    c.NumeroMatiere = Matiere;
    c.DomaineCours = SemainesEssai(1, 40);
    c.DomainePotentiel = SemainesEssai(1, 40);
    // Runs after the defaults, so it can replace any of them, and before the insertion, so the
    // table receives the final values. It may also set Parente, which the test below then reads.
    AModifier(c);
    const uint32_t n = Base->Cours->CreerArticle(c);
    // A course that is not a son gets its own number as father, overwriting one set by AModifier;
    // a son keeps the father it was given.
    if (c.Parente != TypeParenteCours::CoursFils) {
      c = Base->Cours->Article(n);
      c.NumeroCoursPere = n;
      Base->Cours->Modifier(n, c);
    }
    return n;
  }
  uint32_t CreerCours() {
    return CreerCours([](TypeCours&) {});
  }
  // Only the parentage differs from an ordinary course. Length and weeks are the defaults, 1 place
  // and weeks 1 to 40, and are not taken from the father, even when a test gave it others.
  uint32_t CreerFils(uint32_t APere) {
    return CreerCours([&](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = APere;
    });
  }
  template <class F>
  uint32_t Relier(uint32_t ACours, G AGenre, uint32_t ARessource, F AModifier) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = SemainesEssai(1, 52);
    // Comes after the default weeks 1 to 52 so that the caller can narrow them or fill any other
    // field.
    AModifier(r);
    return Base->RelationsCours->CreerArticle(r);
  }
  // A TypeDomaine argument suits the template overload equally well, and C++ then prefers this
  // non-template one. The lambda passed below can only match the template, so the call does not
  // come back here.
  uint32_t Relier(uint32_t ACours, G AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine = SemainesEssai(1, 52)) {
    return Relier(ACours, AGenre, ARessource,
                  [&](TypeRelationCoursRessource& r) { r.DomaineRelation = ADomaine; });
  }

  static TypeGenreRessourceEtNumero R(G AGenre, uint32_t ANumero) {
    return CreerGenreRessourceEtNumero(AGenre, ANumero);
  }
  // Forwards the four switches in the same order as the query. They are all plain booleans, so
  // their position is the only thing that tells them apart.
  std::vector<TypeGenreRessourceEtNumero> Liees(G AGenre, uint32_t ANumero, bool AContenus,
                                                bool AContenants, bool AGroupes,
                                                bool ASallesEntier) {
    TypeListeGenreRessourceEtNumero l;
    // A default-constructed effect date is used, so this helper cannot ask about a chosen date; a
    // test needing one calls Res() directly.
    Res().RessourcesLiees(TypeDateEffet{}, AGenre, ANumero, AContenus, AContenants, AGroupes,
                          ASallesEntier, l);
    std::vector<TypeGenreRessourceEtNumero> r;
    // Copied in the order the query produced, without sorting or removing duplicates, so a test
    // sees both.
    for (const TypeGenreRessourceEtNumero& x : l) r.push_back(x);
    return r;
  }

  base_sco_essai::TArticlesInitiauxEssai Initiaux;
  uint32_t MatiereVide = 0;
  uint32_t Matiere = 0;

 private:
  int32_t FNoms = 0;
  // Per test object, like the name counter, so no site carries over between tests.
  uint32_t FSite = 0;
};

}  // namespace tessaron::base_ressources_liees_essai

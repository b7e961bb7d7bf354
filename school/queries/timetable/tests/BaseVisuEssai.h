// A school base for the tests of the display queries: the pupils' base
// (classes, levels, partitions, parts, groups) with civilities, statuses,
// departments, countries, towns, addresses, teachers, inspectors, rooms, GEP groups,
// establishments, the constraints of teachers and classes, and the display queries over them. Its
// fixture makes rows in a line each.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/queries/people/RequetesContraintes.h"
#include "school/queries/people/RequetesCoordonnees.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "school/queries/structure/RequetesVisuEtablissementBase.h"
#include "school/queries/structure/tests/BaseElevesEssai.h"
#include "school/queries/timetable/RequetesVisuCours.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron::base_visu_essai {

// Extends the pupils' base in two stages: CreerTables makes the tables and hands them to
// AjouterTable, then CreerRequetes builds queries over them and hands those to AjouterRequetes.
// The tables must come first, because the queries take their pointers from the members that
// CreerTables fills. Objects are wired by constructor arguments, so a teacher's display is reached
// through a chain that runs from coordinates to teacher to resource. The fixture below writes rows
// straight into the tables, and its helpers return row numbers that later helpers take as links.
class TBaseVisuEssai : public base_eleves_essai::TBaseElevesEssai {
 public:
  TS_CLASSE(TBaseVisuEssai, base_eleves_essai::TBaseElevesEssai)

  void CreerTables() override {
    // The inherited tables come first, as the override adds to them and does not replace them.
    base_eleves_essai::TBaseElevesEssai::CreerTables();
    Civilites = CreerNonCompte<TXiCivilite>();
    Statuts = CreerNonCompte<TXiStatut>();
    Departements = CreerNonCompte<TXiDepartement>();
    Pays = CreerNonCompte<TXiPays>();
    // Creation order matters from here: each constructor receives the current value of a member
    // pointer. Made before Departements, this table would compile and silently receive null. The
    // same holds for Coordonnees after Villes, Etablissements after Genres, and
    // EtablissementsDeLaBase after Etablissements.
    Villes = CreerNonCompte<TXiVille>(Departements);
    Coordonnees = CreerNonCompte<TXiCoordonnees>(nullptr, Departements, Pays, Villes);
    // The teacher table gets a default TCiblesProfesseur, not the civility, status and coordinate
    // tables made above. Those reach the teacher display directly, in CreerRequetes.
    Professeurs = CreerNonCompte<TXiProfesseur>(nullptr, TCiblesProfesseur{});
    Inspecteurs = CreerNonCompte<TXiInspecteurPedagogique>(nullptr, nullptr, nullptr);
    Salles = CreerNonCompte<TXiSalle>(nullptr);
    GroupesGEP = CreerNonCompte<TXiGroupeGEP>(nullptr, nullptr);
    // Both constraint tables take a plain pointer to the grid, whose ownership stays with Grille.
    ContraintesProfesseur = CreerNonCompte<TXiContraintesProfesseur>(Grille.get());
    ContraintesClasse = CreerNonCompte<TXiContraintesClasse>(Grille.get());
    Genres = CreerNonCompte<TXiGenreEtablissement>();
    Etablissements = CreerNonCompte<TXiEtablissement>(nullptr, Genres, nullptr);
    EtablissementsDeLaBase = CreerNonCompte<TXiEtablissementBase>(nullptr, Etablissements);
    // The element type is spelled out because the pointers have different types, from which a
    // braced list could not deduce one. Each table is listed after the tables it was given, so
    // this order differs from that of creation. A new table needs an entry here as well as its
    // creation above.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Departements, Pays, Villes, Civilites, Statuts, Coordonnees, Professeurs, Inspecteurs,
             Salles, GroupesGEP, ContraintesProfesseur, ContraintesClasse, Genres, Etablissements,
             EtablissementsDeLaBase})
      AjouterTable(t);
  }
  void CreerRequetes() override {
    base_eleves_essai::TBaseElevesEssai::CreerRequetes();
    // Made first because VisuProfesseur and VisuClasse both take it; the classes, parts and groups
    // it reads are inherited members.
    Contraintes = CreerNonCompte<TRequetesContraintes>(Professeurs, ContraintesProfesseur, Classes,
                                                       ContraintesClasse, Parties, Groupes, Salles);
    RequetesCoordonnees =
        CreerNonCompte<TRequetesCoordonnees>(Coordonnees, Villes, Pays, Departements);
    VisuCivilite = CreerNonCompte<TRequetesVisuCivilite>(Civilites);
    VisuPays = CreerNonCompte<TRequetesVisuPays>(Pays);
    // Needs RequetesCoordonnees and VisuPays already made, and is itself needed by VisuProfesseur.
    VisuCoordonnees =
        CreerNonCompte<TRequetesVisuCoordonnees>(RequetesCoordonnees, VisuPays, Villes);
    VisuProfesseur = CreerNonCompte<TRequetesVisuProfesseur>(
        Professeurs, Civilites, Statuts, Coordonnees, Contraintes, LibellesHoraires, Grille.get(),
        VisuCoordonnees);
    VisuInspecteur = CreerNonCompte<TRequetesVisuInspecteurPedagogique>(Inspecteurs, Civilites);
    VisuClasse =
        CreerNonCompte<TRequetesVisuClasse>(Classes, Contraintes, LibellesHoraires, Grille.get());
    // Takes the teacher display but the plain tables for the other kinds of resource, so it must
    // follow VisuProfesseur.
    VisuRessource = CreerNonCompte<TRequetesVisuRessource>(VisuProfesseur, Classes, Niveaux,
                                                           Partitions, Parties, Groupes, Salles);
    VisuGroupe = CreerNonCompte<TRequetesVisuGroupe>(Groupes);
    VisuGroupeGEP = CreerNonCompte<TRequetesVisuGroupeGEP>(GroupesGEP);
    VisuEtablissementBase = CreerNonCompte<TRequetesVisuEtablissementBase>(
        EtablissementsDeLaBase, Etablissements, Genres, nullptr, nullptr, nullptr);
    VisuPlaces = CreerNonCompte<TRequetesVisuPlaces>(Places, LibellesHoraires, Grille.get());
    // Each query object follows the ones it was given: Contraintes, though created first, is
    // listed fifth, still ahead of VisuProfesseur and VisuClasse.
    for (TRequetesXi* r : std::initializer_list<TRequetesXi*>{
             RequetesCoordonnees, VisuCivilite, VisuPays, VisuCoordonnees, Contraintes,
             VisuProfesseur, VisuInspecteur, VisuClasse, VisuRessource, VisuGroupe, VisuGroupeGEP,
             VisuEtablissementBase, VisuPlaces})
      AjouterRequetes(r);
  }

  // The table pointers stay null until CreerTables has run.
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiStatut* Statuts = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiInspecteurPedagogique* Inspecteurs = nullptr;
  TXiSalle* Salles = nullptr;
  TXiGroupeGEP* GroupesGEP = nullptr;
  TXiContraintesProfesseur* ContraintesProfesseur = nullptr;
  TXiContraintesClasse* ContraintesClasse = nullptr;
  TXiGenreEtablissement* Genres = nullptr;
  TXiEtablissement* Etablissements = nullptr;
  TXiEtablissementBase* EtablissementsDeLaBase = nullptr;
  // Freed with the base.
  TRequetesCoordonnees* RequetesCoordonnees = nullptr;
  // The query pointers stay null until CreerRequetes has run.
  TRequetesVisuCivilite* VisuCivilite = nullptr;
  TRequetesVisuPays* VisuPays = nullptr;
  TRequetesVisuCoordonnees* VisuCoordonnees = nullptr;
  TRequetesContraintes* Contraintes = nullptr;
  TRequetesVisuProfesseur* VisuProfesseur = nullptr;
  TRequetesVisuInspecteurPedagogique* VisuInspecteur = nullptr;
  TRequetesVisuClasse* VisuClasse = nullptr;
  TRequetesVisuRessource* VisuRessource = nullptr;
  TRequetesVisuGroupe* VisuGroupe = nullptr;
  TRequetesVisuGroupeGEP* VisuGroupeGEP = nullptr;
  TRequetesVisuEtablissementBase* VisuEtablissementBase = nullptr;
  TRequetesVisuPlaces* VisuPlaces = nullptr;

 protected:
  // Being protected, it keeps outside code from deleting the base directly or declaring one as a
  // local variable.
  ~TBaseVisuEssai() override = default;
};

// A test over that base, with helpers that make its rows.
class TEssaiVisu : public base_requetes_essai::TEssaiRequetes<TBaseVisuEssai> {
 protected:
  // Like the other creating helpers, it has the table initialise the record before setting fields,
  // so whatever is not set here keeps the table's initial value. The result is the new row's
  // number.
  uint32_t Civilite(UStringView ANom) {
    TypeCivilite r;
    Base->Civilites->InitialiserArticle(&r);
    r.Nom = UString(ANom);
    return Base->Civilites->CreerArticle(r);
  }
  // ACivilite is a number returned by Civilite; it is stored as given, without a lookup, and 0 is
  // what a test gets when it names none.
  uint32_t Professeur(UStringView ANom, UStringView APrenom, uint32_t ACivilite = 0) {
    TypeProfesseur r;
    Base->Professeurs->InitialiserArticle(&r);
    r.Nom = UString(ANom);
    r.Prenom = UString(APrenom);
    r.NumeroCivilite = ACivilite;
    return Base->Professeurs->CreerArticle(r);
  }
  // Reads the whole row, lets the callable change it, then writes it all back, so untouched fields
  // keep their values. The callable must take the record by reference: one taking it by value
  // would change a copy and the row would be rewritten as it was.
  template <class F>
  void ModifierProfesseur(uint32_t AProfesseur, F&& AModification) {
    TypeProfesseur r;
    Base->Professeurs->LireExistant(AProfesseur, r);
    AModification(r);
    Base->Professeurs->Modifier(AProfesseur, r);
  }
  uint32_t Classe(UStringView ANom, uint32_t ANiveau = 0) {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = UString(ANom);
    r.NumeroNiveau = ANiveau;
    return Base->Classes->CreerArticle(r);
  }
  uint32_t Partition(uint32_t AClasse, UStringView ANom) {
    TypePartition r;
    Base->Partitions->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.Nom = UString(ANom);
    return Base->Partitions->CreerArticle(r);
  }
  // The class is stored beside the partition and is not derived from it, so pass the class the
  // partition was made for: with p = Partition(c, nom), call Partie(c, p, nom). Both numbers have
  // the same type, so swapping them still compiles.
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, UStringView ANom) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroPartition = APartition;
    r.Nom = UString(ANom);
    return Base->Parties->CreerArticle(r);
  }
};

}  // namespace tessaron::base_visu_essai

// A school base for the tests of the establishment, contract, label,
// teacher, subject-MEF and national-structure queries: the addresses with
// their towns, countries and departments, the establishments and base
// establishments, contracts, classes, class parts, groups and their
// components, course labels, the national staging divisions, groups,
// services and teachers, civilities, and teachers with their disciplines.
// Tables they refer to and that the queries do not read are left out
// (references not checked).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/queries/people/RequetesCoordonnees.h"
#include "school/queries/structure/RequetesEtablissement.h"
#include "school/queries/structure/RequetesStructuresGEP.h"
#include "school/queries/timetable/RequetesDivers.h"

namespace tessaron::base_etablissements_essai {

// Builds a reduced school directly on TBaseXi, with tables created in order of dependence: each
// constructor takes the tables its rows refer to, or null where this base has no such table. Genre
// declarations then tie kind values to tables, and the query objects are created over the tables
// and, in places, over earlier query objects. The owning wrapper below holds one base and destroys
// it at the end of its scope. The free functions insert minimal rows, and the numbers they return
// feed one another: a contract goes into a division, and a division into a class or a part.
class TBaseEtablissementsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseEtablissementsEssai, TBaseXi)
  TBaseEtablissementsEssai() : TBaseXi(0) {}
  // The order of creation matters: members start null, so a table moved above one it depends on
  // would still compile but would receive null, just like a reference left out on purpose.
  // Adresses, for example, needs Departements, LesPays and Villes before it.
  void CreerTables() override {
    Departements = CreerNonCompte<TXiDepartement>();
    LesPays = CreerNonCompte<TXiPays>();
    Villes = CreerNonCompte<TXiVille>(Departements);
    Adresses = CreerNonCompte<TXiCoordonnees>(nullptr, Departements, LesPays, Villes);
    Etablissements = CreerNonCompte<TXiEtablissement>(Adresses, nullptr, nullptr);
    Entetes = CreerNonCompte<TXiEntete>();
    EtablissementsBase = CreerNonCompte<TXiEtablissementBase>(Entetes, Etablissements);
    Contrats = CreerNonCompte<TXiContrat>();
    DivisionsGEP = CreerNonCompte<TXiDivisionGEP>(Contrats, nullptr, nullptr);
    GroupesGEP = CreerNonCompte<TXiGroupeGEP>(Contrats, nullptr);
    // The class table takes its targets as one structure. Only the divisions are set and the other
    // targets keep their defaults; the structure is moved because it is not used again.
    TCiblesClasse c;
    c.DivisionsGEP = DivisionsGEP;
    LesClasses = CreerNonCompte<TXiClasse>(std::move(c));
    // The last argument is the partition table, absent here, so parts hang directly from their
    // class.
    Parties = CreerNonCompte<TXiPartieDeClasse>(LesClasses, DivisionsGEP, nullptr, nullptr);
    LesGroupes = CreerNonCompte<TXiGroupe>(nullptr, Contrats, GroupesGEP, nullptr);
    Composantes = CreerNonCompte<TXiRelationGroupeComposante>(LesClasses, LesGroupes, Parties);
    Etiquettes = CreerNonCompte<TXiEtiquetteCours>();
    // There is no course table in this base, so the course side of this relation is null, as it is
    // for CoursServicesGEP below.
    Etiquetages = CreerNonCompte<TXiRelationCoursEtiquette>(nullptr, Etiquettes);
    ServicesGEP =
        CreerNonCompte<TXiServiceGEP>(nullptr, nullptr, GroupesGEP, nullptr, nullptr, nullptr);
    CoursServicesGEP = CreerNonCompte<TXiRelationCoursServiceGEP>(nullptr, ServicesGEP);
    RelationsGroupeDivision =
        CreerNonCompte<TXiRelationGroupeDivisionGEP>(DivisionsGEP, GroupesGEP);
    ProfesseursGEP = CreerNonCompte<TXiProfesseurGEP>(nullptr, nullptr, nullptr);
    Civilites = CreerNonCompte<TXiCivilite>();
    // The value-initialised structure leaves the teacher table with no targets set; the
    // disciplines are attached from the other side, by DisciplinesEnseignants.
    Enseignants = CreerNonCompte<TXiProfesseur>(nullptr, TCiblesProfesseur{});
    Disciplines = CreerNonCompte<TXiDiscipline>(nullptr);
    // Created last because it needs both Disciplines and Enseignants. The teacher table is wrapped
    // in a TypeCibleAvecVide whose second member is left value-initialised.
    DisciplinesEnseignants = CreerNonCompte<TXiRelationProfesseurDiscipline>(
        Disciplines, TypeCibleAvecVide{Enseignants, {}});
    // The list follows the order of creation above, and a new table has to be added in both
    // places. The element type is written out because the pointers are of different types.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Departements,
                                                                          LesPays,
                                                                          Villes,
                                                                          Adresses,
                                                                          Etablissements,
                                                                          Entetes,
                                                                          EtablissementsBase,
                                                                          Contrats,
                                                                          DivisionsGEP,
                                                                          GroupesGEP,
                                                                          LesClasses,
                                                                          Parties,
                                                                          LesGroupes,
                                                                          Composantes,
                                                                          Etiquettes,
                                                                          Etiquetages,
                                                                          ServicesGEP,
                                                                          CoursServicesGEP,
                                                                          RelationsGroupeDivision,
                                                                          ProfesseursGEP,
                                                                          Civilites,
                                                                          Enseignants,
                                                                          Disciplines,
                                                                          DisciplinesEnseignants})
      AjouterTable(t);
  }
  void DeclarerGenres() override {
    const TInfoType* g = InfoType<TypeGenreRessource>();
    // These declarations give a kind and number pair its table. Component rows depend on them,
    // since GenreComposante is of this enum and may designate a class or a part.
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Professeur), Enseignants);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Groupe), LesGroupes);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Classe), LesClasses);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::PartieDivision), Parties);
    // Both enums use 0 for a division and 1 for a group, so one loop serves them. The values are
    // written as plain numbers: if either enum were renumbered, this would still compile but tie
    // its kinds to the wrong tables.
    for (const TInfoType* x :
         {InfoType<TypeGenreRelationRessourceGEP>(), InfoType<TypeGenreGroupeServiceGEP>()}) {
      GenresAssoc()->Declarer(x, 0, DivisionsGEP);
      GenresAssoc()->Declarer(x, 1, GroupesGEP);
    }
  }
  void CreerRequetes() override {
    // Comes first because the two establishment queries below take it as an argument.
    RequetesCoordonnees =
        CreerNonCompte<TRequetesCoordonnees>(Adresses, Villes, LesPays, Departements);
    RequetesEtablissement = CreerNonCompte<TRequetesEtablissement>(
        Etablissements, Adresses, Villes, LesPays, Departements, RequetesCoordonnees);
    // Ends a chain of three: it takes both the address query and the establishment query, so
    // neither may be created after it.
    RequetesEtablissementBase = CreerNonCompte<TRequetesEtablissementBase>(
        Etablissements, EtablissementsBase, Adresses, RequetesCoordonnees, RequetesEtablissement);
    // Takes every table here through which a contract can be reached: divisions and groups hold a
    // contract number, classes hold a division number, and components link groups to classes and
    // parts.
    RequetesContrat = CreerNonCompte<TRequetesContrat>(LesClasses, Contrats, DivisionsGEP,
                                                       LesGroupes, Composantes);
    RequetesEtiquette =
        CreerNonCompte<TRequetesEtiquetteCours>(Etiquettes, Etiquetages, nullptr, nullptr);
    RequetesProfesseur =
        CreerNonCompte<TRequetesProfesseur>(Enseignants, DisciplinesEnseignants, nullptr);
    RequetesServiceGEP = CreerNonCompte<TRequetesServiceGEP>(
        CoursServicesGEP, ServicesGEP, GroupesGEP, nullptr, RelationsGroupeDivision);
    RequetesStructuresGEP = CreerNonCompte<TRequetesStructuresGEP>(
        ProfesseursGEP, Civilites, Composantes, LesClasses, Parties, RelationsGroupeDivision);
    // Each query object created above is registered here; one left out would not be handed to the
    // base by this step.
    for (TRequetesXi* r : std::initializer_list<TRequetesXi*>{
             RequetesCoordonnees, RequetesEtablissement, RequetesEtablissementBase, RequetesContrat,
             RequetesEtiquette, RequetesProfesseur, RequetesServiceGEP, RequetesStructuresGEP})
      AjouterRequetes(r);
  }

  // These table pointers are null until CreerTables has run, and must not be used once the base
  // has been destroyed.
  TXiDepartement* Departements = nullptr;
  TXiPays* LesPays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Adresses = nullptr;
  TXiEtablissement* Etablissements = nullptr;
  TXiEntete* Entetes = nullptr;
  TXiEtablissementBase* EtablissementsBase = nullptr;
  TXiContrat* Contrats = nullptr;
  TXiDivisionGEP* DivisionsGEP = nullptr;
  TXiGroupeGEP* GroupesGEP = nullptr;
  TXiClasse* LesClasses = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
  TXiGroupe* LesGroupes = nullptr;
  TXiRelationGroupeComposante* Composantes = nullptr;
  TXiEtiquetteCours* Etiquettes = nullptr;
  TXiRelationCoursEtiquette* Etiquetages = nullptr;
  TXiServiceGEP* ServicesGEP = nullptr;
  TXiRelationCoursServiceGEP* CoursServicesGEP = nullptr;
  TXiRelationGroupeDivisionGEP* RelationsGroupeDivision = nullptr;
  TXiProfesseurGEP* ProfesseursGEP = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiProfesseur* Enseignants = nullptr;
  TXiDiscipline* Disciplines = nullptr;
  TXiRelationProfesseurDiscipline* DisciplinesEnseignants = nullptr;
  // Freed with the base.
  TRequetesCoordonnees* RequetesCoordonnees = nullptr;
  TRequetesEtablissement* RequetesEtablissement = nullptr;
  TRequetesEtablissementBase* RequetesEtablissementBase = nullptr;
  TRequetesContrat* RequetesContrat = nullptr;
  TRequetesEtiquetteCours* RequetesEtiquette = nullptr;
  TRequetesProfesseur* RequetesProfesseur = nullptr;
  TRequetesServiceGEP* RequetesServiceGEP = nullptr;
  TRequetesStructuresGEP* RequetesStructuresGEP = nullptr;

 protected:
  // Protected, so the base cannot be a local variable or be deleted from outside; the wrapper
  // below goes through Detruire instead.
  ~TBaseEtablissementsEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseEtablissementsEssaiPossedee {
 public:
  // Keeps the raw pointer returned by CreerNonCompte, which leaves the destructor below as the
  // place where the wrapper gives the base up.
  TBaseEtablissementsEssaiPossedee() : FBase(CreerNonCompte<TBaseEtablissementsEssai>()) {}
  // Runs on every way out of the scope, including an early return from a failed assertion.
  // Pointers to tables or queries taken from the base must not outlive the wrapper.
  ~TBaseEtablissementsEssaiPossedee() { FBase->Detruire(); }
  // A copy would hold the same pointer, and Detruire would then be called twice on one base.
  // Declaring the copy operations also removes the implicit moves, so the wrapper cannot be handed
  // over either.
  TBaseEtablissementsEssaiPossedee(const TBaseEtablissementsEssaiPossedee&) = delete;
  TBaseEtablissementsEssaiPossedee& operator=(const TBaseEtablissementsEssaiPossedee&) = delete;
  // Gives a modifiable base even through a const wrapper, since only the pointer itself is const
  // there.
  TBaseEtablissementsEssai* operator->() const { return FBase; }
  // Lends the pointer without giving up ownership; the caller must not destroy it.
  TBaseEtablissementsEssai* get() const { return FBase; }

 private:
  // Set once by the constructor and not changed afterwards.
  TBaseEtablissementsEssai* FBase;
};

// Sets the code alone and leaves the other fields as TypeContrat constructs them, without calling
// InitialiserArticle. The returned number serves as AContrat for divisions and groups.
inline uint32_t ContratEssaiEt(TXiContrat* ATable, UStringView ACode) {
  TypeContrat r;
  r.Code = UString(ACode);
  return ATable->CreerArticle(r);
}

// The contract has no default here, unlike in GroupeEssaiEt, so a test has to state it, even as 0.
inline uint32_t DivisionEssaiEt(TXiDivisionGEP* ATable, UStringView ANom, uint32_t AContrat) {
  TypeDivisionGEP r;
  ATable->InitialiserArticle(&r);
  r.Nom = UString(ANom);
  r.NumeroContrat = AContrat;
  return ATable->CreerArticle(r);
}

// A class carries no contract number of its own in this helper; it is linked to one through the
// division, as in contract, then division, then class.
inline uint32_t ClasseEssaiEt(TXiClasse* ATable, UStringView ANom, uint32_t ADivisionGEP = 0) {
  TypeClasse r;
  ATable->InitialiserArticle(&r);
  r.Nom = UString(ANom);
  r.NumeroDivisionGEP = ADivisionGEP;
  return ATable->CreerArticle(r);
}

// The class comes before the name and must already exist. The part's division is stored on its own
// and is not taken from the class, so a test can give the two different divisions.
inline uint32_t PartieEssaiEt(TXiPartieDeClasse* ATable, uint32_t AClasse, UStringView ANom,
                              uint32_t ADivisionGEP = 0) {
  TypePartieDeClasse r;
  ATable->InitialiserArticle(&r);
  r.NumeroClasse = AClasse;
  r.Nom = UString(ANom);
  r.NumeroDivisionGEP = ADivisionGEP;
  return ATable->CreerArticle(r);
}

// The contract is set directly on the group, where a class gets its own through a division.
inline uint32_t GroupeEssaiEt(TXiGroupe* ATable, UStringView ANom, uint32_t AContrat = 0) {
  TypeGroupe r;
  ATable->InitialiserArticle(&r);
  // Both names receive the same text, so a test using this helper cannot tell which of the two a
  // query has read.
  r.NomKIV = UString(ANom);
  r.NomMALVERO = UString(ANom);
  r.NumeroContrat = AContrat;
  return ATable->CreerArticle(r);
}

// AGenre decides which table AComposante belongs to: Classe for LesClasses, PartieDivision for
// Parties. It has to match the number, because a class and a part may carry the same one. Nothing
// is returned, as no other helper refers to a component row.
inline void ComposanteEssaiEt(TXiRelationGroupeComposante* ATable, uint32_t AGroupe,
                              TypeGenreRessource AGenre, uint32_t AComposante) {
  TypeRelationGroupeComposante r;
  r.NumeroGroupe = AGroupe;
  r.GenreComposante = AGenre;
  r.NumeroComposante = AComposante;
  ATable->CreerArticle(r);
}

}  // namespace tessaron::base_etablissements_essai

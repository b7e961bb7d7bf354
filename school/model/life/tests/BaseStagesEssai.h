// A base for the tests of the internship tables: types, sessions and their
// ranges, past sessions, session resources, companies with their head
// offices, insurers, domains, trades and people, subjects and offers,
// internships, their ranges, masters, teachers, grading periods and
// follow-up, the pupils' memberships, and addresses with towns,
// departments and countries; generic tables stand for the pupils, classes, groups, logins,
// dossier objects, teachers, staff and grading periods (the empty class and
// group given as the school base gives them).
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_CompagnieAssurance.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_stages_essai {

using base_sco_essai::TXiEssaiSco;

// CreerTables stores each table in its member and hands it to later tables as a target;
// DeclarerGenres ties the kinds of resources and authors to four of the generic tables. Both read
// the members, so a table has to be created before a line that names it.
class TBaseStagesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseStagesEssai, TBaseXi)
  TBaseStagesEssai() : TBaseXi(0) {}
  // The order follows the references: types before sessions, departments before towns, addresses
  // before companies, companies before internships, and last the tables hung on an internship. A
  // line moved above one of its targets would still compile, but would pass a null pointer.
  void CreerTables() override {
    Ajouter(Eleves = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(Classes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(Groupes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(Types = CreerNonCompte<TXiTypeDeStage>());
    Ajouter(Sessions = CreerNonCompte<TXiSessionDeStage>(Types));
    Ajouter(DatesSessions = CreerNonCompte<TXiDatesSession>(Sessions));
    // Past sessions depend on Types and not on Sessions; Stages later receives the two tables as
    // separate targets.
    Ajouter(Historiques = CreerNonCompte<TXiSessionDeStageHistorique>(Types));
    // Classes and groups each come with a function giving the number of the empty row. It reads
    // ClasseVide or GroupeVide when called, so a test may set them after the tables exist; a
    // number copied here would stay 0. The functions hold the address of this base and are valid
    // only while it lives.
    Ajouter(Ressources = CreerNonCompte<TXiRelationSessionDeStageRessource>(
                TypeCibleAvecVide{Classes, [this] { return ClasseVide; }},
                TypeCibleAvecVide{Groupes, [this] { return GroupeVide; }}, Sessions));
    // Four of these five are targets further down: Authentifiants for Maitres, ObjetsDossier for
    // Suivis, Professeurs and PeriodesNotation for the links of internships. Personnels is used by
    // DeclarerGenres alone.
    for (TXiEssaiSco** t :
         {&Authentifiants, &ObjetsDossier, &Professeurs, &Personnels, &PeriodesNotation})
      Ajouter(*t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    // The last target is null, as this base has no table for it. The other three share one C++
    // type, so their order is not checked by the compiler.
    Ajouter(Appartenances =
                CreerNonCompte<TXiRelationRessourceEleve>(Classes, Eleves, Groupes, nullptr));
    Ajouter(Departements = CreerNonCompte<TXiDepartement>());
    Ajouter(Pays = CreerNonCompte<TXiPays>());
    Ajouter(Villes = CreerNonCompte<TXiVille>(Departements));
    // The first target is null for want of a table. Departments are given to the addresses
    // directly, and also to the towns that the addresses receive.
    Ajouter(Coordonnees = CreerNonCompte<TXiCoordonnees>(nullptr, Departements, Pays, Villes));
    Ajouter(Civilites = CreerNonCompte<TXiCivilite>());
    Ajouter(Assurances = CreerNonCompte<TXiCompagnieAssurance>());
    Ajouter(Domaines = CreerNonCompte<TXiDomaineProfessionnel>());
    // Head offices come before companies, which take them as a target; both use the same insurers
    // and addresses.
    Ajouter(Sieges = CreerNonCompte<TXiSiegeSocial>(Assurances, Coordonnees));
    Ajouter(Entreprises = CreerNonCompte<TXiEntreprise>(Assurances, Coordonnees, Domaines, Sieges));
    Ajouter(Metiers = CreerNonCompte<TXiMetier>());
    Ajouter(MetiersEntreprises = CreerNonCompte<TXiRelationEntrepriseMetier>(Entreprises, Metiers));
    Ajouter(Fonctions = CreerNonCompte<TXiFonctionEntreprise>());
    Ajouter(Maitres = CreerNonCompte<TXiMaitreDeStage>(
                TCiblesMaitreDeStage{.Authentifiants = Authentifiants,
                                     .Civilites = Civilites,
                                     .Coordonnees = Coordonnees,
                                     .Entreprises = Entreprises,
                                     .Fonctions = Fonctions}));
    Ajouter(Sujets = CreerNonCompte<TXiSujetDeStage>());
    Ajouter(Offres = CreerNonCompte<TXiOffreDeStage>(Entreprises, Sujets, Types));
    // Named fields keep the targets apart, and both the current and the past sessions are given.
    // The ranges, masters, teachers, grading periods and follow-up created below all take Stages,
    // so it must be set first.
    Ajouter(Stages = CreerNonCompte<TXiStage>(TCiblesStage{.Eleves = Eleves,
                                                           .Entreprises = Entreprises,
                                                           .Offres = Offres,
                                                           .Sessions = Sessions,
                                                           .SessionsHistoriques = Historiques,
                                                           .Sujets = Sujets}));
    Ajouter(DatesStages = CreerNonCompte<TXiDatesStage>(Stages));
    Ajouter(MaitresDeStages = CreerNonCompte<TXiRelationStageMaitreDeStage>(Maitres, Stages));
    Ajouter(ProfesseursDeStages = CreerNonCompte<TXiRelationStageProfesseur>(Professeurs, Stages));
    Ajouter(PeriodesDeStages =
                CreerNonCompte<TXiRelationStagePeriodeNotation>(PeriodesNotation, Stages));
    Ajouter(Suivis = CreerNonCompte<TXiSuiviStage>(TCiblesSuiviStage{
                .Maitres = Maitres, .ObjetsDossier = ObjetsDossier, .Stages = Stages}));
  }
  // An entry is found by the type information of the enumeration and the value widened to 64 bits,
  // so a resource kind and an author kind with the same value do not collide.
  void DeclarerGenres() override {
    GenresAssoc()->Declarer(InfoType<TypeGenreRessource>(), int64_t(TypeGenreRessource::Classe),
                            Classes);
    GenresAssoc()->Declarer(InfoType<TypeGenreRessource>(), int64_t(TypeGenreRessource::Groupe),
                            Groupes);
    // Teachers and staff are the two kinds of author with a table in this base.
    GenresAssoc()->Declarer(InfoType<TypeGenreIndividuAuteur>(), int64_t(GIA_Professeur),
                            Professeurs);
    GenresAssoc()->Declarer(InfoType<TypeGenreIndividuAuteur>(), int64_t(GIA_Personnel),
                            Personnels);
  }

  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Classes = nullptr;
  TXiEssaiSco* Groupes = nullptr;
  TXiTypeDeStage* Types = nullptr;
  TXiSessionDeStage* Sessions = nullptr;
  TXiDatesSession* DatesSessions = nullptr;
  TXiSessionDeStageHistorique* Historiques = nullptr;
  TXiRelationSessionDeStageRessource* Ressources = nullptr;
  // Declared before several of its targets, although created after them. This has no effect: the
  // members are plain pointers, null until CreerTables assigns them.
  TXiStage* Stages = nullptr;
  TXiDatesStage* DatesStages = nullptr;
  TXiEssaiSco* Authentifiants = nullptr;
  TXiEssaiSco* ObjetsDossier = nullptr;
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Personnels = nullptr;
  TXiEssaiSco* PeriodesNotation = nullptr;
  TXiRelationRessourceEleve* Appartenances = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiCompagnieAssurance* Assurances = nullptr;
  TXiDomaineProfessionnel* Domaines = nullptr;
  TXiSiegeSocial* Sieges = nullptr;
  TXiEntreprise* Entreprises = nullptr;
  TXiMetier* Metiers = nullptr;
  TXiRelationEntrepriseMetier* MetiersEntreprises = nullptr;
  TXiFonctionEntreprise* Fonctions = nullptr;
  TXiMaitreDeStage* Maitres = nullptr;
  TXiSujetDeStage* Sujets = nullptr;
  TXiOffreDeStage* Offres = nullptr;
  TXiRelationStageMaitreDeStage* MaitresDeStages = nullptr;
  TXiRelationStageProfesseur* ProfesseursDeStages = nullptr;
  TXiRelationStagePeriodeNotation* PeriodesDeStages = nullptr;
  TXiSuiviStage* Suivis = nullptr;
  // Read through the function given to Ressources. It stays 0 unless a test creates an empty class
  // and stores the row's number here.
  uint32_t ClasseVide = 0;
  // Same rule as ClasseVide, for the groups.
  uint32_t GroupeVide = 0;

 protected:
  // Protected, so the base ends through Detruire, called by the holder below, and not by a delete
  // in a test.
  ~TBaseStagesEssai() override = default;

 private:
  // The callers pass an assignment, whose value is the pointer just stored in the member; it is
  // converted here to the common table type.
  void Ajouter(TXiClientServeur_* ATable) { AjouterTable(ATable); }
};

// The base, freed at the end of the test.
class TBaseStagesEssaiPossedee {
 public:
  TBaseStagesEssaiPossedee() : FBase(CreerNonCompte<TBaseStagesEssai>()) {}
  // Tables and rows reached through the holder must not be used after this point.
  ~TBaseStagesEssaiPossedee() { FBase->Detruire(); }
  // A copy would hold the same pointer and destroy the base a second time.
  TBaseStagesEssaiPossedee(const TBaseStagesEssaiPossedee&) = delete;
  TBaseStagesEssaiPossedee& operator=(const TBaseStagesEssaiPossedee&) = delete;
  TBaseStagesEssai* operator->() const { return FBase; }

 private:
  TBaseStagesEssai* FBase;
};

// A row of the table, prepared by its defaults, then filled by AFiller.
template <class T, class F>
uint32_t LigneStage(TXiSco<T>* ATable, F AFiller) {
  T r;
  // Must come before the filler: run after it, the defaults would replace the values just set.
  ATable->InitialiserArticle(&r);
  AFiller(r);
  // The number returned is what other rows store to refer to this one.
  return ATable->CreerArticle(r);
}

// A date: day of 2027 (1 = 1 January) plus hours.
inline TDateTime Jour(int AJour, double AHeures = 0) {
  // 46387 is 31 December 2026, counted in days from 30 December 1899, so day 1 gives 46388.
  // Jour(32, 12) gives 46387 + 32 + 0.5 = 46419.5, noon on 1 February. AJour is not bounded: 366
  // falls on 1 January 2028.
  return TDateTime(46387.0 + AJour + AHeures / 24.0);
}

}  // namespace tessaron::base_stages_essai

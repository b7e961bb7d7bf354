// A base for the tests of the internship tables: types, sessions and their
// ranges, past sessions, session resources, companies and their people,
// subjects and offers, internships, their ranges, masters and follow-up,
// with generic tables standing for the pupils, classes, groups, logins,
// dossier objects, teachers and staff (the empty class and group given as
// the school base gives them).
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_stages_essai {

using base_sco_essai::TXiEssaiSco;

class TBaseStagesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseStagesEssai, TBaseXi)
  TBaseStagesEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Ajouter(Eleves = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(Classes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(Groupes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(Types = CreerNonCompte<TXiTypeDeStage>());
    Ajouter(Sessions = CreerNonCompte<TXiSessionDeStage>(Types));
    Ajouter(DatesSessions = CreerNonCompte<TXiDatesSession>(Sessions));
    Ajouter(Historiques = CreerNonCompte<TXiSessionDeStageHistorique>(Types));
    Ajouter(Ressources = CreerNonCompte<TXiRelationSessionDeStageRessource>(
                TypeCibleAvecVide{Classes, [this] { return ClasseVide; }},
                TypeCibleAvecVide{Groupes, [this] { return GroupeVide; }}, Sessions));
    for (TXiEssaiSco** t : {&Authentifiants, &ObjetsDossier, &Professeurs, &Personnels})
      Ajouter(*t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(Coordonnees = CreerNonCompte<TXiCoordonnees>());
    Ajouter(Civilites = CreerNonCompte<TXiCivilite>());
    Ajouter(Entreprises = CreerNonCompte<TXiEntreprise>(Coordonnees));
    Ajouter(Maitres = CreerNonCompte<TXiMaitreDeStage>(
                TCiblesMaitreDeStage{.Authentifiants = Authentifiants,
                                     .Coordonnees = Coordonnees,
                                     .Entreprises = Entreprises}));
    Ajouter(Sujets = CreerNonCompte<TXiSujetDeStage>());
    Ajouter(Offres = CreerNonCompte<TXiOffreDeStage>(Entreprises, Sujets, Types));
    Ajouter(Stages = CreerNonCompte<TXiStage>(TCiblesStage{.Eleves = Eleves,
                                                           .Entreprises = Entreprises,
                                                           .Offres = Offres,
                                                           .Sessions = Sessions,
                                                           .SessionsHistoriques = Historiques,
                                                           .Sujets = Sujets}));
    Ajouter(DatesStages = CreerNonCompte<TXiDatesStage>(Stages));
    Ajouter(MaitresDeStages = CreerNonCompte<TXiRelationStageMaitreDeStage>(Maitres, Stages));
    Ajouter(Suivis = CreerNonCompte<TXiSuiviStage>(TCiblesSuiviStage{
                .Maitres = Maitres, .ObjetsDossier = ObjetsDossier, .Stages = Stages}));
  }
  void DeclarerGenres() override {
    GenresAssoc()->Declarer(InfoType<TypeGenreRessource>(), int64_t(TypeGenreRessource::Classe),
                            Classes);
    GenresAssoc()->Declarer(InfoType<TypeGenreRessource>(), int64_t(TypeGenreRessource::Groupe),
                            Groupes);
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
  TXiStage* Stages = nullptr;
  TXiDatesStage* DatesStages = nullptr;
  TXiEssaiSco* Authentifiants = nullptr;
  TXiEssaiSco* ObjetsDossier = nullptr;
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Personnels = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiEntreprise* Entreprises = nullptr;
  TXiMaitreDeStage* Maitres = nullptr;
  TXiSujetDeStage* Sujets = nullptr;
  TXiOffreDeStage* Offres = nullptr;
  TXiRelationStageMaitreDeStage* MaitresDeStages = nullptr;
  TXiSuiviStage* Suivis = nullptr;
  uint32_t ClasseVide = 0;
  uint32_t GroupeVide = 0;

 protected:
  ~TBaseStagesEssai() override = default;

 private:
  void Ajouter(TXiClientServeur_* ATable) { AjouterTable(ATable); }
};

// The base, freed at the end of the test.
class TBaseStagesEssaiPossedee {
 public:
  TBaseStagesEssaiPossedee() : FBase(CreerNonCompte<TBaseStagesEssai>()) {}
  ~TBaseStagesEssaiPossedee() { FBase->Detruire(); }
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
  ATable->InitialiserArticle(&r);
  AFiller(r);
  return ATable->CreerArticle(r);
}

// A date: day of 2027 (1 = 1 January) plus hours.
inline TDateTime Jour(int AJour, double AHeures = 0) {
  return TDateTime(46387.0 + AJour + AHeures / 24.0);
}

}  // namespace tessaron::base_stages_essai

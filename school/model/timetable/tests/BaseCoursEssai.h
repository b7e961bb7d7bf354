// A school base for the tests of the courses and of what refers to them:
// the tables of TBaseScoEssai (alternations, calendars and their periods),
// the real subject, weighting, course-label and modality tables with the
// generic tables they refer to, the courses and course-resource relations
// tables, and generic tables standing for the five resource kinds
// (registered in the kind map of TypeGenreRessource) and for the sites.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/tests/BaseMatieresEssai.h"
#include "valeurs/GenreRessource.h"

namespace tessaron::base_cours_essai {

using base_sco_essai::TBaseScoEssai;
using base_sco_essai::TXiEssaiSco;

class TBaseCoursEssai : public TBaseScoEssai {
 public:
  TS_CLASSE(TBaseCoursEssai, TBaseScoEssai)
  void CreerTables() override {
    TBaseScoEssai::CreerTables();
    Previsionnel = Nouveau<TParametresPrevisionnel>(true);
    Previsionnel->InitialiserValeursParDefaut();
    Disciplines = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Piliers = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    ModalitesGEP = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    MetaMatieres = CreerNonCompte<TXiMetaMatiere>(Piliers);
    Matieres = CreerNonCompte<TXiMatiere>(Previsionnel.get(), Disciplines, MetaMatieres);
    LibellesCours = CreerNonCompte<TXiLibelleCours>();
    Ponderations = CreerNonCompte<TXiPonderation>();
    Modalites = CreerNonCompte<TXiModalite>(ModalitesGEP);
    Sites = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Professeurs = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Groupes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    ClassesRes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    PartiesDivision = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Salles = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Cours = CreerNonCompte<TXiCours>(Alternances, Calendriers, LibellesCours, Matieres, Modalites,
                                     Ponderations, Sites);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Disciplines, Piliers, ModalitesGEP, MetaMatieres, Matieres, LibellesCours,
             Ponderations, Modalites, Sites, Professeurs, Groupes, ClassesRes, PartiesDivision,
             Salles, Cours})
      AjouterTable(t);
    CreerTablesRelations();
  }
  void DeclarerGenres() override {
    for (TypeGenreRessource g :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
          TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
      GenresAssoc()->Declarer(InfoType<TypeGenreRessource>(), int64_t(g), TableDeGenre(g));
  }

  // The generic table of a resource kind.
  TXiEssaiSco* TableDeGenre(TypeGenreRessource AGenre) const {
    switch (AGenre) {
      case TypeGenreRessource::Professeur:
        return Professeurs;
      case TypeGenreRessource::Groupe:
        return Groupes;
      case TypeGenreRessource::Classe:
        return ClassesRes;
      case TypeGenreRessource::PartieDivision:
        return PartiesDivision;
      case TypeGenreRessource::Salle:
        return Salles;
    }
    return nullptr;
  }

  IPtr<TParametresPrevisionnel> Previsionnel;
  TXiEssaiSco* Disciplines = nullptr;
  TXiEssaiSco* Piliers = nullptr;
  TXiEssaiSco* ModalitesGEP = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiLibelleCours* LibellesCours = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiEssaiSco* Sites = nullptr;
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Groupes = nullptr;
  TXiEssaiSco* ClassesRes = nullptr;
  TXiEssaiSco* PartiesDivision = nullptr;
  TXiEssaiSco* Salles = nullptr;
  TXiCours* Cours = nullptr;
  TXiRelationCoursRessource* RelationsCours = nullptr;

 protected:
  ~TBaseCoursEssai() override = default;

  // The tables that refer to the courses, created after them.
  void CreerTablesRelations() {
    RelationsCours = CreerNonCompte<TXiRelationCoursRessource>(Alternances, ClassesRes, Cours,
                                                               Groupes, Matieres, PartiesDivision,
                                                               Ponderations, Professeurs, Salles);
    AjouterTable(RelationsCours);
  }
};

// The base, freed at the end of the test.
class TBaseCoursEssaiPossedee {
 public:
  TBaseCoursEssaiPossedee() : FBase(CreerNonCompte<TBaseCoursEssai>()) {}
  ~TBaseCoursEssaiPossedee() { FBase->Detruire(); }
  TBaseCoursEssaiPossedee(const TBaseCoursEssaiPossedee&) = delete;
  TBaseCoursEssaiPossedee& operator=(const TBaseCoursEssaiPossedee&) = delete;
  TBaseCoursEssai* operator->() const { return FBase; }
  TBaseCoursEssai* get() const { return FBase; }

 private:
  TBaseCoursEssai* FBase;
};

// The predefined rows of a new base, registered with their tables: those of
// TBaseScoEssai, the empty subject, the default weighting 60/60, the empty
// and "CG" modalities.
struct TArticlesInitiauxCoursEssai : base_sco_essai::TArticlesInitiauxEssai {
  uint32_t MatiereVide = 0;
  uint32_t PonderationDefaut = 0;
  uint32_t ModaliteVide = 0;
  uint32_t ModaliteCG = 0;
};

inline TArticlesInitiauxCoursEssai CreerArticlesInitiauxCoursEssai(TBaseCoursEssai* ABase) {
  TArticlesInitiauxCoursEssai r;
  static_cast<base_sco_essai::TArticlesInitiauxEssai&>(r) =
      base_sco_essai::CreerArticlesInitiauxEssai(ABase);
  r.MatiereVide = base_matieres_essai::MatiereEssai(ABase->Matieres, u"", u"", OCMa_Vide);
  ABase->Matieres->SetNumeroMatiereVide(r.MatiereVide);
  r.PonderationDefaut = base_matieres_essai::PonderationEssai(ABase->Ponderations, 60, 60);
  ABase->Ponderations->SetNumeroPonderationParDefaut(r.PonderationDefaut);
  r.ModaliteVide = base_matieres_essai::ModaliteEssai(ABase->Modalites, u"", OCMod_Vide);
  r.ModaliteCG = base_matieres_essai::ModaliteEssai(ABase->Modalites, Charger(RS_CodeModaliteCG),
                                                    OCMod_Pre_CG);
  ABase->Modalites->SetNumeroModaliteVide(r.ModaliteVide);
  ABase->Modalites->SetNumeroModaliteCG(r.ModaliteCG);
  return r;
}

// A row of a generic table (a resource, a site) of that name.
inline uint32_t LigneEssai(TXiEssaiSco* ATable, UStringView ANom) {
  base_sco_essai::TypeEssaiSco r;
  ATable->InitialiserArticle(&r);
  r.Nom = UString(ANom);
  return ATable->CreerArticle(r);
}

// A course with the table's defaults and the given place, length, period,
// weeks, state, kinship and father; the caller adjusts the rest before
// creating it (CreerCoursEssai).
inline TypeCours CoursEssai(TXiCours* ATable, uint32_t APlace = 0, uint32_t ADuree = 1,
                            TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                            TypeEtatCours AEtat = TypeEtatCours::APoser,
                            TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                            uint32_t APere = 0) {
  TypeCours r;
  ATable->InitialiserArticle(&r);
  r.Place = APlace;
  r.Duree = ADuree;
  r.Periode = APeriode;
  r.Etat = AEtat;
  r.Parente = AParente;
  r.NumeroCoursPere = APere;
  r.DomaineCours = base_sco_essai::SemainesEssai(1, 52);
  return r;
}

inline uint32_t CreerCoursEssai(TXiCours* ATable, TypeCours ACours) {
  return ATable->CreerArticle(ACours);
}

}  // namespace tessaron::base_cours_essai

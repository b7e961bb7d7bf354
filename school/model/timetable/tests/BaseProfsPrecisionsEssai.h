// Two school bases for the tests of what is attached to teachers and of the
// precisions. TBaseProfsEssai: the teachers base of TBaseRessourcesEssai (real
// teachers and subjects with their empty rows) with a real levels table, the
// AHE entries and the four teacher relations. TBasePrecisionsEssai: the
// courses base of TBaseCoursEssai (courses, course-resource relations,
// alternations, subjects, weightings, generic teachers and rooms) with
// generic tables standing for the rights profiles, the user and user-group
// copies and the partitions, the rights precisions (holders and targets in
// the kind maps) and the entry precisions.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/people/tests/BaseRessourcesEssai.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/model/timetable/tests/BaseCoursEssai.h"

namespace tessaron::base_profs_precisions_essai {

using base_cours_essai::TBaseCoursEssai;
using base_ressources_essai::TBaseRessourcesEssai;
using base_sco_essai::TXiEssaiSco;

class TBaseProfsEssai : public TBaseRessourcesEssai {
 public:
  TS_CLASSE(TBaseProfsEssai, TBaseRessourcesEssai)
  void CreerTables() override {
    TBaseRessourcesEssai::CreerTables();
    NiveauxProf = CreerNonCompte<TXiNiveau>();
    AHE = CreerNonCompte<TXiAHE>();
    RelationsProfAHE = CreerNonCompte<TXiRelationProfAHE>(AHE, Professeurs);
    RelationsProfMatiere = CreerNonCompte<TXiRelationProfMatiere>(Matieres, Professeurs);
    RelationsProfNiveau = CreerNonCompte<TXiRelationProfNiveau>(NiveauxProf, Professeurs);
    RelationsRemplacantMatiere =
        CreerNonCompte<TXiRelationRemplacantMatiere>(Matieres, Professeurs);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             NiveauxProf, AHE, RelationsProfAHE, RelationsProfMatiere, RelationsProfNiveau,
             RelationsRemplacantMatiere})
      AjouterTable(t);
  }

  TXiNiveau* NiveauxProf = nullptr;
  TXiAHE* AHE = nullptr;
  TXiRelationProfAHE* RelationsProfAHE = nullptr;
  TXiRelationProfMatiere* RelationsProfMatiere = nullptr;
  TXiRelationProfNiveau* RelationsProfNiveau = nullptr;
  TXiRelationRemplacantMatiere* RelationsRemplacantMatiere = nullptr;

 protected:
  ~TBaseProfsEssai() override = default;
};

class TBasePrecisionsEssai : public TBaseCoursEssai {
 public:
  TS_CLASSE(TBasePrecisionsEssai, TBaseCoursEssai)
  void CreerTables() override {
    TBaseCoursEssai::CreerTables();
    for (TXiEssaiSco** t :
         {&Autorisations, &CopiesGroupeUtilisateur, &CopiesUtilisateur, &Partitions})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    PrecisionsDroit = CreerNonCompte<TXiPrecisionDroit>(
        Autorisations, CopiesGroupeUtilisateur, CopiesUtilisateur, Cours, Professeurs, Salles);
    SaisiesPrecision = CreerNonCompte<TXiSaisiePrecision>(Alternances, Matieres, Partitions,
                                                          Ponderations, RelationsCours);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Autorisations, CopiesGroupeUtilisateur, CopiesUtilisateur, Partitions, PrecisionsDroit,
             SaisiesPrecision})
      AjouterTable(t);
  }
  void DeclarerGenres() override {
    TBaseCoursEssai::DeclarerGenres();
    const TInfoType* LPour = InfoType<TypeGenrePrecisionDroitPour>();
    GenresAssoc()->Declarer(LPour, GPDP_GroupeUtilisateur, CopiesGroupeUtilisateur);
    GenresAssoc()->Declarer(LPour, GPDP_Utilisateur, CopiesUtilisateur);
    GenresAssoc()->Declarer(LPour, GPDP_ProfilProfesseur, Autorisations);
    GenresAssoc()->Declarer(LPour, GPDP_Professeur, Professeurs);
    GenresAssoc()->Declarer(InfoType<TypeGenrePrecisionDroitSur>(), GPDS_Cours, Cours);
    GenresAssoc()->Declarer(InfoType<TypeGenrePrecisionDroitSur>(), GPDS_Salle, Salles);
  }

  TXiEssaiSco* Autorisations = nullptr;
  TXiEssaiSco* CopiesGroupeUtilisateur = nullptr;
  TXiEssaiSco* CopiesUtilisateur = nullptr;
  TXiEssaiSco* Partitions = nullptr;
  TXiPrecisionDroit* PrecisionsDroit = nullptr;
  TXiSaisiePrecision* SaisiesPrecision = nullptr;

 protected:
  ~TBasePrecisionsEssai() override = default;
};

// A base, freed at the end of the test.
template <class TBase>
class TBasePossedeeEssai {
 public:
  TBasePossedeeEssai() : FBase(CreerNonCompte<TBase>()) {}
  ~TBasePossedeeEssai() { FBase->Detruire(); }
  TBasePossedeeEssai(const TBasePossedeeEssai&) = delete;
  TBasePossedeeEssai& operator=(const TBasePossedeeEssai&) = delete;
  TBase* operator->() const { return FBase; }
  TBase* get() const { return FBase; }

 private:
  TBase* FBase;
};

// A level of that label.
inline uint32_t NiveauEssai(TXiNiveau* ATable, UStringView ALibelle) {
  TypeNiveau r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ALibelle);
  return ATable->CreerArticle(r);
}

// A rights precision: AGenre held by (APourGenre, APour) on (ASurGenre, ASur).
inline TypePrecisionDroit PrecisionDroitEssai(TypeGenrePrecisionDroit AGenre,
                                              TypeGenrePrecisionDroitPour APourGenre,
                                              uint32_t APour, TypeGenrePrecisionDroitSur ASurGenre,
                                              uint32_t ASur) {
  TypePrecisionDroit r;
  r.Genre = AGenre;
  r.Pour.Genre = APourGenre;
  r.Pour.NumeroPour = APour;
  r.Sur.Genre = ASurGenre;
  r.Sur.NumeroSur = ASur;
  return r;
}

// An entry precision of group AGroupe on the relation, with the defaults.
inline uint32_t SaisiePrecisionEssai(TXiSaisiePrecision* ATable, uint32_t ARelation,
                                     int32_t AGroupe) {
  TypeSaisiePrecision r;
  ATable->InitialiserArticle(&r);
  r.NumeroRelationCoursRessource = ARelation;
  r.IndiceGroupePrecision = AGroupe;
  return ATable->CreerArticle(r);
}

// A course over the whole year, and a relation of it to a resource on
// ADomaine.
inline uint32_t CoursPrecisionEssai(TBasePrecisionsEssai* ABase) {
  return base_cours_essai::CreerCoursEssai(ABase->Cours,
                                           base_cours_essai::CoursEssai(ABase->Cours));
}
inline uint32_t RelationPrecisionEssai(TBasePrecisionsEssai* ABase, uint32_t ACours,
                                       TypeGenreRessource AGenre, uint32_t ARessource,
                                       const TypeDomaine& ADomaine) {
  TypeRelationCoursRessource r;
  ABase->RelationsCours->InitialiserArticle(&r);
  r.NumeroCours = ACours;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.DomaineRelation = ADomaine;
  return ABase->RelationsCours->CreerArticle(r);
}

}  // namespace tessaron::base_profs_precisions_essai

// A school base for the tests of what happens to courses week by week: the
// tables of TBaseCoursEssai, with the cancellations, substitute relations,
// course labels and their relations, course memos and course relations over
// them, and a small table standing for the resource absences (its kind and
// resource fields are those that the cancellations read), associated with
// the cause kind cacAbsence.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/model/timetable/tests/BaseCoursEssai.h"

namespace tessaron::base_annulations_essai {

using base_cours_essai::TBaseCoursEssai;

struct TypeAbsenceEssai {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceEssai, (Ident, GenreRessource, NumeroRessource))

class TXiAbsenceEssai : public TXiSco<TypeAbsenceEssai> {
 public:
  TS_CLASSE(TXiAbsenceEssai, TXiSco<TypeAbsenceEssai>)
  TXiAbsenceEssai() { CreerIndex(false, {u"GenreRessource", u"NumeroRessource"}); }

 protected:
  ~TXiAbsenceEssai() override = default;
};

class TBaseAnnulationsEssai : public TBaseCoursEssai {
 public:
  TS_CLASSE(TBaseAnnulationsEssai, TBaseCoursEssai)
  void CreerTables() override {
    TBaseCoursEssai::CreerTables();
    Absences = CreerNonCompte<TXiAbsenceEssai>();
    Annulations = CreerNonCompte<TXiAnnulationCours>(Absences, Cours);
    Substituts = CreerNonCompte<TXiRelationCoursSubstitut>(Cours);
    Etiquettes = CreerNonCompte<TXiEtiquetteCours>();
    Etiquetages = CreerNonCompte<TXiRelationCoursEtiquette>(Cours, Etiquettes);
    Memos = CreerNonCompte<TXiMemoCours>(Cours);
    RelationsPereFils = CreerNonCompte<TXiRelationCours>(Cours);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Absences, Annulations, Substituts, Etiquettes, Etiquetages, Memos, RelationsPereFils})
      AjouterTable(t);
  }
  void DeclarerGenres() override {
    TBaseCoursEssai::DeclarerGenres();
    GenresAssoc()->Declarer(InfoType<TypeCauseAnnulationCours>(), int64_t(cacAbsence), Absences);
  }

  TXiAbsenceEssai* Absences = nullptr;
  TXiAnnulationCours* Annulations = nullptr;
  TXiRelationCoursSubstitut* Substituts = nullptr;
  TXiEtiquetteCours* Etiquettes = nullptr;
  TXiRelationCoursEtiquette* Etiquetages = nullptr;
  TXiMemoCours* Memos = nullptr;
  TXiRelationCours* RelationsPereFils = nullptr;

 protected:
  ~TBaseAnnulationsEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseAnnulationsEssaiPossedee {
 public:
  TBaseAnnulationsEssaiPossedee() : FBase(CreerNonCompte<TBaseAnnulationsEssai>()) {}
  ~TBaseAnnulationsEssaiPossedee() { FBase->Detruire(); }
  TBaseAnnulationsEssaiPossedee(const TBaseAnnulationsEssaiPossedee&) = delete;
  TBaseAnnulationsEssaiPossedee& operator=(const TBaseAnnulationsEssaiPossedee&) = delete;
  TBaseAnnulationsEssai* operator->() const { return FBase; }
  TBaseAnnulationsEssai* get() const { return FBase; }

 private:
  TBaseAnnulationsEssai* FBase;
};

inline uint32_t AbsenceEssai(TXiAbsenceEssai* ATable, TypeGenreRessource AGenre,
                             uint32_t ARessource) {
  TypeAbsenceEssai r;
  ATable->InitialiserArticle(&r);
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  return ATable->CreerArticle(r);
}

// A course with the defaults of CoursEssai and that status.
inline uint32_t CoursDeStatutEssai(TXiCours* ATable,
                                   TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
  TypeCours c = base_cours_essai::CoursEssai(ATable);
  c.StatutCours = AStatut;
  return base_cours_essai::CreerCoursEssai(ATable, c);
}

inline uint32_t EtiquetteEssai(TXiEtiquetteCours* ATable, UStringView ARaison,
                               TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur) {
  TypeEtiquetteCours r;
  ATable->InitialiserArticle(&r);
  r.Raison = UString(ARaison);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

}  // namespace tessaron::base_annulations_essai

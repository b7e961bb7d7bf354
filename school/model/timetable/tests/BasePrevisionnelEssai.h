// A school base for the tests of the staffing forecast: the base of the
// disciplines, levels and MEF tests with the forecast tables added, and
// helpers that create their rows.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/timetable/tests/BaseDisciplinesNiveauxEssai.h"
// Forecast courses, teachers and structures: their headers here.
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_StructurePRV.h"

namespace tessaron::base_previsionnel_essai {

using namespace base_disciplines_niveaux_essai;

// Extends the disciplines and levels base with the forecast tables, from classes, alignments and
// services to courses, teachers and structures. CreerTables lets the parent create its tables,
// then builds the new ones on top of them in three groups, each added to the base once complete.
// CreerArticlesInitiauxPrevEssai fills a new base in the same way, parent rows first and then the
// initial forecast class. ClassePrevEssai and ServiceEssai add rows afterwards; a service refers
// to its class, subject and father by row number, so those rows must exist before it.
class TBasePrevisionnelEssai : public TBaseDisciplinesNiveauxEssai {
 public:
  TS_CLASSE(TBasePrevisionnelEssai, TBaseDisciplinesNiveauxEssai)
  void CreerTables() override {
    // Must stay first: Niveaux, MEF, Matieres, Disciplines, Ponderations, Professeurs and
    // RelationsMatiereMEF are inherited pointers, and the constructors below take their values at
    // once.
    TBaseDisciplinesNiveauxEssai::CreerTables();
    ClassesPrev = CreerNonCompte<TXiClassePrev>(Niveaux);
    RelationsClassePrevMEF = CreerNonCompte<TXiRelationClassePrevMEF>(ClassesPrev, MEF);
    // A chain: the subject alignments need the alignments, the services need the subject
    // alignments, and both service relations need the services.
    Alignements = CreerNonCompte<TXiAlignementPrevisionnel>(Matieres);
    AlignementsMatiere = CreerNonCompte<TXiAlignementMatierePrevisionnel>(Alignements, Matieres);
    Services = CreerNonCompte<TXiServicePrevisionnel>(AlignementsMatiere, ClassesPrev, Disciplines,
                                                      Matieres, Ponderations);
    RelationsServices = CreerNonCompte<TXiRelationServicesPrevisionnels>(Services);
    RelationsServiceMatiereMEF =
        CreerNonCompte<TXiRelationServicePrevisionnelMatiereMEF>(RelationsMatiereMEF, Services);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             ClassesPrev, RelationsClassePrevMEF, Alignements, AlignementsMatiere, Services,
             RelationsServices, RelationsServiceMatiereMEF})
      AjouterTable(t);
    // Forecast courses, teachers and structures: their tables here.
    CoursPrev = CreerNonCompte<TXiCoursPrevisionnel>(Alignements, Niveaux, Services);
    // Relies on AlignementsMatiere from the first group; the relation table that follows needs
    // ProfsPrev in turn.
    ProfsPrev =
        CreerNonCompte<TXiProfesseurPrevisionnel>(AlignementsMatiere, Disciplines, Professeurs);
    RelationsProfsPrev = CreerNonCompte<TXiRelationProfesseurPrevisionnel>(ProfsPrev);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{CoursPrev, ProfsPrev, RelationsProfsPrev})
      AjouterTable(t);
    // The structures come before the two relations that link them to MEF subjects and to
    // disciplines.
    StructuresPRV = CreerNonCompte<TXiStructurePRV>(Disciplines, Matieres, Niveaux, Ponderations);
    RelationsStructureMatiereMEF =
        CreerNonCompte<TXiRelationStructureMatiereMEF>(RelationsMatiereMEF, StructuresPRV);
    RelationsDisciplineStructure =
        CreerNonCompte<TXiRelationDisciplineStructurePRV>(Disciplines, StructuresPRV);
    StructuresClassePrev = CreerNonCompte<TXiStructureClassePrev>(Disciplines);
    // Joins two groups: Services was created in the first, StructuresClassePrev just above.
    RelationsStructureService =
        CreerNonCompte<TXiRelationStructureServiceClassePrev>(Services, StructuresClassePrev);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             StructuresPRV, RelationsStructureMatiereMEF, RelationsDisciplineStructure,
             StructuresClassePrev, RelationsStructureService})
      AjouterTable(t);
  }

  // These pointers are null until CreerTables has run, and their order here plays no part in the
  // order of creation.
  TXiClassePrev* ClassesPrev = nullptr;
  TXiRelationClassePrevMEF* RelationsClassePrevMEF = nullptr;
  TXiAlignementPrevisionnel* Alignements = nullptr;
  TXiAlignementMatierePrevisionnel* AlignementsMatiere = nullptr;
  TXiServicePrevisionnel* Services = nullptr;
  TXiRelationServicesPrevisionnels* RelationsServices = nullptr;
  TXiRelationServicePrevisionnelMatiereMEF* RelationsServiceMatiereMEF = nullptr;
  // Forecast courses, teachers and structures: their members here.
  TXiCoursPrevisionnel* CoursPrev = nullptr;
  TXiProfesseurPrevisionnel* ProfsPrev = nullptr;
  TXiRelationProfesseurPrevisionnel* RelationsProfsPrev = nullptr;
  TXiStructurePRV* StructuresPRV = nullptr;
  TXiRelationStructureMatiereMEF* RelationsStructureMatiereMEF = nullptr;
  TXiRelationDisciplineStructurePRV* RelationsDisciplineStructure = nullptr;
  TXiStructureClassePrev* StructuresClassePrev = nullptr;
  TXiRelationStructureServiceClassePrev* RelationsStructureService = nullptr;

 protected:
  ~TBasePrevisionnelEssai() override = default;
};

// The base, freed at the end of the test.
class TBasePrevisionnelEssaiPossedee {
 public:
  TBasePrevisionnelEssaiPossedee() : FBase(CreerNonCompte<TBasePrevisionnelEssai>()) {}
  ~TBasePrevisionnelEssaiPossedee() { FBase->Detruire(); }
  // Not copyable, since each copy would call Detruire on the same base.
  TBasePrevisionnelEssaiPossedee(const TBasePrevisionnelEssaiPossedee&) = delete;
  TBasePrevisionnelEssaiPossedee& operator=(const TBasePrevisionnelEssaiPossedee&) = delete;
  TBasePrevisionnelEssai* operator->() const { return FBase; }
  // Gives the base to functions that take a pointer, such as CreerArticlesInitiauxPrevEssai; the
  // guard keeps ownership.
  TBasePrevisionnelEssai* get() const { return FBase; }

 private:
  TBasePrevisionnelEssai* FBase;
};

// The rows that a new base holds (those of the disciplines and levels base,
// and the initial forecast class), the forbidden values declared last.
struct TArticlesInitiauxPrevEssai : TArticlesInitiauxDNEssai {
  // Added to the inherited numbers, so that a test reads parent and forecast rows from a single
  // result.
  uint32_t ClassePrevInitiale = 0;
};

// Expects a base without its initial rows, because the forecast class is created without a search
// for an existing one.
inline TArticlesInitiauxPrevEssai CreerArticlesInitiauxPrevEssai(TBasePrevisionnelEssai* ABase) {
  TArticlesInitiauxPrevEssai r;
  // The cast to a reference assigns the inherited part of r alone. The parent function returns the
  // parent structure, which cannot be assigned to the derived one directly.
  static_cast<TArticlesInitiauxDNEssai&>(r) = CreerArticlesInitiauxDNEssai(ABase);
  TypeClassePrev c;
  // No field is set after this call, so the initial class is made of the initialised values alone,
  // without a name given here.
  ABase->ClassesPrev->InitialiserArticle(&c);
  r.ClassePrevInitiale = ABase->ClassesPrev->CreerArticle(c);
  // The table learns which row is the initial one only now, because the number comes from
  // CreerArticle.
  ABase->ClassesPrev->SetNumeroClassePrevInitiale(r.ClassePrevInitiale);
  return r;
}

// Without a level argument, NumeroNiveau is written as 0. Otherwise pass the number of an existing
// row of the levels table.
inline uint32_t ClassePrevEssai(TXiClassePrev* ATable, UStringView ANom, uint32_t ANiveau = 0) {
  TypeClassePrev r;
  ATable->InitialiserArticle(&r);
  r.Nom = UString(ANom);
  r.NumeroNiveau = ANiveau;
  return ATable->CreerArticle(r);
}

// A forecast service of a class and subject, a father of itself unless
// APere names another row (then a son of it).
struct TServiceEssai {
  // The defaults describe a service with zero durations that is its own father, so a test names
  // just the fields it cares about.
  uint32_t ClassePrev = 0;
  uint32_t Matiere = 0;
  // Plain numbers, turned into TypeDuree by ServiceEssai: whole class, split class and reduced
  // group.
  double Classe = 0, Dedoublee = 0, Reduite = 0;
  uint32_t Pere = 0;  // 0: its own father
  bool Regroupement = false;
  bool Manuel = false;
  uint32_t AlignementMatiere = 0;
};

// A father refers to its own row, whose number does not exist before creation, so it takes two
// writes while a son takes one. With Pere = 0 and a new row numbered 7, the record is created with
// father 0, then modified to father 7. With Pere = 7, it is created at once with EstPere false and
// father 7.
inline uint32_t ServiceEssai(TXiServicePrevisionnel* ATable, const TServiceEssai& AService) {
  TypeServicePrevisionnel r;
  ATable->InitialiserArticle(&r);
  r.NumeroClassePrev = AService.ClassePrev;
  r.NumeroMatiere = AService.Matiere;
  r.DureeClasse = TypeDuree(AService.Classe);
  r.DureeDedoublee = TypeDuree(AService.Dedoublee);
  r.DureeReduite = TypeDuree(AService.Reduite);
  r.EstRegroupement = AService.Regroupement;
  r.CreationManuelle = AService.Manuel;
  r.NumeroAlignementMatiere = AService.AlignementMatiere;
  // Derived from Pere, so the flag and the father number cannot disagree in what the caller asks
  // for.
  r.EstPere = AService.Pere == 0;
  r.NumeroServicePere = AService.Pere;
  const uint32_t n = ATable->CreerArticle(r);
  // A result of 0 is treated as no row created: there is then nothing to modify, and the 0 goes
  // back to the caller.
  if (AService.Pere == 0 && n != 0) {
    r.NumeroServicePere = n;
    // The whole record is passed again, but r has changed only in its father number since the
    // creation.
    ATable->Modifier(n, r);
  }
  return n;
}

}  // namespace tessaron::base_previsionnel_essai

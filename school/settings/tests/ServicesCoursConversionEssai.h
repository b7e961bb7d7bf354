// The course services that the re-placing of courses calls, as doubles over
// the tables: the low-level writer writes and deletes records (a course with
// its relations), unplacing leaves the course to place, the failure reason
// is written; the compaction, cancellation and marking locks are noted in
// the journal ("Compactage +1" ...). A call named in the journal's Echecs
// raises after noting itself.
#pragma once

#include <set>
#include <string>

#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_conversion {

using essai_structure::TDouble;

// Each call writes its journal entry before it touches a table, so a call told to raise through
// Echecs leaves the records as they were. A test can then compare the journal with untouched
// tables.
class TCoursBasNiveauEssai : public TDouble, public TNonApplicable_IServiceCoursBasNiveau {
 public:
  TS_CLASSE(TCoursBasNiveauEssai, TDouble)
  TS_INTERFACES(IServiceCoursBasNiveau)
  using TDouble::TDouble;
  void DoModifierCours(uint32_t ANumero, TypeCours& ACours) override {
    J->Noter("Cours.Modifier " + N(ANumero));
    B->XiCours()->Modifier(ANumero, ACours);
  }
  void DoSupprimerCours(uint32_t ANumero) override {
    J->Noter("Cours.Supprimer " + N(ANumero));
    TXiRelationCoursRessource* r = B->XiRelationCoursRessource();
    // The relations go first and the course last, so at no moment does a relation name a course
    // that has already been deleted.
    for (uint32_t n : r->ListerRelationsDuCours(ANumero)) r->Supprimer(n);
    B->XiCours()->Supprimer(ANumero);
  }
};

class TPlacementCoursEssai : public TDouble, public TNonApplicable_IServicePlacementCoursDirect {
 public:
  TS_CLASSE(TPlacementCoursEssai, TDouble)
  TS_INTERFACES(IServicePlacementCoursDirect)
  using TDouble::TDouble;
  // Courses the unplacing accepts but leaves as they are.
  static std::set<uint32_t>& SansEffet() {
    // The set lives as long as the process and is shared by all instances, so a test that adds a
    // number has to take it out again before another test unplaces the same course.
    static std::set<uint32_t> r;
    return r;
  }
  TypeRefusMultiple Deposer(const TypeDateEffet&, std::span<const uint32_t> AListe,
                            const TypeDomaine&, const TypeDomaine&,
                            const TypeOptionsDeposeCours&) override {
    // Courses are handled one at a time in list order. With the list 4, 7 and "Cours.Deposer 7"
    // named in Echecs, course 4 is already to be placed when the call raises, and 7 is unchanged.
    for (uint32_t n : AListe) {
      J->Noter("Cours.Deposer " + N(n));
      // The entry is already in the journal here and the return value is the same as for a real
      // unplacing, so a caller learns that nothing happened only by reading the state of the
      // course again.
      if (SansEffet().contains(n)) continue;
      // The whole record is read, one field changed and the record written back, which keeps the
      // other fields of the course.
      TypeCours c = B->XiCours()->Article(n);
      c.Etat = TypeEtatCours::APoser;
      B->XiCours()->Modifier(n, c);
    }
    return {};
  }
};

class TCoursDirectEssai : public TDouble, public TNonApplicable_IServiceCoursDirect {
 public:
  TS_CLASSE(TCoursDirectEssai, TDouble)
  TS_INTERFACES(IServiceCoursDirect)
  using TDouble::TDouble;
  // Adds no journal entry of its own, so a test checks the reason in the course record and cannot
  // make this call fail through Echecs.
  TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListe,
                                        const TypeRaisonEchec& ARaison) override {
    for (uint32_t n : AListe) {
      TypeCours c = B->XiCours()->Article(n);
      c.RaisonEchec = ARaison;
      B->XiCours()->Modifier(n, c);
    }
    return {};
  }
  void VerrouillerCompactage(int32_t ASens, std::span<const uint32_t>, int32_t) override {
    // Just the sign of ASens reaches the journal: 2 is noted as +1, and 0 falls on the -1 side.
    // The course list and the last argument are ignored.
    J->Noter(ASens > 0 ? "Compactage +1" : "Compactage -1");
  }
};

class TSubstitutDirectEssai : public TDouble, public TNonApplicable_IServiceSubstitutDirect {
 public:
  TS_CLASSE(TSubstitutDirectEssai, TDouble)
  TS_INTERFACES(IServiceSubstitutDirect)
  using TDouble::TDouble;
  // No lock count is kept. Whether locking and unlocking balance, and what ran between them, is
  // read from the order of the journal entries.
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Annulations +1"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Annulations -1"); }
  void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override {
    // The entry holds the number of weeks, not which ones: a domain of two weeks gives
    // "Substituts.FairePlace 2" whichever two they are.
    J->Noter("Substituts.FairePlace " + N(uint32_t(ADomaine.NombreSemaines())));
  }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override {
    J->Noter("Substituts.MajAnnulations " + N(uint32_t(ADomaine.NombreSemaines())));
  }
};

class TModificationRessourceEssai : public TDouble,
                                    public TNonApplicable_IServiceModificationRessource {
 public:
  TS_CLASSE(TModificationRessourceEssai, TDouble)
  TS_INTERFACES(IServiceModificationRessource)
  using TDouble::TDouble;
  void BufferiserModifRessource(bool& ADejaEnCours) override {
    J->Noter("Marquage +1");
    // The caller is told each time that no marking was under way, even on a nested call.
    ADejaEnCours = false;
  }
  void LibererBufferModifRessource(bool) override { J->Noter("Marquage -1"); }
};

// All the doubles get the same base and the same journal, so entries from different services stand
// in one sequence and a test can check their order across services.
inline void InscrireServicesCours(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                                  essai_structure::TJournal* AJournal) {
  using essai_structure::SubstituerDouble;
  SubstituerDouble<IServiceCoursBasNiveau, TCoursBasNiveauEssai>(AListe, ABase, AJournal);
  SubstituerDouble<IServicePlacementCoursDirect, TPlacementCoursEssai>(AListe, ABase, AJournal);
  SubstituerDouble<IServiceCoursDirect, TCoursDirectEssai>(AListe, ABase, AJournal);
  SubstituerDouble<IServiceSubstitutDirect, TSubstitutDirectEssai>(AListe, ABase, AJournal);
  SubstituerDouble<IServiceModificationRessource, TModificationRessourceEssai>(AListe, ABase,
                                                                               AJournal);
}

}  // namespace tessaron::essai_conversion

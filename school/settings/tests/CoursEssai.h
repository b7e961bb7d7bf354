// The course service of the year's tests as a double over the tables: a
// deletion takes the course's sons and relations unless the course is
// refused; unplacing leaves no week in the course; the compaction and
// violation switches are noted in the journal.
#pragma once

#include <set>

#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_parametres {

using essai_structure::TDouble;

// The course service as far as the walk uses it: a deletion takes the
// course's sons and relations unless the course is in Refuses; unplacing
// leaves no week in the course; placing puts it on its potential weeks.
class TCoursEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  // One set for the whole test program, shared by all instances of the double. A test fills it
  // through the returned reference, and must empty it again or its refusals carry over to the
  // tests that follow.
  static std::set<uint32_t>& Refuses() {
    static std::set<uint32_t> r;
    return r;
  }
  // A refusal does not stop the list: the other courses are still deleted. Refusals carry the
  // position in AListe and not the course number, so with {7, 9} and 9 refused, course 7 goes and
  // the refusal is noted at 1.
  TypeRefusMultiple Supprimer(const TypeDateEffet&, std::span<const uint32_t> AListe,
                              const TypeOptionsSuppressionCours&) override {
    TypeRefusMultiple r;
    for (size_t i = 0; i < AListe.size(); ++i) {
      const uint32_t n = AListe[i];
      // Noted before the refusal is decided, so the journal shows refused attempts too.
      J->Noter("Cours.Supprimer " + N(n));
      if (Refuses().contains(n)) {
        AjouterRefusMultiple(r, CODE_REFUS_COURS_VERROUILLE, int32_t(i));
        continue;
      }
      // Sons go before their father, while they can still be found through him. They are neither
      // noted in the journal nor looked up in Refuses: the father's answer holds for them.
      for (uint32_t f : B->XiCours()->ListerCoursFils(n)) Effacer(f);
      Effacer(n);
    }
    return r;
  }
  void MajAlternancesAutomatiquesCalendrier(const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                            bool ASeulementAutomatiques) override {
    // The journal gets the number of weeks and not which ones, so a test can tell sets apart by
    // their size alone.
    J->Noter("Cours.MajAlternancesAutomatiquesCalendrier " +
             N(uint32_t(ADomaine.NombreSemaines())) + " " + N(ACalendrier) +
             (ASeulementAutomatiques ? " automatiques" : ""));
  }
  void SuspendreCompactage() override { J->Noter("Cours.SuspendreCompactage"); }
  void ReprendreCompactage() override { J->Noter("Cours.ReprendreCompactage"); }
  void ActiverViolations(const TypeOptionViolation& AAction) override {
    // Any action other than cActiverViolations is noted as switching violations off.
    J->Noter(AAction == cActiverViolations ? "Cours.ActiverViolations"
                                           : "Cours.DesactiverViolations");
  }
  // The weeks passed in are ignored: the course is unplaced for the whole year, and no refusal is
  // ever returned.
  TypeRefusMultiple Deposer(const TypeDateEffet&, std::span<const uint32_t> AListe,
                            const TypeDomaine&, const TypeOptionsDeposeCours&) override {
    for (uint32_t n : AListe) {
      J->Noter("Cours.Deposer " + N(n));
      TypeCours c;
      B->XiCours()->LireExistant(n, c);
      c.Etat = TypeEtatCours::APoser;
      // DomainePotentiel is left alone, which is what allows Placer to give the course its weeks
      // back later.
      c.DomaineCours.Vider();
      B->XiCours()->Modifier(n, c);
    }
    return {};
  }
  // Placed over the course's potential weeks.
  TypeResultatPlacement Placer(const TypeDateEffet&, uint32_t ACours, uint32_t APlace,
                               const TypeGenrePeriode& APeriode, uint32_t, const TypeDomaine&,
                               const TypeOptionsPlacementCours&) override {
    J->Noter("Cours.Placer " + N(ACours) + " " + N(APlace));
    TypeCours c;
    B->XiCours()->LireExistant(ACours, c);
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Periode = APeriode;
    // The weeks passed by the caller are not used. A test that wants particular weeks after
    // placing has to set the potential ones in the table first.
    c.DomaineCours = c.DomainePotentiel;
    B->XiCours()->Modifier(ACours, c);
    return {};
  }
  TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListe,
                                   const TypeVerrou& AVerrou) override {
    for (uint32_t n : AListe) {
      J->Noter("Cours.ModifierVerrou " + N(n) + (AVerrou == VerrouilleMemePlace ? " oui" : " non"));
      TypeCours c;
      B->XiCours()->LireExistant(n, c);
      // Unlocking sets Pose without looking at the earlier state, and nothing else in the row
      // changes.
      c.Etat = AVerrou == VerrouilleMemePlace ? TypeEtatCours::Impose : TypeEtatCours::Pose;
      B->XiCours()->Modifier(n, c);
    }
    return {};
  }
  // The sons deleted, the father made simple, unless it is in Refuses.
  TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet&, std::span<const uint32_t> AListe,
                                        bool, const TypeDomaine&) override {
    TypeRefusMultiple r;
    for (size_t i = 0; i < AListe.size(); ++i) {
      const uint32_t n = AListe[i];
      J->Noter("Cours.CoursPeresEnSimples " + N(n));
      if (Refuses().contains(n)) {
        // The refusal code differs from the one in Supprimer although both read the same set, so a
        // test can tell which call refused.
        AjouterRefusMultiple(r, CODE_REFUS_SUPERPOSITION, int32_t(i));
        continue;
      }
      // Only the sons lose their relations and rows; the father keeps his own relations and
      // changes kinship alone.
      for (uint32_t f : B->XiCours()->ListerCoursFils(n)) Effacer(f);
      TypeCours c;
      B->XiCours()->LireExistant(n, c);
      c.Parente = TypeParenteCours::CoursSimple;
      B->XiCours()->Modifier(n, c);
    }
    return r;
  }
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet&, uint32_t ARelation,
                                             const TypeDomaineHebdomadaire& ADomaine,
                                             const TypeGenreRessource&, std::span<const uint32_t>,
                                             const TypeOptionsModifRessource&) override {
    J->Noter("Cours.SetDomaineRelation " + N(ARelation));
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireExistant(ARelation, r);
    // The row is read first so that only its weeks are replaced. The resources passed along are
    // ignored.
    r.DomaineRelation = TypeDomaine(ADomaine);
    B->XiRelationCoursRessource()->Modifier(ARelation, r);
    return {};
  }

 private:
  // Relations are removed before the course they refer to, so none is left pointing at a course
  // that no longer exists.
  void Effacer(uint32_t n) {
    for (uint32_t r : B->XiRelationCoursRessource()->ListerRelationsDuCours(n))
      B->XiRelationCoursRessource()->Supprimer(r);
    B->XiCours()->Supprimer(n);
  }
};

// Writes the relation straight into the table, without a journal entry or refusal. The whole row
// is replaced, so the caller must pass a complete one.
class TCoursBasNiveauEssai : public TDouble, public TNonApplicable_IServiceCoursBasNiveau {
 public:
  TS_CLASSE(TCoursBasNiveauEssai, TDouble)
  TS_INTERFACES(IServiceCoursBasNiveau)
  using TDouble::TDouble;
  void DoModifierRelationCoursRessource(uint32_t n, TypeRelationCoursRessource& r) override {
    B->XiRelationCoursRessource()->Modifier(n, r);
  }
};

}  // namespace tessaron::essai_parametres

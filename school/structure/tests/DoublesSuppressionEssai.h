// Recording doubles of the grading, workbook and school-life services that
// the structure's deletions hand rows to (served by later libraries): each
// call noted in the journal (a call named in its Echecs raises), then done
// in the table as the service does. The evaluations' array deletion goes on
// past an element named "Evaluation.Supprimer N" in Echecs and answers a
// failure for it, as the service does under a continuing policy.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_structure {

// Numbers are joined by commas without spaces: 4 and 7 give "4,7". An empty list gives an empty
// string, so a journal entry then shows two spaces before "option"; an expected string must have
// them too.
inline std::string ListeNumeros(std::span<const uint32_t> l) {
  std::string s;
  for (uint32_t n : l) s += (s.empty() ? "" : ",") + std::to_string(n);
  return s;
}

// Detachments let go of a resource (their relations to it deleted) or
// moved to another subject (0: the detachments deleted, their relations
// given the empty subject).
class TCahiersDeTextesEssai : public TDouble, public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TCahiersDeTextesEssai, TDouble)
  TS_INTERFACES(IServiceCahierDeTexte)
  using TDouble::TDouble;
  // The kind of resource is noted as its integer value. It is also passed to the search, because a
  // number alone does not tell which kind of resource it belongs to.
  void MAJDetachementSurSuppressionRessource(const TypeGenreRessource& g, uint32_t n) override {
    J->Noter("CahierDeTexte.MAJDetachementSurSuppressionRessource " + N(uint32_t(g)) + " " + N(n));
    TXiRelationDetachementCDTRessource* t = B->XiRelationDetachementCDTRessource();
    for (uint32_t r : t->ListerRelationsDeLaRessource(n, g)) t->Supprimer(r);
  }
  // Two tables are handled in turn, the detachments and then their relations to resources. Both
  // are searched by the old subject a, and each has its own answer to a new subject of 0.
  void MAJDetachementSurChangementMatiere(uint32_t a, uint32_t b) override {
    J->Noter("CahierDeTexte.MAJDetachementSurChangementMatiere " + N(a) + " " + N(b));
    TXiDetachementCDT* d = B->XiDetachementCDT();
    for (uint32_t n : d->ListerDetachementsDeLaMatiere(a)) {
      if (b == 0) {
        d->Supprimer(n);
        // A deleted detachment must not reach the rewriting below, which would read a row that is
        // gone.
        continue;
      }
      TypeDetachementCDT x = d->Article(n);
      x.NumeroMatiere = b;
      d->Modifier(n, x);
    }
    TXiRelationDetachementCDTRessource* t = B->XiRelationDetachementCDTRessource();
    // The relations carry a subject of their own, so they are searched separately, whatever became
    // of the detachments in the first pass.
    for (uint32_t n : t->ListerRelationsDeLaMatiere(a)) {
      TypeRelationDetachementCDTRessource x = t->Article(n);
      // A relation is kept even when its subject goes away: with b = 12 it takes 12, with b = 0 it
      // takes the number of the base's empty subject, never 0 itself by this choice.
      x.NumeroMatiere = b ? b : B->XiMatiere()->NumeroMatiereVide();
      t->Modifier(n, x);
    }
  }
};

class TEvaluationsEssai : public TDouble, public TNonApplicable_IServiceEvaluation {
 public:
  TS_CLASSE(TEvaluationsEssai, TDouble)
  TS_INTERFACES(IServiceEvaluation)
  using TDouble::TDouble;
  // Failures come in two kinds. Naming the full noted text in Echecs raises before any row is
  // deleted; naming one element lets the rest go through and comes back as a result.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("Evaluation.SupprimerTableau " + ListeNumeros(l) + " option " + N(o));
    IPtr<IResultat> r;
    for (uint32_t n : l) {
      // This text is looked up but never noted, so it does not appear in the journal. For 4, 7 and
      // 9 with "Evaluation.Supprimer 7" named, rows 4 and 9 go, row 7 stays, and the result is an
      // error naming 7.
      if (J->Echecs.contains("Evaluation.Supprimer " + N(n))) {
        r = Nouveau<TErreur>(u"évaluation " + U(N(n)) + u" refusée");
        continue;
      }
      B->XiEvaluation()->Supprimer(n);
    }
    // Null means that no element was refused. If several were, the result describes the last of
    // them.
    return r;
  }
  // The new group g is written to the evaluation's resource number; the other fields are read and
  // put back as they were.
  void ModifierGroupeTableau(std::span<const uint32_t> l, uint32_t g,
                             const TypeOptionOperationTableau& o) override {
    J->Noter("Evaluation.ModifierGroupeTableau " + ListeNumeros(l) + " " + N(g) + " option " +
             N(o));
    for (uint32_t n : l) {
      TypeEvaluation e = B->XiEvaluation()->Article(n);
      e.NumeroRessource = g;
      B->XiEvaluation()->Modifier(n, e);
    }
  }
};

class TEvaluationsHistoriquesEssai : public TDouble,
                                     public TNonApplicable_IServiceEvaluationHistorique {
 public:
  TS_CLASSE(TEvaluationsHistoriquesEssai, TDouble)
  TS_INTERFACES(IServiceEvaluationHistorique)
  using TDouble::TDouble;
  // There is no failure per element here: the call either raises as a whole from the journal,
  // before any deletion, or goes through the rows and answers null.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("EvaluationHistorique.SupprimerTableau " + ListeNumeros(l) + " option " + N(o));
    for (uint32_t n : l) B->XiEvaluationHistorique()->Supprimer(n);
    return nullptr;
  }
};

class TProgressionsEssai : public TDouble, public TNonApplicable_IServiceProgression {
 public:
  TS_CLASSE(TProgressionsEssai, TDouble)
  TS_INTERFACES(IServiceProgression)
  using TDouble::TDouble;
  // The word "fichiers" is noted only when the caller asked for the files to go as well. That
  // request is only recorded; the work done is the deletion of the rows.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l, bool AFichiers,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("Progression.SupprimerTableau " + ListeNumeros(l) + (AFichiers ? " fichiers" : "") +
             " option " + N(o));
    for (uint32_t n : l) B->XiProgression()->Supprimer(n);
    return nullptr;
  }
};

class TQCMsEssai : public TDouble, public TNonApplicable_IServiceQCM {
 public:
  TS_CLASSE(TQCMsEssai, TDouble)
  TS_INTERFACES(IServiceQCM)
  using TDouble::TDouble;
  // The subject is noted after the word "matiere", which keeps it apart from the list of numbers.
  // A subject of 0 is written like any other.
  IPtr<IResultat> ModifierMatieres(std::span<const uint32_t> l, uint32_t AMatiere,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("QCM.ModifierMatieres " + ListeNumeros(l) + " matiere " + N(AMatiere) + " option " +
             N(o));
    for (uint32_t n : l) {
      TypeQCM q = B->XiQCM()->Article(n);
      q.NumeroMatiere = AMatiere;
      B->XiQCM()->Modifier(n, q);
    }
    return nullptr;
  }
};

class TDispensesEssai : public TDouble, public TNonApplicable_IServiceDispense {
 public:
  TS_CLASSE(TDispensesEssai, TDouble)
  TS_INTERFACES(IServiceDispense)
  using TDouble::TDouble;
  // The dispensations go one by one in the order of the list, after the single entry that stands
  // for the whole call.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("Dispense.SupprimerTableau " + ListeNumeros(l) + " option " + N(o));
    for (uint32_t n : l) B->XiDispense()->Supprimer(n);
    return nullptr;
  }
};

class TPunitionsEssai : public TDouble, public TNonApplicable_IServicePunition {
 public:
  TS_CLASSE(TPunitionsEssai, TDouble)
  TS_INTERFACES(IServicePunition)
  using TDouble::TDouble;
  // Only the number and the subject are noted, so a test that cares about another field has to
  // read the row.
  void Modifier(uint32_t n, TypePunition& r) override {
    J->Noter("Punition.Modifier " + N(n) + " matiere " + N(r.NumeroMatiere));
    // The table is handed a copy, so whatever it does to the record it receives, the caller's r
    // stays as it was.
    TypePunition x = r;
    B->XiPunition()->Modifier(n, x);
  }
};

// This double derives from the interface itself and not from a TNonApplicable base, so it must
// define each pure method, including those the deletions have no use for. A method added to the
// interface has to be added here too.
class TCoefficientsGenerauxEssai : public TDouble, public virtual IServiceCoefficientGeneral {
 public:
  TS_CLASSE(TCoefficientsGenerauxEssai, TDouble)
  TS_INTERFACES(IServiceCoefficientGeneral)
  using TDouble::TDouble;
  // No row is made and nothing is noted; the number 0 tells the caller that nothing was created.
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t, uint16_t, uint32_t, uint32_t& n) override {
    n = 0;
  }
  // The two modifications do nothing and leave no entry, so a test can't tell from the journal
  // that they were called.
  void Modifier(uint32_t, TypeCoefficientGeneral&) override {}
  void ModifierValeurCoefficient(uint32_t, uint16_t) override {}
  void Supprimer(uint32_t n) override {
    J->Noter("CoefficientGeneral.Supprimer " + N(n));
    B->XiCoefficientGeneral()->Supprimer(n);
  }
};

// Like the coefficients above, this double implements the full interface itself, creations
// included.
class TAssouplissementsEssai : public TDouble,
                               public virtual IServiceRelationAssouplissementMatiereRessource {
 public:
  TS_CLASSE(TAssouplissementsEssai, TDouble)
  TS_INTERFACES(IServiceRelationAssouplissementMatiereRessource)
  using TDouble::TDouble;
  // Both creations answer 0 without a row or an entry; this double exists for the deletions.
  void CreerSurModele(const TypeRelationAssouplissementMatiereRessource&, uint32_t& n) override {
    n = 0;
  }
  void Creer(const TypeDiagnostic&, uint32_t, const TypeGenreRessource&, uint32_t,
             uint32_t& n) override {
    n = 0;
  }
  void Supprimer(uint32_t n) override { J->Noter("Assouplissement.Supprimer " + N(n)); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& o) override {
    // The entry comes first: if it is named in Echecs, the exception leaves all the rows of the
    // list in place.
    J->Noter("Assouplissement.SupprimerTableau " + ListeNumeros(l) + " option " + N(o));
    for (uint32_t n : l) B->XiRelationAssouplissementMatiereRessource()->Supprimer(n);
    return nullptr;
  }
};

// Every double above in place of its service.
inline void InscrireDoublesSuppression(TEcoleEssai& E) {
  // The doubles keep these bare addresses, so they must not be used once the school E is gone. An
  // interface that already has a proxy in the list keeps it, which also makes a second call to
  // this function harmless; to displace a service already there, SubstituerDouble is needed.
  auto* L = &E.Proxies;
  TBaseXiSco* b = &*E.Base;
  TJournal* j = &E.Journal;
  InscrireDouble<IServiceCahierDeTexte, TCahiersDeTextesEssai>(L, b, j);
  InscrireDouble<IServiceEvaluation, TEvaluationsEssai>(L, b, j);
  InscrireDouble<IServiceEvaluationHistorique, TEvaluationsHistoriquesEssai>(L, b, j);
  InscrireDouble<IServiceDispense, TDispensesEssai>(L, b, j);
  InscrireDouble<IServiceProgression, TProgressionsEssai>(L, b, j);
  InscrireDouble<IServiceQCM, TQCMsEssai>(L, b, j);
  InscrireDouble<IServicePunition, TPunitionsEssai>(L, b, j);
  InscrireDouble<IServiceCoefficientGeneral, TCoefficientsGenerauxEssai>(L, b, j);
  InscrireDouble<IServiceRelationAssouplissementMatiereRessource, TAssouplissementsEssai>(L, b, j);
}

}  // namespace essai_structure
}  // namespace tessaron

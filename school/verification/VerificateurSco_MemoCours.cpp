// The verifier of the memos of courses: weeks given and within the course,
// no memo on a council course or a father, a label, once per course.
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/base/BaseXiSco.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks memo records one at a time and turns each fault into an error carrying a French text.
// TRegleMemo holds the common path: its Tester loads the memo and its course, then hands both to
// the Faute of the concrete check, where an empty text means no fault. The checks keep no state
// between records, so they can run in any order. The declaration at the end binds them to the
// table TXiMemoCours, next to a rule on the field NumeroCours.
TS_RESOURCESTRING(RS_MemoDomaine, u"Domaine du Mémo ");
TS_RESOURCESTRING(RS_MemoDomaineVide, u" vide ");
TS_RESOURCESTRING(RS_MemoDomaineIncompatible, u" incompatible avec le cours ");
TS_RESOURCESTRING(RS_MemoCoursConseil, u"Mémo sur cours de type conseil de classe ");
TS_RESOURCESTRING(RS_MemoCoursPere, u"Mémo sur cours père ");
TS_RESOURCESTRING(RS_MemoLibelleVide, u"Un mémos sur le cours %s a un libellé vide");
TS_RESOURCESTRING(RS_MemoLibelleDouble, u"Plusieurs mémos sur le cours %s avec le libellés : %s");

namespace verification_memos {

// Plain decimal digits, without grouping or padding: 1200 gives 1200.
UString Numero(uint32_t n) {
  return U(std::to_string(n));
}

// Each check judges a memo whose course exists; when it finds two faults,
// the later one is reported.
class TRegleMemo : public TVerificationArticleScoCorrectionSuppression {
 public:
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    // Cleared first, so that an early return or an empty text leaves no error from an earlier
    // record.
    AErreur.reset();
    const TypeMemoCours& m = static_cast<TXiMemoCours*>(FXiObj)->Article(n);
    const TypeCours* c = FBaseSco->XiCours()->TrouverArticle(m.NumeroCours);
    // A memo whose course is not found raises nothing here, which is why Faute can take the course
    // by reference.
    if (!c) return;
    const UString t = Faute(n, m, *c);
    // The text alone decides, so a Faute that finds a fault must never return an empty string.
    if (!t.empty()) AErreur = GenerationErreurStandard(t, n);
  }

 protected:
  virtual UString Faute(uint32_t n, const TypeMemoCours& m, const TypeCours& c) = 0;
  TXiMemoCours* Table() const { return static_cast<TXiMemoCours*>(FXiObj); }
};

class TVerificateurDomaineMemoCours : public TRegleMemo {
 public:
  TS_CLASSE(TVerificateurDomaineMemoCours, TVerificationArticleScoCorrectionSuppression)

 protected:
  UString Faute(uint32_t n, const TypeMemoCours& m, const TypeCours& c) override {
    // The blanks around the number come from the resource strings. Memo 12 on course 40 reads
    // "Domaine du Mémo 12 vide " here, or "Domaine du Mémo 12 incompatible avec le cours 40"
    // below.
    if (m.Domaine.EstVide())
      return Charger(RS_MemoDomaine) + Numero(n) + Charger(RS_MemoDomaineVide);
    // The weeks of the memo may be fewer than those of the course but not others: with a course on
    // weeks 1 to 3, a memo on 2 and 3 passes and one on 3 and 4 does not.
    if (!(m.Domaine <= c.DomaineCours))
      return Charger(RS_MemoDomaine) + Numero(n) + Charger(RS_MemoDomaineIncompatible) +
             Numero(m.NumeroCours);
    return {};
  }
};

class TVerificateurTypeCoursMemoCours : public TRegleMemo {
 public:
  TS_CLASSE(TVerificateurTypeCoursMemoCours, TVerificationArticleScoCorrectionSuppression)

 protected:
  UString Faute(uint32_t n, const TypeMemoCours&, const TypeCours& c) override {
    UString t;
    if (c.StatutCours == TypeStatutCours::ConseilDeClasse)
      t = Charger(RS_MemoCoursConseil) + Numero(n);
    if (c.Parente == TypeParenteCours::CoursPere) t = Charger(RS_MemoCoursPere) + Numero(n);
    return t;
  }
};

// Labels compared without their surrounding blanks: of two memos of one
// course with the same label, the first tested goes.
class TVerificateurLibelleMemoCours : public TRegleMemo {
 public:
  TS_CLASSE(TVerificateurLibelleMemoCours, TVerificationArticleScoCorrectionSuppression)

 protected:
  UString Faute(uint32_t n, const TypeMemoCours& m, const TypeCours&) override {
    // A view on the label held by m, hence the copy into a UString when it enters the message.
    const UStringView LLibelle = Rogner(m.Libelle);
    UString t;
    if (LLibelle.empty()) t = Format(RS_MemoLibelleVide, {Numero(m.NumeroCours)});
    for (uint32_t x : Table()->ListerMemosDuCours(m.NumeroCours)) {
      // The list contains the memo under test as well, so it is skipped; otherwise every label
      // would be its own double.
      if (x == n || Rogner(Table()->Article(x).Libelle) != LLibelle) continue;
      t = Format(RS_MemoLibelleDouble, {Numero(m.NumeroCours), UString(LLibelle)});
      // One double is enough, since the message names the course and the label but not the other
      // memo.
      break;
    }
    return t;
  }
};

}  // namespace verification_memos

namespace {

const TDeclarationVerificateur& VerificateurMemoCours() {
  using namespace verification_memos;
  // Built at the first call and then shared, so the reference returned stays valid for the rest of
  // the program.
  static const TDeclarationVerificateur d{u"TVerificateurMemoCours",
                                          u"TXiMemoCours",
                                          {Suppression(u"NumeroCours")},
                                          {&FabriquerVerification<TVerificateurDomaineMemoCours>,
                                           &FabriquerVerification<TVerificateurTypeCoursMemoCours>,
                                           &FabriquerVerification<TVerificateurLibelleMemoCours>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurMemoCours);

}  // namespace

}  // namespace tessaron

// The course memos service of a base (IServiceMemoCours), called by the
// clients and by the course services when a course is created, cut, moved,
// replaced, loses weeks or goes. Its core is week-set arithmetic: a course's
// memos of equal text are merged into one whose weeks are their union
// (Affecter); the moves, copies and replacements create without merging, so
// the unique (course, weeks) index may refuse and undo the operation. Each
// operation lists the course's memos first and skips one that vanished
// meanwhile. Every operation but the array one runs in a level of its own.
// Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

// Raised by Remplacer, before any table is touched, when its texts and its week sets differ in
// number.
TS_RESOURCESTRING(RS_MemosIncompletsATransferer, u"Mémos incomplets à transférer");

namespace service_memo_cours {

constexpr auto& Memos = TableSco<&TBaseXiSco::XiMemoCours>;
constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;

// The mutating methods share one shape: open a TPorteeTransaction, change the memo table through
// the private helpers, call Valider last. An exception on the way skips Valider, so a new method
// must keep it as its final step. The private helpers, Reporter apart, open no level and count on
// their caller for one.
class TMethodesMemoCours : public TObjetInterfacable, public TNonApplicable_IServiceMemoCours {
 public:
  TS_CLASSE(TMethodesMemoCours, TObjetInterfacable)
  TS_INTERFACES(IServiceMemoCours)
  explicit TMethodesMemoCours(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // Gives the course one text over the given weeks, taking those weeks from whatever memos held
  // them. With "A" on weeks 1 to 3, assigning "B" to weeks 3 and 4 leaves "A" on 1 and 2 and "B"
  // on 3 and 4.
  void Affecter(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                const UString& ALibelle) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    // The weeks are freed before the creation, so an older memo on exactly these weeks is gone
    // when the new one takes the same course and weeks.
    EnleverSansTransaction(ANumeroCours, ADomaine);
    CreerMemo(ALibelle, ANumeroCours, ADomaine);
    // Comes last because the memo just created may repeat the text of one already there: "A" on
    // weeks 1 and 2, then "A" assigned to week 3, ends as a single memo on 1 to 3.
    RegrouperMemos(ANumeroCours);
    LPortee.Valider();
  }

  void Enlever(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override {
    // Course 0 is a silent no-op that opens no transaction, so the array method counts such a pair
    // as a success.
    if (ANumeroCours == 0) return;
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    EnleverSansTransaction(ANumeroCours, ADomaine);
    LPortee.Valider();
  }

  IPtr<IResultat> AffecterEnleverTableau(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         const UString& ALibelle,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         const TypeOptionOperationTableau& AOption) override;

  // Cuts the memos back to the weeks the course still has. For a course on weeks 1 to 3, a memo on
  // 3 and 4 shrinks to 3, a memo on 5 is deleted, and one on 1 and 2 is not written at all.
  void CorrigerDomainesPourCours(uint32_t ANumeroCours) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    const TypeCours* c = FBase->XiCours()->TrouverArticle(ANumeroCours);
    // A course that no longer exists counts as having no weeks, so every intersection below is
    // empty and all its memos are deleted.
    const TypeDomaine LCours = c ? c->DomaineCours : TypeDomaine();
    for (uint32_t m : Table()->ListerMemosDuCours(ANumeroCours)) {
      const TypeMemoCours* p = Table()->TrouverArticle(m);
      if (!p) continue;
      const TypeDomaine I = p->Domaine * LCours;
      if (I.EstVide())
        SupprimerMemo(m);
      else if (I != p->Domaine)
        ModifierDomaineMemo(m, I);
    }
    LPortee.Valider();
  }

  void SupprimerDeCours(uint32_t ANumeroCours) override {
    if (ANumeroCours == 0) return;
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (uint32_t m : Table()->ListerMemosDuCours(ANumeroCours))
      if (Table()->ArticleExiste(m)) SupprimerMemo(m);
    LPortee.Valider();
  }

  void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ANumeroCoursFinal,
      const TypeDomaine& ADomaineFinal) override {
    Reporter(ANumeroCoursInitial, ADomaineInitial, ANumeroCoursFinal, ADomaineFinal, true);
  }

  void CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ANumeroCoursFinal,
      const TypeDomaine& ADomaineFinal) override {
    Reporter(ANumeroCoursInitial, ADomaineInitial, ANumeroCoursFinal, ADomaineFinal, false);
  }

  // Adds the given texts to the final course, each clipped to ADomaineFinal; memos the course
  // already has are neither removed nor merged here. A text on weeks 1, 2 and 5 with a final set
  // of 2 and 3 is created on week 2 alone, and one with no week in common is skipped.
  void Remplacer(uint32_t ANumeroCoursFinal, const TypeDomaine& ADomaineFinal,
                 std::span<const UString> ALibelles,
                 std::span<const TypeDomaine> ADomaines) override {
    if (ALibelles.size() != ADomaines.size())
      throw EArgumentInvalide(Charger(RS_MemosIncompletsATransferer));
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (size_t i = 0; i < ALibelles.size(); ++i)
      if (const TypeDomaine W = ADomaines[i] * ADomaineFinal; !W.EstVide())
        CreerMemo(ALibelles[i], ANumeroCoursFinal, W);
    LPortee.Valider();
  }

 private:
  TXiMemoCours* Table() const { return FBase->XiMemoCours(); }

  void CreerMemo(const UString& ALibelle, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
    TypeMemoCours r;
    Table()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.NumeroCours = ANumeroCours;
    r.Domaine = ADomaine;
    Table()->CreerArticle(r);
  }

  // Reads the whole record back and changes only its weeks, so the text and the course survive the
  // write. Callers send a memo left without weeks to SupprimerMemo instead.
  void ModifierDomaineMemo(uint32_t ANumeroMemo, const TypeDomaine& ADomaine) {
    TServiceBase::ControlerArticleModifiable(Table(), ANumeroMemo);
    TypeMemoCours r;
    Table()->LireExistant(ANumeroMemo, r);
    r.Domaine = ADomaine;
    Table()->Modifier(ANumeroMemo, r);
  }

  void SupprimerMemo(uint32_t ANumeroMemo) {
    TServiceBase::ControlerArticleSupprimable(Table(), ANumeroMemo);
    Table()->Supprimer(ANumeroMemo);
  }

  // One memo per distinct text, its weeks the union of theirs.
  void RegrouperMemos(uint32_t ANumeroCours) {
    // The list is a snapshot: memos absorbed on an earlier turn are still in it, and the null
    // tests below skip them.
    const std::vector<uint32_t> LMemos = Table()->ListerMemosDuCours(ANumeroCours);
    for (uint32_t m : LMemos) {
      const TypeMemoCours* M = Table()->TrouverArticle(m);
      if (!M) continue;
      // Copied because the inner loop deletes rows while the text is still being compared.
      const UString LLibelle = M->Libelle;
      TypeDomaine W;
      for (uint32_t p : LMemos) {
        const TypeMemoCours* P = Table()->TrouverArticle(p);
        if (!P || P->Libelle != LLibelle) continue;
        // The weeks are added before the row is deleted, since P points at that row.
        W = W + P->Domaine;
        if (p != m) SupprimerMemo(p);
      }
      // Written after the duplicates are gone: with m on week 1 and its duplicate on 1 and 2, the
      // union equals the duplicate's weeks, which the unique index would refuse while that row
      // existed.
      if (W != Table()->Article(m).Domaine) ModifierDomaineMemo(m, W);
    }
  }

  // Takes the weeks out of the course's memos whatever their text. Removing week 2 from a memo on
  // 1 to 3 leaves it on 1 and 3; a memo wholly inside ADomaine is deleted rather than kept with no
  // weeks.
  void EnleverSansTransaction(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
    for (uint32_t m : Table()->ListerMemosDuCoursSurDomaine(ANumeroCours, ADomaine)) {
      const TypeMemoCours* p = Table()->TrouverArticle(m);
      if (!p) continue;
      const TypeDomaine I = p->Domaine * ADomaine;
      if (I == p->Domaine)
        SupprimerMemo(m);
      else
        ModifierDomaineMemo(m, p->Domaine - I);
    }
  }

  // The move (ADeplacer) or the copy of the initial course's memos that
  // meet ADomaineInitial: each one's weeks within ADomaineFinal go to the
  // final course, unmerged.
  void Reporter(uint32_t AInitial, const TypeDomaine& ADomaineInitial, uint32_t AFinal,
                const TypeDomaine& ADomaineFinal, bool ADeplacer) {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (uint32_t m : Table()->ListerMemosDuCoursSurDomaine(AInitial, ADomaineInitial)) {
      const TypeMemoCours* p = Table()->TrouverArticle(m);
      if (!p) continue;
      // D is what the source gives up in a move, C what the final course receives. Both, and the
      // text, are taken before the source row is changed or deleted, because p points at it. For a
      // memo on 1 to 4 moved with both sets at 2 and 3, the source keeps 1 and 4 and the new memo
      // gets 2 and 3.
      const TypeDomaine D = p->Domaine * ADomaineInitial;
      const TypeDomaine C = p->Domaine * ADomaineFinal;
      const UString LLibelle = p->Libelle;
      if (ADeplacer) {
        if (D == p->Domaine)
          SupprimerMemo(m);
        else if (!D.EstVide())
          ModifierDomaineMemo(m, p->Domaine - D);
      }
      // Created after the source has given up its weeks, so moving a whole memo within one course
      // does not collide with its own old row.
      if (!C.EstVide()) CreerMemo(LLibelle, AFinal, C);
    }
    LPortee.Valider();
  }

  // Set by the constructor, used without a null test and not deleted here; the base must outlive
  // this object.
  TBaseXiSco* FBase;
};

// The failed pairs are given back whatever happens; the result names the
// failed courses (a course number read as a memo's would name the wrong
// record, or none, once it crosses the wire).
IPtr<IResultat> TMethodesMemoCours::AffecterEnleverTableau(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, const UString& ALibelle,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  // Clears the output before the input is read, so the two lists must be distinct objects.
  ACoursEtDomainesEnEchec.clear();
  const bool LAnnuler = AOption == OOT_AnnulerSiErreur;
  // Only OOT_AnnulerSiErreur opens an outer level around all the pairs. With the other options
  // each pair stands alone, in the level Affecter or Enlever opens for it.
  TPorteeTransaction LPortee(LAnnuler ? static_cast<TBaseXi*>(FBase) : nullptr, 0,
                             TypeRepliTransaction::Tables);
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(FBase->XiCours());
  TypeCardinalDomaineDynArray LEchecs;
  for (const TypeCardinalDomaine& k : ACoursEtDomaines) {
    try {
      // An empty text means removal: no memo is created, the weeks are only taken away.
      if (!ALibelle.empty())
        Affecter(k.Numero, k.Domaine, ALibelle);
      else
        Enlever(k.Numero, k.Domaine);
      e->IncrementerSucces();
    } catch (const Exception& x) {
      LEchecs.push_back(k);
      // Copied out at each failure, not just at the end, so the caller still has the list if a
      // later step throws.
      ACoursEtDomainesEnEchec = LEchecs;
      e->AjouterException(x, k.Numero, !LAnnuler);
    }
  }
  IPtr<IResultat> LRetour;
  e->GetResultatSelonOption(LRetour, AOption);
  // Comes after GetResultatSelonOption, so an exception from that call leaves the outer level
  // unvalidated.
  LPortee.Valider();
  ACoursEtDomainesEnEchec = std::move(LEchecs);
  return LRetour;
}

}  // namespace service_memo_cours

const TDeclarationService& DeclarationServiceMemoCours() {
  using namespace service_memo_cours;
  // Built once, on the first call. Methods and parameters are named by strings, which the compiler
  // does not check against the interface, so a renaming there must be repeated here.
  static const TDeclarationService d{
      .Nom = u"TServiceMemoCours",
      .Interface = IServiceMemoCours::IID,
      .Table = &Memos,
      .Liens = {{u"Affecter", u"ANumeroCours", &Cours},
                {u"Enlever", u"ANumeroCours", &Cours},
                {u"AffecterEnleverTableau", u"ACoursEtDomaines.Elements.Numero", &Cours},
                {u"AffecterEnleverTableau", u"ACoursEtDomainesEnEchec.Elements.Numero", &Cours},
                {u"CorrigerDomainesPourCours", u"ANumeroCours", &Cours},
                {u"SupprimerDeCours", u"ANumeroCours", &Cours},
                {u"TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
                 u"ANumeroCoursInitial", &Cours},
                {u"TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
                 u"ANumeroCoursFinal", &Cours},
                {u"CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
                 u"ANumeroCoursInitial", &Cours},
                {u"CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
                 u"ANumeroCoursFinal", &Cours},
                {u"Remplacer", u"ANumeroCoursFinal", &Cours}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesMemoCours>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMemoCours);

}  // namespace tessaron

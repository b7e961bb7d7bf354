// The grading periods' service: the bindings of a new period, names and
// dates, the deletion and what hangs on the period.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_JeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveJeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauPeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationStagePeriodeNotation.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/relations/tests/LignesDevoirsEssai.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_periodes_notation {

using namespace essai_structure;

// 10 and 1 March 2027.
constexpr TDateTime K10Mars = 46456, K1erMars = 46447;

// The fixture works on two levels: periods are created through the service under test, while
// classes, groups, subjects and services are written as table rows, so that a failure points to
// the period service. Results are read back from the tables, not through the service.
class PeriodesNotation : public ::testing::Test {
 protected:
  ~PeriodesNotation() override { S = nullptr; }

  TXiPeriodeNotation* T() { return E.Base->XiPeriodeNotation(); }
  uint32_t Classe(const UString& ANom) {
    TypeClasse c;
    E.Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    return E.Refs.Creer(E.Base->XiClasse(), c);
  }
  uint32_t Groupe(const UString& ANom) {
    TypeGroupe g;
    g.NomKIV = g.NomMALVERO = ANom;
    return E.Refs.Creer(E.Base->XiGroupe(), g);
  }
  // A service of a subject of its own; its own father unless APere.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, TypeGenreService AGenre = GS_Matiere,
                   uint32_t APere = 0) {
    TypeMatiere m;
    E.Base->XiMatiere()->ValeursParDefaut(m);
    // The counter gives each subject a new label, so calling this helper several times in a test
    // never repeats one.
    m.Libelle = u"M" + U(std::to_string(++FMatieres));
    TypeService s;
    E.Base->XiService()->ValeursParDefaut(s);
    s.GenreService = AGenre;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroMatiere = E.Refs.Creer(E.Base->XiMatiere(), m);
    // A father is designated by its Ident, not by its row number, hence the conversion.
    if (APere != 0) s.IdentServicePere = E.Base->XiService()->GetIdent(APere);
    const uint32_t n = E.Refs.Creer(E.Base->XiService(), s);
    // A service that is its own father needs its own Ident, which is read back once the row
    // exists. The row is therefore created first, then read again and completed.
    if (APere == 0) {
      s = E.Base->XiService()->Article(n);
      s.IdentServicePere = s.Ident;
      E.Base->XiService()->Modifier(n, s);
    }
    return n;
  }
  // Passes both a second term and a second semester whatever the kind of period, so the caller
  // chooses only the name and the kind. No dates are given.
  uint32_t Creer(const UString& ALibelle,
                 TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle) {
    uint32_t n = 0;
    S->Creer(ALibelle, u"", AGenre, TypeNotationTrimestrielle::Trimestre2,
             TypeNotationSemestrielle::Semestre2, true, n);
    return n;
  }
  std::vector<uint32_t> RelationsServices(uint32_t P) {
    return ArticlesDontChampVaut(E.Base->XiRelationPeriodeNotationService(),
                                 u"NumeroPeriodeNotation", P);
  }
  std::vector<uint32_t> RelationsClasses(uint32_t P) {
    return ArticlesDontChampVaut(E.Base->XiRelationPeriodeNotationClasse(),
                                 u"NumeroPeriodeNotation", P);
  }
  // The first term, predefined as the base's maker registers it.
  uint32_t Trimestre1() {
    TypePeriodeNotation p;
    T()->ValeursParDefaut(p);
    p.OrigineCreation = OCPN_Pre_Trimestre1;
    p.Libelle = u"Trimestre 1";
    const uint32_t n = T()->CreerArticle(p);
    T()->SetNumeroStd(0, n);
    return n;
  }

  TEcoleEssai E;
  // Initialised from E, which must stay declared above it.
  IPtr<IServicePeriodeNotation> S = E.Service<IServicePeriodeNotation>();

 private:
  int FMatieres = 0;
};

// Three classes, five services of which one is a group's part in a class:
// three class relations, four service relations, all active.
TEST_F(PeriodesNotation, UneNouvellePeriodeEstLieeAuxServicesEtAuxClasses) {
  const uint32_t A = Classe(u"A"), B = Classe(u"B");
  // This class receives no service, yet it counts among the three class relations: those depend on
  // the classes alone.
  Classe(u"C");
  const uint32_t G = Groupe(u"G");
  Service(A, 0);
  Service(B, 0);
  const uint32_t LGroupe = Service(0, G);
  // The group's part in class A: it has both a class and a group, and the group's own service as
  // father. It is the one service that gets no relation with the period.
  const uint32_t LPartie = Service(A, G, GS_Matiere, LGroupe);
  // A sub-subject before its father: its father has no relation yet.
  const uint32_t LPere = Service(B, 0);
  const uint32_t LSous = Service(B, 0, GS_SousMatiere, LPere);
  (void)LSous;
  const uint32_t P = Creer(u"Bac blanc");
  EXPECT_EQ(RelationsClasses(P).size(), 3u);
  const std::vector<uint32_t> LRelations = RelationsServices(P);
  // Six services were created above and the part in class A is left out, which leaves five
  // relations, the sub-subject's and its father's included.
  EXPECT_EQ(LRelations.size(), 5u);
  for (uint32_t r : LRelations) {
    const TypeRelationPeriodeNotationService x =
        E.Base->XiRelationPeriodeNotationService()->Article(r);
    EXPECT_NE(x.NumeroService, LPartie);
    EXPECT_TRUE(x.PeriodeActive);
    EXPECT_FALSE(x.UniquementNotesSupA10);
  }
  // A second creation finds what exists and makes the new period's rows.
  const uint32_t Q = Creer(u"Brevet blanc");
  EXPECT_EQ(RelationsClasses(Q).size(), 3u);
  // P still has three class relations, so creating Q has neither duplicated nor moved them.
  EXPECT_EQ(RelationsClasses(P).size(), 3u);
}

TEST_F(PeriodesNotation, LesDatesEtLaNotationDUneCreation) {
  const TypePeriodeNotation p = T()->Article(Creer(u"P"));
  // A creation without dates stores 0 for both ends of the period.
  EXPECT_EQ(p.DateDebut, 0);
  EXPECT_EQ(p.DateFin, 0);
  EXPECT_EQ(p.OrigineCreation, OCPN_Utilisateur);
  EXPECT_EQ(p.InfosPeriodeNotation.NotationTrimestrielle, TypeNotationTrimestrielle::Trimestre2);
  TypePeriodeNotation LDefaut;
  T()->ValeursParDefaut(LDefaut);
  uint32_t n = 0;
  // Both a term and a semester are passed, but the period is a semester one: Semestre2 is stored,
  // while Trimestre3 is dropped and the field keeps the table's default, read into LDefaut just
  // before.
  S->CreerAvecDates(u"S", u"", TypeGenreNotation::Semestrielle,
                    TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre2,
                    false, K1erMars, K10Mars, n);
  const TypePeriodeNotation s = T()->Article(n);
  EXPECT_EQ(s.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_EQ(s.InfosPeriodeNotation.NotationTrimestrielle,
            LDefaut.InfosPeriodeNotation.NotationTrimestrielle);
  EXPECT_EQ(s.InfosPeriodeNotation.NotationSemestrielle, TypeNotationSemestrielle::Semestre2);
  EXPECT_EQ(s.DateDebut, K1erMars);
  EXPECT_EQ(s.DateFin, K10Mars);
  // A taken name: nothing made.
  const int32_t LAvant = T()->NbArticles();
  EXPECT_THROW(Creer(u"P"), Exception);
  EXPECT_EQ(T()->NbArticles(), LAvant);
}

TEST_F(PeriodesNotation, NomsEtDates) {
  const uint32_t t1 = Trimestre1(), p = Creer(u"P");
  // The dates are given the wrong way round, from 10 to 1 March. The start wins and the end is
  // brought up to it, so both become 10 March.
  S->ModifierDateDebutEtFin(p, K10Mars, K1erMars);
  EXPECT_EQ(T()->Article(p).DateDebut, K10Mars);
  EXPECT_EQ(T()->Article(p).DateFin, K10Mars);
  // A predefined period keeps its name and abbreviation, but its dates remain adjustable, as the
  // change of start below shows.
  EXPECT_THROW(S->ModifierLibelle(t1, u"Premier"), Exception);
  EXPECT_THROW(S->ModifierAbreviation(t1, u"P1"), Exception);
  EXPECT_EQ(T()->Article(t1).Libelle, u"Trimestre 1");
  S->ModifierDateDebut(t1, K1erMars);
  EXPECT_EQ(T()->Article(t1).DateDebut, K1erMars);
  S->ModifierLibelle(p, u"Période");
  EXPECT_EQ(T()->Article(p).Libelle, u"Période");
  EXPECT_THROW(S->ModifierDateFin(p + 100, K1erMars), Exception);
}

// Under a continuing policy an unknown number is reported and the others
// change; all valid, no result.
TEST_F(PeriodesNotation, LesDatesEnTableau) {
  const uint32_t a = Creer(u"A"), b = Creer(u"B");
  // The unknown number sits in the middle: a shows what happens to a row handled before the
  // failure, b to one that comes after it.
  const std::vector<uint32_t> v{a, b + 100, b};
  IPtr<IResultat> r = S->ModifierDateFinTableau(v, K10Mars, OOT_ContinuerSiErreur);
  EXPECT_EQ(T()->Article(a).DateFin, K10Mars);
  EXPECT_EQ(T()->Article(b).DateFin, K10Mars);
  // The general result is asked for its array interface, which counts the failures: one here, for
  // b + 100.
  auto LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(LTableau->GetNbErreurs(), 1);
  EXPECT_FALSE(
      S->ModifierDateFinTableau(std::vector<uint32_t>{a, b}, K1erMars, OOT_ContinuerSiErreur));
  // The first failure undoes the whole array.
  EXPECT_THROW(S->ModifierDateDebutTableau(v, K10Mars, OOT_AnnulerSiErreur), Exception);
  // The start dates had never been set, so 0 means that a's change, made before the failure on the
  // second entry, was undone.
  EXPECT_EQ(T()->Article(a).DateDebut, 0);
  // Remotely, with the Idents the client holds.
  const TDeclarationService* d = nullptr;
  for (const TDeclarationService* x : ServicesDeclares())
    if (x->Nom == u"TServicePeriodeNotation") d = x;
  ASSERT_TRUE(d);
  TAppelantDistant<IServicePeriodeNotation> LDistant(E, *d, TConnexion::Modification);
  const std::vector<uint32_t> LIdents{T()->GetIdent(a), T()->GetIdent(b)};
  // Under this option a result comes back even though both entries succeed, where
  // OOT_ContinuerSiErreur gave none for an array without failure.
  IPtr<IResultat> LDistance =
      LDistant->ModifierDateDebutTableau(LIdents, K1erMars, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(T()->Article(a).DateDebut, K1erMars);
  EXPECT_EQ(T()->Article(b).DateDebut, K1erMars);
  EXPECT_TRUE(LDistance);
  uint32_t n = 0;
  // Creation is refused remotely, although the same connection has just been allowed to change
  // dates.
  EXPECT_ANY_THROW(LDistant->Creer(u"Distante", u"", TypeGenreNotation::Annuelle,
                                   TypeNotationTrimestrielle::Trimestre1,
                                   TypeNotationSemestrielle::Semestre1, true, n));
}

// What hangs on the period goes with it; the other period keeps its own.
class SuppressionPeriode : public PeriodesNotation {
 protected:
  // The class and its service come before the periods because creating a period is what binds it
  // to them: RelationsServices(P).at(0) below needs that relation and would throw without it. P
  // and Q are then given the same kinds of dependents, Q being the control.
  SuppressionPeriode() {
    A = Classe(u"A");
    LService = Service(A, 0);
    P = Creer(u"P");
    Q = Creer(u"Q");
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"Paul";
    Eleve = E.Refs.Creer(E.Base->XiEleve(), e);
    for (uint32_t x : {P, Q}) {
      uint32_t n = 0;
      E.Service<IServiceAppreciation>()->Creer(Eleve, A, LService, 1, x, u"Bien", n);
    }
    uint32_t b = 0;
    // Hangs on P's relation with the service, not on P itself, so its disappearance shows that the
    // deletion goes down a second level.
    E.Service<IServiceRelationEleveService>()->Creer(Eleve, RelationsServices(P).at(0), 2, b);
    Bonus = b;
  }
  uint32_t A = 0, LService = 0, P = 0, Q = 0, Eleve = 0, Bonus = 0;
};

TEST_F(SuppressionPeriode, CeQuiDependDeLaPeriodePartAvecElle) {
  S->Supprimer(P);
  EXPECT_FALSE(T()->ArticleExiste(P));
  EXPECT_TRUE(RelationsServices(P).empty());
  EXPECT_TRUE(RelationsClasses(P).empty());
  EXPECT_TRUE(E.Base->XiAppreciation()->AppreciationsDePeriode(P).empty());
  EXPECT_FALSE(E.Base->XiRelationEleveService()->ArticleExiste(Bonus));
  // Q was bound to one class and one service and received one appreciation, and it must still have
  // exactly these.
  EXPECT_EQ(RelationsServices(Q).size(), 1u);
  EXPECT_EQ(RelationsClasses(Q).size(), 1u);
  EXPECT_EQ(E.Base->XiAppreciation()->AppreciationsDePeriode(Q).size(), 1u);
}

// An assessment whose main period it is loses that attachment; one whose
// secondary period it is keeps the main one alone; the period's coefficient
// sets and general coefficients go.
TEST_F(SuppressionPeriode, LesDevoirsEtLesCoefficientsDeLaPeriode) {
  IPtr<IServiceDevoir> d = E.Service<IServiceDevoir>();
  // Creates an assessment through its service, then writes its attachment directly in the table,
  // which lets the test choose the main and the secondary period freely. Returns the number of the
  // attachment, not of the assessment.
  auto Rattacher = [&](uint32_t APrincipale, uint32_t ASecondaire) {
    uint32_t n = 0;
    d->CreerSimple(LService, K1erMars, note::ComposerNote(1, 0), false, false, false, u"",
                   note::ComposerNote(20, 0), false, K1erMars, false, n);
    TypeRelationDevoirService r;
    r.NumeroDevoir = n;
    r.NumeroService = LService;
    r.NumeroPeriodeNotationPrincipale = APrincipale;
    r.NumeroPeriodeNotationSecondaire = ASecondaire;
    return E.Refs.Creer(E.Base->XiRelationDevoirService(), r);
  };
  // The two attachments mirror each other. The first disappears although its secondary period Q
  // survives; the second stays under Q, with its secondary period set back to 0, meaning none.
  const uint32_t LPrincipale = Rattacher(P, Q), LSecondaire = Rattacher(Q, P);
  TypeJeuCoefficient j;
  j.NumeroClasse = A;
  j.NumeroPeriodeNotation = P;
  j.Libelle = u"Jeu";
  const uint32_t LJeu = E.Refs.Creer(E.Base->XiJeuCoefficient(), j);
  TypeCoefficientGeneral c;
  c.NumeroClasse = A;
  c.NumeroPeriodeNotation = P;
  c.Coefficient = note::ComposerNote(1, 0);
  const uint32_t LCoefficient = E.Refs.Creer(E.Base->XiCoefficientGeneral(), c);

  S->Supprimer(P);
  EXPECT_FALSE(T()->ArticleExiste(P));
  EXPECT_FALSE(E.Base->XiRelationDevoirService()->ArticleExiste(LPrincipale));
  // An ASSERT rather than an EXPECT, because the next line reads the row and has no meaning if it
  // is gone.
  ASSERT_TRUE(E.Base->XiRelationDevoirService()->ArticleExiste(LSecondaire));
  const TypeRelationDevoirService& r = E.Base->XiRelationDevoirService()->Article(LSecondaire);
  EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, Q);
  EXPECT_EQ(r.NumeroPeriodeNotationSecondaire, 0u);
  EXPECT_FALSE(E.Base->XiJeuCoefficient()->ArticleExiste(LJeu));
  EXPECT_FALSE(E.Base->XiCoefficientGeneral()->ArticleExiste(LCoefficient));
}

// Sessions whose move to the continuous year fails.
class TSessionsRefusees : public TDouble, public TNonApplicable_IServiceSessionConseil {
 public:
  TS_CLASSE(TSessionsRefusees, TDouble)
  TS_INTERFACES(IServiceSessionConseil)
  using TDouble::TDouble;
  // The one method replaced: its exception stands for a session that refuses to leave its period,
  // and it must come out of Supprimer.
  IPtr<IResultat> ModifierPeriodeNotationTableau(std::span<const uint32_t>, uint32_t,
                                                 const TypeOptionOperationTableau&) override {
    throw Exception(u"session verrouillée");
  }
};

// A council session that cannot be moved stops the deletion, which leaves
// everything; a predefined period is refused.
TEST_F(SuppressionPeriode, UnRefusNeLaisseRien) {
  // The substitution must precede the deletion, which then meets this double when it looks for the
  // sessions' service.
  SubstituerDouble<IServiceSessionConseil, TSessionsRefusees>(&E.Proxies, &*E.Base, nullptr);
  // Without a session on P there would be nothing to move, and the double might never be called.
  TypeSessionConseil s;
  s.NumeroPeriodeNotation = P;
  E.Refs.Creer(E.Base->XiSessionConseil(), s);
  // In the order checked by LesEtapesDansLOrdre, the sessions are moved after the appreciations
  // and the relations have been deleted. Finding those rows again therefore shows that completed
  // steps were undone, not merely that later ones were skipped.
  EXPECT_THROW(S->Supprimer(P), Exception);
  EXPECT_TRUE(T()->ArticleExiste(P));
  EXPECT_EQ(RelationsServices(P).size(), 1u);
  EXPECT_EQ(RelationsClasses(P).size(), 1u);
  EXPECT_EQ(E.Base->XiAppreciation()->AppreciationsDePeriode(P).size(), 1u);
  EXPECT_TRUE(E.Base->XiRelationEleveService()->ArticleExiste(Bonus));

  const uint32_t t1 = Trimestre1();
  EXPECT_THROW(S->Supprimer(t1), Exception);
  EXPECT_TRUE(T()->ArticleExiste(t1));
}

// The services the deletion calls, in its order: each call noted, the rows
// deleted at table level.
class TCascadeEssai : public TDouble,
                      public TNonApplicable_IServiceAppreciation,
                      public TNonApplicable_IServiceRelationDevoirService,
                      public TNonApplicable_IServiceRelationPeriodeNotationService,
                      public TNonApplicable_IServiceRelationPeriodeNotationClasse,
                      public TNonApplicable_IServiceJeuCoefficient,
                      public TNonApplicable_IServiceRelationNiveauPeriodeNotation,
                      public TNonApplicable_IServiceRelationEleveJeuCoefficient,
                      public TNonApplicable_IServiceRelationPeriodeNotationEleve,
                      public TNonApplicable_IServiceRelationStagePeriodeNotation {
 public:
  TS_CLASSE(TCascadeEssai, TDouble)
  TS_INTERFACES(IServiceAppreciation, IServiceRelationDevoirService,
                IServiceRelationPeriodeNotationService, IServiceRelationPeriodeNotationClasse,
                IServiceJeuCoefficient, IServiceRelationNiveauPeriodeNotation,
                IServiceRelationEleveJeuCoefficient, IServiceRelationPeriodeNotationEleve,
                IServiceRelationStagePeriodeNotation)
  using TDouble::TDouble;
  // The frame's dispatch does not say which interface: the first table of
  // the deletion's order that still holds the row does, each kind having
  // one row, gone once handled.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> v,
                                   const TypeOptionOperationTableau&) override {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             B->XiAppreciation(), B->XiRelationDevoirService(),
             B->XiRelationPeriodeNotationService(), B->XiRelationEleveJeuCoefficient(),
             B->XiRelationPeriodeNotationEleve(), B->XiRelationStagePeriodeNotation()})
      if (!v.empty() && t->ArticleExiste(v[0]) && Noms.contains(t)) {
        J->Noter(Noms.at(t) + ".SupprimerTableau");
        for (uint32_t n : v) t->Supprimer(n);
        return nullptr;
      }
    return nullptr;
  }
  // Recognises the table in the same way for the three kinds deleted one row at a time. It returns
  // after the first match, as going on could delete a row with the same number in the next table.
  void Supprimer(uint32_t n) override {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             B->XiRelationPeriodeNotationClasse(), B->XiJeuCoefficient(),
             B->XiRelationNiveauPeriodeNotation()})
      if (t->ArticleExiste(n)) {
        J->Noter(Noms.at(t) + ".Supprimer");
        t->Supprimer(n);
        return;
      }
  }
  // The period is part of the note, so the journal shows not only that the attachment was changed
  // but also that its secondary period was cleared with 0.
  void ModifierPeriodeSecondaire(uint32_t n, uint32_t APeriode) override {
    J->Noter("RelationDevoirService.ModifierPeriodeSecondaire " + N(APeriode));
    TypeRelationDevoirService r = B->XiRelationDevoirService()->Article(n);
    r.NumeroPeriodeNotationSecondaire = APeriode;
    B->XiRelationDevoirService()->Modifier(n, r);
  }
  // Names the tables for the journal. The test must fill it before the deletion: SupprimerTableau
  // skips a table without a name, and in Supprimer a missing one makes at() throw.
  std::map<TXiClientServeur_*, std::string> Noms;
};

// The general coefficients: each deletion noted, the row deleted.
class TCoefficientsGenerauxEssai : public TDouble, public virtual IServiceCoefficientGeneral {
 public:
  TS_CLASSE(TCoefficientsGenerauxEssai, TDouble)
  TS_INTERFACES(IServiceCoefficientGeneral)
  using TDouble::TDouble;
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t, uint16_t, uint32_t, uint32_t&) override {
    throw Exception(u"non attendu");
  }
  void Modifier(uint32_t, TypeCoefficientGeneral&) override { throw Exception(u"non attendu"); }
  void ModifierValeurCoefficient(uint32_t, uint16_t) override { throw Exception(u"non attendu"); }
  void Supprimer(uint32_t n) override {
    J->Noter("CoefficientGeneral.Supprimer");
    B->XiCoefficientGeneral()->Supprimer(n);
  }
};

// The council sessions: each move noted with its period, the rows moved.
class TSessionsEssai : public TDouble, public TNonApplicable_IServiceSessionConseil {
 public:
  TS_CLASSE(TSessionsEssai, TDouble)
  TS_INTERFACES(IServiceSessionConseil)
  using TDouble::TDouble;
  // Really moves the rows, so that the test can check the session's new period as well as the
  // note, which carries the number of the period it was given.
  IPtr<IResultat> ModifierPeriodeNotationTableau(std::span<const uint32_t> v, uint32_t APeriode,
                                                 const TypeOptionOperationTableau&) override {
    J->Noter("SessionConseil.ModifierPeriodeNotationTableau " + N(APeriode));
    for (uint32_t n : v) {
      TypeSessionConseil s = B->XiSessionConseil()->Article(n);
      s.NumeroPeriodeNotation = APeriode;
      B->XiSessionConseil()->Modifier(n, s);
    }
    return nullptr;
  }
};

// The deletion's steps in their order, each list handed whole to its owner.
TEST(SuppressionPeriodeOrdre, LesEtapesDansLOrdre) {
  TBaseScoEssai LBase;
  // Declared after LBase and therefore destroyed before it, while LBase holds its address from the
  // next line on. This is why the end of the test detaches it.
  TListeProxiesServicesInvocables LProxies;
  TSetupBaseXi::SetListeProxies(&*LBase, &LProxies);
  TJournal LJournal;
  // One object plays nine services, so their calls arrive in a single place and are noted in one
  // sequence.
  IPtr<TCascadeEssai> d = Nouveau<TCascadeEssai>(&*LBase, &LJournal);
  TBaseXiSco* B = &*LBase;
  d->Noms = {{B->XiAppreciation(), "Appreciation"},
             {B->XiRelationDevoirService(), "RelationDevoirService"},
             {B->XiRelationPeriodeNotationService(), "RelationPeriodeNotationService"},
             {B->XiRelationPeriodeNotationClasse(), "RelationPeriodeNotationClasse"},
             {B->XiJeuCoefficient(), "JeuCoefficient"},
             {B->XiRelationNiveauPeriodeNotation(), "RelationNiveauPeriodeNotation"},
             {B->XiRelationEleveJeuCoefficient(), "RelationEleveJeuCoefficient"},
             {B->XiRelationPeriodeNotationEleve(), "RelationPeriodeNotationEleve"},
             {B->XiRelationStagePeriodeNotation(), "RelationStagePeriodeNotation"}};
  // Each interface gets a proxy of its own, but all nine lead to the same double.
  for (const TGUID& g :
       {IServiceAppreciation::IID, IServiceRelationDevoirService::IID,
        IServiceRelationPeriodeNotationService::IID, IServiceRelationPeriodeNotationClasse::IID,
        IServiceJeuCoefficient::IID, IServiceRelationNiveauPeriodeNotation::IID,
        IServiceRelationEleveJeuCoefficient::IID, IServiceRelationPeriodeNotationEleve::IID,
        IServiceRelationStagePeriodeNotation::IID}) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(g);
    p->SetService(IPtr<IInterface>(d));
    LProxies.AjouterProxy(p);
  }
  {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(IServiceCoefficientGeneral::IID);
    // The coefficients and the sessions have their own doubles, which write to the same journal,
    // so the order between them and the nine other services remains visible.
    p->SetService(IPtr<IInterface>(Nouveau<TCoefficientsGenerauxEssai>(&*LBase, &LJournal)));
    LProxies.AjouterProxy(p);
  }
  {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(IServiceSessionConseil::IID);
    p->SetService(IPtr<IInterface>(Nouveau<TSessionsEssai>(&*LBase, &LJournal)));
    LProxies.AjouterProxy(p);
  }
  const TDeclarationService* LDeclaration = nullptr;
  for (const TDeclarationService* x : ServicesDeclares())
    if (x->Nom == u"TServicePeriodeNotation") LDeclaration = x;
  ASSERT_TRUE(LDeclaration);
  // The real service is the only one here that is not a double. The object returned is not kept:
  // the service is fetched through LProxies on the next line.
  Nouveau<TServiceDeclare>(&LProxies, nullptr, B, *LDeclaration);
  IPtr<IServicePeriodeNotation> S = LProxies.GetService<IServicePeriodeNotation>();

  TReferencesRequisesEssai LRefs;
  TypePeriodeNotation p;
  B->XiPeriodeNotation()->ValeursParDefaut(p);
  p.Libelle = u"P";
  const uint32_t P = LRefs.Creer(B->XiPeriodeNotation(), p);
  p.Libelle = u"Année continue";
  // The same record is reused for the next period, this time as the predefined continuous year, to
  // which P's sessions must be moved. Standard slot 5 is then made to point to it.
  p.OrigineCreation = OCPN_Pre_Annuelle;
  const uint32_t LAnnee = LRefs.Creer(B->XiPeriodeNotation(), p);
  B->XiPeriodeNotation()->SetNumeroStd(5, LAnnee);
  // Back to a user's period, since the record is used once more below to create Q.
  p.OrigineCreation = OCPN_Utilisateur;
  // One row of each kind, made in the reverse of the deletion's order.
  TypeRelationStagePeriodeNotation st;
  st.NumeroPeriodeNotation = P;
  LRefs.Creer(B->XiRelationStagePeriodeNotation(), st);
  TypeSessionConseil sc;
  sc.Libelle = u"Conseils de P";
  sc.NumeroPeriodeNotation = P;
  const uint32_t LSession = LRefs.Creer(B->XiSessionConseil(), sc);
  TypeRelationPeriodeNotationEleve el;
  el.NumeroPeriodeNotation = P;
  LRefs.Creer(B->XiRelationPeriodeNotationEleve(), el);
  TypeRelationNiveauPeriodeNotation ni;
  ni.NumeroPeriodeNotation = P;
  LRefs.Creer(B->XiRelationNiveauPeriodeNotation(), ni);
  TypeCoefficientGeneral cg;
  cg.NumeroPeriodeNotation = P;
  LRefs.Creer(B->XiCoefficientGeneral(), cg);
  TypeJeuCoefficient jc;
  jc.NumeroPeriodeNotation = P;
  jc.Libelle = u"Jeu";
  LRefs.Creer(B->XiJeuCoefficient(), jc);
  TypeRelationPeriodeNotationClasse cl;
  cl.NumeroPeriodeNotation = P;
  LRefs.Creer(B->XiRelationPeriodeNotationClasse(), cl);
  TypeRelationPeriodeNotationService se;
  se.NumeroPeriodeNotation = P;
  LRefs.Creer(B->XiRelationPeriodeNotationService(), se);
  // The main period of one assessment's attachment, the secondary of
  // another's (whose main one is Q).
  p.Libelle = u"Q";
  const uint32_t Q = LRefs.Creer(B->XiPeriodeNotation(), p);
  // A pupil's own set for P, a set of Q's (P's sets go before the links).
  jc.NumeroPeriodeNotation = Q;
  TypeRelationEleveJeuCoefficient ej;
  // jc still holds the values of P's set apart from the period, now Q. The pupil's link therefore
  // concerns P while its set belongs to Q and outlives the deletion of P's sets.
  ej.NumeroJeuCoefficient = LRefs.Creer(B->XiJeuCoefficient(), jc);
  ej.NumeroPeriodeNotation = P;
  LRefs.Creer(B->XiRelationEleveJeuCoefficient(), ej);
  TypeRelationDevoirService ds;
  ds.NumeroDevoir = lignes_devoirs_essai::Devoir(B, LRefs);
  // No secondary period is set for the first attachment. The record is then reused with another
  // assessment, Q as main period and P as secondary one, which gives the deletion one attachment
  // to remove and one to amend.
  ds.NumeroPeriodeNotationPrincipale = P;
  LRefs.Creer(B->XiRelationDevoirService(), ds);
  ds.NumeroDevoir = lignes_devoirs_essai::Devoir(B, LRefs);
  ds.NumeroPeriodeNotationPrincipale = Q;
  ds.NumeroPeriodeNotationSecondaire = P;
  const uint32_t LSecondaire = LRefs.Creer(B->XiRelationDevoirService(), ds);
  TypeAppreciation ap;
  ap.NumeroPeriodeNotation = P;
  LRefs.Creer(B->XiAppreciation(), ap);

  S->Supprimer(P);
  EXPECT_FALSE(B->XiPeriodeNotation()->ArticleExiste(P));
  // Comparing the whole list fixes the order and also excludes any additional or repeated call.
  // The two steps with an argument show their targets: 0 for the cleared secondary period, the
  // continuous year for the sessions.
  EXPECT_EQ(LJournal.Appels,
            (std::vector<std::string>{
                "Appreciation.SupprimerTableau", "RelationDevoirService.SupprimerTableau",
                "RelationDevoirService.ModifierPeriodeSecondaire 0",
                "RelationPeriodeNotationService.SupprimerTableau",
                "RelationPeriodeNotationClasse.Supprimer", "JeuCoefficient.Supprimer",
                "RelationNiveauPeriodeNotation.Supprimer", "CoefficientGeneral.Supprimer",
                "RelationEleveJeuCoefficient.SupprimerTableau",
                "RelationPeriodeNotationEleve.SupprimerTableau",
                "SessionConseil.ModifierPeriodeNotationTableau " + std::to_string(LAnnee),
                "RelationStagePeriodeNotation.SupprimerTableau"}));
  EXPECT_EQ(B->XiSessionConseil()->Article(LSession).NumeroPeriodeNotation, LAnnee);
  EXPECT_TRUE(B->XiRelationDevoirService()->ArticleExiste(LSecondaire));
  // The service is released first, then the base forgets the proxy list, and only then is the list
  // emptied, so that neither the service nor the base is left using it.
  S = nullptr;
  TSetupBaseXi::SetListeProxies(&*LBase, nullptr);
  LProxies.Vider();
}

}  // namespace essai_periodes_notation
}  // namespace tessaron

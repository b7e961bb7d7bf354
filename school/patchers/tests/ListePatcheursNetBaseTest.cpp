// The patcher list: its running rule, its report, and how a routine's
// exception ends the run and the reading of the base.
#include <gtest/gtest.h>

#include "database/OptionsLibrairies.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "school/patchers/ListePatcheursNetBase.h"

namespace tessaron {
namespace liste_patcheurs_essai {

using essai::TBaseNBXi;
using essai::TNetBaseNB;
using essai::TPersonnalisationNB;

// Checks the patcher list mechanism apart from the school rows: when a row runs, what the report
// contains, and what an exception in a routine leads to. A small list class whose routines follow
// scripted steps serves both for direct runs and for runs started by reading a base file. Each
// routine records its call before it acts, so the tests can tell which ones were reached even
// after a failure. Reports are compared as text, a message followed by its children in braces.
std::string ArbreDe(IResultat* AResultat) {
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreDe(r.get()) + "}";
  return s;
}
// An absent report becomes the empty string, which the tables use to expect that nothing was
// written.
std::string Arbre(const IPtr<IErreur>& AErreur) {
  return AErreur ? ArbreDe(AErreur.get()) : std::string();
}

// The root message a report gets when no routine has created the root itself.
const std::string KTirets(36, '-');

// --- The running rule.

TEST(RegleExecutionPatcheur, TableDesCas) {
  using O = TypeOptionsApplicationPatch;
  const O KSur{OAP_SurConversionBase};
  const O KDebug{OAP_DebugSeulement};
  const O KSurDebug{OAP_SurConversionBase, OAP_DebugSeulement};
  struct TCas {
    const char* Nom;
    TypeVersion Min, Max;
    O Options;
    // A plain byte rather than the enumeration, so that the table can pass 16 and 255, values that
    // must be refused like any product not in the row's set.
    uint8_t Produit;
    TypeVersion Version;
    bool Conversion, Debug;
    bool Attendu;
  };
  const TCas LCas[] = {
      {"upper bound: below", {}, {24}, {}, PCV_KIV, {23, 9, 9}, false, false, true},
      {"upper bound: empty version below", {}, {24}, {}, PCV_KIV, {}, false, false, true},
      {"upper bound: equal is outside", {}, {24}, {}, PCV_KIV, {24}, false, false, false},
      {"upper bound: longer is above", {}, {24}, {}, PCV_KIV, {24, 0}, false, true, false},
      {"upper bound: conversion without option",
       {},
       {24},
       {},
       PCV_KIV,
       {24, 1},
       true,
       false,
       false},
      {"upper bound: conversion with option", {}, {24}, KSur, PCV_KIV, {24, 1}, true, false, true},
      {"prefix inside the window", {}, {24, 0, 5, 0}, {}, PCV_KIV, {24, 0, 5}, false, false, true},
      {"window: inside", {20}, {22}, {}, PCV_KIV, {21, 3}, false, false, true},
      {"window: lower bound included", {20}, {22}, {}, PCV_KIV, {20}, false, false, true},
      {"window: empty version below the lower bound",
       {20},
       {22},
       {},
       PCV_KIV,
       {},
       false,
       false,
       false},
      {"window: empty version, conversion without option",
       {20},
       {22},
       {},
       PCV_KIV,
       {},
       true,
       false,
       false},
      {"window: empty version, option without conversion",
       {20},
       {22},
       KSur,
       PCV_KIV,
       {},
       false,
       false,
       false},
      {"window: empty version, option and conversion",
       {20},
       {22},
       KSur,
       PCV_KIV,
       {},
       true,
       false,
       true},
      {"lower bound only: never inside", {20}, {}, {}, PCV_KIV, {21}, false, false, false},
      {"lower bound only: option without conversion",
       {20},
       {},
       KSur,
       PCV_KIV,
       {21},
       false,
       false,
       false},
      {"lower bound only: option and conversion", {20}, {}, KSur, PCV_KIV, {21}, true, false, true},
      {"no window: always", {}, {}, {}, PCV_KIV, {24, 0, 5}, false, false, true},
      {"no window, option: not without conversion",
       {},
       {},
       KSur,
       PCV_KIV,
       {24, 0, 5},
       false,
       false,
       false},
      {"no window, option: with conversion", {}, {}, KSur, PCV_KIV, {24, 0, 5}, true, false, true},
      {"product outside the set", {}, {}, {}, PCV_QT, {}, true, false, false},
      {"product above 15", {}, {}, {}, 16, {}, true, true, false},
      {"product 255", {}, {}, {}, 255, {}, true, true, false},
      {"debug only without the flag, even converting",
       {},
       {},
       KSurDebug,
       PCV_KIV,
       {},
       true,
       false,
       false},
      {"debug only with the flag", {}, {}, KDebug, PCV_KIV, {}, false, true, true},
      {"debug only, window, with the flag", {}, {24}, KDebug, PCV_KIV, {25}, false, true, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypePatcheur p;
    // The same set for all cases, which leaves PCV_QT as the known product outside it.
    p.Produits = {PCV_NEBRIX, PCV_KIV, PCV_MALVERO};
    p.VersionMin = c.Min;
    p.VersionMax = c.Max;
    p.Options = c.Options;
    EXPECT_EQ(DoitExecuterPatcheur(p, c.Produit, c.Version, c.Conversion, c.Debug), c.Attendu);
  }
}

// --- A list of the tests' own: each routine records its call and does what
// the test asks of it.

class TListePatcheursEssai : public TListePatcheursNetBase {
 public:
  // The base pointer handed to the parent is null, so the scripted routines must not use the base.
  // RemplirListe reads Etapes, which is initialised after the parent, so the list can only be
  // filled once construction is over.
  TS_CLASSE(TListePatcheursEssai, TListePatcheursNetBase)
  struct TEtape {
    // What one routine does when called; a default step does nothing beyond recording the call.
    // The actions take place in the order root, line, counters, summary, exception, whatever order
    // a test names them in.
    bool Lever = false;
    uint32_t Corriges = 0, NonCorriges = 0;
    bool Bilan = false;
    bool ResumeRegle = false;
    const char16_t* Ligne = nullptr;
  };
  TListePatcheursEssai(TypeProduitCorvalis AProduit, TypeVersion AVersion,
                       std::vector<TEtape> AEtapes)
      : TListePatcheursNetBase(nullptr, AProduit, std::move(AVersion)),
        Etapes(std::move(AEtapes)) {}

  std::vector<TEtape> Etapes;
  std::vector<size_t> Appels;
  // The two counters as each routine finds them, before it adds its own.
  std::vector<std::pair<uint32_t, uint32_t>> CompteursAuDebut;

 protected:
  // Step i is bound to Routine<i>. There are four routines, so a test may give at most four steps;
  // a fifth would index past the array.
  void RemplirListe() override {
    // One entry per step, each for the timetable product and no window.
    static const TypeProcedurePatch KRoutines[] = {
        ProcedurePatch(&TListePatcheursEssai::Routine<0>),
        ProcedurePatch(&TListePatcheursEssai::Routine<1>),
        ProcedurePatch(&TListePatcheursEssai::Routine<2>),
        ProcedurePatch(&TListePatcheursEssai::Routine<3>)};
    for (size_t i = 0; i < Etapes.size(); ++i) Ajouter({PCV_KIV}, {}, KRoutines[i]);
  }

 private:
  // The step number is a template argument because a patch routine receives no parameter from
  // which it could learn its position.
  template <size_t N>
  void Routine() {
    Appels.push_back(N);
    CompteursAuDebut.emplace_back(NbCorriges, NbNonCorriges);
    const TEtape& e = Etapes[N];
    // Creates the root only when there is none yet, and before any line is added; lines then go
    // under this message instead of the default dashes and class name.
    if (e.ResumeRegle && !Erreurs()) Erreurs() = Nouveau<TErreur>(u"RÉSUMÉ CORRECTIONS");
    if (e.Ligne) AjouterErreur(Nouveau<TErreur>(UString(e.Ligne)));
    // Must come before the summary, which prints the counters: 2 and 1 give "(2 corrigées, 1 non
    // corrigées)".
    NbCorriges += e.Corriges;
    NbNonCorriges += e.NonCorriges;
    if (e.Bilan) AjouterBilan(u"Bilan " + UString(1, char16_t(u'0' + N)));
    // Comes last, so a step can write its line and then fail.
    if (e.Lever) throw EInvalidOperation(u"routine en échec");
  }
};

using TEtape = TListePatcheursEssai::TEtape;

// PCV_KIV matches the product of the entries, which have no window, so every step given is run
// until one throws.
IPtr<TListePatcheursEssai> Liste(std::vector<TEtape> AEtapes) {
  return Nouveau<TListePatcheursEssai>(PCV_KIV, TypeVersion{24}, std::move(AEtapes));
}

TEST(RapportPatcheurs, RapportSelonCeQueLesRoutinesEcrivent) {
  struct TCas {
    const char* Nom;
    std::vector<TEtape> Etapes;
    std::string Attendu;
  };
  // In the fourth case the first routine leaves 3 corrected without a summary. The second then has
  // 0 and 0, which writes no line, and the third reports 0 and 4: the 3 is not carried over.
  const TCas LCas[] = {
      {"nothing written", {{}, {}}, ""},
      {"a summary with both counters 0", {{.Bilan = true}}, ""},
      {"a summary",
       {{.Corriges = 2, .NonCorriges = 1, .Bilan = true}},
       KTirets + "{TListePatcheursEssai{Bilan 0 - (2 corrigées, 1 non corrigées)}}"},
      {"counters start at 0 for each routine",
       {{.Corriges = 3}, {.Bilan = true}, {.NonCorriges = 4, .Bilan = true}},
       KTirets + "{TListePatcheursEssai{Bilan 2 - (0 corrigées, 4 non corrigées)}}"},
      {"a rule created the root",
       {{.ResumeRegle = true, .Ligne = u"règle"}, {.Ligne = u"ligne"}},
       KTirets + "{RÉSUMÉ CORRECTIONS{règle}{ligne}}"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto l = Liste(c.Etapes);
    // Starts from an existing error to show that the run replaces it; the first two cases must end
    // with no report at all.
    IPtr<IErreur> e = Nouveau<TErreur>(u"précédente");
    l->Executer(nullptr, false, e);
    EXPECT_EQ(Arbre(e), c.Attendu);
    for (const auto& n : l->CompteursAuDebut) EXPECT_EQ(n, (std::pair<uint32_t, uint32_t>(0, 0)));
  }
}

TEST(RapportPatcheurs, ExceptionArreteLaListe) {
  auto l = Liste({{.Ligne = u"avant"}, {.Lever = true}, {.Ligne = u"après"}});
  IPtr<IErreur> e = Nouveau<TErreur>(u"précédente");
  EXPECT_THROW(l->Executer(nullptr, false, e), EInvalidOperation);
  // The failing second step is recorded, the third is not.
  EXPECT_EQ(l->Appels, (std::vector<size_t>{0, 1}));
  // The caller's error is cleared and the line already written is not handed over, so after an
  // exception the report is empty rather than partial.
  EXPECT_FALSE(e);
}

TEST(RapportPatcheurs, RapportDetailleParCouplesDeMessages) {
  TBaseNBXi* LXi = CreerNonCompte<TBaseNBXi>();
  essai::TypeClasseNB c;
  c.Nom = u"6A";
  const uint32_t LNumero = LXi->Classes->CreerArticle(c);
  TRapportPatcheur r;
  // Only the first number belongs to an article; the one 100 higher adds nothing to Idents.
  r.Add(u"public", u"debug", {LNumero, LNumero + 100}, LXi->Classes);
  r.Add(u"public", u"autre", {}, LXi->Classes);
  // The pair of messages is the key: a new debug message under the same public one is accepted
  // above, while a repeated pair raises, even with no numbers.
  EXPECT_THROW(r.Add(u"public", u"debug", {}, LXi->Classes), EListError);
  ASSERT_EQ(r.size(), 2u);
  // Picks the entry by its debug message, without relying on the order of the two keys; the size
  // check above makes std::next valid.
  const auto& LInfo =
      r.begin()->first.MessageDebug == u"debug" ? r.begin()->second : std::next(r.begin())->second;
  EXPECT_EQ(LInfo.ClasseXi, &LXi->Classes->Classe());
  EXPECT_EQ(LInfo.Idents, std::vector<uint32_t>{c.Ident});
  LXi->Detruire();
}

// --- The list run by a reading of the base.

class LecturePatcheurs : public essai::DossierEssai {
 protected:
  struct TBase {
    TBaseNBXi* Xi = CreerNonCompte<TBaseNBXi>();
    IPtr<TNetBaseNB> Net;
    // The net base is released first because it works on Xi. Left to the member destructors, it
    // would go only after this body had destroyed Xi.
    ~TBase() {
      Net = nullptr;
      Xi->Detruire();
    }
  };
  // A null APatcheurs gives a base without patchers, which is how SetUp writes the file.
  std::unique_ptr<TBase> Nouvelle(IPtr<IListePatcheursNetBase> APatcheurs) {
    auto b = std::make_unique<TBase>();
    auto p = Nouveau<TPersonnalisationNB>();
    p->Patcheurs = std::move(APatcheurs);
    b->Net = Nouveau<TNetBaseNB>(0u, b->Xi, 0u, IPtr<IPersonnalisationNetBase>(p), nullptr);
    return b;
  }
  // Writes a base with one class to ecole.nbe; each test then reads that file into a new base,
  // with its own list attached.
  void SetUp() override {
    DossierEssai::SetUp();
    auto b = Nouvelle(nullptr);
    IPtr<IErreur> e;
    b->Net->TerminerLecture(nullptr, true, e);
    essai::TypeClasseNB c;
    c.Nom = u"6A";
    b->Xi->Classes->CreerArticle(c);
    b->Net->CreerBase(CheminU("ecole.nbe"), {}, e, {}, nullptr);
    ASSERT_TRUE(b->Net->EstChargee());
  }
};

TEST_F(LecturePatcheurs, RapportSousPatchsCorrectifs) {
  auto l = Liste({{.Ligne = u"corrigé"}});
  auto b = Nouvelle(IPtr<IListePatcheursNetBase>(l));
  IPtr<IErreur> e;
  b->Net->LireBaseDepuisFichiers(CheminU("ecole.nbe"), {}, e, nullptr, nullptr, {}, nullptr);
  EXPECT_TRUE(b->Net->EstChargee());
  // Searches for the list's part only, since a reading may report other things around it.
  EXPECT_NE(Arbre(e).find("PATCHS CORRECTIFS{" + KTirets + "{TListePatcheursEssai{corrigé}}}"),
            std::string::npos)
      << Arbre(e);
}

TEST_F(LecturePatcheurs, ExceptionDUneRoutineTermineLaLecture) {
  auto l = Liste({{.Ligne = u"avant"}, {.Lever = true}, {.Ligne = u"après"}});
  auto b = Nouvelle(IPtr<IListePatcheursNetBase>(l));
  IPtr<IErreur> e;
  try {
    // Another type of exception would not be caught below and would fail the test too.
    b->Net->LireBaseDepuisFichiers(CheminU("ecole.nbe"), {}, e, nullptr, nullptr, {}, nullptr);
    ADD_FAILURE() << "read";
  } catch (const EExceptionAbandonLecture& x) {
    // The report travels in the exception, from which it is taken here, and it must name both the
    // failed reading and the routine's own message.
    const std::string LArbre = Arbre(IPtr<IErreur>(Supports<IErreur>(x.GetResultat())));
    EXPECT_NE(LArbre.find("Erreur lecture base"), std::string::npos) << LArbre;
    EXPECT_NE(LArbre.find("routine en échec"), std::string::npos) << LArbre;
  }
  EXPECT_EQ(l->Appels, (std::vector<size_t>{0, 1}));
  EXPECT_FALSE(b->Net->EstChargee());
}

}  // namespace liste_patcheurs_essai
}  // namespace tessaron

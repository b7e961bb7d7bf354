/*
 * Checks the calculation traces from the decision to trace down to the bytes written, then the
 * labels used in trace lines. The fixture tests share one process-wide trace object, so its state
 * is reset around each of them. Channel tests set active channels and conditions on that object,
 * push and pop what is under test, and ask whether a channel may trace. Output tests write lines
 * and read them back from the captured debugger pieces, a file or a memory stream. The label tests
 * call plain functions and need no fixture.
 */
#include "engine/UtilitaireTraceCalcul.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <thread>

#include "database/BaseXi.h"
#include "database/tests/BaseTransEssai.h"
#include "essais/DossierEssai.h"
#include "school/base/tests/BaseScoEssai.h"

namespace tessaron {
namespace trace_calcul_test {

// The process-wide traces and the trace switch, put back after each test;
// the debugger output captured.
class TracesEssai : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    FInterrupteur = OptionsLibrairies().trace.actif;
    OptionsLibrairies().trace.actif = true;
    T().Reinitialiser();
    // Installed after the reset, so that the reset cannot undo it. The lambda captures the fixture
    // itself and must not be called once the test object is gone.
    T().SortieDebogueur = [this](const UString& APiece) { FPieces.push_back(APiece); };
  }
  void TearDown() override {
    T().Reinitialiser();
    OptionsLibrairies().trace.actif = FInterrupteur;
    essai::DossierEssai::TearDown();
  }
  static TTracesCalculateur& T() { return TracesCalculateur(); }

  std::vector<UString> FPieces;
  bool FInterrupteur = false;
};

TEST_F(TracesEssai, InterrupteurCoupeTout) {
  T().TracesActives = TypeTracesCalculateur::Toutes();
  OptionsLibrairies().trace.actif = false;
  // The channels are all active at this point, so only the switch can make these calls answer
  // false.
  for (int32_t c = 0; c < KNombreTracesCalculateur; ++c)
    EXPECT_FALSE(TraceCalculActive(TypeTraceCalculateur(c), true)) << c;
  TraceCritique(u"critique", u"titre");
  EXPECT_TRUE(FPieces.empty());
  OptionsLibrairies().trace.actif = true;
  EXPECT_TRUE(TraceCalculActive(tcResoluteur, true));
  // Inhibition mutes a channel even though the switch is on and the channel is active.
  T().Inhibition = true;
  EXPECT_FALSE(TraceCalculActive(tcResoluteur, true));
}

TEST_F(TracesEssai, ConditionSurUnProfesseurPasSurUneClasseDeMemeNumero) {
  const TypeTracesCalculateur canal{tcEvaluationContraintes};
  T().TracesActives = canal;
  T().Traces[tcEvaluationContraintes].FConditions[ctcTestProfesseur] = {12};
  // A push for a class still adds an entry to the teacher stack, which keeps the later pop
  // balanced, as a pop is not told which kind was pushed. Number 12 therefore matches only when it
  // is pushed as a teacher.
  T().PushRessourceEnTest(canal, TypeGenreRessource::Classe, 12);
  EXPECT_FALSE(TraceCalculActive(tcEvaluationContraintes, true));  // the teacher stack holds 0
  T().PopRessourceEnTest(canal);
  T().PushRessourceEnTest(canal, TypeGenreRessource::Professeur, 12);
  EXPECT_TRUE(TraceCalculActive(tcEvaluationContraintes, true));
  T().PopRessourceEnTest(canal);
  EXPECT_FALSE(TraceCalculActive(tcEvaluationContraintes, true));
  T().PopRessourceEnTest(canal);  // an empty stack: nothing removed
  EXPECT_TRUE(T().Traces[tcEvaluationContraintes].FEnTest[ctcTestProfesseur].empty());
}

TEST_F(TracesEssai, ConditionSurUnCoursNImporteOuDansLaPile) {
  const TypeTracesCalculateur canaux{tcPoserViolation, tcResoluteur};
  T().TracesActives = canaux;
  T().Traces[tcPoserViolation].FConditions[ctcTestCours] = {5};
  EXPECT_TRUE(T().Tracable(tcPoserViolation, true));  // conditions are evaluated on a push or pop
  // Setting FConditions alone leaves the previous result in force, so the evaluation is called by
  // hand here, before any push.
  T().Traces[tcPoserViolation].EvaluerConditions();
  EXPECT_FALSE(T().Tracable(tcPoserViolation, true));  // no course under test yet
  T().PushCoursEnTest(canaux, 5);
  // Course 8 now covers course 5. The condition on 5 must still hold, which shows that the whole
  // stack is searched and not just its top.
  T().PushCoursEnTest(canaux, 8);
  EXPECT_TRUE(T().Tracable(tcPoserViolation, true));
  EXPECT_TRUE(T().Tracable(tcResoluteur, true));  // no condition
  T().PopCoursEnTest(canaux);
  T().PopCoursEnTest(canaux);
  EXPECT_FALSE(T().Tracable(tcPoserViolation, true));
  // A channel not active takes no pushes.
  T().PushCoursEnTest(TypeTracesCalculateur{tcProfilage}, 5);
  EXPECT_TRUE(T().Traces[tcProfilage].FEnTest[ctcTestCours].empty());
}

TEST_F(TracesEssai, TransactionOuverteRendMuetHorsSimulation) {
  TBaseScoEssai base;
  IPtr<TBaseTransEssai> trans = Nouveau<TBaseTransEssai>();
  TSetupBaseXi::SetBaseTrans(&*base, trans.get());
  T().Base = &*base;
  T().TracesActives = TypeTracesCalculateur{tcPoserCoursCourant};
  EXPECT_TRUE(T().Tracable(tcPoserCoursCourant, false));
  IPtr<ITransactionBase> t = trans->CreerTransaction(false);
  EXPECT_FALSE(T().Tracable(tcPoserCoursCourant, false));
  // With true as second argument, the open transaction no longer mutes the channel.
  EXPECT_TRUE(T().Tracable(tcPoserCoursCourant, true));
  t->Rollback();
  EXPECT_TRUE(T().Tracable(tcPoserCoursCourant, false));
  // Locals are destroyed in reverse order, trans before base, so the base is detached from the
  // transaction base first.
  TSetupBaseXi::SetBaseTrans(&*base, nullptr);
}

TEST_F(TracesEssai, DecoupageDeLaSortieDebogueur) {
  // 600 characters give 252 + 252 + 96. The continuation mark comes on top of the 252, and the
  // last piece has none.
  EcrireTraceCalcul(UString(600, u'x'));
  ASSERT_EQ(FPieces.size(), 3u);
  EXPECT_EQ(FPieces[0], UString(252, u'x') + u"[+]");
  EXPECT_EQ(FPieces[1], UString(252, u'x') + u"[+]");
  EXPECT_EQ(FPieces[2], UString(96, u'x'));

  // With blanks: cut after the last blank at or before character 252.
  const UString ligne = UString(200, u'a') + u" " + UString(100, u'b') + u" " + UString(10, u'c');
  // The line has 312 characters, with blanks at positions 201 and 302. Only the first lies within
  // 252, so the cut falls there: the blank stays with the first piece and the remaining 111
  // characters fit in one.
  const std::vector<UString> pieces = DecouperLigneDebogueur(ligne);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], UString(200, u'a') + u" [+]");
  EXPECT_EQ(pieces[1], UString(100, u'b') + u" " + UString(10, u'c'));
  // Exactly 252 characters is the limit case: one piece, no mark.
  EXPECT_EQ(DecouperLigneDebogueur(UString(252, u'z')), std::vector<UString>{UString(252, u'z')});
}

TEST_F(TracesEssai, FichierDeTraceUtf16CrLfMode0600) {
  const std::string chemin = Chemin("calcul.trace");
  T().OuvrirFichierTrace(chemin);
  EcrireTraceCalcul(u"é1");
  EcrireTraceCalcul(u"");
  T().FermerFichierTrace();
  // The explicit length is needed because the text contains zero bytes. The literal is split
  // before the 1, which would otherwise be read as part of the hexadecimal escape. The first line
  // takes 8 bytes and the empty one 4, with no byte order mark.
  const std::string attendu("\xE9\x00" "1\x00" "\r\x00\n\x00" "\r\x00\n\x00", 12);
  EXPECT_EQ(Lire("calcul.trace"), attendu);
  struct stat s {};
  ASSERT_EQ(::stat(chemin.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  // While the trace file was open, the debugger output received nothing.
  EXPECT_TRUE(FPieces.empty());
  EXPECT_THROW(T().OuvrirFichierTrace(Chemin("absent/calcul.trace")), EStreamError);
}

TEST_F(TracesEssai, EnregistrementDeTransaction) {
  std::vector<UString> attendu;
  auto pointeur = [](const void* p) { return Format(u"%p", {p}); };
  {
    // Without a call to Rollback, the commit line appears when the record is destroyed at the end
    // of the block. The comparison therefore waits until all three blocks are closed.
    TInfosRollbackTrace commit;
    attendu.push_back(u"<Début transaction> " + pointeur(&commit));
    attendu.push_back(u"<Commit transaction> " + pointeur(&commit));
  }
  {
    TInfosRollbackTrace simulation;
    simulation.Rollback(true);
    attendu.push_back(u"<Début transaction> " + pointeur(&simulation));
    attendu.push_back(u"<ROLLBACK simulation> " + pointeur(&simulation));
  }
  {
    TInfosRollbackTrace transaction;
    transaction.Rollback(false);
    attendu.push_back(u"<Début transaction> " + pointeur(&transaction));
    attendu.push_back(u"<ROLLBACK transaction> " + pointeur(&transaction));
  }
  EXPECT_EQ(FPieces, attendu);
}

TEST_F(TracesEssai, DeuxThreadsEcriventDesLignesEntieres) {
  T().Stream = std::make_unique<TMemoryStream>();
  constexpr int KLignes = 500;
  auto ecrire = [](char16_t ALettre) {
    for (int i = 0; i < KLignes; ++i) EcrireTraceCalcul(UString(40, ALettre));
  };
  std::thread a(ecrire, u'a'), b(ecrire, u'b');
  a.join();
  b.join();
  const auto& octets = static_cast<TMemoryStream&>(*T().Stream).Octets();
  // Each line is 40 letters plus CR and LF, 42 characters of 2 bytes, or 84 bytes; 1000 lines make
  // 84000.
  ASSERT_EQ(octets.size(), size_t(2 * KLignes * 42 * 2));
  for (size_t l = 0; l < size_t(2 * KLignes); ++l) {
    const uint8_t* p = octets.data() + l * 84;
    // Compares the low byte of each letter with the first. Lines of the two threads may alternate
    // in any order, but a mix within one line fails here.
    for (int i = 1; i < 40; ++i) ASSERT_EQ(p[2 * i], p[0]) << "line " << l;
    ASSERT_EQ(p[80], '\r');
    ASSERT_EQ(p[82], '\n');
  }
}

TEST(LibellesTrace, Diagnostics) {
  const std::pair<TypeDiagnostic, const char16_t*> cas[] = {
      {DiagAucun, u"Aucun"},
      {DiagRepartitionQuinzaine, u"Répart15aine"},
      {DiagRecreation, u"Récré"},
      {DiagPoidsPedagogiquesJournee, u"PoidsPédagJ"},
      {DiagOccupeCoursPrioritaire, u"OccupéCoursPrioritaire"},
      {DiagOccupeVerrouilleDure, u"VerrouRouge"},
      {DiagPeriodeCloturee, u"Clôture"},
      {DiagProblemeSurSalle, u"ProblèmeSurSalle"},
      {DiagSitesIncompatiblesNbTransitionsHebdo, u"SitesNbTransitsHebdo"},
      {DiagJourFerie, u""},
      {DiagIndisponibiliteEtablissement, u""},
      {DiagConseilOccupeFF, u""},
  };
  for (const auto& [d, libelle] : cas) EXPECT_EQ(LibelleTraceDiagnostic(d), libelle) << int(d);
}

TEST(LibellesTrace, OptionsPeriodesEtNumeros) {
  EXPECT_EQ(LibelleTraceGenreOption(TypeGenreOption::CoursImpair), u"CoursImpair");
  EXPECT_EQ(LibelleTraceGenreOption(TypeGenreOption::TrouQuinzaine), u"BUG");
  EXPECT_EQ(LibelleTracePeriode(TypeGenrePeriode::SemaineAB), u"AB");
  EXPECT_EQ(LibelleTracePeriode(TypeGenrePeriode::SemaineQ), u"Q");
  // A value outside the named periods must give a question mark.
  EXPECT_EQ(LibelleTracePeriode(TypeGenrePeriode(9)), u"?");
  const uint32_t numeros[] = {1, 2};
  EXPECT_EQ(TexteTableauNumeros(numeros), u"{1, 2}");
  EXPECT_EQ(TexteTableauNumeros({}), u"{}");
}

TEST(LibellesTrace, NomDePersonneMasque) {
  const UString ligne = u"prof " + NomPersonneTrace(u"Dupontel", 12);
  EXPECT_EQ(ligne, u"prof D*** [12]");
  // Searches without the initial, which the mask keeps on purpose; the number still tells people
  // apart.
  EXPECT_EQ(ligne.find(u"upontel"), UString::npos);
  // With an empty name only the number remains, with no mask or leading blank.
  EXPECT_EQ(NomPersonneTrace(u"", 3), u"[3]");
}

}  // namespace trace_calcul_test
}  // namespace tessaron

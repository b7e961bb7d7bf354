/*
 * Checks the calculation traces, a process-wide object that decides whether a channel may speak
 * and sends its lines to a stream, a file or a debugger hook. A channel speaks when the global
 * switch is on, the channel is active and its conditions are met by what is under test. Conditions
 * are shared by the process, while the stacks of courses and resources under test belong to each
 * thread, so a push is undone by a pop on the same thread. Code that edits FConditions directly
 * calls ConditionsModifiees afterwards. The last tests fix the wording of labels and the masking
 * of names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <barrier>
#include <set>
#include <thread>

#include "database/BaseXi.h"
#include "database/tests/BaseTransEssai.h"
#include "essais/DossierEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/engine/UtilitaireTraceCalcul.h"

namespace tessaron {
namespace trace_calcul_test {

// The process-wide traces and the trace switch, put back after each test;
// the debugger output captured.
class TracesEssai : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // The switch is saved before it is overwritten, so TearDown can restore it. The hook is set
    // after the reset and captures this fixture, so it is valid just as long as the fixture lives.
    FInterrupteur = OptionsLibrairies().trace.actif;
    OptionsLibrairies().trace.actif = true;
    T().Reinitialiser();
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
  // All channels are made active first, so the silence checked below comes from the switch alone.
  T().TracesActives = TypeTracesCalculateur::Toutes();
  OptionsLibrairies().trace.actif = false;
  for (int32_t c = 0; c < KNombreTracesCalculateur; ++c)
    EXPECT_FALSE(TraceCalculActive(TypeTraceCalculateur(c), true)) << c;
  TraceCritique(u"critique", u"titre");
  EXPECT_TRUE(FPieces.empty());
  OptionsLibrairies().trace.actif = true;
  EXPECT_TRUE(TraceCalculActive(tcResoluteur, true));
  // Inhibition silences a channel that is active and whose switch is on, as the line above has
  // just shown.
  T().Inhibition = true;
  EXPECT_FALSE(TraceCalculActive(tcResoluteur, true));
}

TEST_F(TracesEssai, ConditionSurUnProfesseurPasSurUneClasseDeMemeNumero) {
  const TypeTracesCalculateur canal{tcEvaluationContraintes};
  T().TracesActives = canal;
  T().Traces[tcEvaluationContraintes].FConditions[ctcTestProfesseur] = {12};
  T().ConditionsModifiees();
  // Pushing a class puts 0 on the teacher stack, so class 12 cannot satisfy a condition on teacher
  // 12. The pop is not told which kind of resource was pushed; one call undoes one push.
  T().PushRessourceEnTest(canal, TypeGenreRessource::Classe, 12);
  EXPECT_FALSE(TraceCalculActive(tcEvaluationContraintes, true));  // the teacher stack holds 0
  T().PopRessourceEnTest(canal);
  T().PushRessourceEnTest(canal, TypeGenreRessource::Professeur, 12);
  EXPECT_TRUE(TraceCalculActive(tcEvaluationContraintes, true));
  T().PopRessourceEnTest(canal);
  EXPECT_FALSE(TraceCalculActive(tcEvaluationContraintes, true));
  T().PopRessourceEnTest(canal);  // an empty stack: nothing removed
  EXPECT_TRUE(T().EtatDuFil().Traces[tcEvaluationContraintes].FEnTest[ctcTestProfesseur].empty());
}

TEST_F(TracesEssai, ConditionSurUnCoursNImporteOuDansLaPile) {
  const TypeTracesCalculateur canaux{tcPoserViolation, tcResoluteur};
  T().TracesActives = canaux;
  EXPECT_TRUE(T().Tracable(tcPoserViolation, true));
  T().Traces[tcPoserViolation].FConditions[ctcTestCours] = {5};
  T().ConditionsModifiees();
  EXPECT_FALSE(T().Tracable(tcPoserViolation, true));  // no course under test yet
  T().PushCoursEnTest(canaux, 5);
  T().PushCoursEnTest(canaux, 8);
  // The stack holds 5 then 8. A condition is met by a match at any depth, so a nested course does
  // not silence the trace wanted for the outer one.
  EXPECT_TRUE(T().Tracable(tcPoserViolation, true));
  EXPECT_TRUE(T().Tracable(tcResoluteur, true));  // no condition
  T().PopCoursEnTest(canaux);
  T().PopCoursEnTest(canaux);
  EXPECT_FALSE(T().Tracable(tcPoserViolation, true));
  // A channel not active takes no pushes.
  T().PushCoursEnTest(TypeTracesCalculateur{tcProfilage}, 5);
  EXPECT_TRUE(T().EtatDuFil().Traces[tcProfilage].FEnTest[ctcTestCours].empty());
}

TEST_F(TracesEssai, TransactionOuverteRendMuetHorsSimulation) {
  TBaseScoEssai base;
  IPtr<TBaseTransEssai> trans = Nouveau<TBaseTransEssai>();
  TSetupBaseXi::SetBaseTrans(&*base, trans.get());
  // The traces watch this base to learn whether a transaction is open on it. While one is,
  // Tracable refuses a call whose second argument is false and accepts one whose argument is true;
  // the rollback ends the silence.
  T().Base() = &*base;
  T().TracesActives = TypeTracesCalculateur{tcPoserCoursCourant};
  EXPECT_TRUE(T().Tracable(tcPoserCoursCourant, false));
  IPtr<ITransactionBase> t = trans->CreerTransaction(false);
  EXPECT_FALSE(T().Tracable(tcPoserCoursCourant, false));
  EXPECT_TRUE(T().Tracable(tcPoserCoursCourant, true));
  t->Rollback();
  EXPECT_TRUE(T().Tracable(tcPoserCoursCourant, false));
  // trans is declared after base and so is destroyed before it; it is detached here while both
  // still exist.
  TSetupBaseXi::SetBaseTrans(&*base, nullptr);
}

TEST_F(TracesEssai, DecoupageDeLaSortieDebogueur) {
  // With no blank to cut at, a piece takes 252 characters, and each piece but the last gets the
  // 3-character mark: 600 = 252 + 252 + 96.
  EcrireTraceCalcul(UString(600, u'x'));
  ASSERT_EQ(FPieces.size(), 3u);
  EXPECT_EQ(FPieces[0], UString(252, u'x') + u"[+]");
  EXPECT_EQ(FPieces[1], UString(252, u'x') + u"[+]");
  EXPECT_EQ(FPieces[2], UString(96, u'x'));

  // With blanks: cut after the last blank at or before character 252.
  const UString ligne = UString(200, u'a') + u" " + UString(100, u'b') + u" " + UString(10, u'c');
  const std::vector<UString> pieces = DecouperLigneDebogueur(ligne);
  ASSERT_EQ(pieces.size(), 2u);
  // The last blank within the limit is character 201. It stays at the end of the first piece,
  // before the mark, and the remaining 111 characters fit in the second.
  EXPECT_EQ(pieces[0], UString(200, u'a') + u" [+]");
  EXPECT_EQ(pieces[1], UString(100, u'b') + u" " + UString(10, u'c'));
  // A line of exactly 252 characters is still whole: no cut and no mark.
  EXPECT_EQ(DecouperLigneDebogueur(UString(252, u'z')), std::vector<UString>{UString(252, u'z')});
}

TEST_F(TracesEssai, FichierDeTraceUtf16CrLfMode0600) {
  const std::string chemin = Chemin("calcul.trace");
  T().OuvrirFichierTrace(chemin);
  EcrireTraceCalcul(u"é1");
  EcrireTraceCalcul(u"");
  T().FermerFichierTrace();
  // UTF-16 little-endian with no byte order mark: 2 bytes for each of the two characters, 4 for CR
  // LF, then 4 for the empty line, 12 in all. The length is explicit because the text contains
  // zero bytes, and the literal is split so that the digit 1 is not read as part of the hex escape
  // before it.
  const std::string attendu(
      "\xE9\x00"
      "1\x00"
      "\r\x00\n\x00"
      "\r\x00\n\x00",
      12);
  EXPECT_EQ(Lire("calcul.trace"), attendu);
  struct stat s {};
  ASSERT_EQ(::stat(chemin.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  // While a trace file is open, lines go there and not to the debugger hook.
  EXPECT_TRUE(FPieces.empty());
  EXPECT_THROW(T().OuvrirFichierTrace(Chemin("absent/calcul.trace")), EStreamError);
}

TEST_F(TracesEssai, EnregistrementDeTransaction) {
  std::vector<UString> attendu;
  auto pointeur = [](const void* p) { return Format(u"%p", {p}); };
  {
    // With no call to Rollback, leaving the scope counts as a commit. The expected lines are built
    // inside the block because they contain the address of the live object, which ties a closing
    // line to its opening one.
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
  // Both writers must be finished before the stream's bytes are read without a lock.
  a.join();
  b.join();
  const auto& octets = static_cast<TMemoryStream&>(*T().Stream).Octets();
  // A line is 40 letters plus CR LF, 42 UTF-16 units or 84 bytes, so 1000 lines make 84000 bytes.
  ASSERT_EQ(octets.size(), size_t(2 * KLignes * 42 * 2));
  // Lines of the two threads may alternate in any order, but each 84-byte slot must hold a single
  // letter; two writes mixed within a line would break this. The comparison uses the low byte of
  // each unit.
  for (size_t l = 0; l < size_t(2 * KLignes); ++l) {
    const uint8_t* p = octets.data() + l * 84;
    for (int i = 1; i < 40; ++i) ASSERT_EQ(p[2 * i], p[0]) << "line " << l;
    ASSERT_EQ(p[80], '\r');
    ASSERT_EQ(p[82], '\n');
  }
}

// Each thread traces with its own stacks: a course under test on one thread
// meets no condition on another, while both write whole lines at once.
TEST_F(TracesEssai, DeuxFilsNeVoientPasLesConditionsDeLAutre) {
  const TypeTracesCalculateur canal{tcPoserViolation};
  T().TracesActives = canal;
  T().Traces[tcPoserViolation].FConditions[ctcTestCours] = {5, 6};
  T().ConditionsModifiees();
  T().Stream = std::make_unique<TMemoryStream>();
  constexpr int KLignes = 300;
  // Three parties: the two threads and the test itself. Each must arrive four times, so adding or
  // removing a step in one means doing the same in the others, or the test hangs.
  std::barrier etape(3);
  struct TVu {
    bool AvantPop = false, ApresPop = false, AutreApresPop = false;
  };
  // Each thread writes to its own element, and the test reads them after the joins, so no lock is
  // needed.
  TVu vus[2];
  auto fil = [&](int AIndice) {
    TVu& vu = vus[AIndice];
    // Thread 0 puts course 5 under test and thread 1 course 6. Both are in the condition, so both
    // may speak.
    T().PushCoursEnTest(canal, uint32_t(5 + AIndice));
    etape.arrive_and_wait();  // 1: both courses under test
    vu.AvantPop = TraceCalculActive(tcPoserViolation, true);
    for (int i = 0; i < KLignes; ++i)
      if (TraceCalculActive(tcPoserViolation, true))
        EcrireTraceCalcul(UString(40, char16_t(u'a' + AIndice)));
    etape.arrive_and_wait();  // 2: lines written
    if (AIndice == 0) T().PopCoursEnTest(canal);
    etape.arrive_and_wait();  // 3: the first thread's course is off
    (AIndice == 0 ? vu.ApresPop : vu.AutreApresPop) = TraceCalculActive(tcPoserViolation, true);
    // Holds back the second thread's pop until the first has made its check, so that check runs
    // while the other stack still holds a course.
    etape.arrive_and_wait();  // 4
    if (AIndice == 1) T().PopCoursEnTest(canal);
  };
  std::thread a(fil, 0), b(fil, 1);
  // The check that follows falls between steps 1 and 2. Neither thread can pop before step 2,
  // which waits for this thread, so both courses are certainly under test elsewhere.
  etape.arrive_and_wait();
  // This thread has nothing under test: silent while the others speak.
  const bool principalSilencieux = !TraceCalculActive(tcPoserViolation, true);
  for (int k = 0; k < 3; ++k) etape.arrive_and_wait();
  a.join();
  b.join();
  EXPECT_TRUE(principalSilencieux);
  EXPECT_TRUE(vus[0].AvantPop);
  EXPECT_TRUE(vus[1].AvantPop);
  EXPECT_FALSE(vus[0].ApresPop);      // its own stack is empty, whatever the other holds
  EXPECT_TRUE(vus[1].AutreApresPop);  // the other's pop took nothing from it
  EXPECT_TRUE(T().EtatDuFil().Traces[tcPoserViolation].FEnTest[ctcTestCours].empty());

  const auto& octets = static_cast<TMemoryStream&>(*T().Stream).Octets();
  ASSERT_EQ(octets.size(), size_t(2 * KLignes * 42 * 2));
  // The order of lines is free but not their number: each thread must have written all 300 of its
  // own. The assertion on the first letter also keeps the index at 0 or 1.
  int parLettre[2] = {0, 0};
  for (size_t l = 0; l < size_t(2 * KLignes); ++l) {
    const uint8_t* p = octets.data() + l * 84;
    ASSERT_TRUE(p[0] == 'a' || p[0] == 'b') << "line " << l;
    ++parLettre[p[0] - 'a'];
    for (int i = 1; i < 40; ++i) ASSERT_EQ(p[2 * i], p[0]) << "line " << l;
    ASSERT_EQ(p[80], '\r');
    ASSERT_EQ(p[82], '\n');
  }
  EXPECT_EQ(parLettre[0], KLignes);
  EXPECT_EQ(parLettre[1], KLignes);
}

// A reset empties the stacks and the watched base of every thread, and a
// change of conditions reaches a thread that already traced.
TEST_F(TracesEssai, ReinitialisationEtConditionsAtteignentChaqueFil) {
  const TypeTracesCalculateur canal{tcPoserCoursCourant};
  T().TracesActives = canal;
  // The two threads take turns: while one changes the shared traces, the other waits at the
  // barrier. Each arrives four times.
  std::barrier etape(2);
  bool parleAvant = false, parleApres = false, videApresReinit = false;
  std::thread f([&] {
    T().PushCoursEnTest(canal, 9);
    parleAvant = TraceCalculActive(tcPoserCoursCourant, true);  // no condition yet
    etape.arrive_and_wait();                                    // 1
    etape.arrive_and_wait();                                    // 2: conditions changed
    parleApres = TraceCalculActive(tcPoserCoursCourant, true);
    etape.arrive_and_wait();  // 3
    etape.arrive_and_wait();  // 4: reset
    // Read on the thread itself, because EtatDuFil gives the state of the calling thread. That
    // thread never pops course 9, so an empty stack here can come from the reset alone.
    videApresReinit = T().EtatDuFil().Traces[tcPoserCoursCourant].FEnTest[ctcTestCours].empty();
  });
  etape.arrive_and_wait();
  // Changed after the other thread has already traced once, so it must not keep answering from the
  // conditions it saw then.
  T().Traces[tcPoserCoursCourant].FConditions[ctcTestCours] = {4};
  T().ConditionsModifiees();
  etape.arrive_and_wait();
  etape.arrive_and_wait();
  T().Reinitialiser();
  etape.arrive_and_wait();
  f.join();
  EXPECT_TRUE(parleAvant);
  EXPECT_FALSE(parleApres);  // 9 under test, 4 wanted
  EXPECT_TRUE(videApresReinit);
}

TEST(LibellesTrace, Diagnostics) {
  // The last three diagnostics have an empty label, which is the expected result for them.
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
  // A value without a label of its own gives a question mark instead of failing.
  EXPECT_EQ(LibelleTracePeriode(TypeGenrePeriode(9)), u"?");
  const uint32_t numeros[] = {1, 2};
  EXPECT_EQ(TexteTableauNumeros(numeros), u"{1, 2}");
  EXPECT_EQ(TexteTableauNumeros({}), u"{}");
}

TEST(LibellesTrace, NomDePersonneMasque) {
  const UString ligne = u"prof " + NomPersonneTrace(u"Dupontel", 12);
  // The first letter is kept, three stars replace the rest, and the number in brackets still
  // identifies the person. An empty name leaves the number alone, with no stars.
  EXPECT_EQ(ligne, u"prof D*** [12]");
  EXPECT_EQ(ligne.find(u"upontel"), UString::npos);
  EXPECT_EQ(NomPersonneTrace(u"", 3), u"[3]");
}

}  // namespace trace_calcul_test
}  // namespace tessaron

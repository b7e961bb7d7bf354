// The base verifier: the monitoring report's exact text, background passes
// at least 2000 ms apart on a controllable clock and none after one found
// faults (manual passes still run), stopping at the first broken reference,
// a correcting pass, the pass at the end of reading, and its registry of
// table verifiers.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "database/OptionsLibrairies.h"
#include "essais/BaseVerifEssai.h"
#include "essais/HorlogeEssai.h"

namespace tessaron {
namespace {

using namespace essai_verif;

// Milliseconds returned by Horloge. It sits at namespace scope because SetHorloge takes a plain
// function, which can't carry state; the fixture puts it back to 100000 before each test.
uint64_t GMaintenant = 0;
uint64_t Horloge() {
  return GMaintenant;
}

// A check of the whole table that raises.
class TVerifTableEnPanne : public TVerificationTable {
 public:
  TS_CLASSE(TVerifTableEnPanne, TVerificationTable)
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>&) override {
    // The text matters: the report test expects it after "EXCEPTION = ".
    throw EConvertError(u"panne");
  }
};

// An article check that takes some time.
class TVerifLente : public TVerificationArticle {
 public:
  TS_CLASSE(TVerifLente, TVerificationArticle)
  void Tester(uint32_t, TOptionsVerificationArticle&, IPtr<IErreur>&) override {
    // A real sleep, so the measured duration is at least 3 ms and outranks a check that returns at
    // once.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
};

// An article check of 0.4 ms a call on the test clock.
essai::THorlogeEssai* GHorlogeVerif = nullptr;
// GHorlogeVerif must point to a live clock before a pass runs this check, since Tester
// dereferences it directly.
class TVerifBreve : public TVerificationArticle {
 public:
  TS_CLASSE(TVerifBreve, TVerificationArticle)
  void Tester(uint32_t, TOptionsVerificationArticle&, IPtr<IErreur>&) override {
    GHorlogeVerif->Avancer(std::chrono::microseconds(400));
  }
};

// Each test gets an empty journal, a new base and one declared check, for negative values. A test
// that needs other checks reassigns GDeclarations before it calls Nouveau().
class VerificateurBase : public ::testing::Test {
 protected:
  VerificateurBase() {
    GJournal = &Journal;
    GDeclarations = [](TVerificateurTable& t) {
      t.AjouterVerificationUnitaire(CreerNonCompte<TVerifValeurNegative>());
    };
    Base = CreerNonCompte<TBaseVerifEssai>(1);
    GMaintenant = 100000;
  }
  ~VerificateurBase() override {
    // The verifier was built on Base, so it is released first. The globals are cleared because
    // Journal dies with the fixture.
    Verificateur.reset();
    Base->Detruire();
    GDeclarations = nullptr;
    GJournal = nullptr;
  }
  // Replaces the fixture's current verifier, so a test can call it again for fresh state. The call
  // inside is qualified because this member hides the free function of the same name.
  IPtr<IVerifiable> Nouveau(bool AFinLecture = false, uint8_t AOptionsAuto = 4) {
    auto v = ::tessaron::Nouveau<TVerificateurBaseEssai>(Base, AFinLecture, AOptionsAuto);
    v->SetHorloge(&Horloge);
    Verificateur = v;
    return Verificateur;
  }
  // Zero passes null options, which asks for a background pass. The result is null both when a
  // pass finds nothing and when it is skipped, so tests read Journal.Tests to tell the two apart.
  IPtr<IErreur> Passe(uint8_t AOptions) {
    IPtr<IErreur> r;
    Verificateur->Verifier(AOptions ? CreerOptionsVerification(AOptions) : nullptr, r);
    return r;
  }

  TJournalVerif Journal;
  TBaseVerifEssai* Base = nullptr;
  IPtr<IVerifiable> Verificateur;
};

TEST_F(VerificateurBase, RapportDeSurveillanceTexteExact) {
  EXPECT_EQ(GetRapportVerificateurBase(nullptr), u"");
  Nouveau();
  Base->Fille(1);
  EXPECT_EQ(GetRapportVerificateurBase(Verificateur), u"AUCUNE ERREUR !!!!");

  Base->Fille(-4);
  Base->FilleCassee();
  // Article 3 has the broken reference, so it is listed in the first part and then named as not
  // checked. Article 2, worth -4, gives the only business fault.
  EXPECT_EQ(
      GetRapportVerificateurBase(Verificateur),
      u"DETECTION PROBLEMES !!\r\n"
      u"DETECTION DE PROBLEMES DE REFERENCEMENTS\r\n"
      u"---------------------------\r\nTABLE TXiFillesVerif\r\n---------------------------\r\n"
      u"Article numéro 3 : \r\n\r\n"
      u"DETECTION PROBLEMES VERIFICATIONS METIERS\r\n"
      u"TVerifValeurNegative>TXiFillesVerif>2> Valeur négative¤"
      u"TVerificateurEssai - Article n°3 non vérifié à cause d'erreurs de référencements\r\n");
  EXPECT_EQ(Journal.Tests, 3);  // articles 1 and 2 of the last pass, 1 of the first

  GDeclarations = [](TVerificateurTable& t) {
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifTableEnPanne>());
  };
  Nouveau();
  // The exception raised by the table check ends up as report text instead of reaching the caller.
  EXPECT_EQ(GetRapportVerificateurBase(Verificateur), u"EXCEPTION = panne");
  EXPECT_TRUE(Verificateur->GetAVerifier());  // an unfinished pass signals nothing
}

TEST_F(VerificateurBase, PassesDeFondEspaceesDe2000ms) {
  Base->Fille(1);
  Nouveau();
  // The delay runs from the last pass that took place, not from the last request: the call at 1999
  // is skipped and the one at 2000 still runs. The next is then due at 4000, so 3999 is skipped
  // too.
  for (auto [LDecalage, LTests] :
       {std::pair{0, 1}, {1000, 1}, {1999, 1}, {2000, 2}, {3999, 2}, {4000, 3}}) {
    GMaintenant = 100000 + static_cast<uint64_t>(LDecalage);
    EXPECT_FALSE(Passe(0));
    EXPECT_EQ(Journal.Tests, LTests) << LDecalage;
  }
  EXPECT_TRUE(Verificateur->GetAVerifier());

  Nouveau(false, 0);  // no background options: never
  // The count stood at 3 from the passes above. Assigning in place keeps GJournal pointing at the
  // same object.
  Journal = {};
  EXPECT_FALSE(Passe(0));
  EXPECT_EQ(Journal.Tests, 0);
}

TEST_F(VerificateurBase, UneFauteArreteLesPassesDeFondPasLesManuelles) {
  Base->Fille(-1);
  Nouveau();
  ASSERT_TRUE(Passe(0));
  EXPECT_FALSE(Verificateur->GetAVerifier());
  // Well beyond the 2000 ms spacing, so only the earlier fault can explain the skipped passes
  // below.
  GMaintenant += 10000;
  EXPECT_FALSE(Passe(0));
  // Options of 4 still count as a background pass; 12 adds the bit 8 and runs.
  EXPECT_FALSE(Passe(4));
  EXPECT_EQ(Journal.Tests, 1);
  EXPECT_TRUE(Passe(12));  // manual
  EXPECT_EQ(Journal.Tests, 2);
}

TEST_F(VerificateurBase, ArretALaPremiereReferenceCassee) {
  Base->Fille(-1);
  Base->FilleCassee(-1);
  Nouveau();
  IPtr<IErreur> r = Passe(COptVerifArretPremiereErreur | 12);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), u"DETECTION DE PROBLEMES DE REFERENCEMENTS");
  EXPECT_EQ(r->GetNombreResultats(), 1);
  // Article 1 is negative and would have been reported, but the pass stopped before the business
  // checks.
  EXPECT_EQ(Journal.Tests, 0);  // no check of any table
  EXPECT_FALSE(Verificateur->GetAVerifier());
}

TEST_F(VerificateurBase, PasseCorrectriceReparePuisPlusRien) {
  GDeclarations = [](TVerificateurTable& t) {
    t.DeclarerCorrecteurReference(::tessaron::Nouveau<TCorrecteurSuppression>(u"NumeroMere"));
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifValeurNegative>());
  };
  Base->Fille(-1);
  Base->FilleCassee(-1);
  Nouveau();
  // Correcting: the broken article is deleted, then every article is checked.
  EXPECT_TRUE(Passe(COptVerifCorriger | 12));
  EXPECT_EQ(Base->Filles->NbArticles(), 1);
  // The negative value was corrected too, from -1 to 0, which is why the next pass finds nothing.
  EXPECT_EQ(Base->LireFille(1).Valeur, 0);
  EXPECT_FALSE(Passe(12));
}

TEST_F(VerificateurBase, VerificationFinLecture) {
  Base->FilleCassee();
  Nouveau(false);
  IPtr<IErreur> e;
  // With the end-of-reading flag off the call leaves the error null, although the broken article
  // is there. The second half changes only that flag.
  dynamic_cast<TVerificateurBase*>(Verificateur.get())->VerifierFinLecture(e);
  EXPECT_FALSE(e);

  Nouveau(true);
  dynamic_cast<TVerificateurBase*>(Verificateur.get())->VerifierFinLecture(e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(),
            u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
  ASSERT_EQ(e->GetNombreResultats(), 1);
  EXPECT_EQ(e->GetResultats()[0]->GetMessage(), u"DETECTION PROBLEMES !!");
  EXPECT_TRUE(Base->Filles->ArticleExiste(1));  // reported, not repaired
}

TEST_F(VerificateurBase, RegistreDesVerificateursDeTables) {
  Nouveau();
  auto* v = dynamic_cast<TVerificateurBase*>(Verificateur.get());
  EXPECT_EQ(v->GetVerificateurTable(Base->Filles)->GetNomTableVerifiee(), u"TXiFillesVerif");
  EXPECT_THROW(
      v->AjouterVerificateurTable(CreerNonCompte<TVerificateurTable>(Base, Base->Meres, true)),
      EListError);
  TXiClientServeur_* LAutre = Base->Filles->CreerTableVide();
  EXPECT_NO_THROW(v->GetVerificateurTable(LAutre));  // same class
  LAutre->Detruire();
  // An unknown table raises instead of giving back null.
  EXPECT_THROW(v->GetVerificateurTable(nullptr), EListError);
}

TEST_F(VerificateurBase, DureesDesVerificateursAvecLOptionCout) {
  // The number after "n°" follows the order of declaration, so the slow check is 2, while the rank
  // at the start of a line follows the duration.
  GDeclarations = [](TVerificateurTable& t) {
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifValeurNegative>());
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifLente>());
  };
  Base->Fille(1);
  Nouveau();
  // A global option, so it is put back to false after the pass or later tests would print
  // durations too.
  OptionsLibrairies().database.coutVerificateurs = true;
  ::testing::internal::CaptureStderr();
  Passe(12);
  const std::string LSortie = ::testing::internal::GetCapturedStderr();
  OptionsLibrairies().database.coutVerificateurs = false;
  // A search limited to position 0 tests the prefix alone; the total after it depends on real time
  // and can't be compared.
  EXPECT_EQ(LSortie.rfind(VersUtf8(u"TOP 10 des durées de vérificateurs (total = "), 0), 0u)
      << LSortie;
  // The slow check comes first; the quick one (0 ms) ends the list.
  EXPECT_NE(LSortie.find(VersUtf8(u" ms pour le vérificateur n°2 de la table TXiFillesVerif\n")),
            std::string::npos)
      << LSortie;
  EXPECT_NE(LSortie.find("   1 : "), std::string::npos) << LSortie;
}

// Calls shorter than a millisecond add up: ten of 0.4 ms are 4 ms, not ten
// times nothing.
TEST_F(VerificateurBase, DureesDAppelsDeMoinsDUneMillisecondeCumulees) {
  essai::THorlogeEssai LHorloge(std::chrono::milliseconds(5000));
  // Replaces the clock used to measure durations while in scope. It is separate from GMaintenant,
  // which stays at 100000 here.
  TSubstitutionHorloge LSubstitution(LHorloge);
  GHorlogeVerif = &LHorloge;
  GDeclarations = [](TVerificateurTable& t) {
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifBreve>());
  };
  for (int k = 0; k < 10; ++k) Base->Fille(1);
  Nouveau();
  OptionsLibrairies().database.coutVerificateurs = true;
  ::testing::internal::CaptureStderr();
  Passe(12);
  const std::string LSortie = ::testing::internal::GetCapturedStderr();
  OptionsLibrairies().database.coutVerificateurs = false;
  // LHorloge is local, so the pointer must not outlive this test.
  GHorlogeVerif = nullptr;
  // The whole text can be compared because only the check moves this clock: 10 articles at 400 µs
  // give 4000 µs.
  EXPECT_EQ(LSortie,
            VersUtf8(u"TOP 10 des durées de vérificateurs (total = 4 ms) :\n"
                     u"   1 : 4 ms pour le vérificateur n°1 de la table TXiFillesVerif\n"));
}

}  // namespace
}  // namespace tessaron

// Command line: ordinary and debug parameters, switches "-X" and "/X", and the
// execution context built from them.
#include <gtest/gtest.h>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "service/application/ContexteExecution.h"
#include "service/application/LigneDeCommande.h"

namespace tessaron {
namespace {

// Checks how program parameters are split and looked up, and how they decide the instance name and
// folder of an execution context. DefinirParametres replaces one list shared by the whole process,
// program path first, and the static queries then read it. CreerContexteExecution takes the name
// from its argument, else from the Serveur switch, else from a checksum of the program path.
// Because the list is shared, TearDown puts a fixed one back after each test.
class LigneDeCommande : public ::testing::Test {
 protected:
  void TearDown() override { TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron"}); }
};

TEST_F(LigneDeCommande, LeSeparateurFinitLesParametresOrdinaires) {
  TLigneDeCommande::DefinirParametres(
      {u"/opt/tessaron/Tessaron", u"-Serveur", u"A", u"--", u"-Serveur", u"B"});
  // Neither the program nor anything from the separator on is counted, so six entries give 2.
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 2);
  UString LValeur;
  // The search stops at the separator; otherwise the second switch could answer B.
  EXPECT_TRUE(TLigneDeCommande::ValeurParam(u"Serveur", LValeur));
  EXPECT_EQ(LValeur, u"A");
  EXPECT_EQ(TLigneDeCommande::ParamsDbg(), (std::vector<UString>{u"-Serveur", u"B"}));
  EXPECT_EQ(TLigneDeCommande::ParamStr(0), u"/opt/tessaron/Tessaron");
  EXPECT_EQ(TLigneDeCommande::ParamStr(2), u"A");
  EXPECT_EQ(TLigneDeCommande::ParamStr(3), u"");  // the separator is beyond ParamCount
  EXPECT_EQ(TLigneDeCommande::ParamStr(-1), u"");
}

TEST_F(LigneDeCommande, SansSeparateurToutEstOrdinaire) {
  TLigneDeCommande::DefinirParametres({u"prog", u"a", u"b"});
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 2);
  EXPECT_TRUE(TLigneDeCommande::ParamsDbg().empty());
  TLigneDeCommande::DefinirParametres({u"prog"});
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 0);
  EXPECT_EQ(TLigneDeCommande::ParamStr(0), u"prog");
}

TEST_F(LigneDeCommande, CommutateursAvecMoinsOuBarreEtAvecCasse) {
  struct TCas {
    UString Parametre;
    bool Reconnu;
  };
  // One leading dash or slash is removed and the rest must equal the name exactly: "--Serveur"
  // still has a dash left, and "-Serveurs" is too long.
  for (const TCas& c : {TCas{u"-Serveur", true}, TCas{u"/Serveur", true}, TCas{u"/serveur", false},
                        TCas{u"-serveur", false}, TCas{u"Serveur", false},
                        TCas{u"--Serveur", false}, TCas{u"-Serveurs", false}}) {
    TLigneDeCommande::DefinirParametres({u"prog", c.Parametre, u"valeur"});
    EXPECT_EQ(TLigneDeCommande::IemeParametreEst(1, u"Serveur"), c.Reconnu)
        << VersUtf8(c.Parametre);
    EXPECT_EQ(TLigneDeCommande::ParametrePresent(u"Serveur"), c.Reconnu) << VersUtf8(c.Parametre);
  }
}

TEST_F(LigneDeCommande, ValeurParamDuDernierParametreOuAbsent) {
  TLigneDeCommande::DefinirParametres({u"prog", u"-x", u"1", u"-Serveur", u"--", u"B"});
  UString LValeur = u"inchangée";
  // A switch with nothing after it is found and empties the value, while an absent one returns
  // false and leaves the variable as it was. The caller can thus tell the two apart.
  EXPECT_TRUE(TLigneDeCommande::ValeurParam(u"Serveur", LValeur));
  EXPECT_EQ(LValeur, u"");  // the separator is not a value
  LValeur = u"inchangée";
  EXPECT_FALSE(TLigneDeCommande::ValeurParam(u"svc", LValeur));
  EXPECT_EQ(LValeur, u"inchangée");
  EXPECT_TRUE(TLigneDeCommande::ValeurParam(u"x", LValeur));
  EXPECT_EQ(LValeur, u"1");
}

TEST_F(LigneDeCommande, LesParametresDuProcessusCommencentParLeCheminDuProgramme) {
  TLigneDeCommande::DefinirParametres({});  // read again from this test program
  UString LProgramme = TLigneDeCommande::ParamStr(0);
  ASSERT_FALSE(LProgramme.empty());
  EXPECT_EQ(LProgramme.front(), u'/');  // resolved, even when started by a relative path
  // The name of the test executable is fixed here, so renaming that target means changing this
  // text.
  EXPECT_NE(LProgramme.find(u"service_application_tests"), UString::npos);
}

// --- Execution context ---------------------------------------------------------

TEST_F(LigneDeCommande, NomInstanceParDefautEstLeMd5DuCheminEnGuidMinuscule) {
  struct TCas {
    UString Chemin;
    UString Nom;
  };
  // md5("/opt/tessaron/Tessaron") = 4dc37032 b522 0f83 aa16 51e60d5956e5, read as a GUID.
  for (const TCas& c : {TCas{u"/opt/tessaron/Tessaron", u"{3270c34d-22b5-830f-aa16-51e60d5956e5}"},
                        TCas{u"/srv/école/Tessaron", u"{afe2a242-997f-3090-c572-5d80e9519f98}"}}) {
    // The first three fields of a GUID are stored low byte first: 4dc37032 is written 3270c34d,
    // b522 becomes 22b5 and 0f83 becomes 830f. The last eight bytes keep their order.
    TLigneDeCommande::DefinirParametres({c.Chemin});
    EXPECT_EQ(NomInstanceParDefaut(), c.Nom);
  }
}

TEST_F(LigneDeCommande, LeNomDInstanceVientDuParametreDuCommutateurOuDuChemin) {
  IPtr<IContexteExecution> LContexte;
  TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron", u"-Serveur", u"Lycée"});
  CreerContexteExecution(u"Donné", u"/var/lib/tessaron", LContexte);
  EXPECT_EQ(LContexte->GetNomInstance(), u"Donné");
  // The slash ending this root must not be doubled in the folder checked below.
  CreerContexteExecution(u"", u"/var/lib/tessaron/", LContexte);
  EXPECT_EQ(LContexte->GetNomInstance(), u"Lycée");
  EXPECT_EQ(LContexte->GetRepertoire(), u"/var/lib/tessaron/Serveurs/Lycée/");
  TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron"});
  CreerContexteExecution(u"", u"/var/lib/tessaron", LContexte);
  EXPECT_EQ(LContexte->GetNomInstance(), u"{3270c34d-22b5-830f-aa16-51e60d5956e5}");
  LContexte->SetLibelle(u"Collège");
  EXPECT_EQ(LContexte->GetLibelle(), u"Collège");
}

TEST_F(LigneDeCommande, ContexteParDefautSousPlanningsEtEnregistrable) {
  // A context built this way lies under Plannings, whereas the one above lies under Serveurs.
  IPtr<IContexteExecution> LContexte = Nouveau<TContexteExecution>(true, u"/r", u"", u"I");
  EXPECT_EQ(LContexte->GetRepertoire(), u"/r/Plannings/I/");
  // Building a context does not register it; the lookup stays empty until LInscription exists.
  EXPECT_FALSE(GetContexteExecution());
  TInscriptionExtensions LInscription(IContexteExecution::IID, LContexte);
  EXPECT_EQ(GetContexteExecution(), LContexte);
}

TEST_F(LigneDeCommande, UnNomDInstanceQuiSortDeLaRacineEstRefuse) {
  // The name becomes a single folder below the root, so the dot names and both separators are
  // refused. The length 3 is needed for the last one: without it the text would end at the zero
  // character and be a plain, valid "a".
  for (const UString& LNom : {UString(u".."), UString(u"."), UString(u"../etc"), UString(u"a/b"),
                              UString(u"a\\b"), UString(u"a\0b", 3)}) {
    TLigneDeCommande::DefinirParametres({u"prog", u"-Serveur", LNom});
    IPtr<IContexteExecution> LContexte;
    EXPECT_THROW(CreerContexteExecution(u"", u"/var/lib/tessaron", LContexte), EConvertError)
        << VersUtf8(LNom);
    // After a refusal the output pointer is still null, so no half-built context reaches the
    // caller.
    EXPECT_FALSE(LContexte);
  }
}

}  // namespace
}  // namespace tessaron

// Options wrappers: the option lists built from the records' descriptions,
// and the options file read over the defaults (a damaged file deleted, a
// deletion that fails ignored, the question before a read).
#include <gtest/gtest.h>

#include <cerrno>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsCorva.h"
#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {

namespace options_wrapper_test {

// Points the options files into the test folder and puts the KIV options
// back to their defaults around each test.
class OptionsWrapper : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    TOptionsWrapper::DefinirContexte({CheminU() + u"/", u"Tessaron", [this] { return FSansParametre; }});
    OptionsCorva() = KOptionsCorvaParDefaut;
  }
  void TearDown() override {
    OptionsCorva() = KOptionsCorvaParDefaut;
    TOptionsWrapper::DefinirContexte({CheminU() + u"/", u"Tessaron", [] { return false; }});
    essai::DossierEssai::TearDown();
  }
  static constexpr const char* KFichierKIV = "Options KIV_Tessaron_POD.xml";
  void EcrireKIV(const std::string& AContenu) {
    Ecrire(KFichierKIV, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Options>" + AContenu + "</Options>");
  }
  bool FSansParametre = false;
};

}  // namespace options_wrapper_test

using namespace options_wrapper_test;

TEST(ListeOptions, ChaqueDescriptionNommeUnChampAvecSonType) {
  struct TCas {
    const char* Record;
    size_t Nombre;
    std::vector<TypeInfoOpt> Options;
  };
  const TCas LCas[] = {
      {"Librairies", 24, TOptionsWrapperLibrairies().Options()},
      {"CommunProduits", 35, TOptionsWrapperCommunProduits().Options()},
      {"FichiersInternet", 13, TOptionsWrapperCommunProduitsFichiersInternet().Options()},
      {"KIV", 37, TOptionsWrapperKIV().Options()},
  };
  for (const auto& c : LCas) {
    ASSERT_EQ(c.Options.size(), c.Nombre) << c.Record;
    for (const auto& o : c.Options) EXPECT_NE(o.TypeInf, nullptr) << VersUtf8(o.Name);
  }
  // The library options' offsets are those of their stored layout.
  const auto LLib = TOptionsWrapperLibrairies().Options();
  const auto LDecl = DeclOptionsLibrairies();
  for (size_t k = 0; k < LLib.size(); ++k) EXPECT_EQ(LLib[k].Offset, LDecl[k].Offset) << VersUtf8(LLib[k].Name);
  // A description naming no field is refused.
  const TypeDescriptionOption LFaux[] = {{u"trace.inexistant", u""}};
  EXPECT_THROW(ListerOptions(InfoType<TypeOptionsCorva>(), LFaux), EListError);
}

TEST_F(OptionsWrapper, FichierEtNomDeClasse) {
  EXPECT_EQ(TOptionsWrapperKIV().FichierSauvegarde(), CheminU() + u"/Options KIV_Tessaron_POD.xml");
  EXPECT_EQ(TOptionsWrapperCommunProduitsFichiersInternet().FichierSauvegarde(),
            CheminU() + u"/Options CommunProduits Fichiers Internet_Tessaron_POD.xml");
}

TEST_F(OptionsWrapper, InitialiserRemplitLesDeuxArbres) {
  OptionsCorva().placementauto.passes_resoluteur = 7;
  TOptionsWrapperKIV w;
  w.Initialiser();
  EXPECT_EQ(w.ValeurOptions().Get(u"placementauto.passes_resoluteur", 0u), 7u);
  EXPECT_EQ(w.ValeursParDefaut().Get(u"placementauto.passes_resoluteur", 0u), 2u);
  // Enumerations are Integer ordinals, sets Set bytes.
  EXPECT_EQ(w.ValeurOptions().GetAvecException(u"ImportEmploi.ModeExclusif").TypeProp(), TProprietes::tvInteger);
  EXPECT_EQ(w.ValeurOptions().GetAvecException(u"optimisation.parametres_amelioration").VSet()[0], 1);
  const TAutreInfo* i = w.AutreInfo(u"ImportEmploi.ModeExclusif");
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->ListeEnum.size(), 3u);
  EXPECT_EQ(i->ListeEnum[2], u"cImportExclusifAucunPourDebug");
}

TEST_F(OptionsWrapper, SansFichierLesDefautsRestentEtAucuneQuestion) {
  FSansParametre = true;
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  EXPECT_EQ(OptionsCorva().placementauto.timeout_resoluteur, 300000u);
  EXPECT_TRUE(OptionsCorva().GestionUtilisateurs.sans_en_monoposte);
}

TEST_F(OptionsWrapper, UnFichierNeChangeQueSesOptions) {
  EcrireKIV(
      "<Proprietes nom=\"placementauto\"><Cardinal nom=\"timeout_placement\" val=\"1234\"/></Proprietes>"
      "<Boolean nom=\"inconnue\" val=\"-1\"/>"
      "<Integer nom=\"ImportEmploi.ModeExclusif\" val=\"2\"/>"
      "<Set nom=\"optimisation.parametres_amelioration\"></Set>");
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  TypeOptionsCorva LAttendues = KOptionsCorvaParDefaut;
  LAttendues.placementauto.timeout_placement = 1234;
  LAttendues.ImportEmploi.ModeExclusif = cImportExclusifAucunPourDebug;
  LAttendues.optimisation.parametres_amelioration = {};
  TOptionsWrapperKIV LLu, LAttendu;
  LLu.Initialiser();
  {
    const TypeOptionsCorva LSauve = OptionsCorva();
    OptionsCorva() = LAttendues;
    LAttendu.Initialiser();
    OptionsCorva() = LSauve;
  }
  for (auto e = LAttendu.ValeurOptions().GetEnumerator(); e.MoveNext();)
    EXPECT_TRUE(LLu.ValeurOptions().GetAvecException(e.GetCurrent().PathProp) == e.GetCurrent().ValeurProp)
        << VersUtf8(e.GetCurrent().PathProp);
  EXPECT_TRUE(Existe(KFichierKIV));
}

TEST_F(OptionsWrapper, UnFichierEndommageEstSupprimeEtLesDefautsRestent) {
  struct TCas {
    const char* Nom;
    std::string Contenu;
    uint32_t TimeoutPlacement;  // applied before the fault
  };
  const TCas LCas[] = {
      {"pas du XML", "<Options><Cardinal", 30000},
      {"tag inconnu", "<Cardinal nom=\"placementauto.timeout_placement\" val=\"5\"/><Foo nom=\"x\"/>", 30000},
      {"mauvais genre", "<Integer nom=\"debug\" val=\"1\"/>", 30000},
      {"valeur illisible", "<Cardinal nom=\"placementauto.timeout_placement\" val=\"12x\"/>", 30000},
      {"ordinal hors type", "<Integer nom=\"ImportEmploi.ModeExclusif\" val=\"3\"/>", 30000},
      {"membre hors type", "<Set nom=\"optimisation.parametres_amelioration\">03</Set>", 30000},
      {"appliquee avant la faute",
       "<Cardinal nom=\"placementauto.timeout_placement\" val=\"5\"/><Boolean nom=\"trace.actif\" val=\"oui\"/>",
       30000},
      // Options apply in declaration order: those before the faulty one keep
      // the file's value.
      {"appliquee puis genre faux",
       "<Cardinal nom=\"placementauto.timeout_placement\" val=\"5\"/>"
       "<Integer nom=\"Eleves.VoirElevesClassesKIVSemaine\" val=\"0\"/>",
       5},
  };
  for (const auto& c : LCas) {
    OptionsCorva() = KOptionsCorvaParDefaut;
    if (c.Contenu.starts_with("<Options>"))
      Ecrire(KFichierKIV, c.Contenu);
    else
      EcrireKIV(c.Contenu);
    ChargerDepuisFichier<TOptionsWrapperKIV>();
    EXPECT_FALSE(Existe(KFichierKIV)) << c.Nom;
    EXPECT_EQ(OptionsCorva().placementauto.timeout_placement, c.TimeoutPlacement) << c.Nom;
    EXPECT_FALSE(OptionsCorva().debug) << c.Nom;
    EXPECT_FALSE(OptionsCorva().trace.actif) << c.Nom;
    EXPECT_EQ(OptionsCorva().ImportEmploi.ModeExclusif, cImportExclusifAnticipe) << c.Nom;
  }
}

TEST_F(OptionsWrapper, UneSuppressionQuiEchoueEstIgnoree) {
  EcrireKIV("<Foo/>");
  essai::TSystemeFichiersEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  LSysteme.EchouerDesAppel(TOperationFichier::Suppression, 1, EROFS);
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  EXPECT_TRUE(Existe(KFichierKIV));
  EXPECT_EQ(OptionsCorva().placementauto.timeout_placement, 30000u);
}

TEST_F(OptionsWrapper, SansParametreLaQuestionPrecedeLaLecture) {
  FSansParametre = true;
  EcrireKIV("<Boolean nom=\"debug\" val=\"-1\"/>");
  // With no handler the answer is Yes.
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  EXPECT_TRUE(OptionsCorva().debug);
  OptionsCorva() = KOptionsCorvaParDefaut;
  UString LQuestion;
  IPtr<IPileGestionMessageSimple> LPile =
      Nouveau<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [&](const UString& AMessage, const UString&, int32_t) {
            LQuestion = AMessage;
            return int32_t(7);  // No
          },
          true)));
  {
    TInscriptionExtensions LPileInscrite(IPileGestionMessageSimple::IID, LPile);
    ChargerDepuisFichier<TOptionsWrapperKIV>();
  }
  EXPECT_FALSE(OptionsCorva().debug);
  EXPECT_TRUE(Existe(KFichierKIV));
  EXPECT_NE(LQuestion.find(u"(TOptionsWrapperKIV)"), UString::npos);
}

TEST_F(OptionsWrapper, EcritPuisRelit) {
  OptionsCommunProduits().SMS.NomServeurTest = u"sms<&>\r\nessai";
  OptionsCommunProduits().tracetacheauto.niveauarchivagebase = 2;
  TOptionsWrapperCommunProduits w;
  w.Initialiser();
  w.ToFile();
  OptionsCommunProduits() = {};
  ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
  EXPECT_EQ(OptionsCommunProduits().SMS.NomServeurTest, u"sms<&>\r\nessai");
  EXPECT_EQ(OptionsCommunProduits().tracetacheauto.niveauarchivagebase, 2);
  OptionsCommunProduits() = {};
}

}  // namespace tessaron

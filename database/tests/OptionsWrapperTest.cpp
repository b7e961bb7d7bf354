// Options wrappers: the option lists built from the records' descriptions,
// and the options file read over the defaults (a damaged file deleted, a
// deletion that fails ignored, the question before a read).
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsCorva.h"
#include "database/tests/OptionsFichiersReference.h"
#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"

namespace tessaron {

namespace options_wrapper_test {

// A record with a field no options file holds.
struct TypeOptionsGrandEssai {
  int64_t Grand = 0;
};
TS_DECRIRE_RECORD(TypeOptionsGrandEssai, (Grand))

// Points the options files into the test folder and puts the KIV options
// back to their defaults around each test.
class OptionsWrapper : public essai::DossierEssai {
 protected:
  // The base fixture is set up first because the context is built from its folder. The lambda
  // reads FSansParametre when it is called, so a test can still change the flag after SetUp.
  void SetUp() override {
    essai::DossierEssai::SetUp();
    TOptionsWrapper::DefinirContexte(
        {CheminU() + u"/", u"Tessaron", [this] { return FSansParametre; }});
    OptionsCorva() = KOptionsCorvaParDefaut;
  }
  void TearDown() override {
    OptionsCorva() = KOptionsCorvaParDefaut;
    // The context outlives the fixture, so the lambda holding this is replaced by one that
    // captures nothing; otherwise a later call would read a destroyed object.
    TOptionsWrapper::DefinirContexte({CheminU() + u"/", u"Tessaron", [] { return false; }});
    essai::DossierEssai::TearDown();
  }
  static constexpr const char* KFichierKIV = "Options KIV_Tessaron_POD.xml";
  // AContenu is only the inside of the root element; the XML declaration and the Options tags are
  // added here.
  void EcrireKIV(const std::string& AContenu) {
    Ecrire(KFichierKIV,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Options>" + AContenu + "</Options>");
  }
  bool FSansParametre = false;
};

// The option number of APath in W's walk; -1 when absent.
int32_t NumeroOption(const TOptionsWrapper& W, UStringView APath) {
  // Tests look a number up by its path because it depends on the place of the option in the walk,
  // which moves when options are added.
  for (int32_t n = 0; n < W.GetNbOptions(); ++n)
    if (W.GetStrIdentifiant(n) == APath) return n;
  return -1;
}

// A dialog that records what it was given and answers with its value.
class TSaisieEssaiOptions : public TObjetInterfacable, public virtual IOptionSaisiesDiverses {
 public:
  TS_CLASSE(TSaisieEssaiOptions, TObjetInterfacable)
  TS_INTERFACES(IOptionSaisiesDiverses)
  TSaisieEssaiOptions(TProprietes::TypeValeurProp AReponse, bool AAccepte)
      : TObjetInterfacable(true), FReponse(std::move(AReponse)), FAccepte(AAccepte) {}
  // AValeur goes both ways: the value received is copied to Recue before the answer overwrites it.
  // On a refusal it is left as it came and false is returned.
  bool Saisir(TProprietes::TypeValeurProp& AValeur, const UString& ACaption, int32_t AMinEnum,
              const std::vector<UString>& AListeEnum, void*) override {
    Caption = ACaption;
    MinEnum = AMinEnum;
    ListeEnum = AListeEnum;
    Recue = AValeur;
    if (FAccepte) AValeur = FReponse;
    return FAccepte;
  }
  UString Caption;
  // Starts at a value that no test expects, so finding 0 later proves that Saisir was called and
  // passed it.
  int32_t MinEnum = -1;
  std::vector<UString> ListeEnum;
  TProprietes::TypeValeurProp Recue;

 private:
  TProprietes::TypeValeurProp FReponse;
  bool FAccepte;
};

class TJournauxEssaiOptions : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssaiOptions, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssaiOptions() : TObjetInterfacable(true) {}
  // Keeps the category and the text joined by a bar, and drops the other arguments.
  void AjouterEvenement(const UString& ACategorie, const UString&, int32_t, const UString& ATexte,
                        const UString&) override {
    Evenements.push_back(ACategorie + u"|" + ATexte);
  }
  std::vector<UString> Evenements;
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
      {"Librairies", 27, TOptionsWrapperLibrairies().Options()},
      {"CommunProduits", 35, TOptionsWrapperCommunProduits().Options()},
      {"FichiersInternet", 13, TOptionsWrapperCommunProduitsFichiersInternet().Options()},
      {"KIV", 37, TOptionsWrapperKIV().Options()},
  };
  for (const auto& c : LCas) {
    // An assertion and not an expectation: the offset loop below indexes two lists in parallel and
    // relies on this count for the library options.
    ASSERT_EQ(c.Options.size(), c.Nombre) << c.Record;
    for (const auto& o : c.Options) EXPECT_NE(o.TypeInf, nullptr) << VersUtf8(o.Name);
  }
  // The library options' offsets are those of their stored layout.
  const auto LLib = TOptionsWrapperLibrairies().Options();
  const auto LDecl = DeclOptionsLibrairies();
  for (size_t k = 0; k < LLib.size(); ++k)
    EXPECT_EQ(LLib[k].Offset, LDecl[k].Offset) << VersUtf8(LLib[k].Name);
  // A description naming no field is refused.
  const TypeDescriptionOption LFaux[] = {{u"trace.inexistant", u""}};
  EXPECT_THROW(ListerOptions(InfoType<TypeOptionsCorva>(), LFaux), EListError);
  // A described field of a type the files cannot hold is refused, not skipped.
  const TypeDescriptionOption LGrand[] = {{u"Grand", u""}};
  // A try block is used instead of EXPECT_THROW so that the message, which names the option, can
  // be checked too. Without an exception the ADD_FAILURE line is reached.
  try {
    ListerOptions(InfoType<TypeOptionsGrandEssai>(), LGrand);
    ADD_FAILURE() << "an int64 option was accepted";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"Option Grand : type de champ non pris en charge");
  }
}

TEST_F(OptionsWrapper, FichierEtNomDeClasse) {
  // The name is made of the context's folder, "Options ", the wrapper's own part, the context's
  // second string and "_POD.xml".
  EXPECT_EQ(TOptionsWrapperKIV().FichierSauvegarde(), CheminU() + u"/Options KIV_Tessaron_POD.xml");
  EXPECT_EQ(TOptionsWrapperCommunProduitsFichiersInternet().FichierSauvegarde(),
            CheminU() + u"/Options CommunProduits Fichiers Internet_Tessaron_POD.xml");
}

TEST_F(OptionsWrapper, InitialiserRemplitLesDeuxArbres) {
  // Changed before Initialiser, so that the two trees differ: the current values take 7 from the
  // live record while the defaults keep 2.
  OptionsCorva().placementauto.passes_resoluteur = 7;
  TOptionsWrapperKIV w;
  w.Initialiser();
  EXPECT_EQ(w.ValeurOptions().Get(u"placementauto.passes_resoluteur", 0u), 7u);
  EXPECT_EQ(w.ValeursParDefaut().Get(u"placementauto.passes_resoluteur", 0u), 2u);
  // Enumerations are Integer ordinals, sets Set bytes.
  EXPECT_EQ(w.ValeurOptions().GetAvecException(u"ImportEmploi.ModeExclusif").TypeProp(),
            TProprietes::tvInteger);
  // A set is stored as a bit mask: byte 0 equal to 1 has only bit 0 set, which is the member of
  // ordinal 0.
  EXPECT_EQ(w.ValeurOptions().GetAvecException(u"optimisation.parametres_amelioration").VSet()[0],
            1);
  const TAutreInfo* i = w.AutreInfo(u"ImportEmploi.ModeExclusif");
  ASSERT_NE(i, nullptr);
  // The position in the list is the ordinal, so three names cover ordinals 0 to 2.
  EXPECT_EQ(i->ListeEnum.size(), 3u);
  EXPECT_EQ(i->ListeEnum[2], u"cImportExclusifAucunPourDebug");
}

TEST_F(OptionsWrapper, SansFichierLesDefautsRestentEtAucuneQuestion) {
  // The setting under which a question may come before a read; with no file to read, the record
  // must simply keep its defaults.
  FSansParametre = true;
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  EXPECT_EQ(OptionsCorva().placementauto.timeout_resoluteur, 300000u);
  EXPECT_TRUE(OptionsCorva().GestionUtilisateurs.sans_en_monoposte);
}

TEST_F(OptionsWrapper, UnFichierNeChangeQueSesOptions) {
  // An option can be named by nested Proprietes elements or by a dotted path, and both forms are
  // used here. The unknown option must be passed over without condemning the file, and the empty
  // Set must clear a set that is not empty by default.
  EcrireKIV(
      "<Proprietes nom=\"placementauto\"><Cardinal nom=\"timeout_placement\" "
      "val=\"1234\"/></Proprietes>"
      "<Boolean nom=\"inconnue\" val=\"-1\"/>"
      "<Integer nom=\"ImportEmploi.ModeExclusif\" val=\"2\"/>"
      "<Set nom=\"optimisation.parametres_amelioration\"></Set>");
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  TypeOptionsCorva LAttendues = KOptionsCorvaParDefaut;
  LAttendues.placementauto.timeout_placement = 1234;
  LAttendues.ImportEmploi.ModeExclusif = cImportExclusifAucunPourDebug;
  LAttendues.optimisation.parametres_amelioration = {};
  TOptionsWrapperKIV LLu, LAttendu;
  // Filled now, while the live record still holds what the file gave; the record is swapped just
  // below.
  LLu.Initialiser();
  {
    // Initialiser reads the live record, so the expected tree is obtained by putting the expected
    // values there for a moment and then restoring the loaded ones.
    const TypeOptionsCorva LSauve = OptionsCorva();
    OptionsCorva() = LAttendues;
    LAttendu.Initialiser();
    OptionsCorva() = LSauve;
  }
  // Walks the whole expected tree and not just the three changed options, so an option altered by
  // mistake shows up. A path absent from the read tree raises.
  for (auto e = LAttendu.ValeurOptions().GetEnumerator(); e.MoveNext();)
    EXPECT_TRUE(LLu.ValeurOptions().GetAvecException(e.GetCurrent().PathProp) ==
                e.GetCurrent().ValeurProp)
        << VersUtf8(e.GetCurrent().PathProp);
  // A file with an unknown option is not a damaged one, so it is kept.
  EXPECT_TRUE(Existe(KFichierKIV));
}

TEST_F(OptionsWrapper, UnFichierEndommageEstSupprimeEtLesDefautsRestent) {
  struct TCas {
    const char* Nom;
    std::string Contenu;
    uint32_t TimeoutPlacement;
  };
  // Each row expects the default timeout of 30000, even where the file holds a valid 5 before the
  // fault. ModeExclusif has ordinals 0 to 2, so 3 is refused; the set byte 03 has bits 0 and 1,
  // and bit 1 is no member of the type.
  const TCas LCas[] = {
      {"pas du XML", "<Options><Cardinal", 30000},
      {"tag inconnu",
       "<Cardinal nom=\"placementauto.timeout_placement\" val=\"5\"/><Foo nom=\"x\"/>", 30000},
      {"mauvais genre", "<Integer nom=\"debug\" val=\"1\"/>", 30000},
      {"valeur illisible", "<Cardinal nom=\"placementauto.timeout_placement\" val=\"12x\"/>",
       30000},
      {"ordinal hors type", "<Integer nom=\"ImportEmploi.ModeExclusif\" val=\"3\"/>", 30000},
      {"membre hors type", "<Set nom=\"optimisation.parametres_amelioration\">03</Set>", 30000},
      {"appliquee avant la faute",
       "<Cardinal nom=\"placementauto.timeout_placement\" val=\"5\"/><Boolean nom=\"trace.actif\" "
       "val=\"oui\"/>",
       30000},
      // An option applied before the faulty one goes back too: never half a
      // file.
      {"appliquee puis genre faux",
       "<Cardinal nom=\"placementauto.timeout_placement\" val=\"5\"/>"
       "<Integer nom=\"Eleves.VoirElevesClassesKIVSemaine\" val=\"0\"/>",
       30000},
  };
  for (const auto& c : LCas) {
    // Every case starts from the defaults, so a value left by the previous one cannot be taken for
    // an effect of this file.
    OptionsCorva() = KOptionsCorvaParDefaut;
    // Content that brings its own root is written as it is, which lets the first case be cut off
    // in mid-tag; the others are wrapped into a well-formed file and fail on their elements.
    if (c.Contenu.starts_with("<Options>"))
      Ecrire(KFichierKIV, c.Contenu);
    else
      EcrireKIV(c.Contenu);
    ChargerDepuisFichier<TOptionsWrapperKIV>();
    EXPECT_FALSE(Existe(KFichierKIV)) << c.Nom;
    // In the two cases that apply 5 before the fault, 30000 here shows that the earlier assignment
    // was undone.
    EXPECT_EQ(OptionsCorva().placementauto.timeout_placement, c.TimeoutPlacement) << c.Nom;
    EXPECT_FALSE(OptionsCorva().debug) << c.Nom;
    EXPECT_FALSE(OptionsCorva().trace.actif) << c.Nom;
    EXPECT_EQ(OptionsCorva().ImportEmploi.ModeExclusif, cImportExclusifAnticipe) << c.Nom;
  }
}

TEST_F(OptionsWrapper, UneSuppressionQuiEchoueEstIgnoree) {
  // An unknown element makes the file damaged, which leads the load to attempt the deletion that
  // is refused below.
  EcrireKIV("<Foo/>");
  essai::TSystemeFichiersEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  // Deletions fail from the first one on, so a second try would not succeed either.
  LSysteme.EchouerDesAppel(TOperationFichier::Suppression, 1, EROFS);
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  // The load returns without raising: the file is still there and the defaults are in force.
  EXPECT_TRUE(Existe(KFichierKIV));
  EXPECT_EQ(OptionsCorva().placementauto.timeout_placement, 30000u);
}

TEST_F(OptionsWrapper, SansParametreLaQuestionPrecedeLaLecture) {
  FSansParametre = true;
  EcrireKIV("<Boolean nom=\"debug\" val=\"-1\"/>");
  // With no handler the answer is Yes.
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  EXPECT_TRUE(OptionsCorva().debug);
  // Back to the defaults, so that debug could become true again only through a second read.
  OptionsCorva() = KOptionsCorvaParDefaut;
  UString LQuestion;
  IPtr<IPileGestionMessageSimple> LPile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [&](const UString& AMessage, const UString&, int32_t) {
            LQuestion = AMessage;
            return int32_t(7);  // No
          },
          true)));
  {
    // The block bounds the registration, so the handler that answers No is gone once this load is
    // over.
    TInscriptionExtensions LPileInscrite(IPileGestionMessageSimple::IID, LPile);
    ChargerDepuisFichier<TOptionsWrapperKIV>();
  }
  EXPECT_FALSE(OptionsCorva().debug);
  // Answering No skips the read but does not delete the file, unlike a damaged file.
  EXPECT_TRUE(Existe(KFichierKIV));
  // The question names the wrapper's class between parentheses, which tells the user which options
  // are meant.
  EXPECT_NE(LQuestion.find(u"(TOptionsWrapperKIV)"), UString::npos);
}

TEST_F(OptionsWrapper, EcritPuisRelit) {
  // The text holds markup characters and a line end. XML readers normalise a raw CR LF, so getting
  // it back exactly requires the CR to be written in escaped form.
  OptionsCommunProduits().SMS.NomServeurTest = u"sms<&>\r\nessai";
  OptionsCommunProduits().tracetacheauto.niveauarchivagebase = 2;
  TOptionsWrapperCommunProduits w;
  w.Initialiser();
  w.ToFile();
  // The record is emptied between the write and the read, so the values checked below can come
  // only from the file.
  OptionsCommunProduits() = {};
  ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
  EXPECT_EQ(OptionsCommunProduits().SMS.NomServeurTest, u"sms<&>\r\nessai");
  EXPECT_EQ(OptionsCommunProduits().tracetacheauto.niveauarchivagebase, 2);
  // The fixture restores only the KIV options; these are put back here, since the reference file
  // test writes the same shared record.
  OptionsCommunProduits() = {};
}

TEST_F(OptionsWrapper, LaConsoleVoitEtEditeChaqueOption) {
  TOptionsWrapperLibrairies w;
  w.Initialiser();
  // The bounds check near the end relies on this count: with 27 options the valid numbers are 0 to
  // 26.
  ASSERT_EQ(w.GetNbOptions(), 27);
  struct TCas {
    const char16_t* Path;
    const char16_t* Type;
    const char16_t* Valeur;
  };
  const TCas LCas[] = {
      {u"debug", u"Boolean", u"FALSE"},
      {u"xi.IgnoreCheckCurrent", u"Boolean", u"TRUE"},
      {u"assertions.asm_int_3", u"TypeOptionAssert", u"cAssertStd"},
      {u"resultatbase.profondeurpileappels", u"Integer", u"-1"},
      {u"reseau.TaillePaquetsFlux", u"Cardinal", u"64"},
  };
  for (const auto& c : LCas) {
    const int32_t n = NumeroOption(w, c.Path);
    ASSERT_GE(n, 0) << VersUtf8(c.Path);
    EXPECT_EQ(w.GetStrType(n), c.Type) << VersUtf8(c.Path);
    EXPECT_EQ(w.GetStrValeur(n), c.Valeur) << VersUtf8(c.Path);
    // Nothing has been edited since Initialiser, so the current tree and the default tree agree
    // for each of these options.
    EXPECT_TRUE(w.GetEstValeurParDefaut(n)) << VersUtf8(c.Path);
  }
  EXPECT_EQ(w.GetStrDescription(NumeroOption(w, u"trace.actif")), u"activation des traces");

  // A boolean flips without a dialog, and goes back to its default.
  const int32_t LDebug = NumeroOption(w, u"debug");
  // No dialog has been given to the wrapper yet, so the flip cannot depend on one.
  EXPECT_TRUE(w.EditerOptionNumero(LDebug, nullptr));
  EXPECT_EQ(w.GetStrValeur(LDebug), u"TRUE");
  EXPECT_FALSE(w.GetEstValeurParDefaut(LDebug));
  EXPECT_TRUE(w.AffecterValeurParDefautAOptionNumero(LDebug));
  EXPECT_EQ(w.GetStrValeur(LDebug), u"FALSE");

  // An enumeration goes through the dialog with its caption and names; a
  // refused dialog changes nothing.
  const int32_t LAssert = NumeroOption(w, u"assertions.asm_int_3");
  // The dialog carries the answer 1 but refuses it; were it applied all the same, the value would
  // read cAssertAsmInt3.
  auto LRefus = Nouveau<TSaisieEssaiOptions>(int32_t(1), false);
  w.SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses>(LRefus));
  w.EditerOptionNumero(LAssert, nullptr);
  EXPECT_EQ(w.GetStrValeur(LAssert), u"cAssertStd");
  // Accepted this time: the answer 2 is the ordinal of the third name, cAssertDialogue.
  auto LSaisie = Nouveau<TSaisieEssaiOptions>(int32_t(2), true);
  w.SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses>(LSaisie));
  w.EditerOptionNumero(LAssert, nullptr);
  EXPECT_EQ(LSaisie->Caption, u"Modification de assertions.asm_int_3 (TypeOptionAssert)");
  EXPECT_EQ(LSaisie->ListeEnum,
            (std::vector<UString>{u"cAssertStd", u"cAssertAsmInt3", u"cAssertDialogue"}));
  EXPECT_EQ(LSaisie->MinEnum, 0);
  // The dialog receives the current value, still 0, which also confirms that the refused edit left
  // the tree alone.
  EXPECT_TRUE(LSaisie->Recue == TProprietes::TypeValeurProp(int32_t(0)));
  EXPECT_EQ(w.GetStrValeur(LAssert), u"cAssertDialogue");
  // An ordinal beyond the names is shown as its number.
  w.ValeurOptions().Affecter(u"assertions.asm_int_3", int32_t(7));
  EXPECT_EQ(w.GetStrValeur(LAssert), u"7");

  // Both ends of the range are tried: 27 is the first number past the last option and -1 lies
  // below the first.
  EXPECT_THROW(w.GetStrValeur(27), ERangeError);
  EXPECT_THROW(w.GetStrType(-1), ERangeError);
  // The option stays in the current tree but loses its default, so its number still resolves and
  // it is the comparison that raises, naming the path.
  w.ValeursParDefaut().Supprimer(u"debug", true);
  try {
    w.GetEstValeurParDefaut(LDebug);
    ADD_FAILURE();
  } catch (const EExceptionProprieteInexistante& e) {
    EXPECT_EQ(e.Message(), u"Propriété non trouvée : debug");
  }
}

TEST_F(OptionsWrapper, ValeursDesEnsemblesTextesEtReels) {
  TOptionsWrapperKIV w;
  w.Initialiser();
  const int32_t LSet = NumeroOption(w, u"optimisation.parametres_amelioration");
  ASSERT_GE(LSet, 0);
  EXPECT_EQ(w.GetStrType(LSet), u"set of TypeParamAmeliorationOptim");
  EXPECT_EQ(w.GetStrValeur(LSet), u"[TjsUtiliserGenantsIndirect]");
  // A member beyond the names is written as its number.
  const uint8_t LMembres[] = {0x21};  // 0 and 5
  // 0x21 is 0x20 + 0x01, that is bits 5 and 0, and the last argument is the length in bytes.
  // Member 0 has a name and 5 has none.
  w.ValeurOptions().AffecterSet(u"optimisation.parametres_amelioration", LMembres, 1);
  EXPECT_EQ(w.GetStrValeur(LSet), u"[TjsUtiliserGenantsIndirect, 5]");

  // Kinds no record declares, as the console would show them.
  w.ValeurOptions().Affecter(u"zz.reel", 2.5L);
  // The type of the literal chooses the kind: a plain double is stored as a date, as the type
  // checked below shows, whereas the long double 2.5L above is a real.
  w.ValeurOptions().Affecter(u"zz.date", 45000.75);
  w.ValeurOptions().AffecterSet(u"zz.ensemble", LMembres, 1);
  w.ValeurOptions().Affecter(u"zz.texte", u"abc");
  w.ValeurOptions().AffecterBlob(u"zz.blob", "x", 1);
  EXPECT_EQ(w.GetStrValeur(NumeroOption(w, u"zz.reel")), u"2,5");
  EXPECT_EQ(w.GetStrValeur(NumeroOption(w, u"zz.date")), DateCourteEnChaine(45000.75));
  // This set belongs to no described option, so there are no names to use: its members appear as
  // bare numbers, separated without a space.
  EXPECT_EQ(w.GetStrValeur(NumeroOption(w, u"zz.ensemble")), u"[0,5]");
  EXPECT_EQ(w.GetStrType(NumeroOption(w, u"zz.texte")), u"STRING");
  EXPECT_EQ(w.GetStrValeur(NumeroOption(w, u"zz.blob")), u"Blob");
  EXPECT_EQ(w.GetStrType(NumeroOption(w, u"zz.date")), u"TDateTime");
}

// What the console writes after Initialiser, record by record: every option,
// nested records as "Proprietes" elements, each level sorted.
TEST_F(OptionsWrapper, ChaqueRecordEcritSonFichierDeReference) {
  // The order matters: Initialiser fills the tree from the live record and ToFile writes that
  // tree.
  const auto LEcrire = [](TOptionsWrapper& w) {
    w.Initialiser();
    EXPECT_TRUE(w.ToFile());
  };
  TOptionsWrapperLibrairies l;
  LEcrire(l);
  // The comparison is exact, text for text, so an option left changed in the shared record by an
  // earlier test would fail here as surely as a change of format.
  EXPECT_EQ(Lire("Options Librairies_Tessaron_POD.xml"), KReferenceOptionsLibrairies);
  TOptionsWrapperCommunProduits c;
  LEcrire(c);
  EXPECT_EQ(Lire("Options CommunProduits_Tessaron_POD.xml"), KReferenceOptionsCommunProduits);
  TOptionsWrapperCommunProduitsFichiersInternet f;
  LEcrire(f);
  EXPECT_EQ(Lire("Options CommunProduits Fichiers Internet_Tessaron_POD.xml"),
            KReferenceOptionsCommunProduitsFichiersInternet);
}

TEST_F(OptionsWrapper, UneEcritureQuiEchoueLaisseLAncienFichierEntier) {
  const std::string LFichier = "Options CommunProduits_Tessaron_POD.xml";
  const std::string LAncien =
      "<?xml version=\"1.0\"?><Options><Boolean nom=\"debug\" val=\"-1\"/></Options>";
  auto LJournaux = Nouveau<TJournauxEssaiOptions>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, IPtr<IInterface>(LJournaux));
  TOptionsWrapperCommunProduits w;
  // Filled once before the loop, so each ToFile writes the same values and can be compared with a
  // single new content.
  w.Initialiser();
  essai::TSystemeFichiersEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  Ecrire(LFichier, LAncien);
  // The counter restarts after the old file is laid down, so call 1 is the first one counted for
  // ToFile.
  LSysteme.RemettreAZero();
  // A run without failure gives the number of calls to go through and the content that a complete
  // write produces.
  ASSERT_TRUE(w.ToFile());
  const uint64_t LAppels = LSysteme.Appels();
  const std::string LNouveau = Lire(LFichier);
  int LEchecs = 0;
  // Each call made by the successful run is failed in turn, numbered from 1.
  for (uint64_t k = 1; k <= LAppels; ++k) {
    // A previous round may have left the new content, so the old file is put back first; the
    // counter is then reset, so that k counts from the start of ToFile.
    Ecrire(LFichier, LAncien);
    LSysteme.RemettreAZero();
    LSysteme.EchouerAppel(k, EIO);
    const bool LOk = w.ToFile();
    const std::string LContenu = Lire(LFichier);
    if (LOk) {
      // A failed call need not make the write fail, but a reported success must leave the complete
      // new content.
      EXPECT_EQ(LContenu, LNouveau) << LSysteme.DescriptionAppel(k);
    } else {
      ++LEchecs;
      // The folder's sync comes after the rename: the new content stands,
      // not known to be durable, and the failure is reported.
      const bool LDossier = LSysteme.DescriptionAppel(k).find(Chemin() + ")") != std::string::npos;
      // A failure at the folder's sync is recognised by the folder's path closing the call's
      // description; at other failed calls the old file must be intact.
      EXPECT_EQ(LContenu, LDossier ? LNouveau : LAncien) << LSysteme.DescriptionAppel(k);
    }
    // Whatever the outcome, the options file must be alone in the folder: a temporary file left
    // behind fails here.
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(Chemin(), e))
      EXPECT_EQ(f.path().filename().string(), LFichier) << LSysteme.DescriptionAppel(k);
  }
  EXPECT_GE(LEchecs, 3);  // open, write, sync, rename
  // One event for each reported failure and none for a success, the first run included.
  ASSERT_EQ(LJournaux->Evenements.size(), size_t(LEchecs));
  EXPECT_NE(LJournaux->Evenements[0].find(u"Application|Écriture impossible du fichier d'options "),
            UString::npos);
}

}  // namespace tessaron

// The ordered start-up of the server's units: options defaults and files in
// their order, the meta-information and class lists, the hooks, the shared
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <functional>
#include <memory>

#include "database/InfosChamps.h"
#include "database/OptionsCommunProduits.h"
#include "database/OptionsCorva.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/ChangementDeLangue.h"
#include "foundation/systeme/Image.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/timetable/Type_Diagnostic.h"
#include "server/InitialisationUnites.h"

namespace tessaron {

namespace initialisation_unites_test {

// Gives each test a folder of its own for the options files and, at the end, puts the shared
// options back to their defaults. The options are global to the process, so a value left behind
// would reach the following tests.
class InitialisationUnites : public essai::DossierEssai {
 protected:
  void SetUp() override {
    // The base class goes first, since the context set next uses the path of the test's folder.
    // The product name given there is part of the names of the files the tests write, as in
    // "Options KIV_Tessaron_POD.xml".
    essai::DossierEssai::SetUp();
    TOptionsWrapper::DefinirContexte({CheminU() + u"/", u"Tessaron", [] { return false; }});
  }
  void TearDown() override {
    // Only the steps that copy defaults are run again, not those that load files, so nothing
    // written in the test's folder is read back. This happens before the base class's own
    // TearDown.
    for (const auto& e : EtapesOptionsUnites())
      if (UString(e.Nom).starts_with(u"copie")) e.Executer();
    essai::DossierEssai::TearDown();
  }
  // Runs the steps up to the one named ANom, included.
  static void ExecuterJusqua(UStringView ANom) {
    // The steps run in the order of the production list. If no step bears the name, the loop does
    // not stop and runs them all, so a renamed step would change what the tests observe without an
    // error here.
    for (const auto& e : EtapesOptionsUnites()) {
      e.Executer();
      if (ANom == e.Nom) return;
    }
  }
};

}  // namespace initialisation_unites_test

using namespace initialisation_unites_test;

TEST_F(InitialisationUnites, SansFichierChaqueOptionTientSonDefaut) {
  // Values left by an earlier run are replaced by the defaults.
  OptionsCorva().placementauto.timeout_resoluteur = 1;
  OptionsLibrairies().debug = true;
  OptionsCommunProduits().SMS.PortServeurTest = 1;
  OptionsCommunProduitsFichiersInternet().ActiverStrictMode = true;
  // These options are replaced as a whole: the test takes a copy of the defaults, changes one
  // field and hands the record back, where the other groups are changed in place.
  TypeOptionsNebrix LNebrix = OptionsNebrixParDefaut();
  LNebrix.LatenceImportAutomatique = 1;
  RemplacerOptionsNebrix(LNebrix);
  // The folder holds no options file, so the loading steps have nothing to apply and the defaults
  // must still stand after them.
  ExecuterJusqua(u"chargement Options KIV");
  struct TCas {
    const char* Record;
    std::unique_ptr<TOptionsWrapper> Wrapper;
  };
  TCas LCas[] = {
      {"Librairies", std::make_unique<TOptionsWrapperLibrairies>()},
      {"CommunProduits", std::make_unique<TOptionsWrapperCommunProduits>()},
      {"FichiersInternet", std::make_unique<TOptionsWrapperCommunProduitsFichiersInternet>()},
      {"Nebrix", std::make_unique<TOptionsWrapperNebrix>()},
      {"KIV", std::make_unique<TOptionsWrapperKIV>()},
  };
  // Walks through the properties of each options group and compares each value with the default
  // recorded under the same path, so a new option is covered without touching the test.
  for (auto& c : LCas) {
    c.Wrapper->Initialiser();
    int LNombre = 0;
    for (auto e = c.Wrapper->ValeurOptions().GetEnumerator(); e.MoveNext(); ++LNombre)
      EXPECT_TRUE(c.Wrapper->ValeursParDefaut().GetAvecException(e.GetCurrent().PathProp) ==
                  e.GetCurrent().ValeurProp)
          << c.Record << " " << VersUtf8(e.GetCurrent().PathProp);
    // Guards against a loop that checks nothing: an empty enumeration would otherwise pass.
    EXPECT_GT(LNombre, 10) << c.Record;
  }
  // The fields spoiled at the start are checked against literal values too, since the loop above
  // only proves that the values and the defaults agree with each other: 1 must have become 300000,
  // and the latency 1 must be 200 again.
  EXPECT_EQ(OptionsCorva().placementauto.timeout_resoluteur, 300000u);
  EXPECT_EQ(OptionsNebrix().LatenceImportAutomatique, 200);
  EXPECT_EQ(OptionsNebrix().evaluateur.max_agencements_pere_desancres, 240);
  EXPECT_EQ(OptionsNebrix().evaluateur.avec_cache_parties_liees,
            TypeModeCachePartiesLiees{cCacheArbre});
  EXPECT_EQ(OptionsNebrix().GestionSemaines.ModeVerrou, cVerrousSemainesSecondaires);
  EXPECT_FALSE(OptionsLibrairies().debug);
  EXPECT_EQ(OptionsCommunProduits().SMS.PortServeurTest, 80);
  EXPECT_FALSE(OptionsCommunProduitsFichiersInternet().ActiverStrictMode);
}

TEST_F(InitialisationUnites, LesFichiersSontLusDansLOrdreApresLeursDefauts) {
  // Two ways of naming a nested option are exercised: nested "Proprietes" elements in this file, a
  // dotted path in the next one.
  Ecrire("Options KIV_Tessaron_POD.xml",
         "<Options><Proprietes nom=\"placementauto\"><Cardinal nom=\"timeout_placement\" "
         "val=\"5\"/></Proprietes>"
         "</Options>");
  // The file's property name carries an accent that the C++ field lacks; the value 12 checked
  // below shows that the accented name reaches the field.
  Ecrire("Options NEBRIX_Tessaron_POD.xml",
         "<Options><Integer nom=\"GestionSemaines.ModeVerrou\" val=\"0\"/>"
         "<Integer nom=\"evaluateur.max_agencements_pere_désancres\" val=\"12\"/>"
         "<Set nom=\"evaluateur.avec_cache_parties_liees\">01</Set></Options>");
  // Spoiled on purpose, to show that the copy of the defaults really runs.
  OptionsCorva().debug = true;
  // A step between the copy of the defaults and the load sees the defaults.
  ExecuterJusqua(u"copie TypeOptionsCorva");
  EXPECT_FALSE(OptionsCorva().debug);
  // The KIV file already asks for 5, but at this step only the defaults have been copied, so 30000
  // is expected. The Nebrix values below already come from their file: that group is loaded before
  // this copy.
  EXPECT_EQ(OptionsCorva().placementauto.timeout_placement, 30000u);
  EXPECT_EQ(OptionsNebrix().GestionSemaines.ModeVerrou, cVerrousSemainesPrioritaires);
  EXPECT_EQ(OptionsNebrix().evaluateur.max_agencements_pere_desancres, 12);
  EXPECT_EQ(OptionsNebrix().evaluateur.avec_cache_parties_liees,
            TypeModeCachePartiesLiees{cCacheEnsemble});
  // Resumes at the step after the named one. The flag is updated after the test on it, so the
  // named step is not run twice; a second copy of the defaults would not be the sequence of a real
  // start-up.
  bool LApres = false;
  for (const auto& e : EtapesOptionsUnites()) {
    if (LApres) e.Executer();
    LApres = LApres || UStringView(e.Nom) == u"copie TypeOptionsCorva";
  }
  EXPECT_EQ(OptionsCorva().placementauto.timeout_placement, 5u);
  // An option that the file does not mention keeps its default next to one that the file changes.
  EXPECT_EQ(OptionsCorva().placementauto.timeout_resoluteur, 300000u);
}

TEST_F(InitialisationUnites, LesLimitesDImagesDuFichierBornentLesLecteurs) {
  // Sets two limits out of several; the height is left out to check that it keeps its built-in
  // value.
  Ecrire("Options Librairies_Tessaron_POD.xml",
         "<Options><Proprietes nom=\"images\"><Integer nom=\"LargeurMax\" val=\"2\"/>"
         "<Cardinal nom=\"PixelsMax\" val=\"4\"/></Proprietes></Options>");
  ExecuterJusqua(u"chargement Options KIV");
  EXPECT_EQ(LimitesImageParDefaut().LargeurMax, 2);
  EXPECT_EQ(LimitesImageParDefaut().HauteurMax, TypeLimitesImage{}.HauteurMax);
  // A 3x1 bitmap is over the width read from the file.
  std::vector<uint8_t> LBmp(54 + 12, 0);
  // Writes a number lowest byte first, as the bitmap format requires whatever the machine:
  // Poser(10, 54, 4) puts 54 at offset 10 and zeros in the next three bytes.
  const auto Poser = [&](size_t AOu, uint32_t AValeur, int AOctets) {
    for (int k = 0; k < AOctets; ++k) LBmp[AOu + k] = static_cast<uint8_t>(AValeur >> (8 * k));
  };
  LBmp[0] = 'B';
  LBmp[1] = 'M';
  Poser(2, static_cast<uint32_t>(LBmp.size()), 4);
  Poser(10, 54, 4);
  Poser(14, 40, 4);
  Poser(18, 3, 4);
  Poser(22, 1, 4);
  Poser(26, 1, 2);
  Poser(28, 24, 2);
  // Three pixels are within the limit of 4, so the refusal can only be due to the width, 3 against
  // 2.
  EXPECT_THROW(LireBitmap(LBmp.data(), LBmp.size()), EImageInvalide);
  // With the built-in limits back, the same bytes are read without error, which proves that the
  // earlier refusal was due to the limits and not to a malformed bitmap. It also frees later tests
  // from the narrow limits.
  DefinirLimitesImageParDefaut({});
  EXPECT_EQ(LireBitmap(LBmp.data(), LBmp.size()).Largeur, 3);
}

TEST_F(InitialisationUnites, MetaInfosEtListesDeClasses) {
  InitialiserUnites();
  // A second call must be harmless: the checks that follow run on the state left by both.
  InitialiserUnites();  // once
  // Every violation class of the table is registered for its diagnostics,
  // each as the engine's own start-up registers it.
  for (const auto& v : ViolationsDiagnosticsUnites()) {
    ASSERT_NE(ClasseViolationNommee(v.Classe), nullptr) << VersUtf8(v.Classe);
    for (const char16_t* d : v.Diagnostics) {
      TypeDiagnostic LValeur{};
      // The table holds diagnostics by name. Converting them through the enum's description
      // catches a misspelt one here, before a default value could be looked up in its place.
      ASSERT_TRUE(boost::describe::enum_from_string(VersUtf8(d).c_str(), LValeur)) << VersUtf8(d);
      EXPECT_EQ(TViolationPotentielle::ClasseViolation(LValeur), ClasseViolationNommee(v.Classe))
          << VersUtf8(d);
    }
  }
  // The opposite case: a diagnostic without a registered class gives null, so the equalities above
  // are not satisfied by some common fallback.
  EXPECT_EQ(TViolationPotentielle::ClasseViolation(DiagMaximumHoraireRessourceMatinAB), nullptr);
  ASSERT_EQ(MetaInfosInterfacesUnites().size(), 28u);
  for (const auto& m : MetaInfosInterfacesUnites()) {
    // Goes from the name to the meta-information and then to its identifier, so both directions of
    // the registry are checked for each interface.
    const IPtr<IMetaInfo> i = TSingletonMetaInfo::GetMetaInfoParNom(m.Nom);
    ASSERT_TRUE(i) << VersUtf8(m.Nom);
    TGUID g;
    TSingletonMetaInfo::GetGuidMetaInfo(i, g);
    EXPECT_EQ(g, m.Guid) << VersUtf8(m.Nom);
  }
  EXPECT_EQ(ClassesSerialisablesUnites().size(), 130u);
  EXPECT_EQ(ExceptionsSerialisablesUnites().size(), 97u);
  // The first and last names are pinned because the position in the lists matters: a later test
  // takes a range of the exceptions between two names.
  EXPECT_EQ(UString(ClassesSerialisablesUnites().front()), u"TProxyGeneriqueServiceInvocable");
  EXPECT_EQ(UString(ClassesSerialisablesUnites().back()), u"TResultatSse");
  EXPECT_EQ(UString(ExceptionsSerialisablesUnites().back()), u"TAbandonSaisieProgrammationRetenue");
  // A bound name is the meta-information of a class of that name.
  int LLiees = 0;
  // Names without meta-information are not a failure. They are recorded as a property of the test,
  // so the report shows which entries of the lists remain unbound.
  std::string LNonLiees;
  for (const auto& l : {ClassesSerialisablesUnites(), ExceptionsSerialisablesUnites()})
    for (const char16_t* n : l)
      if (!TSingletonMetaInfo::GetMetaInfoParNom(n)) LNonLiees += VersUtf8(n) + " ";
  RecordProperty("NonLiees", LNonLiees);
  for (const auto& l : {ClassesSerialisablesUnites(), ExceptionsSerialisablesUnites()})
    for (const char16_t* n : l)
      if (const IPtr<IMetaInfo> i = TSingletonMetaInfo::GetMetaInfoParNom(n)) {
        ++LLiees;
        // The registry keeps names in capitals.
        EXPECT_EQ(MajusculesAscii(i->GetNom()), MajusculesAscii(n));
      }
  // Without this, a registry that bound no name at all would pass the loop above.
  EXPECT_GT(LLiees, 0);
  // A declaration under a name already taken is refused.
  EXPECT_THROW(TSingletonMetaInfo::GetMetaInfo(
                   TGUID::Depuis("{9C1A8E07-3F60-4C52-9D43-6E0B1F7A2C18}"), u"IFSTout"),
               Exception);
  // Undoes the initialisation made here, so that the next test starts its own.
  FinaliserUnites();
}

// The services' exceptions, from EArgumentInvalide to the last group
// component refusal, are all registered in the server: a client rebuilds each
// by its name.
TEST_F(InitialisationUnites, ExceptionsDesServicesToutesLiees) {
  const auto l = ExceptionsSerialisablesUnites();
  auto Position = [&](UStringView n) {
    // The list holds pointers to characters, so the comparison goes through a view: comparing the
    // pointers would test addresses and not text.
    return std::find_if(l.begin(), l.end(), [&](const char16_t* x) { return UStringView(x) == n; });
  };
  const auto LDebut = Position(u"EArgumentInvalide"),
             LFin = Position(u"EErreurGroupeComposanteStages");
  // Checked with an ASSERT before the subtraction and the loop, since both would go wrong with an
  // end iterator.
  ASSERT_TRUE(LDebut != l.end() && LFin != l.end());
  // A distance of 43 with both ends included means 44 exceptions are looked up, hence the "<=" of
  // the loop.
  EXPECT_EQ(LFin - LDebut, 43);
  for (auto it = LDebut; it <= LFin; ++it)
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(*it)) << VersUtf8(*it);
}

// Every bound class and exception of the lists is created by its name's
// instanciator, as a reader does, written by the binary formatter and read
// back as an object of its class.
TEST_F(InitialisationUnites, ClassesLieesReconstruitesParLeurNom) {
  InitialiserUnites();
  // A proxy is written with the service it stands for: a bare one has none.
  // The ident counters' class has a protected destructor, so no virtual
  // constructor: its instanciator makes nothing.
  const std::vector<UString> LSansInstance{u"TProxyGeneriqueServiceInvocable",
                                           u"TCompteurIdentBaseDOrigine"};
  int LReconstruites = 0;
  for (const auto& l : {ClassesSerialisablesUnites(), ExceptionsSerialisablesUnites()})
    for (const char16_t* n : l) {
      const IPtr<IMetaInfoClasse> m =
          Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(n));
      // Skips names that have no class meta-information as well as the two that cannot be rebuilt.
      // The count at the end makes sure that the skipping does not empty the test.
      if (!m || std::find(LSansInstance.begin(), LSansInstance.end(), n) != LSansInstance.end())
        continue;
      const IPtr<IInstanciateur> i = Supports<IInstanciateur>(IPtr<IInterface>(m));
      ASSERT_TRUE(i) << VersUtf8(n);
      // Held by interface only, as a reader hands what it reads.
      IInterface* LObjet = i->Instancier();
      ASSERT_NE(LObjet, nullptr) << VersUtf8(n);
      // Objects of this family do not count references by default, so counting is switched on
      // before an interface pointer takes hold; otherwise LCree could not manage the object's
      // lifetime.
      if (auto* o = dynamic_cast<TObjetSansComptage*>(LObjet)) o->CompterReferences();
      const IPtr<IInterface> LCree(LObjet);
      // Comes after LCree has taken hold, so that an interface pointer already keeps the object
      // when the creator lets go. LObjet is used further down and relies on LCree for that.
      if (auto* o = dynamic_cast<TObjetInterfacable*>(LObjet)) o->Liberer();
      TMemoryStream LFlux;
      IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
      f->EcrireObjet(LObjet, TFSTout::Instance());
      // Writing leaves the position at the end, and the same formatter reads from the same stream,
      // so it has to be rewound first.
      LFlux.SetPosition(0);
      const IPtr<IInterface> LLu = f->LireInterface(TFSTout::Instance());
      ASSERT_TRUE(LLu) << VersUtf8(n);
      // typeid gives the real class only when applied to an object of a polymorphic type, hence
      // the reference instead of the smart pointer, whose own type would be compared otherwise.
      const IInterface& LLuRef = *LLu;
      EXPECT_TRUE(typeid(LLuRef) == typeid(*LObjet)) << VersUtf8(n);
      ++LReconstruites;
    }
  EXPECT_GT(LReconstruites, 10);
  FinaliserUnites();
}

TEST_F(InitialisationUnites, UnModuleDeLangueNommeQuiNeSeChargePasArreteLeDemarrage) {
  // The language file named here is not in the test's folder. The hooks must then stop the
  // start-up with an exception rather than go on without the requested texts.
  TChangementDeLangue::Instance().DefinirConfiguration(CheminU() + u"/", u"Defaut=absent.dll\r\n");
  try {
    ExecuterCrochetsInitialisationApplication();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Installation incorrecte : impossible de charger le module de ressources.");
  }
  // With no module named the program's own texts serve.
  TChangementDeLangue::Instance().DefinirConfiguration(CheminU() + u"/", u"");
  EXPECT_NO_THROW(ExecuterCrochetsInitialisationApplication());
}

// One field per value type, so that each rule choosing a comparer or a serialiser from the type
// can be checked through the field's description.
struct TypeChampsTablesUnites {
  uint32_t c;
  TDateTime d;
  bool b;
  int32_t i;
  double r;
  uint16_t w;
  char16_t ch;
  int64_t g;
  TGUID guid;
  UString s;
};
TS_DECRIRE_RECORD(TypeChampsTablesUnites, (c, d, b, i, r, w, ch, g, guid, s))

TEST(ValeursDeDemarrage, ComparateursEtSerialiseursParType) {
  const TInfosChamps& LInfos = TInfosChamps::De(InfoType<TypeChampsTablesUnites>());
  struct TCas {
    const char16_t* Champ;
    TComparateurValeur Comparateur;
    TSerialiseurValeur Serialiseur;
  };
  // A null entry means that the function is not checked for that field, not that the field must
  // have none. So only the comparer is checked for "guid", and only the serialiser for "s".
  const TCas LCas[] = {
      {u"c", &TBaseComparer::ComparerCardinal, &TBaseSerialiseur::SerialiserCardinal},
      {u"d", &TBaseComparer::ComparerDate, &TBaseSerialiseur::SerialiserTDateTime},
      {u"b", &TBaseComparer::ComparerBoolean, &TBaseSerialiseur::SerialiserBool},
      {u"i", &TBaseComparer::ComparerInteger, &TBaseSerialiseur::SerialiserInteger},
      {u"r", &TBaseComparer::ComparerReal, &TBaseSerialiseur::SerialiserReal},
      {u"w", &TBaseComparer::ComparerWord, &TBaseSerialiseur::SerialiserWord},
      {u"ch", &TBaseComparer::ComparerChar, &TBaseSerialiseur::SerialiserChar},
      {u"g", &TBaseComparer::ComparerInt64, nullptr},
      {u"guid", &TBaseComparer::ComparerTGUID, nullptr},
      {u"s", nullptr, &TBaseSerialiseur::SerialiserString},
  };
  for (const auto& c : LCas) {
    const TInfoChamp* f = LInfos.GetInfoChamp(c.Champ);
    ASSERT_NE(f, nullptr) << VersUtf8(c.Champ);
    if (c.Comparateur) {
      // Compares function addresses: what is tested is which function was chosen at start-up, not
      // what it returns.
      EXPECT_EQ(f->Comparateur(), c.Comparateur) << VersUtf8(c.Champ);
    }
    if (c.Serialiseur) {
      EXPECT_EQ(f->Serialiseur(), c.Serialiseur) << VersUtf8(c.Champ);
    }
  }
}

TEST(ValeursDeDemarrage, ViolationsEtServiceDbf) {
  const auto v = ViolationsDiagnosticsUnites();
  ASSERT_EQ(v.size(), 11u);
  EXPECT_EQ(v[0].Diagnostics.size(), 8u);
  EXPECT_EQ(UString(v[10].Classe), u"TViolationOrdreHebdo");
  // The size is asserted first because the next line reads index 8.
  ASSERT_EQ(OperationsDbfFileUploader().size(), 10u);
  // The action is the namespace, the service's interface name and the operation's name joined
  // together, the namespace already ending with its slash.
  EXPECT_EQ(ActionSoapDbfFileUploader(u"http://ns.example/", OperationsDbfFileUploader()[8]),
            u"http://ns.example/IDbfFileUploaderWcfService/Upload");
  EXPECT_EQ(TypesDistantsDbfFileUploader().size(), 11u);
}

TEST(ValeursDeDemarrage, PaletteProfilsEtTextes) {
  const auto p = PaletteEGACoule();
  // Compares channel by channel, so an exchange of red and blue would show: entry 4 must be 255,
  // 0, 0 and entry 3 must be 0, 255, 255.
  const auto LEgal = [](TypeCouleurRGB c, int r, int v, int b) {
    return c.Rouge == r && c.Vert == v && c.Bleu == b;
  };
  EXPECT_TRUE(LEgal(p[3], 0, 255, 255));
  EXPECT_TRUE(LEgal(p[4], 255, 0, 0));
  EXPECT_TRUE(LEgal(p[6], 128, 0, 0));
  EXPECT_TRUE(LEgal(p[11], 128, 255, 255));
  EXPECT_TRUE(LEgal(p[12], 255, 128, 128));
  EXPECT_TRUE(LEgal(p[15], 255, 255, 255));
  EXPECT_EQ(NombreProfilsCalcul, 21);
  // Profile names are numbered from zero, so the 21 profiles end at "debug20".
  EXPECT_EQ(NomProfilCalcul(0), u"debug0");
  EXPECT_EQ(NomProfilCalcul(20), u"debug20");
  const auto d = DefautsFichiersInternet();
  // Only the sum of the first three defaults is fixed here; each of the others must be zero.
  EXPECT_EQ(d[0] + d[1] + d[2], 3);
  for (size_t k = 3; k < d.size(); ++k) EXPECT_EQ(d[k], 0);
  const TypeTextesDurees t = TextesDurees();
  EXPECT_EQ(t.LettreHeure, u'h');
  EXPECT_EQ(UString(t.TexteMinutes), u"mn");
  // The separator follows the locale in force, so this expectation and the next hold only while
  // the tests run under a locale that uses the point.
  EXPECT_EQ(t.SeparateurDecimal, u'.');  // the C locale of the tests
  EXPECT_EQ(FormatNombresDBase().SeparateurDecimal, u'.');
}

}  // namespace tessaron

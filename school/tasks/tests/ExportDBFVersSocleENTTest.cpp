// The export driver on the small school of the workspace tests: the local
// table export writes its container and its description, leaves the base
// as it was, asks before overwriting another establishment's export, and
// refuses a partner outside its departments or without a key; the complete
// archive; the hosted upload against a loopback service; the causes of
// non-exportation; the date of validity and the web addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "essais/ServeurHttpEssai.h"
#include "foundation/noyau/Base64.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/exchange/ExportDBF.h"
#include "school/exchange/ExportEmploiDuTempsVersENT.h"
#include "school/exchange/ParametresTachesAutoDeLApplicationSco.h"
#include "school/exchange/RemplisseursExport.h"
#include "school/exchange/tests/EcoleENTEssai.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/tasks/ExportDBFVersSocleENT.h"
#include "school/tasks/IniBaseKiV.h"

namespace tessaron {
namespace {

using namespace ecole_ent_essai;

// Fixture shared by the export tests: it gives each one its own folder, a small school E and a
// message handler that records and answers in place of a user. A test sets Reponse before calling
// Exporter, then reads Messages, the files and Empreinte to judge the result. In Exporter the
// first argument is true for an export by hand and false for an automatic one; the second asks for
// a message on success.
class ExportationDriver : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // Each message is kept as its title, a bar and its text, so a test can check both with one
    // string, such as "Erreur|" at position 0. The handler reads Reponse when the message arrives,
    // so a test may change the answer between two exports.
    Pile = Nouveau<TPileGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
        [this](const UString& m, const UString& t, int32_t) {
          Messages.push_back(VersUtf8(t + u"|" + m));
          return Reponse;
        },
        false));
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, Pile);
    // Keys are installed for these three partners only. TSEP_ITOP is left out on purpose:
    // RefusSansRienEcrire uses it as the partner without a key.
    InstallerClesEssaiENT({TSEP_CORVA, TSEP_SOPRA, TSEP_RENNES});
    // The folder has to exist beforehand, because an export into a missing folder fails and does
    // not create it, as the "absent" case of RefusSansRienEcrire checks.
    std::filesystem::create_directories(Chemin("export"));
  }
  void TearDown() override {
    // The registrations are withdrawn before the base fixture tears down, in the reverse order of
    // SetUp.
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // Returns a table export ready to run into the "export" folder. The base path is only a name
  // here: no such file is created for these tests, yet the table exports succeed.
  TExportation Export(TypeDestinationExport ADestination = TypeDestinationExport::DE_Local) {
    TExportation x(&*E.B, TypeModeImportExport::ExportDBase);
    x.FDestinationExport = ADestination;
    x.FFileOrPathToExport = CheminU("export");
    x.FNomCompletBase = u"/bases/Ecole.kiv";
    return x;
  }
  // What an export could change: the timetable as the workspace document
  // writes it, the courses' export statuses, the tables' sizes.
  std::string Empreinte() {
    // The result is only ever compared with another Empreinte of the same test, so its layout is
    // free. Statuses follow the document without separators, then come the four table sizes, each
    // after a space, so that 1 and 12 cannot read the same as 11 and 2.
    std::string r = TExportEmploiDuTempsVersENT::Document(&*E.B, 0, KTousEtablissementsENT);
    for (uint32_t n : E.B->XiCours()->GetNumerosArticles())
      r += std::to_string(int(E.B->XiCours()->Article(n).StatusExportationMalVero));
    for (size_t t :
         {E.B->XiCours()->GetNumerosArticles().size(), E.B->XiGroupe()->GetNumerosArticles().size(),
          E.B->XiRelationCoursRessource()->GetNumerosArticles().size(),
          E.B->XiAnnulationCours()->GetNumerosArticles().size()})
      r += " " + std::to_string(t);
    return r;
  }

  TEcoleENT E;
  IPtr<TPileGestionMessageSimple> Pile;
  std::vector<std::string> Messages;
  int32_t Reponse = IDYES;
  TInscriptionExtensions FInscriptions;
};

TEST_F(ExportationDriver, ExportLocalEcritConteneurEtDescriptionSansChangerLaBase) {
  const std::string LAvant = Empreinte();
  TExportation x = Export();
  EXPECT_TRUE(x.Exporter(true, false));
  // The streamed Messages[0] is evaluated only when the check fails, that is when the vector holds
  // at least one message, so an empty vector is never indexed.
  EXPECT_TRUE(Messages.empty()) << Messages[0];
  EXPECT_EQ(Empreinte(), LAvant);
  ASSERT_TRUE(Existe("export/KIV_MALVERO.xml"));
  EXPECT_NE(Lire("export/KIV_MALVERO.xml").find("<CORVALIS>"), std::string::npos);
  // The description is compared byte for byte: one byte per accented letter, CRLF line ends and a
  // blank line closing the section. The literal is cut after \xE9 because a hex escape takes in
  // every hex digit that follows, and the "e" of "Lycée" would become part of it; "\xE8g" needs no
  // cut since g is not a hex digit.
  EXPECT_EQ(Lire("export/BaseKiV.ini"),
            "[SectionMALVERO]\r\nNomCompletBase=/bases/Ecole.kiv\r\nEtab1=Coll\xE8ge du Parc\r\n"
            "Etab2=Lyc\xE9"
            "e des Tilleuls\r\nNbreEtab=2\r\n\r\n");
  // The same establishments again: no question, the former file kept aside.
  EXPECT_TRUE(Export().Exporter(true, false));
  EXPECT_TRUE(Messages.empty());
  // The .BAK file can only come from the second export, which found the first one's file in its
  // place.
  EXPECT_TRUE(Existe("export/KIV_MALVERO.xml.BAK"));
}

TEST_F(ExportationDriver, EcrasementDUnAutreEtablissement) {
  ASSERT_TRUE(Export().Exporter(true, false));
  const std::string LFichier = Lire("export/KIV_MALVERO.xml"), LIni = Lire("export/BaseKiV.ini");
  TExportation x = Export();
  // The file on disk covers both establishments and the new export only Etab2, so the question has
  // to name just the one that would be lost, Collège du Parc.
  x.DefinirEtablissement(E.Etab2);
  Reponse = 7;  // no
  EXPECT_FALSE(x.Exporter(true, false));
  // ASSERT rather than EXPECT: the next check indexes Messages[0], which must not be reached when
  // no message came.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0],
            "Attention fichier d'export existant|L'établissement :\r\n- Collège du Parc\r\nétait "
            "exporté dans "
            "le fichier existant.\r\n\r\nConfirmez-vous l'écrasement du fichier d'export ?");
  EXPECT_EQ(Lire("export/KIV_MALVERO.xml"), LFichier);
  EXPECT_EQ(Lire("export/BaseKiV.ini"), LIni);
  // An automatic export asks nothing.
  Messages.clear();
  // Reponse still holds the refusal, so a question asked here by mistake would also make the
  // export fail.
  EXPECT_TRUE(x.Exporter(false, false));
  EXPECT_TRUE(Messages.empty());
  TIniBaseKiV i;
  i.Lire(CheminU("export/BaseKiV.ini"));
  // The description is replaced and not merged: Collège du Parc, listed before, is gone once Etab2
  // alone has been exported.
  EXPECT_EQ(i.Etablissements(u"MALVERO"), std::vector<UString>{u"Lycée des Tilleuls"});
}

// Goes through the reasons to refuse an export, then shows that the same school does export to a
// partner that is accepted. TCas::Message tells whether the refusal is also shown to the user: the
// refused department is silent, the missing key is not.
TEST_F(ExportationDriver, RefusSansRienEcrire) {
  struct TCas {
    const char* Nom;
    TypeSocleEntPartenaire Partenaire;
    bool Message;
  };
  // RENNES takes four departments of Brittany; iTop has no key.
  const TCas LCas[] = {{"département refusé", TSEP_RENNES, false}, {"sans clé", TSEP_ITOP, true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Messages.clear();
    TExportation x = Export(TypeDestinationExport::DE_SocleENT);
    x.FSocleEntPartenaire = c.Partenaire;
    EXPECT_FALSE(x.Exporter(false, false));
    EXPECT_EQ(Messages.size(), c.Message ? 1u : 0u);
    // Checked in each turn, because both cases share the folder and a file left by the first would
    // otherwise be blamed on the second.
    EXPECT_TRUE(std::filesystem::is_empty(Chemin("export")));
  }
  TExportation x = Export();
  // An empty destination is refused even for an export by hand to a local folder, which would
  // otherwise succeed.
  x.FFileOrPathToExport.clear();
  EXPECT_FALSE(x.Exporter(true, false));
  // A folder that cannot be written: the failure said, no description, the
  // base as it was.
  const std::string LAvant = Empreinte();
  Messages.clear();
  x.FFileOrPathToExport = CheminU("absent");
  EXPECT_FALSE(x.Exporter(false, false));
  // The export is automatic, so this shows that a write failure is reported in that mode too,
  // although questions are not asked.
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(Existe("absent"));
  EXPECT_EQ(Empreinte(), LAvant);
  // A workspace partner gets its own section and file.
  TExportation s = Export(TypeDestinationExport::DE_SocleENT);
  // TSEP_SOPRA is among the keys installed by SetUp, and its name goes into both the file name and
  // the section of the description.
  s.FSocleEntPartenaire = TSEP_SOPRA;
  EXPECT_TRUE(s.Exporter(false, false));
  EXPECT_TRUE(Existe("export/KIV_Sopra.xml"));
  EXPECT_NE(Lire("export/BaseKiV.ini").find("[SectionSopra]"), std::string::npos);
  // By hand, a timetable-XML partner gets the timetable document instead.
  EXPECT_TRUE(s.Exporter(true, false));
  // The same object serves both exports; only the first argument differs, and it alone decides
  // between KIV_Sopra.xml and Kiv_To_Sopra.xml.
  EXPECT_TRUE(Existe("export/Kiv_To_Sopra.xml"));
}

// Stands in for the service that changes the automatic tasks' parameters: it applies nothing and
// only notes the activation flag of each MALVERO change, in call order. Changes to the ENT export
// are ignored, so they would leave no trace in Activations.
class TServiceTachesAutoDriver : public TObjetInterfacable,
                                 public virtual IServiceParametresTachesAuto {
 public:
  TS_CLASSE(TServiceTachesAutoDriver, TObjetInterfacable)
  TS_INTERFACES(IServiceParametresTachesAuto)
  TServiceTachesAutoDriver() : TObjetInterfacable(true) {}
  void ModifierExportationMalVero(bool, bool AActiver, TypeModificationsExportAutoMv, bool, bool,
                                  uint32_t, bool, TypeDuree, bool) override {
    Activations.push_back(AActiver);
  }
  void ModifierExportationSocleEnt(bool, bool, TypeModificationsExportAutoMv, bool, bool, uint32_t,
                                   bool, TypeDuree) override {}
  std::vector<bool> Activations;
};

// An automatic export while no network server runs, whose description names
// another base: declined, nothing is produced, the answer is False and the
// automatic export is switched off; accepted, it goes on. A running server
// or a manual export asks nothing.
TEST_F(ExportationDriver, AutreBaseDuDernierExport) {
  // The test keeps its own reference to the service so that it can read Activations after the
  // exports.
  auto LService = Nouveau<TServiceTachesAutoDriver>();
  CreerNonCompte<TParametresTachesAutoDeLApplicationSco>(
      &*E.B, true, IPtr<IServiceParametresTachesAuto>(LService));
  TypeExportAutoMalVero m;
  // The automatic export must be on at the start, otherwise switching it off after the refusal
  // would change nothing.
  m.Activer = true;
  m.PeriodeExport = TypeDuree(1.0);
  E.B->ParametresTachesAuto()->SetParametresExportAutoMalVero(true, m);
  // The base named here differs from the /bases/Ecole.kiv that Export() sets, and this difference
  // is what triggers the question.
  Ecrire("export/BaseKiV.ini", "[SectionMALVERO]\r\nNomCompletBase=/bases/Autre.kiv\r\n");
  TExportation x = Export();
  EXPECT_TRUE(x.Exporter(false, false));  // a server runs: no question
  EXPECT_TRUE(Messages.empty());
  // The export that just succeeded rewrote the description with its own base, so the foreign name
  // has to be put back before the next case.
  Ecrire("export/BaseKiV.ini", "[SectionMALVERO]\r\nNomCompletBase=/bases/Autre.kiv\r\n");
  // Without this removal the file of the first export would still be there, and its absence after
  // the refusal could not be checked.
  std::filesystem::remove(Chemin("export/KIV_MALVERO.xml"));
  x.FServeurReseauActif = false;
  Reponse = 7;
  EXPECT_FALSE(x.Exporter(false, false));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].rfind(
                "Attention|Le dernier export automatisé vers MALVERO concernait la base :\r\n"
                "/bases/Autre.kiv\r\nConfirmez-vous",
                0),
            0u);
  EXPECT_FALSE(Existe("export/KIV_MALVERO.xml"));
  // Comparing the whole vector proves two things: the refusal sent exactly one change, with false,
  // and the earlier export under a running server sent none.
  EXPECT_EQ(LService->Activations, std::vector<bool>{false});
  Reponse = IDYES;
  EXPECT_TRUE(x.Exporter(false, false));
  EXPECT_TRUE(Existe("export/KIV_MALVERO.xml"));
}

// Builds three courses, each with one defect: a teacher but no class, not placed, and a teacher
// present for weeks 1 to 5 of a course that runs from 1 to 10. The causes are read first from the
// function that examines one course, then from what an export retains.
TEST_F(ExportationDriver, CausesDeNonExportation) {
  const uint32_t LSansEleve = E.Cours(E.Maths, 5, 1, TypeEtatCours::Pose, SemainesENT(1, 10));
  E.Relier(LSansEleve, GR::Professeur, E.Prof1);
  const uint32_t LNonPlace = E.Cours(E.Maths, 0, 1, TypeEtatCours::APoser, SemainesENT(1, 10));
  E.Relier(LNonPlace, GR::Professeur, E.Prof1);
  E.Relier(LNonPlace, GR::Classe, E.Classe1);
  const uint32_t LPartiel = E.Cours(E.Maths, 6, 1, TypeEtatCours::Pose, SemainesENT(1, 10));
  E.Relier(LPartiel, GR::Professeur, E.Prof1, SemainesENT(1, 5));
  E.Relier(LPartiel, GR::Classe, E.Classe1);
  // Turns the set into a mask in which enumerator b gives bit b, so one comparison checks both the
  // causes present and those absent. For example 0x40 is enumerator 6 alone. The loop includes the
  // last enumerator, and the 32-bit result allows for 32 at most.
  auto Bits = [](const TypeInfosComplementairesMalvero& s) {
    uint32_t r = 0;
    for (int b = 0; b <= int(ICM_NonExportableCoEnseignement); ++b)
      if (s.Contient(TypeInfoComplementaireMalvero(b))) r |= 1u << b;
    return r;
  };
  EXPECT_EQ(Bits(InfosComplementairesExportMalVero(&*E.B, LSansEleve)), 0x40u);
  EXPECT_EQ(Bits(InfosComplementairesExportMalVero(&*E.B, LNonPlace)), 0x10u);
  EXPECT_EQ(Bits(InfosComplementairesExportMalVero(&*E.B, LPartiel)), 0x200u);
  // A course number the base does not know gives an empty set and no error.
  EXPECT_EQ(Bits(InfosComplementairesExportMalVero(&*E.B, 9999)), 0u);
  TExportation x = Export();
  ASSERT_TRUE(x.Exporter(true, false));
  // Not exported (0x16D) kept; a grading-only course 0x10; a partial
  // teacher alone is no cause of non-exportation.
  EXPECT_EQ(Bits(x.Causes().at(LSansEleve)), 0x40u);
  // 0x16D is made of bits 0, 2, 3, 5, 6 and 8. It contains 0x40 but not 0x10 (bit 4), which is
  // therefore retained under its own rule, nor 0x200 (bit 9), which is why LPartiel is missing
  // from the causes below.
  EXPECT_EQ(Bits(x.Causes().at(LNonPlace)), 0x10u);
  EXPECT_FALSE(x.Causes().contains(LPartiel));
}

// The names of an archive's entries, one a line; empty when unzip finds it
// damaged.
std::string EntreesArchive(const std::string& AZip, const std::string& ADossier) {
  // The integrity test comes first because a damaged archive may still list names; a non-zero exit
  // code gives the empty string, which the callers take as a failure.
  if (essai::LancerOutil({"unzip", "-tq", AZip}, ADossier).Code != 0) return {};
  return essai::LancerOutil({"unzip", "-Z1", AZip}, ADossier).Sortie;
}

// Adds to the driver a base file on disk, which the complete archive needs: the export fails once
// that file is removed.
class ExportationArchive : public ExportationDriver {
 protected:
  void SetUp() override {
    ExportationDriver::SetUp();
    std::filesystem::create_directories(Chemin("bases"));
    Ecrire("bases/Ecole.kiv", "contenu de la base");
  }
  // ADestination is relative to the test folder. It names the archive file for an export by hand
  // and the receiving folder for an automatic one.
  TExportation Archive(const char* ADestination) {
    TExportation x(&*E.B, TypeModeImportExport::ExportMalvero);
    x.FFileOrPathToExport = CheminU(ADestination);
    x.FNomCompletBase = CheminU("bases/Ecole.kiv");
    return x;
  }
  std::string Ini() {
    return "[SectionMALVERO]\r\nNomCompletBase=" + Chemin("bases/Ecole.kiv") +
           "\r\nEtab1=Coll\xE8ge du Parc\r\nEtab2=Lyc\xE9"
           "e des Tilleuls\r\nNbreEtab=2\r\n\r\n";
  }
};

// By hand the archive is the file named, automatically "KIV_MALVERO.zip" of
// the folder; the description beside it either way; the base unchanged.
TEST_F(ExportationArchive, ParLaMainEtAutomatiquement) {
  const std::string LAvant = Empreinte();
  EXPECT_TRUE(Archive("export/Ecole 2026.zip").Exporter(true, false));
  EXPECT_TRUE(Messages.empty()) << Messages[0];
  const std::string LEntrees = EntreesArchive(Chemin("export/Ecole 2026.zip"), Chemin(""));
  EXPECT_NE(LEntrees.find("Ecole.kiv"), std::string::npos) << LEntrees;
  EXPECT_NE(LEntrees.find("ContenuArchive.xml"), std::string::npos) << LEntrees;
  EXPECT_EQ(Lire("export/BaseKiV.ini"), Ini());
  // Removed so that the second check of the description can only pass if the automatic export
  // writes it again.
  std::filesystem::remove(Chemin("export/BaseKiV.ini"));
  EXPECT_TRUE(Archive("export").Exporter(false, false));
  EXPECT_FALSE(EntreesArchive(Chemin("export/KIV_MALVERO.zip"), Chemin("")).empty());
  EXPECT_EQ(Lire("export/BaseKiV.ini"), Ini());
  EXPECT_EQ(Empreinte(), LAvant);
}

// Declining the overwrite keeps the former archive but still rewrites the
// description; a failed build says so under "Erreur" and leaves nothing.
TEST_F(ExportationArchive, EcrasementRefuseEtEchec) {
  // The former archive is plain text, not a zip: it only has to be found again unchanged after the
  // refusal.
  Ecrire("export/a.zip", "ancienne archive");
  Ecrire("export/BaseKiV.ini",
         "[SectionMALVERO]\r\nNomCompletBase=x\r\nEtab1=Autre coll\xE8ge\r\nNbreEtab=1\r\n");
  Reponse = 7;
  EXPECT_FALSE(Archive("export/a.zip").Exporter(true, false));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].rfind("Attention fichier d'export existant|L'établissement :\r\n- Autre "
                              "collège\r\n",
                              0),
            0u);
  EXPECT_EQ(Lire("export/a.zip"), "ancienne archive");
  TIniBaseKiV i;
  i.Lire(CheminU("export/BaseKiV.ini"));
  // Although the export answered false, the description now lists this base's two establishments
  // and its path instead of "Autre collège" and "x".
  EXPECT_EQ(i.Etablissements(u"MALVERO"),
            (std::vector<UString>{u"Collège du Parc", u"Lycée des Tilleuls"}));
  EXPECT_EQ(i.Valeur(TIniBaseKiV::Section(u"MALVERO"), u"NomCompletBase", u""),
            CheminU("bases/Ecole.kiv"));

  Messages.clear();
  // With the base file gone the archive cannot be built. The target b.zip is new, so no overwrite
  // question comes in between and the only message is the error.
  std::filesystem::remove(Chemin("bases/Ecole.kiv"));
  EXPECT_FALSE(Archive("export/b.zip").Exporter(true, false));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].rfind("Erreur|", 0), 0u) << Messages[0];
  EXPECT_FALSE(Existe("export/b.zip"));
}

// A resolver that knows no name: the connectivity test of an inactive
// service ends at once.
class TResolveurAucunNom : public IResolveurNoms {
 public:
  // Fails for every name with a negative code and a text, so the outcome does not depend on the
  // network of the machine running the tests.
  int32_t Resoudre(const UString&, UString& AMessage) override {
    AMessage = u"inconnu";
    return -2;
  }
};

// Supplies the application's data folder, where a hosted export puts its BaseKiV.ini since it has
// no local destination folder.
class TInformationApplicationExport : public TObjetInterfacable,
                                      public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationExport, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TInformationApplicationExport(UString ADonnees)
      : TObjetInterfacable(true), Donnees(std::move(ADonnees)) {}
  UString GetNomProduit() override { return u"Essai"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  UString GetRepertoireDonnees() override { return Donnees; }
  UString Donnees;
};

// The hosted upload against a loopback service of the test's own, which
// answers each operation by its SOAP action.
class ExportationHebergee : public ExportationArchive {
 protected:
  void SetUp() override {
    ExportationArchive::SetUp();
    // The resolver is set globally while FResolveur belongs to the fixture, so TearDown must reset
    // it before the fixture is destroyed, or a dangling pointer would remain.
    SetResolveurNomsEssai(&FResolveur);
    std::filesystem::create_directories(Chemin("donnees"));
    FInscriptions.Ajouter(IInformationApplication::IID,
                          Nouveau<TInformationApplicationExport>(CheminU("donnees/")));
    // Inside SetUp this lambda hides the fixture's Ecrire: it writes values of the installation's
    // identity to the key store, not files.
    auto Ecrire = [](const char16_t* ANom, const UString& AValeur) {
      TValeurRegistre v;
      v.Chaine = AValeur;
      TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, KCleIdentiteInstallation, ANom, v);
    };
    // These three values make up the credentials checked later: the customer number opens the user
    // name, and the two machine numbers joined by "$" form the password "17$4".
    Ecrire(u"NumeroClient", u"C123");
    Ecrire(u"NumeroMachine1", u"17");
    Ecrire(u"NumeroMachine2", u"4");
  }
  void TearDown() override {
    SetResolveurNomsEssai(nullptr);
    ExportationArchive::TearDown();
  }
  static std::string Enveloppe(const std::string& ACorps) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + ACorps +
           "</s:Body></s:Envelope>";
  }
  // Plays the remote service. The action is recognised by a fragment of the SOAPAction header, and
  // whatever is neither Echo nor Upload gets the answer about the last exported base. Echo,
  // Derniere and UploadRefuse are read at each request, so a test steers the service by setting
  // them before it exports.
  std::string Repondre(const essai::TRequeteHttpRecue& r) {
    const std::string a = r.Entete("SOAPAction");
    std::string c;
    // The refused upload is tested before the accepted one, since both match the same action, and
    // it returns directly because a SOAP fault travels with status 500 instead of the common 200.
    if (a.find("/Echo") != std::string::npos)
      c = "<EchoResponse xmlns=\"http://tempuri.org/\"><EchoResult>" + Echo +
          "</EchoResult></EchoResponse>";
    else if (a.find("/Upload") != std::string::npos && UploadRefuse)
      return essai::TServeurHttpEssai::Reponse(
          500, "Internal Server Error",
          Enveloppe("<s:Fault><faultcode>s:Client</faultcode><faultstring>refus</faultstring>"
                    "<detail><ServerSideFaultException xmlns=\"urn:dto\"/></detail></s:Fault>"),
          {"Content-Type: text/xml; charset=utf-8"});
    else if (a.find("/Upload") != std::string::npos)
      c = "<UploadResponse xmlns=\"http://tempuri.org/\"/>";
    else
      c = "<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse "
          "xmlns=\"http://tempuri.org/\"><WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent"
          "Result xmlns:a=\"urn:dto\"><a:CheminCompletBaseCouranteServeur>" +
          Derniere +
          "</a:CheminCompletBaseCouranteServeur><a:CheminCompletBaseTravailDifferentBaseCourante"
          "Serveur>" +
          (Derniere.empty() ? "false" : "true") +
          "</a:CheminCompletBaseTravailDifferentBaseCouranteServeur></"
          "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult></"
          "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse>";
    return essai::TServeurHttpEssai::Reponse(200, "OK", Enveloppe(c),
                                             {"Content-Type: text/xml; charset=utf-8"});
  }
  TExportation Hebergee(TypeModeImportExport AMode) {
    TExportation x(&*E.B, AMode);
    x.FDestinationExport = TypeDestinationExport::DE_Distant;
    x.FAdresseServiceWeb = Adresse;
    x.FFileOrPathToExport = Adresse;
    // The spaces around H42 are deliberate: the expected credentials hold "H42" without them,
    // which checks that the number is trimmed.
    x.FNumeroHebergement = u" H42 ";
    x.FNomCompletBase = CheminU("bases/Ecole.kiv");
    return x;
  }
  // The uploads received: their fields by name.
  std::vector<std::map<std::string, std::string>> Envois() {
    std::vector<std::map<std::string, std::string>> r;
    for (const essai::TRequeteHttpRecue& q : S.Requetes()) {
      // The server also logs the Echo and base-comparison requests; only uploads count as
      // something sent.
      if (q.Entete("SOAPAction").find("/Upload") == std::string::npos) continue;
      pugi::xml_document d;
      if (!d.load_string(q.Corps.c_str())) continue;
      std::map<std::string, std::string> m;
      m["Authorization"] = q.Entete("Authorization");
      // pugixml does not resolve namespaces, so elements are found by their literal prefixes "s:"
      // and "a:". If the client changed its prefixes the map would hold only Authorization, and
      // the at() calls of the tests would throw.
      for (pugi::xml_node c :
           d.child("s:Envelope").child("s:Body").child("Upload").child("data").children())
        m[c.name()] = c.child_value();
      r.push_back(m);
    }
    return r;
  }
  // The zip an upload carried, written to a file for unzip.
  std::string ZipEnvoye(const std::map<std::string, std::string>& AEnvoi) {
    const auto o = DecoderBase64(AEnvoi.at("a:Fichiers"));
    // Content that is not valid Base64 gives the same empty result as a damaged zip, so the
    // callers need a single check.
    if (!o) return {};
    Ecrire("envoi.zip", std::string(o->begin(), o->end()));
    return EntreesArchive(Chemin("envoi.zip"), Chemin(""));
  }
  // No message names the password (the identity's two numbers).
  void SansSecretDansLesMessages() {
    for (const std::string& m : Messages) EXPECT_EQ(m.find("17$4"), std::string::npos) << m;
  }

  TResolveurAucunNom FResolveur;
  std::string Echo = "Serveur_Actif";
  std::string Derniere;
  bool UploadRefuse = false;
  // The order of these members matters. S comes after the fields its handler reads, so it is built
  // after them and destroyed before them, and Adresse comes after S because its initialiser asks
  // for the port.
  essai::TServeurHttpEssai S{[this](const essai::TRequeteHttpRecue& r) { return Repondre(r); }};
  UString Adresse =
      u"http://127.0.0.1:" + DepuisUtf8(std::to_string(S.Port())) + u"/SvcWbDBFTransfert.svc";
};

// The tables zipped one file per flow, sent under the customer number with
// the exact credentials; the description in the application's data
// folder; silent unless asked to say the success.
TEST_F(ExportationHebergee, TablesEnvoyeesAvecLesIdentifiants) {
  const std::string LAvant = Empreinte();
  EXPECT_TRUE(Hebergee(TypeModeImportExport::ExportDBase).Exporter(true, false));
  EXPECT_TRUE(Messages.empty()) << Messages[0];
  EXPECT_EQ(Lire("donnees/BaseKiV.ini").rfind("[SectionMALVERO]\r\n", 0), 0u);
  EXPECT_EQ(Empreinte(), LAvant);
  const auto e = Envois();
  ASSERT_EQ(e.size(), 1u);
  // Basic credentials are "user:password" in Base64. The user is the customer number, "$" and the
  // trimmed hosting number; the password is the two machine numbers, giving C123$H42:17$4.
  const std::string LClair = "C123$H42:17$4";
  EXPECT_EQ(e[0].at("Authorization"), "Basic " + EncoderBase64(LClair.data(), LClair.size()));
  EXPECT_EQ(e[0].at("a:NomFichierZip"), "C123.zip");
  EXPECT_EQ(e[0].at("a:CheminCompletBaseTravail"), Chemin("bases/Ecole.kiv"));
  const std::string LEntrees = ZipEnvoye(e[0]);
  ASSERT_FALSE(LEntrees.empty());
  // The listing has one name per line, each ended by a newline, so the number of newlines is the
  // number of files, which must equal the count announced in the upload.
  EXPECT_EQ(std::to_string(std::count(LEntrees.begin(), LEntrees.end(), '\n')),
            e[0].at("a:NbFichiersDsZip"));
  EXPECT_NE(LEntrees.find("KIV_COURS.DBF"), std::string::npos) << LEntrees;

  EXPECT_TRUE(Hebergee(TypeModeImportExport::ExportDBase).Exporter(true, true));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].rfind("Export vers MALVERO 2012|", 0), 0u) << Messages[0];
}

// The complete archive goes whole; an automatic export takes the main
// establishment's hosting number.
TEST_F(ExportationHebergee, ArchiveEtNumeroDeLEtablissement) {
  // The record is copied, changed and written back through Modifier. Its "H7 " must win over the
  // H42 that Hebergee sets, because the export below is automatic, and it is trimmed in the same
  // way.
  TypeEtablissementBase eb = E.B->XiEtablissementBase()->Article(E.Etab1);
  eb.NumeroHebergement = u"H7 ";
  E.B->XiEtablissementBase()->Modifier(E.Etab1, eb);
  EXPECT_TRUE(Hebergee(TypeModeImportExport::ExportMalvero).Exporter(false, false));
  EXPECT_TRUE(Messages.empty()) << Messages[0];
  const auto e = Envois();
  ASSERT_EQ(e.size(), 1u);
  const std::string LClair = "C123$H7:17$4";
  EXPECT_EQ(e[0].at("Authorization"), "Basic " + EncoderBase64(LClair.data(), LClair.size()));
  EXPECT_NE(ZipEnvoye(e[0]).find("Ecole.kiv"), std::string::npos);
}

// Nothing is sent to an inactive service (its diagnostic said), after a
// declined question about another base (the cancellation said), or to a
// plain http address off the machine; no message carries the password. A
// refused upload writes no description.
TEST_F(ExportationHebergee, RienNEstEnvoye) {
  // Each case changes one condition of an otherwise valid upload. A null Adresse keeps the
  // loopback service, an Echo other than "Serveur_Actif" makes the service inactive, and a
  // non-empty Derniere raises the question about another base. Message is a fragment expected in
  // the last message.
  struct TCas {
    const char* Nom;
    std::string Echo, Derniere;
    const char16_t* Adresse;
    const char* Message;
  } LCas[] = {
      {"inactif", "Autre", "", nullptr, "Vous n'êtes pas connecté à Internet."},
      {"autre base refusée", "Serveur_Actif", "D:\\Autre.kiv", nullptr,
       "L'export vers un serveur hébergé a été annulé"},
      {"http hors de la machine", "Serveur_Actif", "", u"http://10.255.255.1:9/s.svc", "https"},
  };
  // The refusal matters only to the second case, where a question is asked.
  Reponse = 7;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Messages.clear();
    Echo = c.Echo;
    Derniere = c.Derniere;
    TExportation x = Hebergee(TypeModeImportExport::ExportDBase);
    if (c.Adresse) x.FAdresseServiceWeb = c.Adresse;
    EXPECT_FALSE(x.Exporter(true, true));
    ASSERT_FALSE(Messages.empty());
    // The last message is the one examined, because the reason may follow an earlier one: in the
    // second case the question comes before the cancellation.
    EXPECT_NE(Messages.back().find(c.Message), std::string::npos) << Messages.back();
    SansSecretDansLesMessages();
  }
  // The server's log is never cleared during the test, so the count is cumulative: 0 after the
  // three cases, 1 after the refused upload and 2 after the accepted one.
  EXPECT_TRUE(Envois().empty());
  // A refused upload is said and leaves no description naming it.
  Echo = "Serveur_Actif";
  Derniere.clear();
  UploadRefuse = true;
  Messages.clear();
  EXPECT_FALSE(Hebergee(TypeModeImportExport::ExportDBase).Exporter(true, false));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("Echec de l'export"), std::string::npos) << Messages[0];
  // The request did reach the service and was refused there, unlike the cases above, where nothing
  // left the machine.
  EXPECT_EQ(Envois().size(), 1u);
  EXPECT_FALSE(Existe("donnees/BaseKiV.ini"));
  // Must be reset, or the accepted case below would be refused by the service as well.
  UploadRefuse = false;
  // Accepted, the other base's question lets the upload go.
  Reponse = IDYES;
  Echo = "Serveur_Actif";
  Derniere = "D:\\Autre.kiv";
  Messages.clear();
  EXPECT_TRUE(Hebergee(TypeModeImportExport::ExportDBase).Exporter(true, false));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].rfind("Attention|Le dernier export automatisé vers MALVERO concernait la "
                              "base :\r\nD:\\Autre.kiv\r\n",
                              0),
            0u)
      << Messages[0];
  EXPECT_EQ(Envois().size(), 2u);
  EXPECT_TRUE(Existe("donnees/BaseKiV.ini"));
}

// Checks the rules that need neither files nor messages, hence a plain TEST on a local school
// instead of the fixture.
TEST(ExportationRegles, DateTitreEtAdresses) {
  TEcoleENT e;
  TExportation x(&*e.B, TypeModeImportExport::ExportDBase);
  // The date of validity is held within bounds: 2030 is brought back to 4 July 2027 and 2020 is
  // raised to 31 August 2026.
  x.DefinirDateValidite(EncoderDate(2030, 1, 1));
  EXPECT_EQ(x.DateValidite().Valeur, EncoderDate(2027, 7, 4));
  x.DefinirDateValidite(EncoderDate(2020, 1, 1));
  EXPECT_EQ(x.DateValidite().Valeur, EncoderDate(2026, 8, 31));
  x.DefinirEtablissement(-1);
  EXPECT_EQ(x.GetEtablissementsBaseTraites().size(), 2u);
  x.DefinirEtablissement(e.Etab2);
  EXPECT_EQ(x.GetEtablissementsBaseTraites(), std::vector<uint32_t>{e.Etab2});
  // A number that matches no establishment behaves like -1 and selects both, so an unknown value
  // widens the export rather than emptying it.
  x.DefinirEtablissement(777);
  EXPECT_EQ(x.GetEtablissementsBaseTraites().size(), 2u);
  EXPECT_EQ(x.GetTitre(), u"Export vers MALVERO 2012");
  // The destination takes precedence in the title: the mode is still ExportDBase, yet the MALVERO
  // title gives way to the ENT one.
  x.FDestinationExport = TypeDestinationExport::DE_SocleENT;
  EXPECT_EQ(x.GetTitre(), u"Export vers socle ENT");
  EXPECT_EQ(TExportation(&*e.B, TypeModeImportExport::ExportMalvero).GetTitre(),
            u"Enregistrer les données pour MALVERO 2013");
  for (auto [a, r] : {std::pair{u"https://exemple", true},
                      {u"HTTP://x", true},
                      {u"hTtPs://", true},
                      {u"/dossier/https://x", false},
                      {u"http:/x", false},
                      {u"", false}})
    EXPECT_EQ(EstUneAdresseHttpDeServiceWebExport(a), r) << VersUtf8(a);
}

}  // namespace
}  // namespace tessaron

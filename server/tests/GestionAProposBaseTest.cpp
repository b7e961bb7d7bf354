// About the base: the description line of a history record (labels, the
// failure prefix, the version text of a creation from an older base or a
// conversion, the complement), the size and date texts of the base file,
// the facade over a school base (records most recent first, numbers outside
// the history, the comment changed through the base's service whose failure
// is journalled and dropped), and the check of a minimum date of effect.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "server/GestionAProposBase.h"
#include "server/IntfCommentaireBase.h"

namespace tessaron {
namespace gestion_a_propos_base_essai {
namespace {

// The version text of another application, as "kind/product/numbers".
class TInformationApplicationEssai : public TObjetInterfacable,
                                     public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplicationEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"KIV"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  UString GetLibelleVersionAutre(const TypeVersion& AVersion, int32_t ANombre,
                                 uint8_t ATypeApplication, uint8_t AProduit, uint32_t) override {
    // The uint8_t values are promoted to int by to_string, so they appear as digits and not as
    // characters.
    return DepuisUtf8(std::to_string(ATypeApplication) + "/" + std::to_string(AProduit) + "/" +
                      std::to_string(ANombre) + "/") +
           AVersion.EnChaine();
  }
};

// Builds a history record from the operation alone. The defaults describe a success without
// complement or version, made by the KIV server, so each case names only what differs.
TypeInformationBase Information(TypeInfoBaseOperation AOperation,
                                TypeInfoBaseResultatOperation AResultat = IBR_Ok,
                                UString AComplement = {}, uint32_t ANoVersion = 0,
                                UString AProduit = u"KIV",
                                TypeInfoBaseTypeApplication AType = IBTA_Serveur) {
  TypeInformationBase i;
  i.Operation = AOperation;
  i.ResultatOperation = AResultat;
  i.ComplementInfo = std::move(AComplement);
  i.BaseInfo = {ANoVersion, 0, 5, 17};
  i.ApplicationInfo.IDNomProduit = std::move(AProduit);
  i.ApplicationInfo.TypeAppli = AType;
  return i;
}

class DescriptionOperation : public ::testing::Test {
 protected:
  IPtr<TInformationApplicationEssai> FInfo = Nouveau<TInformationApplicationEssai>();
  // Declared after FInfo because its initialiser uses it. The registration lasts as long as the
  // fixture unless a test withdraws it earlier.
  TInscriptionExtensions FExtension{IInformationApplication::IID, IPtr<IInterface>(FInfo)};
};

// Checks how the line is put together: failure prefix, label, version text, then the complement
// preceded by a blank. The prefix begins with a blank and has none after its colon.
TEST_F(DescriptionOperation, LigneSelonOperationResultatVersionEtComplement) {
  const UString LConversion = u"Conversion de la base";
  const UString LAncienne = u"Création de la base à partir d'une ancienne base";
  const UString LAutreBase = u"Récupération de données à partir d'une base de l'année ";
  struct TCas {
    const char* Nom;
    TypeInformationBase Information;
    UString Attendu;
  };
  // For a creation from an older base or a conversion, a version number always brings a blank. The
  // version follows it only if the product and the kind of application are known, and product
  // names are case sensitive: "kiv" leaves the blank alone. A complement adds its own blank even
  // after a label that ends with one, hence two blanks before "2023-2024" and before "x" for
  // operation 96.
  const TCas LCas[] = {
      {"échec sans version ni complément", Information(IBO_Conversion, IBR_Echec),
       u" Echec de l'opération :Conversion de la base"},
      {"produit inconnu: le blanc seul",
       Information(IBO_CreationDepuisAncienneBase, IBR_Ok, {}, 22, u"AUTRE"), LAncienne + u" "},
      {"produit en minuscules: inconnu", Information(IBO_Conversion, IBR_Ok, {}, 22, u"kiv"),
       LConversion + u" "},
      {"genre d'application non défini",
       Information(IBO_Conversion, IBR_Ok, {}, 22, u"KIV", IBTA_NonDefini), LConversion + u" "},
      {"serveur du produit 2", Information(IBO_CreationDepuisAncienneBase, IBR_Ok, {}, 22),
       LAncienne + u" 2/2/4/22.0.5.17"},
      {"client de notes: genre 12, produit 4",
       Information(IBO_Conversion, IBR_Ok, {}, 23, u"QUARTELSYNTH", IBTA_Tulvanex),
       LConversion + u" 12/4/4/23.0.5.17"},
      {"produit 3",
       Information(IBO_Conversion, IBR_Ok, {}, 9, u"MALVERO", IBTA_ClientAdministration),
       LConversion + u" 7/3/4/9.0.5.17"},
      {"échec, version et complément", Information(IBO_Conversion, IBR_Echec, u"(fichier)", 22),
       u" Echec de l'opération :" + LConversion + u" 2/2/4/22.0.5.17 (fichier)"},
      {"version hors création et conversion: ignorée", Information(IBO_Fusion, IBR_Ok, {}, 22),
       u"Fusion de base"},
      {"complément après le blanc final du libellé",
       Information(IBO_ImportAutreBase, IBR_Ok, u"2023-2024"), LAutreBase + u" 2023-2024"},
      {"import texte complété", Information(IBO_ImportAscii, IBR_Ok, u"élèves"),
       u"Import texte des élèves"},
      {"au-delà de 95", Information(static_cast<TypeInfoBaseOperation>(200)), u" "},
      {"au-delà de 95 avec complément",
       Information(static_cast<TypeInfoBaseOperation>(96), IBR_Ok, u"x"), u"  x"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(LibelleInformationBase(c.Information, TexteVersionInformationBase(c.Information)),
              c.Attendu)
        << c.Nom;
}

TEST_F(DescriptionOperation, SansInformationApplicationLeBlancResteSeul) {
  // Withdrawn before the text is built, so no version text can be obtained although product and
  // version are valid. The blank must remain, as for an unknown product.
  FExtension.Retirer();
  const TypeInformationBase i = Information(IBO_Conversion, IBR_Ok, {}, 22);
  EXPECT_EQ(LibelleInformationBase(i, TexteVersionInformationBase(i)), u"Conversion de la base ");
}

// Fixes chosen labels word for word, then checks over the whole range that no label occurs twice
// and that two groups keep their common form.
TEST(LibellesOperations, LignesTemoinsEtFormes) {
  // Includes both ends of the range, 0 and 95, and two values beyond it, 96 and 255, which give a
  // single blank instead of failing.
  const std::pair<uint32_t, UString> LTemoins[] = {
      {0, u"?"},
      {1, u"Création de la base vide"},
      {2, u"Création de la base à partir d'une ancienne base"},
      {3, u"Conversion de la base"},
      {28, u"Création de la base à partir d'KIV"},
      {38, u"Récupération automatique des données depuis KIV"},
      {45, u"Récupération automatique des données depuis QUARTELSYNTH"},
      {46, u"Récupération des données élèves depuis SIECLE"},
      {49, u"Construction depuis STSWEB"},
      {62, u"Fusion de base"},
      {65, u"Changement d'année scolaire"},
      {73, u"Import texte des"},
      {75, u"Placement automatique des cours"},
      {80, u"Récupération de données à partir d'une base de l'année "},
      {95, u"Répartition automatique de cours dans les salles d'un groupe de salles"},
      {96, u" "},
      {255, u" "},
  };
  for (const auto& [v, l] : LTemoins) EXPECT_EQ(LibelleInfoBaseOperation(v), l) << v;
  std::set<UString> LVus;
  // Stops at the number of known operations, because the values beyond it share the same blank
  // label and would count as repeated.
  for (uint32_t v = 0; v < KNombreInfoBaseOperations; ++v) {
    const UString l = LibelleInfoBaseOperation(v);
    EXPECT_TRUE(LVus.insert(l).second) << "label repeated: " << v;
    // Operation 80 is left out of this group: its label begins with "Récupération de données" and
    // not "Récupération des".
    if (v >= 81 && v <= 94) {
      // Searching backwards from position 0 can only match at the start, so this tests the
      // beginning of the label.
      EXPECT_EQ(l.rfind(u"Récupération des", 0), 0u) << v;
      EXPECT_TRUE(l.ends_with(u" à partir d'une base de l'année ")) << v;
    }
  }
  for (uint32_t v = 66; v <= 72; ++v)
    EXPECT_NE(LibelleInfoBaseOperation(v).find(u"PROECO"), UString::npos) << v;
}

TEST(TextesFichier, TailleEnOctetsOuEnKo) {
  // Below 1024 the size is given in bytes. From there on it is the whole number of Ko plus one,
  // even for an exact multiple: 1024 gives 1 + 1 = 2, 2047 also gives 2, 2048 gives 3 and 1048576
  // gives 1025.
  const std::pair<int64_t, UString> LCas[] = {
      {0, u"0"},       {1023, u"1023"}, {1024, u"2 Ko"},
      {2047, u"2 Ko"}, {2048, u"3 Ko"}, {1048576, u"1025 Ko"},
  };
  for (const auto& [t, s] : LCas) EXPECT_EQ(TexteTailleFichier(t), s) << t;
}

TEST(TextesFichier, DateDUneOperation) {
  // A date is a number of days, with the time as its fraction: 14:07:59 is 50879 seconds out of
  // 86400. The 59 seconds show that the minute is cut off and not rounded up to 14:08.
  const double LDate = EncoderDate(2024, 3, 5) + (14 * 3600 + 7 * 60 + 59) / 86400.0;
  EXPECT_EQ(TexteDateInformationBase(LDate), u"05/03/2024 14:07");
  // Zero and negative values mean there is no date, so the text is empty.
  EXPECT_EQ(TexteDateInformationBase(0), u"");
  EXPECT_EQ(TexteDateInformationBase(-3), u"");
  EXPECT_EQ(TexteDateInformationBase(1e12), u"");  // beyond year 9999: no text, no failure
}

class FichierBase : public essai::DossierEssai {};

TEST_F(FichierBase, TailleEtDateDuFichierOuRienSansFichier) {
  // Filled in beforehand, so that the empty texts expected for a missing file prove they were
  // cleared.
  UString t = u"x", d = u"y";
  TDateTime LDate(12.5);
  EXPECT_FALSE(TailleEtDateFichier(CheminU("absente.kiv"), t, d, LDate));
  EXPECT_EQ(t, u"");
  EXPECT_EQ(d, u"");
  // Unlike the two texts, the date keeps the caller's value when the file is missing.
  EXPECT_EQ(LDate.Valeur, 12.5);

  Ecrire("ecole.kiv", std::string(1048576, 'b'));
  ASSERT_TRUE(TailleEtDateFichier(CheminU("ecole.kiv"), t, d, LDate));
  EXPECT_EQ(t, u"1025 Ko");
  // The time of writing changes with each run, so only the form is checked. This text has seconds,
  // unlike the date of a history record.
  EXPECT_TRUE(std::regex_match(VersUtf8(d), std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
      << VersUtf8(d);
  // The text and the number must describe the same moment, to the second.
  EXPECT_EQ(FormaterDate(u"dd/mm/yyyy hh:nn:ss", LDate.Valeur), d);
  // An empty file still counts as found: the result is true and the size "0", where a missing file
  // gives false and an empty text.
  Ecrire("vide.kiv", "");
  ASSERT_TRUE(TailleEtDateFichier(CheminU("vide.kiv"), t, d, LDate));
  EXPECT_EQ(t, u"0");
}

// --- The facade over a school base.

// The base's comment service: records what it is asked, fails on demand.
class TServiceCommentaireEssai : public TServiceInvocable, public virtual IServiceCommentaireBase {
 public:
  TS_CLASSE(TServiceCommentaireEssai, TServiceInvocable)
  TS_INTERFACES(IServiceCommentaireBase)
  explicit TServiceCommentaireEssai(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe) {}
  void ModifierCommentaireBase(const UString& ACommentaireBase) override {
    // Throws before recording, so Recus holds only the comments that were accepted.
    if (Echec) throw EExceptionSerialisable(u"commentaire refusé");
    Recus.push_back(ACommentaireBase);
  }
  bool Echec = false;
  std::vector<UString> Recus;

 protected:
  // Declares the proxy that makes this service reachable through IServiceCommentaireBase in the
  // list given to the constructor.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceCommentaireBase>(), false, KTousTypesDeClient));
  }
};

// Sets up the facade over a test school base, with a registered journal but no list of services. A
// test that needs the comment service attaches a list itself.
class AProposBase : public ::testing::Test {
 protected:
  // Detaches the list of services from the base. That list is local to a test body, which a failed
  // ASSERT leaves early, and the base outlives it; without this the base would keep a pointer to a
  // destroyed list.
  ~AProposBase() override { TSetupBaseXi::SetListeProxies(&*FBase, nullptr); }
  // Writes a record straight into the base's history, without going through the facade, and
  // returns the identifier found in the record afterwards. Without a title the application text
  // stays empty.
  uint32_t Ajouter(double ADate, TypeInfoBaseOperation AOperation, UString ATitre = {}) {
    TypeInformationBase i = Information(AOperation);
    i.Date = ADate;
    i.ApplicationInfo.TitreApplication = std::move(ATitre);
    FBase->XiInformationBase()->CreerArticle(i);
    return i.Ident;
  }

  // The facade holds a pointer to this base, so the base must be declared first: members are
  // destroyed in reverse order and the facade goes before it.
  TBaseScoEssai FBase;
  IPtr<essai::TJournalEssai> FJournal = Nouveau<essai::TJournalEssai>();
  IPtr<TGestionAProposBase> FAPropos = Nouveau<TGestionAProposBase>(&*FBase, nullptr);
  TInscriptionExtensions FJournalInscrit{IAdminJournalEvenement::IID, IPtr<IInterface>(FJournal)};
};

// The records are added out of date order, so the expected sequence can only come from sorting by
// date and not from the order of insertion.
TEST_F(AProposBase, HistoriqueDuPlusRecentAuPlusAncien) {
  const double LMars = EncoderDate(2024, 3, 5) + (14 * 3600 + 7 * 60 + 59) / 86400.0;
  Ajouter(EncoderDate(2023, 9, 1), IBO_Creation, u"Serveur KIV 2023");
  Ajouter(LMars, IBO_ImportKIVAuto);
  Ajouter(0, IBO_ImportQTAuto, u"Client");
  Ajouter(EncoderDate(2024, 1, 10), IBO_CalculCours);
  ASSERT_EQ(FAPropos->GetNbInformationsBase(), 4);

  UString l, d, a;
  // The automatic flag depends on the operation and not on the wording: "Placement automatique des
  // cours" is expected as false.
  const struct {
    const char* Libelle;
    const char* Date;
    const char* Application;
    bool Automatique;
  } LAttendus[] = {
      {"Récupération automatique des données depuis KIV", "05/03/2024 14:07", "", true},
      {"Placement automatique des cours", "10/01/2024 00:00", "", false},
      {"Création de la base vide", "01/09/2023 00:00", "Effectué avec Serveur KIV 2023", false},
      // Dated 0: last, no date text.
      {"Récupération automatique des données depuis QUARTELSYNTH", "", "Effectué avec Client",
       true},
  };
  // The facade numbers its records from 1, the table from 0, hence n - 1 below.
  for (int32_t n = 1; n <= 4; ++n) {
    const auto& e = LAttendus[n - 1];
    FAPropos->GetStrLibelle(n, l);
    FAPropos->GetStrDate(n, d);
    FAPropos->GetStrApplicationInfo(n, a);
    EXPECT_EQ(VersUtf8(l), e.Libelle) << n;
    EXPECT_EQ(VersUtf8(d), e.Date) << n;
    EXPECT_EQ(VersUtf8(a), e.Application) << n;
    EXPECT_EQ(FAPropos->EstOperationAutomatique(n), e.Automatique) << n;
  }
  // Numbers outside the history find nothing, and empty what they answer.
  for (int32_t n : {0, 5, -1}) {
    // Refilled on each turn, so a method that returned without touching its argument would leave
    // "avant" behind. The value 5 is the first number past the four records.
    l = d = a = u"avant";
    FAPropos->GetStrLibelle(n, l);
    FAPropos->GetStrDate(n, d);
    FAPropos->GetStrApplicationInfo(n, a);
    EXPECT_EQ(l + d + a, u"") << n;
    EXPECT_FALSE(FAPropos->EstOperationAutomatique(n)) << n;
  }
}

// With neither base nor file, each answer must be empty and no call may fail. The variables start
// with other values, so the clearing is visible.
TEST_F(AProposBase, SansBaseNiFichierToutEstVide) {
  auto LVide = Nouveau<TGestionAProposBase>(nullptr, nullptr);
  UString c = u"x", n = u"x", t = u"x", d = u"x";
  TypeVersion v{1};
  TDateTime LDate(3);
  LVide->GetCommentaireBase(c);
  LVide->GetVersionFichierBase(v);
  LVide->GetNomFichierBase(true, n);
  LVide->GetTailleEtDateFichier(t, d, LDate);
  EXPECT_EQ(c + n + t + d, u"");
  EXPECT_TRUE(v.EstVide());
  // The date is the exception: it keeps its value, as it does for a missing file.
  EXPECT_EQ(LDate.Valeur, 3);
  EXPECT_EQ(LVide->GetNbInformationsBase(), 0);
  EXPECT_FALSE(LVide->EstOperationAutomatique(1));
  LVide->ModifierCommentaireBase(u"rien");  // nothing raised
}

// Goes through three states on one base: no service, a service that accepts, a service that
// refuses. The journal must grow by one entry in the first and the last, and not in between.
TEST_F(AProposBase, CommentaireParLeServiceDeLaBaseEtEchecJournalise) {
  UString c;
  FAPropos->GetCommentaireBase(c);
  // The starting comment belongs to the test base, so it is remembered here and not assumed.
  const UString LAvant = c;
  // No service for the base: the comment stays, the failure is journalled.
  FAPropos->ModifierCommentaireBase(u"Lycée");
  ASSERT_EQ(FJournal->Evenements.size(), 1u);
  // The entry must begin with the category HIST and status 2; the rest of the message is left
  // open.
  EXPECT_EQ(FJournal->Evenements[0].rfind(u"HIST/2/", 0), 0u) << VersUtf8(FJournal->Evenements[0]);

  TListeProxiesServicesInvocables LProxies;
  // The service is built on the list, and the list is then attached to the base, which is how the
  // facade finds the service.
  auto LService = Nouveau<TServiceCommentaireEssai>(&LProxies);
  TSetupBaseXi::SetListeProxies(&*FBase, &LProxies);
  FAPropos->ModifierCommentaireBase(u"Lycée Jean Moulin");
  EXPECT_EQ(LService->Recus, (std::vector<UString>{u"Lycée Jean Moulin"}));
  EXPECT_EQ(FJournal->Evenements.size(), 1u);

  LService->Echec = true;
  // The service's exception must not reach the caller. The new journal entry, which quotes its
  // message, is the only trace of it.
  EXPECT_NO_THROW(FAPropos->ModifierCommentaireBase(u"refusé"));
  ASSERT_EQ(FJournal->Evenements.size(), 2u);
  EXPECT_NE(FJournal->Evenements[1].find(u"commentaire refusé"), UString::npos);
  FAPropos->GetCommentaireBase(c);
  // Still the first comment, even after the accepted call: the double only records what it
  // receives, so the facade must not have written to the base itself.
  EXPECT_EQ(c, LAvant);
  // The base lets go of the list before the list is emptied and leaves scope.
  TSetupBaseXi::SetListeProxies(&*FBase, nullptr);
  LProxies.Vider();
}

TEST(DateEffetMinimum, ValeursSpecialesEtAnneeScolaire) {
  const double LDebut = EncoderDate(2024, 9, 2), LFin = EncoderDate(2025, 7, 4);
  // Accepted are the three special values -1, -2 and -3 and any moment of the school year. The
  // last day counts in full, so LFin + 0.5, noon on 4 July 2025, still passes.
  for (double d :
       {-1.0, -2.0, -3.0, LDebut, LDebut + 0.75, LFin, LFin + 0.5, EncoderDate(2025, 1, 6)})
    EXPECT_NO_THROW(VerifierDateEffetMinimum(d, LDebut, LFin)) << d;
  // Just outside each limit: -4 is not a special value, 0 is not one either, LDebut - 0.25 is
  // 18:00 the day before the start, and LFin + 1 is midnight after the last day.
  for (double d : {-4.0, 0.0, LDebut - 0.25, LFin + 1, EncoderDate(2026, 1, 1)}) {
    try {
      VerifierDateEffetMinimum(d, LDebut, LFin);
      // Reached only if the date was accepted. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << d;
    } catch (const EErreurDateEffetMinHorsAnneeScolaire& e) {
      EXPECT_EQ(e.Message(), u"Date d'effet minimum hors année scolaire");
      // Checks the name carried by the class description as well as the C++ type already matched
      // by the catch.
      EXPECT_EQ(UString(e.Classe().Nom), u"EErreurDateEffetMinHorsAnneeScolaire");
    }
  }
}

}  // namespace
}  // namespace gestion_a_propos_base_essai
}  // namespace tessaron

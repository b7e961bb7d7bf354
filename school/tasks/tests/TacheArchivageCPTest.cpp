// The scheduled archive of a base on a test clock, with real files: archive
// names read and built, the daily schedule and the overdue archive at the
// putting in service, the inactive run, the purge of old archives (other
// bases, unreadable names, same-day ties, a maximum below 1, many archives),
// an archive folder that cannot be created, a product without builder, and
// the archive parameters service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/MiseEnPageEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "essais/ZipEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/tasks/ArchivesBase.h"
#include "school/tasks/ServiceArchivage.h"
#include "school/tasks/TacheArchivageCP.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_archivage_cp {
namespace {

// Dates here are doubles that count days, with the time of day as the fraction, so an hour is
// 1/24: 2 * KHeure is 02:00, and a minute is 1.0 / 1440.
constexpr double KHeure = 1.0 / 24;
// A whole day, hence midnight. The test clock starts ten hours later, and the expected file names
// and dates below are worked out from these two values.
const double KAujourdhui = EncoderDate(2026, 3, 10);

// ---------------------------------------------------------------------------
// Names.

TEST(NomArchive, ConstruitEtRelu) {
  EXPECT_EQ(NomFichierArchive(u"Lycee", EncoderDate(2014, 6, 26) + 14 * KHeure + 5.0 / 1440),
            u"Lycee_20140626_14h05.arch.zip");
  // A year below 1000 is padded to four digits. Such a name can be built but not read back: the
  // table below refuses a year that starts with 0.
  EXPECT_EQ(NomFichierArchive(u"Lycee", EncoderDate(987, 1, 2)), u"Lycee_09870102_00h00.arch.zip");

  // Base is null in the refused rows. That is sound only because the loop moves on to the next
  // case before it compares any output of a refused name.
  struct TCas {
    const char16_t* Nom;
    bool Lu;
    const char16_t* Base;
    int a, m, j, h, n;
  } LCas[] = {
      {u"Lycee_20140626_14h05.arch.zip", true, u"Lycee", 2014, 6, 26, 14, 5},
      {u"LYCEE_20140626_14H05.ARCH.ZIP", true, u"LYCEE", 2014, 6, 26, 14, 5},
      {u"Mon_Lycee_A_20240229_23h59.arch.zip", true, u"Mon_Lycee_A", 2024, 2, 29, 23, 59},
      {u"x_99991231_00h00.Arch.Zip", true, u"x", 9999, 12, 31, 0, 0},
      {u"LYEEC_12040626_14H05.ARCH.ZIP", true, u"LYEEC", 1204, 6, 26, 14, 5},  // before day 0
      {u"Lycee_20141301_10h00.arch.zip", false, nullptr, 0, 0, 0, 0, 0},       // month 13
      {u"Lycee_20140230_10h00.arch.zip", false, nullptr, 0, 0, 0, 0, 0},       // 30 February
      {u"Lycee_20230229_10h00.arch.zip", false, nullptr, 0, 0, 0, 0, 0},       // not a leap year
      {u"Lycee_20140600_10h00.arch.zip", false, nullptr, 0, 0, 0, 0, 0},       // day 0
      {u"Lycee_20140626_29h00.arch.zip", false, nullptr, 0, 0, 0, 0, 0},       // hour 29
      {u"Lycee_20140626_24h00.arch.zip", false, nullptr, 0, 0, 0, 0, 0},
      {u"Lycee_20140626_14h60.arch.zip", false, nullptr, 0, 0, 0, 0, 0},
      {u"Lycee_02140626_14h05.arch.zip", false, nullptr, 0, 0, 0, 0, 0},  // year starting with 0
      {u"Lycee_2014O626_14h05.arch.zip", false, nullptr, 0, 0, 0, 0, 0},
      {u"Lycee_20140626-14h05.arch.zip", false, nullptr, 0, 0, 0, 0, 0},
      {u"Lycee.arch.zip", false, nullptr, 0, 0, 0, 0, 0},            // rest too short
      {u"_20140626_14h05.arch.zip", false, nullptr, 0, 0, 0, 0, 0},  // no base name
      {u"Lycee_20140626_14h05.zip", false, nullptr, 0, 0, 0, 0, 0},
      {u"Lycee_20140626_14h05.arch.zip.tmp", false, nullptr, 0, 0, 0, 0, 0},
      {u"Lycee_20140626_14\u00e905.arch.zip", false, nullptr, 0, 0, 0, 0, 0},
      {u"", false, nullptr, 0, 0, 0, 0, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    UString LBase, LPartie;
    TDateTime LDate;
    ASSERT_EQ(AnalyserNomArchive(c.Nom, LBase, LPartie, LDate), c.Lu);
    if (!c.Lu) continue;
    EXPECT_EQ(LBase, c.Base);
    // The length is the same whatever the base name, from the one letter of "x" to "Mon_Lycee_A",
    // because the date and time have a fixed width.
    EXPECT_EQ(LPartie.size(), 15u);
    int32_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0;
    DecoderDate(LDate.Valeur, a, m, j);
    DecoderHeure(LDate.Valeur, h, n, s);
    // The name holds no seconds, so they must decode to exactly 0. This also catches a rounding
    // slip in the double, which would turn 14h05 into 14h04 and 59 seconds.
    EXPECT_EQ((std::vector<int>{a, m, j, h, n, s}), (std::vector<int>{c.a, c.m, c.j, c.h, c.n, 0}));
    // Read back to the name, letter case aside.
    UString LRefait = NomFichierArchive(LBase, LDate.Valeur);
    UString LNom = c.Nom;
    // The builder writes a small h and a small extension whatever it was given, so
    // "LYCEE_20140626_14H05.ARCH.ZIP" comes back as "LYCEE_20140626_14h05.arch.zip". Both sides
    // are lowered before they are compared.
    for (UString* s : {&LRefait, &LNom})
      for (char16_t& x : *s) x = std::towlower(x);
    EXPECT_EQ(LRefait, LNom);
  }
}

// Builds a purge entry from a name, taking its date from the real parser so that the two cannot
// disagree. The check is an EXPECT because a gtest ASSERT needs a function that returns void.
TypeArchiveTrouvee Archive(const char16_t* ANom) {
  UString b, p;
  TDateTime d;
  EXPECT_TRUE(AnalyserNomArchive(ANom, b, p, d));
  return {ANom, d};
}

TEST(NomArchive, SelectionEtOrdreDePurge) {
  // Three of the six names must drop out: "lycee" differs in case, "Lycee_A" is another base
  // although it starts the same way, and month 13 cannot be read.
  const std::vector<UString> LNoms{
      u"lycee_20140101_10h00.arch.zip",   u"Lycee_20140105_10h00.arch.zip",
      u"Lycee_A_20130101_10h00.arch.zip", u"Lycee_20141301_10h00.arch.zip",
      u"Lycee_20140102_10h00.arch.zip",   u"Lycee_20140102_08h00.arch.zip"};
  // Exact base name; sorted without regard to case.
  const auto LArchives = ArchivesDeLaBase(LNoms, u"Lycee");
  std::vector<UString> LLus;
  for (const auto& a : LArchives) LLus.push_back(a.Nom);
  EXPECT_EQ(LLus, (std::vector<UString>{u"Lycee_20140102_08h00.arch.zip",
                                        u"Lycee_20140102_10h00.arch.zip",
                                        u"Lycee_20140105_10h00.arch.zip"}));
  // Same day: the first listed goes first, whatever its hour.
  const std::vector<TypeArchiveTrouvee> LMemeJour{
      Archive(u"L_20140102_10h00.arch.zip"), Archive(u"L_20140102_08h00.arch.zip"),
      Archive(u"L_20140101_23h00.arch.zip"), Archive(u"L_20140103_01h00.arch.zip")};
  // The result holds positions in the list, in the order they are to be deleted. Four archives
  // with a maximum of 2 means two go: position 2 is the oldest day, then positions 0 and 1 tie on
  // 2 January and 0 goes because it is listed first, although its hour is later.
  EXPECT_EQ(ArchivesAPurger(LMemeJour, 2), (std::vector<size_t>{2, 0}));
  EXPECT_EQ(ArchivesAPurger(LMemeJour, 4), std::vector<size_t>{});
  // A maximum below 1 keeps one: the newest.
  for (int32_t LMax : {0, -5, 1})
    EXPECT_EQ(ArchivesAPurger(LMemeJour, LMax), (std::vector<size_t>{2, 0, 1}));
}

// ---------------------------------------------------------------------------

// Event journals that keep "category|priority|level|information|detail".
class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssai() : TObjetInterfacable(true) {}
  // The fields are joined into one string so that a single search can check neighbouring fields
  // together, such as category, title and level in "Archivage|Anomalie|1|".
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    Entrees.push_back(ACategorie + u"|" + ATitre + u"|" + DepuisUtf8(std::to_string(ANiveau)) +
                      u"|" + ATexte + u"|" + ATexte2);
  }
  // Looks for the fragment inside one entry, never across two. Entries pile up for the whole test,
  // so a test that needs proof from one particular run must clear Entrees first.
  bool Contient(const UString& AMorceau) const {
    return std::any_of(Entrees.begin(), Entrees.end(),
                       [&](const UString& e) { return e.find(AMorceau) != UString::npos; });
  }
  std::vector<UString> Entrees;
};

class TPersonnalisationKivArch : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationKivArch, TPersonnalisationNetBase)
  using TPersonnalisationNetBase::TPersonnalisationNetBase;
  // Gives the base a real file with the .kiv extension, so that the real builder has something on
  // disk to archive.
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                        TBinaryFormatterClass{}, UString(u".kiv"));
  }
  void PublierBase(TNetBase*) override {}
};

// Writes "options=<n>" beside the path and renames it over the path; a
// path ending with "fail" raises.
class TConstructeurEssai : public TObjetInterfacable, public virtual IConstructeurArchiveBase {
 public:
  TS_CLASSE(TConstructeurEssai, TObjetInterfacable)
  TS_INTERFACES(IConstructeurArchiveBase)
  explicit TConstructeurEssai(bool AEchec) : TObjetInterfacable(true), FEchec(AEchec) {}
  // Ignores the base and its path. The options number is the file's whole content, which lets a
  // test read back what the task asked for.
  void LancerConstruction(TBaseXi*, const UString&, int32_t AOptions,
                          const UString& AChemin) override {
    // Raised before anything is written, so a failed construction leaves neither an archive nor a
    // .tmp file in the folder.
    if (FEchec) throw Exception(u"disque plein");
    const std::string LChemin = VersUtf8(AChemin);
    {
      // The inner block closes the stream, and so flushes it, before the file is renamed.
      std::ofstream f(LChemin + ".tmp");
      f << "options=" << AOptions;
    }
    std::filesystem::rename(LChemin + ".tmp", LChemin);
  }

 private:
  // Fixed when the builder is created. The failure depends on this flag alone, not on the path
  // received.
  bool FEchec;
};

// Joins a real base file, a parameter set added to the base service B, the scheduled task and the
// archiving job used for manual runs. Effects are read back from four places: the files under
// "arch", the event journals, the administration journal and the timed messages; published state
// changes land in Evenements.
class ArchivageCP : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, Pile);
    // The flag is read each time a builder is asked for, so a test can switch to failure between
    // two runs without installing another factory. The lambda keeps a pointer to the fixture,
    // which is why TearDown removes it.
    DefinirFabriqueConstructeurArchive([this]() -> IPtr<IConstructeurArchiveBase> {
      return Nouveau<TConstructeurEssai>(EchecConstruction);
    });
    Net = Nouveau<TNetBase>(0u, nullptr, 0u,
                            IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationKivArch>(
                                Nouveau<essai::TListeNetFormatterClassEssai>())),
                            nullptr);
    IPtr<IErreur> e;
    Net->CreerNouvelleBase(CheminU("bases/Lycee.kiv"), {}, e, {1, 2, 3}, nullptr, nullptr);
    // A fatal failure here ends SetUp early, and gtest still calls TearDown; Travail is then null,
    // hence the test on it there.
    ASSERT_FALSE(e) << VersUtf8(e->GetMessage());
    // Held as a plain pointer and never freed by the fixture. It is added to the parameters of
    // B.Xi, and the task is given the same pointer.
    Parametres = CreerNonCompte<TParametresArchivage>();
    B.Xi->AjouterParametres(Parametres);
    B.Xi->Publisher()->Abonner(std::vector<UString>{u"ETATAPPLICATION"}, &ArchivageCP::Recevoir,
                               this);
    // The starting point of each test: active, at 02:00, due since 9 March at 02:00, three
    // archives kept. Tests that need other values save the whole set again.
    Enregistrer(true, 2 * KHeure, KAujourdhui - 1 + 2 * KHeure, 3);
    Tache = Nouveau<TTacheArchivageCP>(Net.get(), B.Xi, Parametres);
    Travail = Nouveau<TArchivageBaseNebrix>(Tache.get(), nullptr, Admin);
  }
  void TearDown() override {
    // Released in the reverse order of creation: the job was built on a plain pointer to the task,
    // and the task on a plain pointer to Net. Letting Net or the task go first would leave those
    // pointers dangling.
    if (Travail) Travail->Detacher();
    Travail = nullptr;
    Tache = nullptr;
    B.Xi->Publisher()->Desabonner(std::vector<UString>{u"ETATAPPLICATION"}, &ArchivageCP::Recevoir,
                                  this);
    Net = nullptr;
    DefinirFabriqueConstructeurArchive(nullptr);
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // A static function, because the subscription takes a plain callback with a context pointer; the
  // context is the fixture. The argument is read as a UString, so a publication under this word
  // must pass one. A failed archive gives "ETATAPPLICATION|ECA_EchecArchivage|10/03/2026".
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString> AMots,
                       void* AArgument) {
    UString e = u"ETATAPPLICATION|";
    for (const UString& m : AMots) e += m + u"|";
    static_cast<ArchivageCP*>(AContexte)->Evenements.push_back(e +
                                                               *static_cast<UString*>(AArgument));
  }

  // Writes a complete set, not just the values given: photos and attached documents are always on,
  // and the fields not named here go back to their defaults. An empty ARepertoire means the "arch"
  // folder of the test.
  void Enregistrer(bool AActif, double AHeure, double AProchain, int32_t AMax,
                   const UString& ARepertoire = {}) {
    TypeParametresArchivage p;
    p.ArchivageActif = AActif;
    p.HeureArchivage = AHeure;
    p.DateProchainArchivage = AProchain;
    p.NombreArchivesMax = AMax;
    p.RepertoireArchivage = ARepertoire.empty() ? CheminU("arch") : ARepertoire;
    p.AvecPhoto = true;
    p.AvecDocJoint = true;
    ModifierParametresArchivage(B.Xi, Parametres, p);
  }
  // Reads the set afresh at each call, so the tests see what the task has recorded and not what
  // they saved themselves.
  TypeParametresArchivage Lus() const {
    TypeParametresArchivage p;
    Parametres->LireParametres(p);
    return p;
  }
  std::vector<std::string> Archives() const {
    std::vector<std::string> r;
    std::error_code e;
    // With the error code, a missing folder gives an empty loop instead of an exception, which is
    // what a test expects when no archive was ever made. Subfolders are left out.
    for (const auto& f : std::filesystem::directory_iterator(Chemin("arch"), e))
      if (f.is_regular_file()) r.push_back(f.path().filename().string());
    // Directory order is unspecified, hence the sort. It goes by character code, so names in
    // "Lycee" come before those in "lycee".
    std::sort(r.begin(), r.end());
    return r;
  }
  // The content differs from anything a builder writes, so a file that was replaced can be told
  // from one left alone.
  void Poser(std::initializer_list<const char*> ANoms) {
    for (const char* n : ANoms) Ecrire(std::string("arch/") + n, "ancienne");
  }

  // Starts at 10:00 on 10 March, the source of "20260310_10h00" in the expected names. Declared
  // ahead of the task, so it is destroyed after it and its timer.
  essai::THorlogeTaches Horloge{KAujourdhui + 10 * KHeure};
  IPtr<TJournauxEssai> Journaux = Nouveau<TJournauxEssai>();
  IPtr<essai::TJournalEssai> Admin = Nouveau<essai::TJournalEssai>();
  std::vector<UString> Temporises;
  IPtr<TPileGestionMessageSimple> Pile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [](const UString&, const UString&, int32_t) { return IDYES; }, false,
          [this](const UString& AMessage, const UString&, int32_t ADelai) {
            // Kept as "message/delay", so one comparison checks both the text and the delay passed
            // with it.
            Temporises.push_back(AMessage + u"/" + DepuisUtf8(std::to_string(ADelai)));
          })));
  TInscriptionExtensions FInscriptions;
  bool EchecConstruction = false;
  base_service_essai::TBaseServiceEssai B;
  IPtr<TNetBase> Net;
  TParametresArchivage* Parametres = nullptr;
  IPtr<TTacheArchivageCP> Tache;
  IPtr<TArchivageBaseNebrix> Travail;
  std::vector<UString> Evenements;
};

// 02:00 every day; started at 10:00 with the next archive due yesterday.
TEST_F(ArchivageCP, ArchiveEnRetardALaMiseEnServicePuisChaqueJour) {
  Tache->RechargerParametres(true);
  EXPECT_FALSE(Tache->GetActive());
  // At 10:00 today's 02:00 has gone by, so the start is tomorrow at 02:00 even though an archive
  // is overdue; it is the run below that catches up. The tolerance of 1e-9 day is under a tenth of
  // a millisecond.
  EXPECT_NEAR(Tache->GetDebut(), KAujourdhui + 1 + 2 * KHeure, 1e-9);
  Tache->SetActive(true);
  Tache->Executer();
  EXPECT_EQ(Archives(), std::vector<std::string>{"Lycee_20260310_10h00.arch.zip"});
  // Photos and attached documents.
  EXPECT_EQ(Lire("arch/Lycee_20260310_10h00.arch.zip"), "options=251");
  EXPECT_NEAR(Lus().DateProchainArchivage.Valeur, KAujourdhui + 1 + 2 * KHeure, 1e-9);
  EXPECT_TRUE(Tache->Timer().Actif());
  EXPECT_TRUE(Journaux->Contient(u"Archivage|Informations|1|Succès archivage|" +
                                 CheminU("arch/Lycee_20260310_10h00.arch.zip")));
  // The delay in milliseconds: from 9 March 02:00 to 10 March 10:00 is 32 hours, and 32 *
  // 3,600,000 = 115,200,000.
  EXPECT_TRUE(Journaux->Contient(u"(OK) Now = DateProchainArchivage + 115200000"));
  EXPECT_TRUE(Journaux->Contient(u"DateProchainArchivage = 09/03/2026 02:00:00:0"));
  EXPECT_TRUE(
      Journaux->Contient(u"--------------PARAMETRES DU PROCHAIN ARCHIVAGE ----------------\r\n"
                         u"          Heure archivage         : 02:00:00:0\r\n"
                         u"          Date prochain archivage : 11/03/2026 02:00:00\r\n"));
  // A success publishes no state change; only failures do.
  EXPECT_TRUE(Evenements.empty());

  // Run again at once: not due, nothing more.
  Tache->Executer();
  EXPECT_EQ(Archives().size(), 1u);
  // The first run moved the next date to 11 March 02:00, so the clock is now before it and the run
  // is turned down with a trace in the journal.
  EXPECT_TRUE(Journaux->Contient(u"(Problème) Now = DateProchainArchivage - "));

  // The timer wakes tomorrow at 02:00 (plus its slack) and archives.
  Horloge.Avancer(17 * 3'600'000, 60'000);
  // Seventeen hours from 10:00 lead to 03:00 on 11 March: past one due time and well short of the
  // next, so exactly one archive is added.
  EXPECT_EQ(Archives().size(), 2u);
  EXPECT_EQ(Archives()[1], "Lycee_20260311_02h01.arch.zip");
  EXPECT_NEAR(Lus().DateProchainArchivage.Valeur, KAujourdhui + 2 + 2 * KHeure, 1e-9);
  EXPECT_TRUE(Admin->Evenements.empty());
}

// A next date outside the calendar, as a client may set it: the run goes
// on and records a sound next date.
TEST_F(ArchivageCP, DateProchaineHorsCalendrier) {
  // One value lies far in the future and the other far in the past, so both sides of the due test
  // meet a number that is no calendar date. The new next date must come from the hour and the
  // clock, not from the stored value plus a day.
  for (double LDate : {1e300, -1e300}) {
    Enregistrer(true, 2 * KHeure, LDate, 3);
    Tache->RechargerParametres(true);
    Tache->SetActive(true);
    EXPECT_NO_THROW(Tache->Executer());
    EXPECT_NEAR(Lus().DateProchainArchivage.Valeur, KAujourdhui + 1 + 2 * KHeure, 1e-9);
  }
}

TEST_F(ArchivageCP, InactifLaTraceSeulementMaisLArchiveManuelleArchive) {
  Enregistrer(false, 2 * KHeure, KAujourdhui - 1, 3);
  Tache->RechargerParametres(true);
  Tache->SetActive(true);
  // Cleared after the reload and the activation, so that the single entry counted below can only
  // come from the run itself.
  Journaux->Entrees.clear();
  Tache->Executer();
  EXPECT_TRUE(Archives().empty());
  ASSERT_EQ(Journaux->Entrees.size(), 1u);
  EXPECT_TRUE(
      Journaux->Contient(u"Archivage|Informations|2|TArchivageBase.Sauvegarder > ARCHIVAGE\r\n"
                         u"          ARCHIVAGE INACTIF + (--------------PARAMETRES DE "
                         u"L'ARCHIVAGE----------------\r\n"));
  EXPECT_TRUE(
      Journaux->Contient(u"Nombre d'archives      : 3)\r\n------------------------------\r\n"
                         u"TArchivageBase.Sauvegarder > FIN|"));
  // An inactive run leaves the next date where it was, although it is already past.
  EXPECT_NEAR(Lus().DateProchainArchivage.Valeur, KAujourdhui - 1, 1e-9);

  // A manual archive does not look at the active flag.
  Travail->ArchiverManuellement();
  EXPECT_EQ(Archives(), std::vector<std::string>{"Lycee_20260310_10h00.arch.zip"});
  EXPECT_TRUE(Journaux->Contient(u"|SauvegarderManuellement"));
}

// The real builder: the base with its annexed files of the options, the
// descriptor last; an old archive of the same name is replaced whole.
TEST_F(ArchivageCP, ArchiveManuelleParLeVraiConstructeur) {
  DefinirFabriqueConstructeurArchive(&CreerConstructeurArchiveBaseComplete);
  Poser({"Lycee_20260310_10h00.arch.zip"});
  Travail->ArchiverManuellement();
  // One name only: the archive took the place of the old file, and no working file stays beside
  // it.
  EXPECT_EQ(Archives(), std::vector<std::string>{"Lycee_20260310_10h00.arch.zip"});
  const auto LEntrees = essai::EntreesZip(Chemin("arch/Lycee_20260310_10h00.arch.zip"));
  // Fatal, because the at() call that follows would throw if the entry were absent.
  ASSERT_EQ(LEntrees.count("Lycee.kiv"), 1u);
  EXPECT_EQ(LEntrees.at("Lycee.kiv"), Lire("bases/Lycee.kiv"));
  EXPECT_EQ(LEntrees.count("ContenuArchive.xml"), 1u);
  EXPECT_TRUE(Journaux->Contient(u"|SauvegarderManuellement"));
}

// The maximum is 3. With the new archive, five files count for "Lycee": 1, 2, 3, 4 and 10 March,
// so those of 1 and 2 March go. The other case, the other base, month 13 and the text file are
// neither counted nor deleted.
TEST_F(ArchivageCP, PurgeDesPlusAnciennesDeLaBaseSeulement) {
  Poser({"Lycee_20260301_10h00.arch.zip", "Lycee_20260302_10h00.arch.zip",
         "Lycee_20260303_10h00.arch.zip", "lycee_20260101_10h00.arch.zip",
         "Lycee_20260304_10h00.arch.zip", "Lycee_A_20250101_10h00.arch.zip",
         "Lycee_A_20250102_10h00.arch.zip", "Lycee_20141301_10h00.arch.zip", "Lycee_notes.txt"});
  // A folder with a valid archive name, older than the rest. If it were counted it would be first
  // in line for deletion, and its removal is checked apart because Archives() lists files only.
  std::filesystem::create_directory(Chemin("arch/Lycee_20000101_10h00.arch.zip"));
  Travail->ArchiverManuellement();
  EXPECT_EQ(Archives(), (std::vector<std::string>{
                            "Lycee_20141301_10h00.arch.zip", "Lycee_20260303_10h00.arch.zip",
                            "Lycee_20260304_10h00.arch.zip", "Lycee_20260310_10h00.arch.zip",
                            "Lycee_A_20250101_10h00.arch.zip", "Lycee_A_20250102_10h00.arch.zip",
                            "Lycee_notes.txt", "lycee_20260101_10h00.arch.zip"}));
  EXPECT_TRUE(Existe("arch/Lycee_20000101_10h00.arch.zip"));
  EXPECT_TRUE(Temporises.empty());
}

TEST_F(ArchivageCP, PurgeMemeJourEtMaximumSousUn) {
  // The manual archive brings the total to three for a maximum of 2, so one of the two files of 5
  // March has to go; sorted by name, 09h00 comes first.
  Poser({"Lycee_20260305_18h00.arch.zip", "Lycee_20260305_09h00.arch.zip"});
  Enregistrer(true, 2 * KHeure, KAujourdhui + 1, 2);
  Travail->ArchiverManuellement();
  // Same day: the first in sorted order goes, not the earlier hour.
  EXPECT_EQ(Archives(), (std::vector<std::string>{"Lycee_20260305_18h00.arch.zip",
                                                  "Lycee_20260310_10h00.arch.zip"}));
  // The clock stands still, so each pass rebuilds the same 10h00 file. With 0 the 18h00 file goes;
  // with -1 only the fresh archive is left, and it must survive.
  for (int32_t LMax : {0, -1}) {
    Enregistrer(true, 2 * KHeure, KAujourdhui + 1, LMax);
    Travail->ArchiverManuellement();
    EXPECT_EQ(Archives(), std::vector<std::string>{"Lycee_20260310_10h00.arch.zip"});
  }
}

// Archives that cannot be deleted: listed in the report, announced once.
TEST_F(ArchivageCP, SuppressionImpossibleAnnonceeParUnMessage) {
  Poser({"Lycee_20260301_10h00.arch.zip", "Lycee_20260302_10h00.arch.zip"});
  Enregistrer(true, 2 * KHeure, KAujourdhui + 1, 1);
  {
    // Deletions fail from the first one on, with a permission error. The inner block limits this
    // to the run, so the real file system is back for the checks and for the clean-up.
    essai::TSystemeFichiersEssai LSysteme(Chemin());
    LSysteme.EchouerDesAppel(TOperationFichier::Suppression, 1, EACCES);
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    Travail->ArchiverManuellement();
  }
  EXPECT_EQ(Archives(), (std::vector<std::string>{"Lycee_20260301_10h00.arch.zip",
                                                  "Lycee_20260302_10h00.arch.zip",
                                                  "Lycee_20260310_10h00.arch.zip"}));
  // Two deletions failed but a single message is shown; the journal entry checked next names both
  // files.
  EXPECT_EQ(Temporises,
            std::vector<UString>{
                u"Un problème est survenu lors de la destruction d'anciennes archives !/10000"});
  EXPECT_TRUE(Journaux->Contient(
      u"Archivage|Informations|2|DetruireAnciennesArchivesSiBesoin >>>\r\n"
      u"Impossible de supprimer l'archive " +
      CheminU("arch/Lycee_20260301_10h00.arch.zip") + u"\r\nImpossible de supprimer l'archive " +
      CheminU("arch/Lycee_20260302_10h00.arch.zip") + u"\r\n|"));
}

TEST_F(ArchivageCP, CentCinquanteArchivesPurgeesJusquAuMaximum) {
  // One archive a day, for 150 days. The new one makes 151, so with a maximum of 5 the first 146
  // go (i from 0 to 145), and i = 146 is the oldest left.
  for (int i = 0; i < 150; ++i) {
    const double d = EncoderDate(2025, 1, 1) + i;
    Ecrire("arch/" + VersUtf8(NomFichierArchive(u"Lycee", d)), "a");
  }
  Enregistrer(true, 2 * KHeure, KAujourdhui + 1, 5);
  Travail->ArchiverManuellement();
  const auto LReste = Archives();
  ASSERT_EQ(LReste.size(), 5u);
  EXPECT_EQ(LReste.front(), VersUtf8(NomFichierArchive(u"Lycee", EncoderDate(2025, 1, 1) + 146)));
  EXPECT_EQ(LReste.back(), "Lycee_20260310_10h00.arch.zip");
}

TEST_F(ArchivageCP, DossierImpossibleACreer) {
  // A plain file where a parent folder is needed, so the archive folder cannot be created. The
  // second path fails for another reason: it is relative.
  Ecrire("fichier", "pas un dossier");
  for (const UString& LDossier : {CheminU("fichier/arch"), UString(u"relatif/arch")}) {
    SCOPED_TRACE(VersUtf8(LDossier));
    // Everything recorded is emptied at each pass, because the comparisons below are on whole
    // lists and would otherwise see the previous folder's entries.
    Evenements.clear();
    Journaux->Entrees.clear();
    Admin->Evenements.clear();
    Temporises.clear();
    Enregistrer(true, 2 * KHeure, KAujourdhui - 1, 3, LDossier);
    Tache->RechargerParametres(true);
    Tache->SetActive(true);
    Tache->Executer();
    const UString LMessage =
        u"Impossible de créer ou d'accéder au sous-répertoire d'archivage '" + LDossier + u"'.";
    EXPECT_TRUE(Journaux->Contient(u"Archivage|Anomalie|1|" + LMessage + u"|"));
    EXPECT_TRUE(Journaux->Contient(u"\r\n" + LMessage + u"\r\nTArchivageBase.Sauvegarder > FIN"));
    EXPECT_EQ(Admin->Evenements, std::vector<UString>{u"HIST/2/" + LMessage});
    EXPECT_EQ(Temporises,
              std::vector<UString>{
                  u"Le répertoire d'archivage n'a pas été trouvé : l'archivage a échoué !/5000"});
    EXPECT_EQ(Evenements, std::vector<UString>{u"ETATAPPLICATION|ECA_EchecArchivage|10/03/2026"});
    // The failure still moves the next date to tomorrow at 02:00, so the task waits for the next
    // daily time instead of staying overdue.
    EXPECT_NEAR(Lus().DateProchainArchivage.Valeur, KAujourdhui + 1 + 2 * KHeure, 1e-9);
  }
  // The relative folder was refused outright, not created under the current directory.
  EXPECT_FALSE(std::filesystem::exists("relatif"));
}

TEST_F(ArchivageCP, ConstructionEnEchecJournaliseeEtPurgeQuandMeme) {
  struct TCas {
    const char* Nom;
    bool SansFabrique;
    const char16_t* Detail;
  } LCas[] = {{"builder raises", false, u"disque plein"},
              {"no builder in the product", true,
               u"Fonction non disponible dans cette version (TConstructeurArchiveBaseComplete)"}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Both cases start from the same two old archives; the first case has already purged one of
    // them.
    std::filesystem::remove_all(Chemin("arch"));
    Poser({"Lycee_20260301_10h00.arch.zip", "Lycee_20260302_10h00.arch.zip"});
    Enregistrer(true, 2 * KHeure, KAujourdhui + 1, 1);
    EchecConstruction = !c.SansFabrique;
    // The factory is not put back afterwards, so this case must stay last in the table.
    if (c.SansFabrique) DefinirFabriqueConstructeurArchive(nullptr);
    Evenements.clear();
    Admin->Evenements.clear();
    Travail->ArchiverManuellement();
    const UString LChemin = CheminU("arch/Lycee_20260310_10h00.arch.zip");
    // The failed run adds no file, yet the purge still takes place: two old archives for a maximum
    // of 1, so the one of 1 March goes.
    EXPECT_EQ(Archives(), std::vector<std::string>{"Lycee_20260302_10h00.arch.zip"});
    EXPECT_EQ(Admin->Evenements, std::vector<UString>{u"HIST/2/Echec archivage-" + LChemin});
    EXPECT_TRUE(Journaux->Contient(u"Archivage|Anomalie|1|Echec archivage\r\n" + LChemin + u"|" +
                                   c.Detail));
    EXPECT_EQ(Evenements, std::vector<UString>{u"ETATAPPLICATION|ECA_EchecArchivage|10/03/2026"});
    // Unlike a missing folder, a failed construction shows no timed message; it is reported
    // through the journals and the published state.
    EXPECT_TRUE(Temporises.empty());
  }
}

TEST_F(ArchivageCP, MiseEnServiceRefuseeSurUnDossierInaccessible) {
  // The check creates the folder when it does not exist, as the next line shows.
  EXPECT_NO_THROW(Tache->VerifierAvantMiseEnService());
  EXPECT_TRUE(Existe("arch"));
  Ecrire("fichier", "pas un dossier");
  Enregistrer(true, 2 * KHeure, KAujourdhui, 3, CheminU("fichier/arch"));
  try {
    Tache->VerifierAvantMiseEnService();
    ADD_FAILURE() << "accepted";
  } catch (const EErreurActivationNonDeclaree& x) {
    EXPECT_EQ(x.NomClasseErreur(), u"EErreurMiseEnServiceEmplacementArchivageEnLectureSeule");
    EXPECT_EQ(x.Message(), u"Le répertoire de destination de l'archivage n'est pas accessible");
  }
  // The same unreachable folder is accepted once archiving is inactive, since nothing would be
  // written there.
  Enregistrer(false, 2 * KHeure, KAujourdhui, 3, CheminU("fichier/arch"));
  EXPECT_NO_THROW(Tache->VerifierAvantMiseEnService());
}

TEST_F(ArchivageCP, ChangementDeParametresReplanifieEnGardantLActivite) {
  Tache->RechargerParametres(true);
  Tache->SetActive(true);
  // The test does not reload anything after this: the change of parameter alone must replan the
  // task. At 10:00, 20:00 is still ahead, so the start falls today and not tomorrow.
  Parametres->SetHeureArchivage(20 * KHeure);
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_NEAR(Tache->GetDebut(), KAujourdhui + 20 * KHeure, 1e-9);
}

TEST_F(ArchivageCP, ServiceDArchivageChoisitSonJeuEnUneTransaction) {
  auto LMonoposte = CreerNonCompte<TParametresArchivageMonoposte>();
  B.Xi->AjouterParametres(LMonoposte);
  TListeProxiesServicesInvocables LListe;
  auto s = Nouveau<TServiceArchivage>(&LListe, B.Xi, Parametres, LMonoposte);
  const int32_t LValidations = B.Trans->Validations;
  TypeOptionsArchivage LOptions;
  LOptions.Inclure(oaQuotidien);
  s->ModifierParametres(true, true, LOptions, 5 * KHeure, 7, CheminU("mono"), KAujourdhui, false,
                        true, true);
  // All the values went in with a single validation, where changing the fields one by one costs
  // one each.
  EXPECT_EQ(B.Trans->Validations, LValidations + 1);
  TypeParametresArchivage p;
  LMonoposte->LireParametres(p);
  EXPECT_EQ(p.NombreArchivesMax, 7);
  EXPECT_EQ(p.RepertoireArchivage, CheminU("mono"));
  EXPECT_TRUE(p.OptionsArchivage.Contient(oaQuotidien));
  EXPECT_TRUE(p.AvecLettreType);
  // Still the value saved in SetUp: the server's set was not touched.
  EXPECT_EQ(Lus().NombreArchivesMax, 3);
}

// One field at a time: each in its own transaction, on the set chosen; a
// refused value leaves the set as it was.
TEST_F(ArchivageCP, ServiceDArchivageChampParChamp) {
  auto LMonoposte = CreerNonCompte<TParametresArchivageMonoposte>();
  B.Xi->AjouterParametres(LMonoposte);
  TListeProxiesServicesInvocables LListe;
  auto s = Nouveau<TServiceArchivage>(&LListe, B.Xi, Parametres, LMonoposte);
  const int32_t LValidations = B.Trans->Validations;
  const bool LPhotoServeur = Lus().AvecPhoto;
  s->ModifierNombreArchivesMax(false, 9);
  // The opposite of the server's value, so a write that reached the wrong set would show in the
  // check on Lus().
  s->ModifierAvecPhoto(true, !LPhotoServeur);
  s->ModifierRepertoireArchivage(true, CheminU("mono"));
  EXPECT_EQ(B.Trans->Validations, LValidations + 3);
  EXPECT_EQ(Lus().NombreArchivesMax, 9);
  EXPECT_EQ(Lus().AvecPhoto, LPhotoServeur);
  TypeParametresArchivage p;
  LMonoposte->LireParametres(p);
  EXPECT_EQ(p.AvecPhoto, !LPhotoServeur);
  EXPECT_EQ(p.RepertoireArchivage, CheminU("mono"));
  // The 9 went to the server's set, so this one must still hold the default of the structure.
  EXPECT_EQ(p.NombreArchivesMax, TypeParametresArchivage{}.NombreArchivesMax);
  // Found through the base's list, as the server's tasks look for it.
  EXPECT_TRUE(LListe.ProxyRecense(IServiceArchivage::IID));
  EXPECT_EQ(LListe.GetService<IServiceArchivage>().get(), static_cast<IServiceArchivage*>(s.get()));
}

// Each operation writes the set AMonoposte names and leaves the other as it
// was, whichever flag is given.
TEST_F(ArchivageCP, ServiceDArchivageNeTouchePasLAutreJeu) {
  auto LMonoposte = CreerNonCompte<TParametresArchivageMonoposte>();
  B.Xi->AjouterParametres(LMonoposte);
  TListeProxiesServicesInvocables LListe;
  auto s = Nouveau<TServiceArchivage>(&LListe, B.Xi, Parametres, LMonoposte);
  // Flattens the nine fields into one string, so a single comparison notices a change in any of
  // them. A field added to the structure must be added here too, or a stray write to it goes
  // unseen. Doubles are printed with six decimals, fine enough for the whole hours and days used
  // here.
  auto Texte = [](const TypeParametresArchivage& p) {
    return std::to_string(p.ArchivageActif) + "|" +
           std::to_string(TMethodesOptionsArchivage::EnsembleEnCardinal(p.OptionsArchivage)) + "|" +
           std::to_string(p.HeureArchivage.Valeur) + "|" + std::to_string(p.NombreArchivesMax) +
           "|" + VersUtf8(p.RepertoireArchivage) + "|" +
           std::to_string(p.DateProchainArchivage.Valeur) + "|" + std::to_string(p.AvecPhoto) +
           std::to_string(p.AvecDocJoint) + std::to_string(p.AvecLettreType);
  };
  auto Mono = [&] {
    TypeParametresArchivage p;
    LMonoposte->LireParametres(p);
    return Texte(p);
  };
  TypeOptionsArchivage LOptions;
  LOptions.Inclure(oaAPremiereOuverture);
  // The set AMonoposte names, as the service reads it.
  auto Jeu = [&](bool m) -> IParametresArchivage* {
    // The cast brings both branches to the interface type, through which the current flags are
    // read.
    return m ? static_cast<IParametresArchivage*>(LMonoposte) : Parametres;
  };
  // Each operation must really change the set it names, or the test fails. Flags are therefore
  // inverted from their current value, and the fixed values must differ from what both sets hold,
  // such as 11 against the server's 3.
  const std::function<void(bool)> LOperations[] = {
      [&](bool m) { s->ModifierArchivageActif(m, !Jeu(m)->GetArchivageActif()); },
      [&](bool m) { s->ModifierOptionsArchivage(m, LOptions); },
      [&](bool m) { s->ModifierHeureArchivage(m, 7 * KHeure); },
      [&](bool m) { s->ModifierNombreArchivesMax(m, 11); },
      [&](bool m) { s->ModifierRepertoireArchivage(m, CheminU("autre")); },
      [&](bool m) { s->ModifierDateProchainArchivage(m, KAujourdhui + 5); },
      [&](bool m) { s->ModifierAvecPhoto(m, !Jeu(m)->GetAvecPhoto()); },
      [&](bool m) { s->ModifierAvecDocJoint(m, !Jeu(m)->GetAvecDocJoint()); },
      [&](bool m) { s->ModifierAvecLettreType(m, !Jeu(m)->GetAvecLettreType()); },
  };
  int i = 0;
  for (const auto& f : LOperations) {
    for (bool m : {true, false}) {
      SCOPED_TRACE(std::to_string(i) + (m ? " monoposte" : " serveur"));
      // Taken just before each operation, since the sets keep the changes of the earlier ones.
      const std::string LServeur = Texte(Lus()), LMono = Mono();
      f(m);
      // Checks both directions at once. With m true, the server's set must be equal and the other
      // one different; with m false, the reverse.
      EXPECT_EQ(Texte(Lus()) == LServeur, m);
      EXPECT_EQ(Mono() == LMono, !m);
    }
    ++i;
  }
}

}  // namespace
}  // namespace test_archivage_cp
}  // namespace tessaron

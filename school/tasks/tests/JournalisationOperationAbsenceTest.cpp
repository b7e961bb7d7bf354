// The journal of absence operations on a test clock in a temporary folder:
// names, lines and the midnight wait; the bytes of a journal; the switch to
// a new day; the purge of old journals among stray files; a journal held by
// another open; the list of journals sent to a client; the base's events
// and the services' entry points.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "database/FichierReseau.h"
#include "database/NetBase.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/CvFile.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/tasks/JournalisationOperationAbsence.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_journal_operation_absence {
namespace {

// Dates are counted in days, so an hour is 1/24 and a minute 1/1440. Sums with KAujourdhui, which
// is midnight of 10 March 2026, therefore give times of that day.
constexpr double KHeure = 1.0 / 24;
constexpr double KMinute = KHeure / 60;
const double KAujourdhui = EncoderDate(2026, 3, 10);

TEST(JournalOperationAbsenceFormat, NomsLignesEtAttente) {
  // Only the day part makes the name: 23:00 still belongs to the journal of 10 March.
  EXPECT_EQ(NomJournalOperationAbsence(KAujourdhui + 23 * KHeure), u"2026-03-10.txt");
  // A name is accepted only if it has the exact form and a date that exists. 29 February passes in
  // 2024, a leap year, and fails in 2023; a one-digit month, a capital extension or a further
  // suffix also fails. The purge and the client list rely on this to pass over stray files.
  struct {
    const char16_t* Nom;
    bool Lu;
  } LNoms[] = {
      {u"2026-03-10.txt", true},      {u"2024-02-29.txt", true},  {u"2023-02-29.txt", false},
      {u"2026-13-01.txt", false},     {u"2026-3-10.txt", false},  {u"2026-03-10.TXT", false},
      {u"2026-03-10.txt.bak", false}, {u"notes-old.txt", false},  {u"0000-01-01.txt", false},
      {u"2026-03-1a.txt", false},     {u"2026_03_10.txt", false}, {u"", false},
  };
  for (const auto& c : LNoms) {
    double d = 0;
    EXPECT_EQ(LireNomJournalOperationAbsence(c.Nom, d), c.Lu) << VersUtf8(c.Nom);
  }
  double d = 0;
  ASSERT_TRUE(LireNomJournalOperationAbsence(u"2026-03-10.txt", d));
  // The date read back is midnight exactly, with no fraction left, so it can be compared directly
  // with a day.
  EXPECT_EQ(d, KAujourdhui);

  // Trailing blanks and tabs go, inner empty fields stay.
  const std::vector<UString> LChamps{u"a", u"", u"b c ", u""};
  // Joined with tabs, the fields give "a", two tabs, "b c ", then a tab for the empty last field.
  // That tab and the blank before it are cut, while the two tabs in the middle stay, so later
  // columns keep their place.
  EXPECT_EQ(LigneJournalOperationAbsence(LChamps), u"a\t\tb c\r\n");
  EXPECT_EQ(LigneJournalOperationAbsence({}), u"\r\n");

  EXPECT_EQ(TexteOperationAbsence(TOA_EnvoiLettre), u"envoiLettreType");
  // A value outside the known operations gives a visible mark instead of an error, so the line can
  // still be written.
  EXPECT_EQ(TexteOperationAbsence(static_cast<TypeOperationAbsence>(9)), u"??");
  // The first argument tells entering from leaving. The second chooses between saved and abandoned
  // changes when the mode is left.
  EXPECT_EQ(TexteModificationMode(false, true),
            u"quitte le mode Usage Exclusif en enregistrant ses modifications");
  EXPECT_EQ(TexteModificationMode(false, false),
            u"quitte le mode Usage Exclusif en abandonnant ses modifications");
  EXPECT_EQ(TexteModificationMode(true, true), u"passe en mode Usage Exclusif");

  // 29.75 s before midnight: one minute after it.
  EXPECT_EQ(IntervalleJournalOperationAbsence(KAujourdhui + 1 - 29.75 / 86400), 89'750u);
  // The wait runs to one minute past the next midnight. From midnight itself that is 86,400 + 60
  // seconds, so the switch never falls due at once; from 10:30 it is 13 h 30 min plus a minute, or
  // 48,660 seconds.
  EXPECT_EQ(IntervalleJournalOperationAbsence(KAujourdhui), 86'460'000u);
  EXPECT_EQ(IntervalleJournalOperationAbsence(KAujourdhui + 10 * KHeure + 30 * KMinute),
            (13 * 3600 + 1800 + 60) * 1000u);
}

// The journal of the tests: its folder, column titles, user and fields.
class TJournalEssai : public TJournalisationOperationAbsenceSco {
 public:
  TS_CLASSE(TJournalEssai, TJournalisationOperationAbsenceSco)
  TJournalEssai(TBaseXi* ABase, TNetBase* ANetBase, UString ARepertoire)
      : TJournalisationOperationAbsenceSco(ABase, nullptr, nullptr, ANetBase),
        FRepertoire(std::move(ARepertoire)) {}
  UString RepertoireJournaux() override { return FRepertoire; }
  std::vector<UString> TitresColonnes() override { return {u"Elève", u"Début"}; }
  // An operation logged by absence number takes its fields from here, so number 42 ends its line
  // with "MARTIN Léa" and "42". An operation logged with a list of fields does not show this pupil
  // and writes the list itself.
  std::vector<UString> ChampsAbsence(uint32_t ANumero) override {
    return {u"MARTIN Léa", DepuisUtf8(std::to_string(ANumero))};
  }
  UString NomUtilisateur() override { return u"DUPONT Jean"; }

 private:
  UString FRepertoire;
};

// The first four titles come from the journal itself; the last two are those of TitresColonnes
// above.
const std::string KEntete =
    "DATE_DE_LA_MODIF\tHEURE_DE_LA_MODIF\tOPERATION\tUTILISATEUR\tElève\tDébut\r\n";
// The UTF-8 byte order mark stands once, at the very start of the file and before the header.
const std::string KBom = "\xEF\xBB\xBF";

class JournalOperationAbsence : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The memory that the opening message was shown is static, shared by all journals of the
    // process. It is cleared here and in TearDown, otherwise the test of the held journal could
    // silence, or be silenced by, another test.
    TJournalisationOperationAbsenceSco::OublierMessageOuverture();
    FPile.Ajouter(IPileGestionMessageSimple::IID, Pile);
    Base = CreerNonCompte<essai::TBaseNBXi>();
    Net = Nouveau<TNetBase>(0u, Base, 0u, nullptr, nullptr);
    // The journal is attached to Base, through which the service functions find it, and TearDown
    // does not destroy it separately.
    Journal = CreerNonCompte<TJournalEssai>(Base, Net.get(), CheminU("journaux/"));
  }
  void TearDown() override {
    // The net base was built on Base, so it is let go before Base is destroyed.
    Net = nullptr;
    Base->Detruire();
    FPile.Retirer();
    TJournalisationOperationAbsenceSco::OublierMessageOuverture();
    DossierEssai::TearDown();
  }
  // The event goes through the net base's own invoker, so the journal receives it by its
  // subscription and not by a direct call from the test.
  void Annoncer(TypeEvenementNetBase AEvenement) {
    Net->GetGestionnaireInvocateurs()
        ->GetInvocateurMultipleType<TEvenementNetBase>()
        ->GetInvocateur()(Net.get(), AEvenement);
  }
  static std::string Nom(double ADate) {
    return "journaux/" + VersUtf8(NomJournalOperationAbsence(ADate));
  }
  std::vector<std::string> Fichiers() const {
    std::vector<std::string> r;
    for (const auto& f : std::filesystem::directory_iterator(Chemin("journaux")))
      r.push_back(f.path().filename());
    std::sort(r.begin(), r.end());
    return r;
  }
  // The mask drops the file type bits and keeps the permissions. A missing file gives 0, which
  // differs from all the modes the tests expect.
  unsigned Mode(const std::string& ANom) const {
    struct stat e {};
    return ::stat(Chemin(ANom).c_str(), &e) == 0 ? e.st_mode & 07777 : 0;
  }
  // The last field is empty on purpose: the line must end right after "10/03/2026", without a
  // trailing tab.
  void Journaliser() {
    const std::vector<UString> LChamps{u"BERNARD Tom", u"10/03/2026", u""};
    Journal->JournaliserOperationAbsence(TOA_Creation, std::span<const UString>(LChamps));
  }

  // The clock stands at 10:15:07 and moves only when a test advances it, so the expected lines can
  // carry exact times.
  essai::THorlogeTaches Horloge{KAujourdhui + 10 * KHeure + 15 * KMinute + 7.0 / 86400};
  std::vector<UString> Messages;
  // The first callback answers questions with IDYES and records nothing. The second receives the
  // messages with a delay and keeps each one as title, text and delay, separated by bars.
  IPtr<TPileGestionMessageSimple> Pile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [](const UString&, const UString&, int32_t) { return IDYES; }, false,
          [this](const UString& AMessage, const UString& ATitre, int32_t ADelai) {
            Messages.push_back(ATitre + u"|" + AMessage + u"|" +
                               DepuisUtf8(std::to_string(ADelai)));
          })));
  TInscriptionExtensions FPile;
  essai::TBaseNBXi* Base = nullptr;
  IPtr<TNetBase> Net;
  TJournalEssai* Journal = nullptr;
};

TEST_F(JournalOperationAbsence, OctetsDUnJournalEtEnteteUneSeuleFois) {
  Annoncer(evt_FinLectureBase);
  ASSERT_TRUE(Journal->JournalOuvert());
  EXPECT_EQ(Journal->NomCompletJournalAujourdhui(), CheminU("journaux/2026-03-10.txt"));
  Journaliser();
  Journal->JournaliserOperationAbsence(TOA_Suppression, 42u);
  Journal->JournaliserModificationMode(false, true);
  // Closed and opened again: the header is not written twice.
  Annoncer(evt_AvantFermetureBase);
  EXPECT_FALSE(Journal->JournalOuvert());
  // A closed journal is left read-only for its owner and group. Opening it again must give the
  // owner the right to write back, as the next check of the mode shows.
  EXPECT_EQ(Mode("journaux/2026-03-10.txt"), 0440u);
  Journal->MettreAJourTimerJournal();
  EXPECT_EQ(Mode("journaux/2026-03-10.txt"), 0640u);
  Journal->JournaliserOperationAbsence(static_cast<TypeOperationAbsence>(7), 3u);

  EXPECT_EQ(Lire("journaux/2026-03-10.txt"),
            KBom + KEntete +
                "10/03/2026\t10:15:07\tcréation\tDUPONT Jean\tBERNARD Tom\t10/03/2026\r\n"
                "10/03/2026\t10:15:07\tsuppression\tDUPONT Jean\tMARTIN Léa\t42\r\n"
                "10/03/2026\t10:15:07\tquitte le mode Usage Exclusif en enregistrant ses "
                "modifications\tDUPONT Jean\r\n"
                "10/03/2026\t10:15:07\t??\tDUPONT Jean\tMARTIN Léa\t3\r\n");
  // Pupils' names: never for the world.
  EXPECT_EQ(Mode("journaux"), 0750u);
  // The file was closed and opened again, but it is still a single journal.
  EXPECT_EQ(Journal->NbJournalDejaCreer(), 1);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(JournalOperationAbsence, LeNouveauJourAUnNouveauJournal) {
  Horloge.Avancer(13 * 3'600'000 + 44 * 60'000);  // 23:59:07
  Journal->MettreAJourTimerJournal();
  Journaliser();
  // 30 s after midnight, before the switch: the line goes to the new day.
  Horloge.Avancer(83'000);
  // From 23:59:07, 83 seconds lead to 00:00:30, and the timer is due at 00:01:00. It is still
  // waiting, so it is the write below that notices the new day, closes the old journal and opens
  // the next.
  EXPECT_TRUE(Journal->Timer().Actif());
  Journaliser();
  EXPECT_EQ(
      Lire(Nom(KAujourdhui + 1)),
      KBom + KEntete + "11/03/2026\t00:00:30\tcréation\tDUPONT Jean\tBERNARD Tom\t10/03/2026\r\n");
  EXPECT_EQ(
      Lire(Nom(KAujourdhui)),
      KBom + KEntete + "10/03/2026\t23:59:07\tcréation\tDUPONT Jean\tBERNARD Tom\t10/03/2026\r\n");
  EXPECT_EQ(Mode(Nom(KAujourdhui)), 0440u);

  // The switch one minute after midnight re-arms for the next night; the
  // day after, a day without lines still gets its journal and header.
  Horloge.Avancer(24 * 3'600'000 + 60'000, 60'000);
  // From 00:00:30 on the 11th, 24 h and one minute lead to 00:01:30 on the 12th, just past that
  // night's switch. The file has a header and nothing more, so the timer made it.
  EXPECT_EQ(Lire(Nom(KAujourdhui + 2)), KBom + KEntete);
  EXPECT_EQ(Mode(Nom(KAujourdhui + 1)), 0440u);
  EXPECT_TRUE(Journal->Timer().Actif());
}

// Stray files are neither counted nor deleted; today's journal never goes.
TEST_F(JournalOperationAbsence, PurgeDesJournauxDates) {
  // With today's journal, these sixteen make seventeen. The purge keeps fifteen, so the two oldest
  // go, and the expected list starts at 3 February.
  for (int i = 1; i <= 16; ++i) Ecrire(Nom(EncoderDate(2026, 2, i)), "ancien");
  // The last name has the right form but a date that does not exist, so it counts as a stray file
  // like the others.
  for (const char* n : {"notes-old.txt", "2026-01-01.txt.bak", "1999-01-01.TXT", "2026-02-30.txt"})
    Ecrire(std::string("journaux/") + n, "autre");
  // The oldest journal is made read-only, as closed journals are, to check that this does not
  // protect it from the purge.
  std::filesystem::permissions(Chemin(Nom(EncoderDate(2026, 2, 1))),
                               std::filesystem::perms::owner_read);
  Journal->MettreAJourTimerJournal();
  EXPECT_EQ(Journal->NbJournalDejaCreer(), 15);
  std::vector<std::string> LAttendus{"1999-01-01.TXT", "2026-01-01.txt.bak", "2026-02-30.txt"};
  for (int i = 3; i <= 16; ++i)
    LAttendus.push_back(VersUtf8(NomJournalOperationAbsence(EncoderDate(2026, 2, i))));
  LAttendus.push_back("2026-03-10.txt");
  LAttendus.push_back("notes-old.txt");
  std::sort(LAttendus.begin(), LAttendus.end());
  EXPECT_EQ(Fichiers(), LAttendus);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(JournalOperationAbsence, AujourdhuiNEstJamaisEfface) {
  // A clock set back: every other journal is of a later day.
  for (int i = 11; i <= 31; ++i) Ecrire(Nom(EncoderDate(2026, 3, i)), "futur");
  Journal->MettreAJourTimerJournal();
  Journaliser();
  // The 21 later days and today make 22 journals, more than the fifteen kept in the purge test.
  // Today's is the oldest here, so a purge by age alone would take it first. None goes, neither at
  // the opening nor at the direct call below.
  EXPECT_EQ(Fichiers().size(), 22u);
  EXPECT_NE(Lire(Nom(KAujourdhui)).find("BERNARD Tom"), std::string::npos);
  Journal->EffacerLesJournauxInutiles();
  EXPECT_EQ(Fichiers().size(), 22u);
}

TEST_F(JournalOperationAbsence, JournalTenuParUnAutre) {
  Ecrire(Nom(KAujourdhui), KBom + KEntete);
  {
    // The exclusive open refuses the journal even within the same process, so no second program is
    // needed. The inner block releases the file at its end.
    auto LAutre = TFichierReseau::CreerFichier(
        CheminU(Nom(KAujourdhui)), GOF_LectureEcritureExclusive, {}, false, false, false);
    Journaliser();
    EXPECT_FALSE(Journal->JournalOuvert());
    // A second base's journal in the same process: still one message.
    auto* LBase2 = CreerNonCompte<essai::TBaseNBXi>();
    // The second journal targets the same folder, hence the same held file, but belongs to another
    // base. The message must therefore be remembered for the process and not for each journal.
    auto* LJournal2 = CreerNonCompte<TJournalEssai>(LBase2, nullptr, CheminU("journaux/"));
    const std::vector<UString> LChamps{u"x"};
    LJournal2->JournaliserOperationAbsence(TOA_EnvoiSMS, std::span<const UString>(LChamps));
    Journaliser();
    LBase2->Detruire();
    EXPECT_EQ(Messages,
              std::vector<UString>{
                  u"Ouverture du journal|Le fichier est ouvert par une autre application. "
                  u"Impossible de mettre à jour le journal.|5000"});
  }
  // The three lines logged while the file was held are dropped, not queued: the file is unchanged
  // now, and after the release it holds just the line logged then.
  EXPECT_EQ(Lire(Nom(KAujourdhui)), KBom + KEntete);
  // Released: the next line is written.
  Journaliser();
  EXPECT_TRUE(Journal->JournalOuvert());
  EXPECT_EQ(
      Lire(Nom(KAujourdhui)),
      KBom + KEntete + "10/03/2026\t10:15:07\tcréation\tDUPONT Jean\tBERNARD Tom\t10/03/2026\r\n");
}

// Today's journal left empty (created, then never opened): the first line
// comes after the header.
TEST_F(JournalOperationAbsence, JournalVideRecoitSonEntete) {
  Ecrire(Nom(KAujourdhui), "");
  Journaliser();
  EXPECT_EQ(
      Lire(Nom(KAujourdhui)),
      KBom + KEntete + "10/03/2026\t10:15:07\tcréation\tDUPONT Jean\tBERNARD Tom\t10/03/2026\r\n");
}

TEST_F(JournalOperationAbsence, ListeDesJournauxPourUnClient) {
  // The days are 1, 3, 14 and 15 before today. The list reaches back fourteen days, so the first
  // three are sent and the last is not.
  for (int j : {1, 3, 14, 15}) Ecrire(Nom(KAujourdhui - j), "jour -" + std::to_string(j));
  Ecrire("journaux/notes-old.txt", "autre");
  auto LAvant = Journal->GetListeStreamJounaux();
  ASSERT_EQ(LAvant->Count(), 3u);  // today's not written yet
  EXPECT_EQ((*LAvant)[0].NomFichierComplet, CheminU(Nom(KAujourdhui - 1)));

  Journal->MettreAJourTimerJournal();
  Journaliser();
  auto LListe = Journal->GetListeStreamJounaux();
  std::vector<UString> LNoms;
  for (size_t i = 0; i < LListe->Count(); ++i) LNoms.push_back((*LListe)[i].NomFichierComplet);
  EXPECT_EQ(LNoms,
            (std::vector<UString>{CheminU(Nom(KAujourdhui)), CheminU(Nom(KAujourdhui - 1)),
                                  CheminU(Nom(KAujourdhui - 3)), CheminU(Nom(KAujourdhui - 14))}));
  // The stream is reached through the list by a plain pointer, so LListe must stay alive while it
  // is read.
  TStream* f = (*LListe)[0].Stream;
  std::string LCopie(static_cast<size_t>(f->GetSize()), '\0');
  // The position of the stream is not taken for granted: the copy is read from the start and must
  // include the line just logged, although the journal is still open for writing.
  f->Seek(0, soBeginning);
  f->Read(LCopie.data(), f->GetSize());
  EXPECT_EQ(LCopie, Lire(Nom(KAujourdhui)));
  // The journal still writes at its end.
  Journaliser();
  // If one line takes L bytes, the copy is mark + header + L and the file now mark + header + 2L.
  // That is twice the copy less one mark and one header, so a repeated header or a line written
  // over another would show.
  EXPECT_EQ(Lire(Nom(KAujourdhui)).size(), LCopie.size() * 2 - KBom.size() - KEntete.size());
}

TEST_F(JournalOperationAbsence, EvenementsDeLaBaseEtPointsDEntree) {
  EXPECT_EQ(JournalOperationAbsenceDeLaBase(Base), Journal);
  EXPECT_EQ(JournalOperationAbsenceDeLaBase(nullptr), nullptr);
  // No event has opened the journal yet, so this call has to open it by itself before it writes.
  JournaliserOperationAbsenceSurBase(Base, TOA_EnvoiLettre, 5u);
  EXPECT_NE(Lire(Nom(KAujourdhui)).find("envoiLettreType\tDUPONT Jean\tMARTIN Léa\t5\r\n"),
            std::string::npos);

  // The journal is closed while the base is being saved under another name, and the end of that
  // operation opens it again and arms the timer.
  Annoncer(evt_DebutEnregistrerSous);
  EXPECT_FALSE(Journal->JournalOuvert());
  Annoncer(evt_FinEnregistrerSous);
  EXPECT_TRUE(Journal->JournalOuvert());
  EXPECT_TRUE(Journal->Timer().Actif());
  // After the base's destruction its events no longer reach the journal.
  Annoncer(evt_DestructionBase);
  Annoncer(evt_AvantFermetureBase);
  // The closing event shut the journal in an earlier test. Here it stays open, which shows that
  // the destruction event ended its subscription.
  EXPECT_TRUE(Journal->JournalOuvert());

  // A base without journal: nothing happens.
  auto* LAutre = CreerNonCompte<essai::TBaseNBXi>();
  const std::vector<UString> LChamps{u"x"};
  // Both entry points must accept a base that has no journal, and the check below makes sure that
  // they did not create one.
  JournaliserChampsOperationAbsenceSurBase(LAutre, TOA_Creation, LChamps);
  JournaliserOperationAbsenceSurBase(LAutre, TOA_Creation, 1u);
  EXPECT_EQ(JournalOperationAbsenceDeLaBase(LAutre), nullptr);
  LAutre->Detruire();
}

}  // namespace
}  // namespace test_journal_operation_absence
}  // namespace tessaron

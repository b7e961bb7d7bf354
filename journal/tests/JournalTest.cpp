// The journal base on a test clock: the size purge at the first write of a
// period, the deletion of the open file, the registry by name; the periodic
// journals' names, stamps and announcements; the exception journal's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "journal/JournalException.h"
#include "journal/JournalHttpPeriodiqueSimple.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_journal {
namespace {

// 14.5/24 is the day fraction for 14:30, the start of the fixture's clock.
const double K8Mars = EncoderDate(2026, 3, 8) + 14.5 / 24;  // 14:30

// A journal with a header, its current file fixed by the path pattern.
class TJournalEntete : public TCustomJournal {
 public:
  TS_CLASSE(TJournalEntete, TCustomJournal)
  TJournalEntete(UString ANom, UString AModele, int32_t ALimite)
      : TCustomJournal(std::move(ANom), std::move(AModele), true, ALimite, true) {}
  UString Entete() override { return u"<entete>\r\n"; }
  // The text goes out without a date, so the file contents expected below depend on the base
  // journal alone.
  void EcrireLigne(const UString& ATexte) override { EcrireBrut(ATexte); }
  UString TypeContenu() override { return u"text/plain"; }
};

class Journal : public essai::DossierEssai {
 protected:
  std::vector<std::string> Fichiers(const std::string& ADossier) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(Chemin(ADossier)))
      r.push_back(e.path().filename().string());
    // Directory iteration has no guaranteed order, so names are sorted before comparison. Folders
    // are listed too, which lets the purge test see that "sous.log" survives.
    std::sort(r.begin(), r.end());
    return r;
  }
  essai::THorlogeTaches Horloge{K8Mars};
};

TEST_F(Journal, PurgeALaPremiereEcritureDuJourSelonLaLimite) {
  struct TCas {
    int32_t LimiteMo;
    std::vector<std::string> Restants;
  };
  const std::string KMio(1048576, 'x');
  // Under a limit of 5, seven files of 1 MiB lose the two oldest, leaving exactly 5 MiB.
  // "notes.txt" is neither counted nor deleted: counting it would have cost a third file. A limit
  // of 0 purges nothing.
  for (const TCas& c :
       {TCas{5,
             {"2026-03-03.log", "2026-03-04.log", "2026-03-05.log", "2026-03-06.log",
              "2026-03-07.log", "2026-03-08.log", "notes.txt", "sous.log"}},
        TCas{0,
             {"2026-03-01.log", "2026-03-02.log", "2026-03-03.log", "2026-03-04.log",
              "2026-03-05.log", "2026-03-06.log", "2026-03-07.log", "2026-03-08.log", "notes.txt",
              "sous.log"}}}) {
    SCOPED_TRACE(c.LimiteMo);
    std::filesystem::remove_all(Chemin("j"));
    for (int d = 1; d <= 7; ++d) Ecrire("j/2026-03-0" + std::to_string(d) + ".log", KMio);
    Ecrire("j/notes.txt", KMio);
    // A folder whose name ends in the journal's extension: the purge must not treat it as a log.
    std::filesystem::create_directories(Chemin("j/sous.log"));
    // The pattern has an empty base name, and the period's date takes its place before the
    // extension.
    auto j = Nouveau<TJournalHttpPeriodiqueSimple>(u"Purge", CheminU("j/.log"), true, false, false,
                                                   c.LimiteMo);
    j->SetActif(true);
    j->Ecrire(u"première");
    j->Ecrire(u"seconde");
    EXPECT_EQ(Fichiers("j"), c.Restants);
    EXPECT_EQ(Lire("j/2026-03-08.log"), "première\r\nseconde\r\n");
  }
}

TEST_F(Journal, ListeFichiersTrieeSansDossiersNiAutresExtensions) {
  for (const char* n : {"b.txt", "a.txt", "c.log", "A.txt"}) Ecrire(std::string("t/") + n, "1");
  std::filesystem::create_directories(Chemin("t/d.txt"));
  auto j = Nouveau<TJournalEntete>(u"Liste", CheminU("t/.txt"), 0);
  // Uppercase sorts before lowercase here, so the order is by character code and not alphabetical
  // without case.
  EXPECT_EQ(j->ListeFichiers(), (std::vector<UString>{u"A.txt", u"a.txt", u"b.txt"}));
  EXPECT_EQ(j->CheminFichier(u"a"), CheminU("t/a.txt"));
}

TEST_F(Journal, SupprimerLeFichierCourantLeFermeEtLEnteteRevient) {
  auto j = Nouveau<TJournalEntete>(u"Courant", CheminU("c/jour.txt"), 0);
  j->Ecrire(u"un");
  j->Ecrire(u"deux");
  // The header is written once per file, not once per line.
  EXPECT_EQ(Lire("c/jour.txt"), "<entete>\r\nun\r\ndeux\r\n");
  // The name is given without its extension, as for CheminFichier. The journal has this file open
  // and must let go of it, or later writes would go to a deleted file.
  j->SupprimerFichier(u"jour");
  EXPECT_FALSE(Existe("c/jour.txt"));
  j->Ecrire(u"trois");
  EXPECT_EQ(Lire("c/jour.txt"), "<entete>\r\ntrois\r\n");
  // Deleted behind the journal's back: the next write starts a new file too.
  std::filesystem::remove(Chemin("c/jour.txt"));
  // On POSIX an open descriptor keeps working after the name is removed, so this line would vanish
  // unless the journal noticed that the path is gone.
  j->Ecrire(u"quatre");
  EXPECT_EQ(Lire("c/jour.txt"), "<entete>\r\nquatre\r\n");
}

TEST_F(Journal, LeRegistreGardeLeDernierDeMemeNom) {
  auto a = Nouveau<TJournalEntete>(u"Double", CheminU("r/a.txt"), 0);
  auto b = Nouveau<TJournalEntete>(u"Double", CheminU("r/b.txt"), 0);
  EXPECT_EQ(TCustomJournal::JournalNomme(u"Double").get(),
            static_cast<IAdministrationJournal*>(b.get()));
  // Releasing the first journal must not remove the entry, which now belongs to the second one.
  a = nullptr;
  EXPECT_EQ(TCustomJournal::JournalNomme(u"Double").get(),
            static_cast<IAdministrationJournal*>(b.get()));
  b = nullptr;
  // The registry does not keep a journal alive: once its last holder lets go, the name finds
  // nothing.
  EXPECT_EQ(TCustomJournal::JournalNomme(u"Double"), nullptr);
}

TEST_F(Journal, PeriodiqueNomsHorodatageEtAnnonce) {
  auto j = Nouveau<TJournalHttpPeriodiqueSimpleStats>(u"Stats", CheminU("p/.log"), true, true, true,
                                                      5, u"EvenementsTcp");
  // Activation writes a stamped line of its own, before the clock advances by 1234 ms.
  j->SetActif(true);
  Horloge.Avancer(1234);
  j->Ecrire(u"ligne");
  j->SetActif(false);
  // Dropped because the journal is inactive; deactivation leaves no line either.
  j->Ecrire(u"perdue");
  EXPECT_EQ(Lire("p/2026-03-08.log"),
            "08/03/2026 14:30:00:000 : Trace activée\r\n08/03/2026 14:30:01:234 : ligne\r\n");
  EXPECT_EQ(j->GetSousRepertoire(), u"EvenementsTcp");
  EXPECT_EQ(j->TypeContenu(), u"text/plain");

  struct TCas {
    double Date;
    bool Quotidien;
    const char* Hier;
  };
  // 0.01 day is 14 min 24 s after midnight. The cases cover the end of February in a common and in
  // a leap year, and a monthly journal stepping back over New Year.
  for (const TCas c : {TCas{EncoderDate(2026, 3, 1) + 0.01, true, "2026-02-28.log"},
                       TCas{EncoderDate(2024, 3, 1) + 0.01, true, "2024-02-29.log"},
                       TCas{EncoderDate(2026, 1, 1) + 0.01, false, "2025-12.log"}}) {
    TSourceMaintenantTaches LHorloge([d = c.Date] { return TDateTime(d); });
    auto s = Nouveau<TJournalHttpPeriodiqueSimpleStats>(u"Hier", CheminU("h/.log"), c.Quotidien,
                                                        false, false, 0, u"x");
    EXPECT_EQ(s->GetCheminLogHier(), CheminU(std::string("h/") + c.Hier));
  }
}

TEST_F(Journal, ExceptionsUnFichierParMoisSousCinqMio) {
  const std::string KMio(1048576, 'x');
  // Five files of 1 MiB plus one byte exceed 5 MiB by five bytes, so the oldest must go; the four
  // left are below the limit.
  for (const char* m : {"2025-10", "2025-11", "2025-12", "2026-01", "2026-02"})
    Ecrire(std::string("Journaux/JournalExceptions/") + m + ".log", KMio + "y");
  auto j = Nouveau<TJournalException>(CheminU("Journaux/"));
  j->EcrireException(u"EAccessViolation", u"lecture à 0",
                     u"TTacheDeconnexionClientsAvecVieuxVerrouME", 0x4a1b2c);
  j->EcrireMessage(u"Contexte", u"un message");
  // The address is padded to eight uppercase hexadecimal digits. A plain message carries its
  // context alone, without class or address.
  EXPECT_EQ(
      Lire("Journaux/JournalExceptions/2026-03.log"),
      "08/03/2026 14:30:00:000 : [TTacheDeconnexionClientsAvecVieuxVerrouME][EAccessViolation]"
      "[004A1B2C] lecture à 0\r\n08/03/2026 14:30:00:000 : [Contexte] un message\r\n");
  EXPECT_EQ(Fichiers("Journaux/JournalExceptions"),
            (std::vector<std::string>{"2025-11.log", "2025-12.log", "2026-01.log", "2026-02.log",
                                      "2026-03.log"}));
}

}  // namespace
}  // namespace test_journal
}  // namespace tessaron

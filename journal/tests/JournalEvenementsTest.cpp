// The event journals: levels and categories, the script line of the HTML
// journal (every value given back whole by a decoder of script literals, no
// "<" and no raw line break in the line), the rotation by rename and the
// trimming of backups, the system log's levels and slots, and a journal that
// cannot write losing the event without raising.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "journal/JournalEvenements.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_journal_evenements {
namespace {

// The test clock starts at this instant, so the dates, times and backup names expected further
// down all derive from it: 9 h + 5/60 h, divided by 24, is the fraction of the day for 09:05.
const double KJour = EncoderDate(2026, 3, 8) + (9.0 + 5.0 / 60) / 24;  // 09:05

struct TMessageSyslog {
  std::string Ident;
  int Priorite;
  std::string Message;
};

// The script string literals of a line, decoded as a script engine would.
std::vector<UString> DecoderLigne(const UString& ALigne) {
  std::vector<UString> r;
  // Scanning starts at the call's parenthesis, so a quote placed before it is not read. Without a
  // parenthesis, find is handed npos, finds nothing, and the result is empty.
  size_t i = ALigne.find(u'(');
  while ((i = ALigne.find(u'"', i)) != UString::npos) {
    UString v;
    for (++i; i < ALigne.size() && ALigne[i] != u'"'; ++i) {
      char16_t c = ALigne[i];
      if (c != u'\\') {
        v += c;
        continue;
      }
      // The character after the backslash is consumed here, which is why an escaped quote does not
      // end the literal in the loop condition.
      c = ALigne[++i];
      switch (c) {
        case u'n':
          v += u'\n';
          break;
        case u'r':
          v += u'\r';
          break;
        case u't':
          v += u'\t';
          break;
        case u'x':
          // Two hexadecimal digits follow. Adding 2 leaves the index on the last digit, and the
          // loop's own increment then steps past it; the four-digit case below works the same way.
          v += static_cast<char16_t>(std::stoi(VersUtf8(ALigne.substr(i + 1, 2)), nullptr, 16));
          i += 2;
          break;
        case u'u':
          v += static_cast<char16_t>(std::stoi(VersUtf8(ALigne.substr(i + 1, 4)), nullptr, 16));
          i += 4;
          break;
        // An escaped quote, apostrophe or backslash stands for itself.
        default:
          v += c;
      }
    }
    r.push_back(v);
    // Steps over the closing quote; otherwise the next search would take it for the opening of
    // another literal.
    ++i;
  }
  return r;
}

class JournalEvenements : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Html = Nouveau<TJournalEvenementsHTML>(CheminU("je/"));
    // The key "Base" differs from the label "Base de données" on purpose: events are written with
    // the key, and the decoded lines must show the label.
    Html->DeclarerCategorie(u"Base", u"Base de données", u"", 2, true, 2, 1);
  }
  // The lines of the journal after its header.
  std::vector<std::string> Lignes(const std::string& AFichier = "je/Journal.log") {
    std::string t = Lire(AFichier);
    // The header has to be at the very start of the file. It is cut off by length, so a second
    // copy would be counted among the lines.
    const std::string& e = EnteteJournalEvenementsHTML();
    EXPECT_EQ(t.compare(0, e.size(), e), 0) << "no header";
    t.erase(0, e.size());
    std::vector<std::string> r;
    // The loop's increment removes the line just stored plus its two end bytes, so p is 0 for an
    // empty line and the search restarts at the front.
    for (size_t p; (p = t.find("\r\n")) != std::string::npos; t.erase(0, p + 2))
      r.push_back(t.substr(0, p));
    EXPECT_EQ(t, "") << "a line without its CR LF";
    return r;
  }
  essai::THorlogeTaches Horloge{KJour};
  IPtr<TJournalEvenementsHTML> Html;
  std::vector<TMessageSyslog> Syslog;
  // The sink writes into Syslog through the captured pointer. It is declared after that vector, so
  // it is destroyed first and has no dead vector to fill.
  TPuitsSyslogEssai Puits{[this](const std::string& i, int p, const std::string& m) {
    Syslog.push_back({i, p, m});
  }};
};

TEST_F(JournalEvenements, LigneDeScriptRendChaqueTexteEntier) {
  const std::string LPid = std::to_string(::getpid());
  // These texts would break out of a string literal, a script element or a line if they were
  // copied as they are. The expected decoding is the same text, so escaping may not drop or
  // replace anything.
  const UString KDetails[] = {u"guillemet \" ici",
                              u"barre \\ oblique",
                              u"apostrophe ' ici",
                              u"deux\r\nlignes",
                              u"retour\rseul",
                              u"saut\nseul",
                              u"</SCRIPT><SCRIPT>alert(1)</SCRIPT>",
                              u"<b>&amp;</b>",
                              u"sépare\u2028ligne\u2029paragraphe",
                              u"tab\tnul\x01"};
  for (const UString& d : KDetails)
    Html->EcrireEvenement(u"Base", u"Anomalie", u"Origine \"x\"", d, 1);
  const std::vector<std::string> l = Lignes();
  // One line per event, although some details contain CR LF: an unescaped break would raise this
  // count.
  ASSERT_EQ(l.size(), std::size(KDetails));
  for (size_t k = 0; k < l.size(); ++k) {
    SCOPED_TRACE(VersUtf8(KDetails[k]));
    const std::string& s = l[k];
    ASSERT_EQ(s.rfind("<SCRIPT>AjouterEvenement (", 0), 0u);
    ASSERT_GE(s.size(), 11u);
    EXPECT_EQ(s.substr(s.size() - 11), ");</SCRIPT>");
    // The opening "<SCRIPT>AjouterEvenement (" has 26 characters and the closing has 11, hence 37.
    // Only the arguments remain, where no markup character or raw break may appear.
    const std::string LInterieur = s.substr(26, s.size() - 37);
    EXPECT_EQ(LInterieur.find_first_of("<>&\r\n"), std::string::npos);
    // These three bytes are U+2028 in UTF-8, a line separator that older script engines refuse
    // inside a string literal.
    EXPECT_EQ(LInterieur.find("\xE2\x80\xA8"), std::string::npos);
    // The seven arguments in order: process number, category label, priority, information,
    // details, date, time. The zero milliseconds appear as a single digit.
    EXPECT_EQ(DecoderLigne(DepuisUtf8(s)),
              (std::vector<UString>{DepuisUtf8(LPid), u"Base de données", u"Anomalie",
                                    u"Origine \"x\"", KDetails[k], u"08/03/2026", u"09:05:00:0"}));
  }
  EXPECT_EQ(EchapperChaineScript(u"a\"b\\c'd\r\n"), u"a\\\"b\\\\c\\'d\\r\\n");
}

TEST_F(JournalEvenements, NiveauAuDessusDeLActivationEcritNullePart) {
  auto j = Nouveau<TJournaux>(CheminU());
  j->SetJournal(0, Html);
  j->SetJournal(1, Nouveau<TJournalEvenementsWindows>());
  j->DeclarerCategorie(u"Sauvegarde", u"Sauvegarde", u"", 4, true, 2, 1);
  // The event has level 2 and is refused until SetNiveauActivation raises the threshold to 2
  // below; the same call then reaches both journals.
  j->EcrireEvenement(u"Sauvegarde", u"Informations", u"i", u"niveau 2", 2);
  // Level 1 would be low enough, but the category was not declared, so the event is dropped.
  j->EcrireEvenement(u"Inconnue", u"Informations", u"i", u"non déclarée", 1);
  // Refused events do not even create the file, so no header is written for them.
  EXPECT_FALSE(Existe("je/Journal.log"));
  EXPECT_TRUE(Syslog.empty());
  j->SetNiveauActivation(u"Sauvegarde", 2);
  j->EcrireEvenement(u"Sauvegarde", u"Informations", u"i", u"niveau 2", 2);
  EXPECT_EQ(Lignes().size(), 1u);
  EXPECT_EQ(Syslog.size(), 1u);
  EXPECT_EQ(j->GetNomFichier(0), CheminU("je/Journal.log"));
  // The system log has no file behind it: its name is empty and its stream is null.
  EXPECT_EQ(j->GetNomFichier(1), u"");
  EXPECT_NE(j->GetFlux(0), nullptr);
  EXPECT_EQ(j->GetFlux(1), nullptr);
}

TEST_F(JournalEvenements, JournalSystemeNiveauxIdentifiantEtSlotInactif) {
  auto j = Nouveau<TJournaux>(CheminU());
  j->SetJournal(0, Html);
  j->SetJournal(1, Nouveau<TJournalEvenementsWindows>());
  j->DeclarerCategorie(u"Sauvegarde", u"Sauvegarde", u"", 4, true, 1, 1);
  struct TCas {
    const char16_t* Priorite;
    const char16_t* Categorie;
    int Priorite_;
  };
  // "Interne" is not declared by this test and still gets through, numbered 1. The two security
  // priorities add the private authorisation facility to their severity.
  for (const TCas c :
       {TCas{u"Informations", u"Sauvegarde", LOG_INFO},
        TCas{u"Avertissement", u"Sauvegarde", LOG_WARNING},
        TCas{u"SuccesSecurite", u"Sauvegarde", LOG_AUTHPRIV | LOG_NOTICE},
        TCas{u"EchecSecurite", u"Sauvegarde", LOG_AUTHPRIV | LOG_WARNING},
        TCas{u"Anomalie", u"Sauvegarde", LOG_ERR}, TCas{u"Anomalie", u"Interne", LOG_ERR}}) {
    SCOPED_TRACE(VersUtf8(c.Priorite));
    // Clearing here lets the size check below count this case alone.
    Syslog.clear();
    j->EcrireEvenement(c.Categorie, c.Priorite, u"Info", u"Détail", 1);
    ASSERT_EQ(Syslog.size(), 1u);
    EXPECT_EQ(Syslog[0].Priorite, c.Priorite_);
    EXPECT_EQ(Syslog[0].Ident, program_invocation_short_name);
    EXPECT_EQ(Syslog[0].Message,
              std::string(c.Categorie == std::u16string_view(u"Interne") ? "[1] " : "[4] ") +
                  VersUtf8(c.Categorie) + "\r\nInfo\r\nDétail\r\n");
  }
  j->SetJournalActif(1, false);
  Syslog.clear();
  j->EcrireEvenement(u"Sauvegarde", u"Anomalie", u"Info", u"seulement le fichier", 1);
  EXPECT_TRUE(Syslog.empty());
  // Six lines come from the loop and one from the event written while slot 1 was inactive.
  EXPECT_EQ(Lignes().size(), 7u);
  // Declarations still reach the inactive slot.
  j->DeclarerCategorie(u"Export", u"Export", u"", 8, true, 1, 1);
  j->SetJournalActif(1, true);
  j->EcrireEvenement(u"Export", u"Anomalie", u"Info", u"x", 1);
  ASSERT_EQ(Syslog.size(), 1u);
  // The number 8 was declared while the slot was off, so finding it here proves the declaration
  // was not skipped.
  EXPECT_EQ(Syslog[0].Message.rfind("[8] Export", 0), 0u);
}

TEST_F(JournalEvenements, RotationParRenommageEtOnzeSauvegardesAuPlus) {
  // Ten backups, then the rotation's: the oldest by time (not by name) goes.
  for (int k = 0; k < 9; ++k) {
    const std::string n = "je/Backup_old" + std::to_string(k) + ".log";
    Ecrire(n, "ancienne");
    // Modification times rise by 10 seconds per file, while "zzz" below gets second 5: last by
    // name, oldest by time.
    const timespec t[2] = {{1000000 + k * 10, 0}, {1000000 + k * 10, 0}};
    ::utimensat(AT_FDCWD, Chemin(n).c_str(), t, 0);
  }
  Ecrire("je/Backup_zzz.log", "la plus ancienne");
  const timespec t[2] = {{5, 0}, {5, 0}};
  ::utimensat(AT_FDCWD, Chemin("je/Backup_zzz.log").c_str(), t, 0);
  // The margin of 100 bytes is less than the 400 letters of the first event, so that event alone
  // takes the file over the limit.
  Html->SetTailleMax(static_cast<int64_t>(EnteteJournalEvenementsHTML().size()) + 100);
  Html->EcrireEvenement(u"Base", u"Informations", u"i", std::u16string(400, u'a'), 1);
  // Crossing the limit does not rotate at once; the next write does.
  ASSERT_EQ(Lignes().size(), 1u);
  const std::string LAvant = Lire("je/Journal.log");
  // Seven milliseconds, which give the backup name its 007 ending.
  Horloge.Avancer(7);
  Html->EcrireEvenement(u"Base", u"Informations", u"i", u"après", 1);
  const std::string LSauvegarde = "je/Backup_08_03_26__09_05_00_007.log";
  EXPECT_EQ(Lire(LSauvegarde), LAvant);
  const std::vector<std::string> l = Lignes();
  // The new file opens with the rotation's own announcement, then the event that triggered it.
  ASSERT_EQ(l.size(), 2u);
  const std::vector<UString> LRotation = DecoderLigne(DepuisUtf8(l[0]));
  ASSERT_EQ(LRotation.size(), 7u);
  EXPECT_EQ(LRotation[1], u"Interne");
  EXPECT_EQ(LRotation[3], u"Taille maximale atteinte");
  EXPECT_EQ(LRotation[4], u"Sauvegarde dans le fichier : Backup_08_03_26__09_05_00_007.log");
  EXPECT_EQ(DecoderLigne(DepuisUtf8(l[1]))[4], u"après");
  EXPECT_FALSE(Existe("je/Backup_zzz.log"));
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(Existe("je/Backup_old" + std::to_string(k) + ".log"));
}

TEST_F(JournalEvenements, AfficherCopieSansRienOuvrir) {
  Html->SetRepertoireAffichage(CheminU("vue"));
  std::filesystem::create_directories(Chemin("vue"));
  Html->EcrireEvenement(u"Base", u"Informations", u"i", u"d", 1);
  Html->Afficher();
  // The copy is byte for byte, header included, under an .html name.
  EXPECT_EQ(Lire("vue/Journal.html"), Lire("je/Journal.log"));
}

TEST_F(JournalEvenements, UnJournalQuiNePeutEcrirePerdLEvenementSansLever) {
  struct TCas {
    const char* Nom;
    TOperationFichier Operation;
    int Erreur;
  };
  for (const TCas c : {TCas{"read-only folder", TOperationFichier::Ouverture, EACCES},
                       TCas{"full disk", TOperationFichier::Ecriture, ENOSPC},
                       TCas{"no folder", TOperationFichier::CreationDossier, EACCES}}) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove_all(Chemin("je"));
    auto h = Nouveau<TJournalEvenementsHTML>(CheminU("je/"));
    h->DeclarerCategorie(u"Base", u"Base", u"", 2, true, 1, 1);
    {
      essai::TSystemeFichiersEssai s;
      TSubstitutionSystemeFichiers LSubstitution(s);
      s.EchouerDesAppel(c.Operation, 1, c.Erreur);
      // The journal must need to create its folder during the write, so it is removed once the
      // journal exists.
      if (c.Operation == TOperationFichier::CreationDossier)
        std::filesystem::remove_all(Chemin("je"));
      // The substitute file system lives until the closing brace; this write meets the failure and
      // the next one does not.
      EXPECT_NO_THROW(h->EcrireEvenement(u"Base", u"Anomalie", u"i", u"perdu", 1));
    }
    h->EcrireEvenement(u"Base", u"Anomalie", u"i", u"écrit", 1);
    const std::vector<std::string> l = Lignes();
    // The number of lines is left open; what matters is that the same journal object writes again
    // and that the lost event does not come back later.
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(DecoderLigne(DepuisUtf8(l.back()))[4], u"écrit");
    for (const std::string& x : l) EXPECT_EQ(x.find("perdu"), std::string::npos);
  }
}

}  // namespace
}  // namespace test_journal_evenements
}  // namespace tessaron

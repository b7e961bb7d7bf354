// The least journals of the server, one dated line per entry.
#include "server/JournauxServeur.h"

#include <fcntl.h>

#include <cerrno>
#include <ctime>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "service/ApplicationCorva.h"

namespace tessaron {

namespace {

// Escapes the characters that delimit a journal line, so that a field can neither open a new
// column nor start a new line. The text is walked as UTF-8 bytes; the bytes of a multi-byte
// character are all above 0x7F and match no case, so accented letters pass unchanged.
std::string JournSrvChamp(const UString& AChamp) {
  std::string r;
  for (char c : VersUtf8(AChamp)) {
    switch (c) {
      case '\t':
        r += "\\t";
        break;
      case '\n':
        r += "\\n";
        break;
      case '\r':
        r += "\\r";
        break;
      // Without doubling the backslash, a field holding a backslash followed by "n" would look the
      // same in the journal as a field holding a real line break.
      case '\\':
        r += "\\\\";
        break;
      default:
        r += c;
    }
  }
  return r;
}

UString JournSrvFichier(const UString& ARepertoireDonnees, UStringView ANom) {
  return ARepertoireDonnees + u"Journaux/" + UString(ANom);
}

}  // namespace

// The file is opened, appended to and closed again at each call, so no descriptor is held between
// entries. An entry that cannot be written is dropped and the caller is not told.
void AjouterLigneJournal(const UString& AFichier, std::initializer_list<UString> AChamps) {
  try {
    ISystemeFichiers& s = SystemeFichiers();
    const std::string LFichier = VersUtf8(AFichier);
    const size_t p = LFichier.rfind('/');
    // Makes the last folder of the path only, not its parents. EEXIST is the normal case from the
    // second entry on; a path without a slash skips this step.
    if (p != std::string::npos && s.CreerDossier(LFichier.substr(0, p), 0700) != 0 &&
        errno != EEXIST)
      return;
    char LDate[32];
    const std::time_t t = SecondesMurales();
    std::tm LTemps{};
    ::localtime_r(&t, &LTemps);
    std::strftime(LDate, sizeof LDate, "%Y-%m-%d %H:%M:%S", &LTemps);
    std::string LLigne = LDate;
    // The tab comes before each field, so an empty field still takes its column.
    for (const UString& c : AChamps) LLigne += '\t' + JournSrvChamp(c);
    LLigne += '\n';
    // O_NOFOLLOW makes the opening fail when the file's own name is a symbolic link, and O_APPEND
    // places each write at the end of the file as it is at that moment.
    TDescripteurFichier f(
        s.Ouvrir(LFichier, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!f.Valide()) return;
    // One write per line: appends of other writers do not cut into it.
    s.Ecrire(f.Get(), LLigne.data(), LLigne.size());
  } catch (...) {
    // A journal never fails its caller.
  }
}

TJournalAdminServeur::TJournalAdminServeur(const UString& ARepertoireDonnees)
    : TObjetInterfacable(true),
      FFichier(JournSrvFichier(ARepertoireDonnees, u"Administration.log")) {}

void TJournalAdminServeur::AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                                            const UString& AMessage) {
  AjouterLigneJournal(FFichier, {ACategorie, DepuisUtf8(std::to_string(AStatut)), AMessage});
}

void TJournalAdminServeur::AjouterEvenementObjet(const UString& ACategorie, int32_t AStatut,
                                                 const IPtr<IInterface>& AObjet) {
  (void)AObjet;
  // The object is not written. The empty third field gives these lines the same number of columns
  // as those of AjouterEvenement.
  AjouterLigneJournal(FFichier, {ACategorie, DepuisUtf8(std::to_string(AStatut)), UString()});
}

UString TJournalAdminServeur::GetJournalXML(const std::vector<UString>&, int32_t) {
  LeverNonDisponible(u"GetJournalXML");
}

UString TJournalAdminServeur::GetJournal(const std::vector<UString>&, int32_t) {
  LeverNonDisponible(u"GetJournal");
}

TJournauxServeur::TJournauxServeur(const UString& ARepertoireDonnees)
    : TObjetInterfacable(true), FFichier(JournSrvFichier(ARepertoireDonnees, u"Evenements.log")) {}

void TJournauxServeur::AjouterEvenement(const UString& ACategorie, const UString& ATitre,
                                        int32_t ANiveau, const UString& ATexte,
                                        const UString& ATexte2) {
  // The columns do not follow the parameters: ATexte2 is written before ATexte, which ends the
  // line.
  AjouterLigneJournal(FFichier,
                      {ACategorie, ATitre, DepuisUtf8(std::to_string(ANiveau)), ATexte2, ATexte});
}

TJournalExceptionServeur::TJournalExceptionServeur(const UString& ARepertoireDonnees)
    : TObjetInterfacable(true), FFichier(JournSrvFichier(ARepertoireDonnees, u"Exceptions.log")) {}

void TJournalExceptionServeur::EcrireException(const UString& ANomClasse, const UString& AMessage,
                                               const UString& AContexte) {
  // The context goes first, as in EcrireMessage, so the second column has one meaning in the whole
  // file. Three fields after the date mark an exception, two a plain message.
  AjouterLigneJournal(FFichier, {AContexte, ANomClasse, AMessage});
}

void TJournalExceptionServeur::EcrireMessage(const UString& AContexte, const UString& AMessage) {
  AjouterLigneJournal(FFichier, {AContexte, AMessage});
}

}  // namespace tessaron

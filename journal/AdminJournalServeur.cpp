// The administration journal over a pugixml document kept in memory.
#include "journal/AdminJournalServeur.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/SerialisationXml.h"
#include "journal/InstantJournal.h"
#include "journal/Journal.h"
#include "journal/Ressources.h"

namespace tessaron {

namespace {

// An addition that brings the journal to 1000 events moves the oldest into an archive file and
// leaves the newest 499 in place, so 501 additions pass between two archives. The last constant
// bounds the search for a free archive number.
constexpr int32_t KAJMaxEvenements = 1000;
constexpr int32_t KAJGardes = 499;
constexpr int32_t KAJMaxArchives = 10000;

// The offset of the local time ADate from universal time, in minutes.
int32_t DecalageLocalAJ(const TypeInstantJournal& i) {
  // The fields follow the C conventions: years from 1900, months from 0. With tm_isdst at -1,
  // mktime itself decides whether summer time applied on that date, so an event gets the offset of
  // its own day and not today's. A tm_gmtoff of 7200 seconds gives 120.
  std::tm t{};
  t.tm_year = i.Annee - 1900;
  t.tm_mon = i.Mois - 1;
  t.tm_mday = i.Jour;
  t.tm_hour = i.Heure;
  t.tm_min = i.Minute;
  t.tm_sec = i.Seconde;
  t.tm_isdst = -1;
  const std::time_t s = std::mktime(&t);
  std::tm l{};
  if (s == static_cast<std::time_t>(-1) || !::localtime_r(&s, &l)) return 0;
  return static_cast<int32_t>(l.tm_gmtoff / 60);
}

// "yyyy-mm-ddThh:nn:ss.zzz" then "Z" or "±hh:mm".
std::string DateAJ(double ADate) {
  const TypeInstantJournal i = DecomposerInstant(ADate);
  UString r = ChiffresJournal(i.Annee, 4) + u"-" + ChiffresJournal(i.Mois, 2) + u"-" +
              ChiffresJournal(i.Jour, 2) + u"T" + ChiffresJournal(i.Heure, 2) + u":" +
              ChiffresJournal(i.Minute, 2) + u":" + ChiffresJournal(i.Seconde, 2) + u"." +
              ChiffresJournal(i.Milli, 3);
  const int32_t d = DecalageLocalAJ(i);
  if (d == 0) return VersUtf8(r + u"Z");
  // The sign is taken from d and the digits from its absolute value, since dividing a negative
  // number would put a minus in both parts: -210 gives 210, then "-03:30".
  const int32_t a = std::abs(d);
  r += (d > 0 ? u"+" : u"-") + ChiffresJournal(a / 60, 2) + u":" + ChiffresJournal(a % 60, 2);
  return VersUtf8(r);
}

std::string TexteDocumentAJ(const pugi::xml_document& ADocument) {
  std::ostringstream o;
  ADocument.save(o, "  ", pugi::format_default, pugi::encoding_utf8);
  return o.str();
}

// Replaced whole: the file is old or new, whatever happens.
bool EcrireFichierAJ(const UString& ADossier, const UString& AFichier,
                     const std::string& AContenu) {
  // The folder is made first, and a failure there stops the write. RemplacerFichier reports
  // success as 0, turned into true here.
  return CreerDossierJournal(ADossier) && RemplacerFichier(VersUtf8(AFichier), 0640, AContenu) == 0;
}

// Only a regular file counts: a folder of that name is reported as absent.
bool ExisteAJ(const UString& AChemin) {
  struct stat e {};
  return SystemeFichiers().EtatChemin(VersUtf8(AChemin), &e) == 0 && S_ISREG(e.st_mode);
}

// A name read from the file that names a file of the folder, nothing else.
bool NomArchiveSurAJ(const UString& ANom) {
  // Refusing a leading dot rules out ".." and hidden files; refusing "/" keeps the name from
  // leading into another folder.
  return !ANom.empty() && ANom.find(u'/') == UString::npos && ANom.front() != u'.';
}

UString SansCaracteresAJ(const UString& ACategorie) {
  UString r;
  for (char16_t c : ACategorie)
    if (c != u'/' && c != u'.' && c != u'"') r += c;
  return r;
}

// The whole text must be a number: empty text, trailing characters ("12x") and values out of range
// give false, and AValeur is then left untouched. errno is cleared first because strtoll sets it
// on overflow but never resets it.
bool EntierAJ(const char* ATexte, int64_t& AValeur) {
  errno = 0;
  char* f = nullptr;
  const long long v = std::strtoll(ATexte, &f, 10);
  if (f == ATexte || *f != 0 || errno != 0) return false;
  AValeur = v;
  return true;
}

}  // namespace

// The accessors look their node up at each call, so they stay right after Document is reset. A
// missing element gives a null pugixml node, on which further lookups yield null or empty results
// instead of crashing.
struct TAdminServeurJournalEvenement::TDonnees {
  pugi::xml_document Document;
  // False until ChargerJournal has read or built a document; Ajouter and GetJournalXML then try
  // the load again.
  bool Charge = false;
  pugi::xml_node Racine() { return Document.child("ROOT"); }
  pugi::xml_node Evenements() { return Racine().child("EVENTS"); }
  pugi::xml_node Nombre() { return Racine().child("NBEVENTS"); }
  pugi::xml_node Precedents() { return Racine().child("JOURNAUXPRECEDENTS"); }
  // In document order, which is newest archive first, because CompterEtTourner inserts each new
  // name at the front.
  std::vector<UString> Archives() {
    std::vector<UString> r;
    for (pugi::xml_node j : Precedents().children("JOURNAL"))
      r.push_back(DepuisUtf8(j.text().as_string()));
    return r;
  }
};

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const UString& ARepertoireDonnees)
    : TAdminServeurJournalEvenement(ARepertoireDonnees, u"JournalAdmin.xml", u"JournalAdmin_%d.xml",
                                    u"JournauxAdmin", Charger(RS_JARedemarrageServeur)) {}

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const UString& ARepertoire,
                                                             const UString& AFichier,
                                                             const UString& AModeleChaine,
                                                             const UString& ASousRepertoire,
                                                             const UString& ARedemarrage)
    : TObjetInterfacable(true),
      FModeleChaine(AModeleChaine),
      FDonnees(std::make_unique<TDonnees>()) {
  FRepertoire = ARepertoire;
  // "/d" and "/d/" both lead to "/d/JournauxAdmin/JournalAdmin.xml" with the names of the
  // constructor above. FRepertoire must end in "/" since file names are appended to it directly.
  if (!FRepertoire.empty() && FRepertoire.back() != u'/') FRepertoire += u'/';
  if (!ASousRepertoire.empty()) FRepertoire += ASousRepertoire + u"/";
  FFichier = FRepertoire + AFichier;
  // A journal that can't be loaded doesn't prevent construction: Charge stays false if the load
  // stopped early, and the next addition retries.
  try {
    ChargerJournal();
  } catch (...) {
  }
  if (!ARedemarrage.empty()) AjouterEvenement(u"HIST", 0, ARedemarrage);
}

TAdminServeurJournalEvenement::~TAdminServeurJournalEvenement() = default;

// Leaves a usable document in memory either way: the one on disk if it has ROOT, EVENTS and
// NBEVENTS, otherwise a new empty one. A missing JOURNAUXPRECEDENTS is not damage; it is added to
// the document read.
void TAdminServeurJournalEvenement::ChargerJournal() {
  TDonnees& d = *FDonnees;
  d.Charge = false;
  d.Document.reset();
  const std::string LFichier = VersUtf8(FFichier);
  std::string LContenu;
  const bool LPresent = ExisteAJ(FFichier);
  // The right-hand std::string makes the name comparison one of text, not of pointers. load_buffer
  // copies its input, so the document outlives LContenu.
  if (LPresent && LireFichierEntier(LFichier, LContenu) &&
      d.Document.load_buffer(LContenu.data(), LContenu.size(), pugi::parse_default,
                             pugi::encoding_utf8) &&
      d.Document.document_element().name() == std::string("ROOT") && d.Evenements() && d.Nombre()) {
    // The count is the events' own: a damaged "NBEVENTS" would stop every
    // later addition.
    if (!d.Precedents()) d.Racine().insert_child_after("JOURNAUXPRECEDENTS", d.Nombre());
    size_t n = 0;
    for ([[maybe_unused]] pugi::xml_node e : d.Evenements().children("EVENT")) ++n;
    d.Nombre().text().set(std::to_string(n).c_str());
    d.Charge = true;
    return;
  }
  if (LPresent) {
    // Kept for whoever wants to read it; the journal goes on in a new file.
    SystemeFichiers().Renommer(LFichier, LFichier + ".endommage");
  }
  // A refused load may have left part of a tree behind, which must go before the new root is
  // added.
  d.Document.reset();
  pugi::xml_node LDeclaration = d.Document.append_child(pugi::node_declaration);
  LDeclaration.append_attribute("version") = "1.0";
  LDeclaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node LRacine = d.Document.append_child("ROOT");
  LRacine.append_child("NBEVENTS").text().set("0");
  LRacine.append_child("JOURNAUXPRECEDENTS");
  LRacine.append_child("EVENTS");
  // Set before the save: if writing fails, the journal still works in memory and the next addition
  // writes it whole.
  d.Charge = true;
  Enregistrer();
}

// Rewrites the complete document at each call, and returns false if the folder or the file could
// not be written.
bool TAdminServeurJournalEvenement::Enregistrer() {
  return EcrireFichierAJ(FRepertoire, FFichier, TexteDocumentAJ(FDonnees->Document));
}

void TAdminServeurJournalEvenement::AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                                                     const UString& AMessage) {
  Ajouter(ACategorie, AStatut, AMessage, nullptr);
}

// The message is the object's own when it offers IResultat; otherwise, or if reading it throws,
// the event is added with an empty message.
void TAdminServeurJournalEvenement::AjouterEvenementObjet(const UString& ACategorie,
                                                          int32_t AStatut,
                                                          const IPtr<IInterface>& AObjet) {
  UString LMessage;
  try {
    if (IPtr<IResultat> r = Supports<IResultat>(AObjet)) LMessage = r->GetMessage();
  } catch (...) {
  }
  Ajouter(ACategorie, AStatut, LMessage, AObjet.get());
}

void TAdminServeurJournalEvenement::Ajouter(const UString& ACategorie, int32_t AStatut,
                                            const UString& AMessage, IInterface* AObjet) {
  // Counted outside the try, so an event with status 2 is counted even if recording it fails.
  if (AStatut == 2) ++FEchecsAjoutes;
  try {
    if (!FDonnees->Charge) ChargerJournal();
    pugi::xml_node e = FDonnees->Evenements().append_child("EVENT");
    if (AObjet && Supports<IFSSerialisableXml>(AObjet)) {
      try {
        TFSSerialisationXml::SerialiserDansXml(e, AObjet);
      } catch (...) {
        // The event stands without the object.
      }
    }
    e.append_child("CATEGORIE").text().set(VersUtf8(ACategorie).c_str());
    e.append_child("STATUT").text().set(std::to_string(AStatut).c_str());
    e.append_child("MESSAGE").text().set(VersUtf8(AMessage).c_str());
    e.append_child("DATE").text().set(DateAJ(MaintenantJournal()).c_str());
    // The event must already be in EVENTS, as the count and the archiving both take it into
    // account. Saving comes last so that one write holds the event, the new count and any archive
    // name.
    CompterEtTourner();
    Enregistrer();
  } catch (...) {
    // The event is lost; the caller goes on.
  }
}

// NBEVENTS still holds the number before the addition. With 998 it becomes 999 and nothing else
// happens; with 999 the total reaches 1000 and the archiving starts.
void TAdminServeurJournalEvenement::CompterEtTourner() {
  TDonnees& d = *FDonnees;
  int64_t n = 0;
  if (!EntierAJ(d.Nombre().text().as_string(), n)) {
    n = 0;
    for ([[maybe_unused]] pugi::xml_node e : d.Evenements().children("EVENT")) ++n;
    // The recount includes the event just added, while n stands for the count before it.
    --n;
  }
  if (n + 1 < KAJMaxEvenements) {
    d.Nombre().text().set(std::to_string(n + 1).c_str());
    return;
  }
  int32_t LNumero = 0;
  UString LNom;
  // Takes the first number whose file doesn't exist, so a deleted archive's number is used again.
  // Age is therefore given by the order in JOURNAUXPRECEDENTS, not by the number.
  for (int32_t i = 1; i <= KAJMaxArchives && LNumero == 0; ++i) {
    LNom = Format(FModeleChaine, {i});
    if (!ExisteAJ(FRepertoire + LNom)) LNumero = i;
  }
  // NBEVENTS keeps its old value here and when the archive can't be written, so the next addition
  // tries again, with one more event to move.
  if (LNumero == 0) return;
  // The nodes are gathered first because removing one while iterating over its siblings would
  // break the iteration.
  std::vector<pugi::xml_node> LEvenements;
  for (pugi::xml_node e : d.Evenements().children("EVENT")) LEvenements.push_back(e);
  if (LEvenements.size() <= static_cast<size_t>(KAJGardes)) return;
  // The archive takes every event but the newest 499 (501 of 1000): none is lost.
  const size_t LArchives = LEvenements.size() - KAJGardes;
  pugi::xml_document LArchive;
  pugi::xml_node LDeclaration = LArchive.append_child(pugi::node_declaration);
  LDeclaration.append_attribute("version") = "1.0";
  LDeclaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node LRacine = LArchive.append_child("ROOT");
  pugi::xml_node LEvents = LRacine.append_child("EVENTS");
  for (size_t k = 0; k < LArchives; ++k) LEvents.append_copy(LEvenements[k]);
  // The archive must be on disk before any event leaves the journal; a failed write leaves them
  // all in place.
  if (!EcrireFichierAJ(FRepertoire, FRepertoire + LNom, TexteDocumentAJ(LArchive))) return;
  for (size_t k = 0; k < LArchives; ++k) d.Evenements().remove_child(LEvenements[k]);
  d.Nombre().text().set(std::to_string(KAJGardes).c_str());
  d.Precedents().prepend_child("JOURNAL").text().set(VersUtf8(LNom).c_str());
}

// ARang counts from 1, the newest archive. The range is tested before the name is read, and the
// name is checked because it comes from the journal file.
bool TAdminServeurJournalEvenement::ArchiveExiste(const std::vector<UString>& AArchives,
                                                  size_t ARang) const {
  return ARang >= 1 && ARang <= AArchives.size() && NomArchiveSurAJ(AArchives[ARang - 1]) &&
         ExisteAJ(FRepertoire + AArchives[ARang - 1]);
}

// Index 0 is the current journal, 1 the newest archive, and higher indexes go back in time. A
// negative index, an archive that is absent or unreadable, or an exception gives an empty string.
UString TAdminServeurJournalEvenement::GetJournalXML(const std::vector<UString>& ACategories,
                                                     int32_t AIndiceJournal) {
  try {
    if (!FDonnees->Charge) ChargerJournal();
    TDonnees& d = *FDonnees;
    if (!d.Precedents() || AIndiceJournal < 0) return {};
    const std::vector<UString> LArchives = d.Archives();
    const size_t k = static_cast<size_t>(AIndiceJournal);
    // Declared at this level because LEvenements may point into it until the copy below is done.
    pugi::xml_document LLu;
    pugi::xml_node LEvenements;
    bool LPrecedent = false;
    if (k == 0) {
      LEvenements = d.Evenements();
    } else {
      if (!ArchiveExiste(LArchives, k)) return {};
      std::string LContenu;
      if (!LireFichierEntier(VersUtf8(FRepertoire + LArchives[k - 1]), LContenu) ||
          !LLu.load_buffer(LContenu.data(), LContenu.size(), pugi::parse_default,
                           pugi::encoding_utf8))
        return {};
      LEvenements = LLu.child("ROOT").child("EVENTS");
      // JOURNALPRECEDENT refers to the index below, hence the newer journal, and JOURNALSUIVANT to
      // the older one. At index 1 the one below is the current journal, which needs no file check.
      LPrecedent = k == 1 || ArchiveExiste(LArchives, k - 1);
    }
    const bool LSuivant = ArchiveExiste(LArchives, k + 1);
    std::vector<std::string> LCategories;
    for (const UString& c : ACategories) LCategories.push_back(VersUtf8(SansCaracteresAJ(c)));
    pugi::xml_document LResultat;
    pugi::xml_node LRacine = LResultat.append_child("ROOT");
    LRacine.append_child("JOURNALPRECEDENT").text().set(LPrecedent ? "true" : "false");
    LRacine.append_child("JOURNALSUIVANT").text().set(LSuivant ? "true" : "false");
    pugi::xml_node LSortie = LRacine.append_child("EVENTS");
    for (pugi::xml_node e : LEvenements.children("EVENT")) {
      // An empty category list keeps every event. Otherwise one exact match is enough, among all
      // the CATEGORIE children, as a serialised object may have added its own.
      bool LRetenu = LCategories.empty();
      for (pugi::xml_node c = e.child("CATEGORIE"); c && !LRetenu; c = c.next_sibling("CATEGORIE"))
        for (const std::string& x : LCategories)
          if (x == c.child_value()) LRetenu = true;
      if (LRetenu) LSortie.append_copy(e);
    }
    std::ostringstream o;
    // Printing the node rather than saving the document leaves out the XML declaration, so the
    // text begins at ROOT.
    LRacine.print(o, "  ", pugi::format_default, pugi::encoding_utf8);
    return DepuisUtf8(o.str());
  } catch (...) {
    return {};
  }
}

UString TAdminServeurJournalEvenement::GetJournal(const std::vector<UString>& ACategories,
                                                  int32_t AIndiceJournal) {
  return GetJournalXML(ACategories, AIndiceJournal);
}

// --- Simple messages into the journal.

TGestionMessageJournalAdmin::TGestionMessageJournalAdmin(IPtr<IAdminJournalEvenement> AJournal,
                                                         bool AInteractif)
    : TObjetInterfacable(true), FJournal(std::move(AJournal)), FInteractif(AInteractif) {}

// Nothing is shown and no answer awaited: title "Copie" and message "finie" become a TRACE event
// "Copie-finie", and 1 is returned at once. Without a journal the message is dropped, with the
// same return value.
int32_t TGestionMessageJournalAdmin::AfficherMessageSimple(bool, const UString& AMessage,
                                                           const UString& ATitre, int32_t, uint16_t,
                                                           void*, bool, bool) {
  if (FJournal) FJournal->AjouterEvenement(u"TRACE", 0, ATitre + u"-" + AMessage);
  return 1;
}

int32_t TGestionMessageJournalAdmin::AfficherMessageTemporise(const UString& AMessage,
                                                              const UString& ATitre, int32_t,
                                                              int32_t, int32_t, int32_t) {
  if (FJournal) FJournal->AjouterEvenement(u"TRACE", 0, ATitre + u"-" + AMessage);
  return 1;
}

}  // namespace tessaron

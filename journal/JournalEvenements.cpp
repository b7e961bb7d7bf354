// The event journals: categories, the HTML file journal with its rotation,
// the system log, and the pair of them registered by the server.
#include "journal/JournalEvenements.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "journal/InstantJournal.h"
#include "journal/Journal.h"
#include "journal/Ressources.h"

namespace tessaron {

namespace {

constexpr UStringView KJEInterne = u"Interne";
constexpr UStringView KJEPrefixeSauvegarde = u"Backup";

// An empty sink means the real syslog; TPuitsSyslogEssai swaps another in through this reference.
TPuitsSyslog& PuitsSyslogJE() {
  static TPuitsSyslog LPuits;
  return LPuits;
}

void EnvoyerSyslogJE(const std::string& AIdent, int APriorite, const std::string& AMessage) {
  if (const TPuitsSyslog& p = PuitsSyslogJE()) {
    p(AIdent, APriorite, AMessage);
    return;
  }
  // openlog keeps the pointer: the ident lives as long as the process.
  static std::string LIdent;
  // Kept apart from LIdent: an empty first ident would equal the initial empty string, and openlog
  // would never be called.
  static bool LOuvert = false;
  if (!LOuvert || LIdent != AIdent) {
    // The assignment may move the characters openlog points to, so openlog must follow at once
    // with the new pointer.
    LIdent = AIdent;
    ::openlog(LIdent.c_str(), LOG_PID, LOG_DAEMON);
    LOuvert = true;
  }
  ::syslog(APriorite, "%s", AMessage.c_str());
}

// Writes the AChiffres low hexadecimal digits, highest first: 0x1F on 2 digits gives "1F", 0x7
// gives "07". Higher digits are dropped.
UString HexaJE(unsigned AValeur, int AChiffres) {
  static const char16_t KChiffres[] = u"0123456789ABCDEF";
  UString r;
  for (int i = AChiffres - 1; i >= 0; --i) r += KChiffres[(AValeur >> (4 * i)) & 0xF];
  return r;
}

std::string NomProgrammeJE() {
  std::string LNom = program_invocation_short_name ? program_invocation_short_name : "";
  return LNom.empty() ? std::string("tessaron") : LNom;
}

}  // namespace

// --- Categories.

TCustomJournalEvenements::TCustomJournalEvenements() : TObjetInterfacable(true) {
  // Declared by the base itself so that each journal has this category from the start; the
  // rotation line of the HTML journal is filed under it.
  DeclarerCategorie(UString(KJEInterne), UString(KJEInterne), UString(KJEInterne), 1, true, 1, 1);
}

void TCustomJournalEvenements::DeclarerCategorie(const UString& AIdent, const UString& ANom,
                                                 const UString& ADescription, int32_t AIDMessages,
                                                 bool AObligatoire, uint32_t ANiveauMax,
                                                 uint32_t ANiveau) {
  // Declaring an ident again replaces the whole category, its activation level included. The
  // structure takes the activation level before the maximum, the reverse of the parameters; both
  // are uint32_t, so the compiler would not notice a swap.
  FCategories[AIdent] =
      TCategorie{AIdent, ANom, ADescription, AObligatoire, AIDMessages, ANiveau, ANiveauMax};
}

const TCategorie* TCustomJournalEvenements::SetNiveauActivation(const UString& AIdent,
                                                                uint32_t ANiveau) {
  auto it = FCategories.find(AIdent);
  if (it == FCategories.end()) return nullptr;
  // The level is stored as given, without comparison with the category's maximum.
  it->second.FNiveauActivation = ANiveau;
  return &it->second;
}

const TCategorie* TCustomJournalEvenements::GetCategorie(const UString& AIdent) const {
  auto it = FCategories.find(AIdent);
  return it == FCategories.end() ? nullptr : &it->second;
}

bool TCustomJournalEvenements::EstActive(const UString& AIdent, uint32_t ANiveau) const {
  const TCategorie* c = GetCategorie(AIdent);
  // Lower levels are the more important ones: a category activated at 1 lets events of level 0 and
  // 1 through and stops those of level 2. An undeclared category is inactive at every level.
  return c && c->FNiveauActivation >= ANiveau;
}

// --- The HTML journal.

UString EchapperChaineScript(const UString& ATexte) {
  UString r;
  r.reserve(ATexte.size() + 8);
  // Makes the text fit inside a quoted JavaScript string that itself stands in an HTML script
  // element, so both syntaxes must be respected. For example a"b becomes a\"b.
  for (char16_t c : ATexte) {
    switch (c) {
      // The text's own backslashes are doubled, or they would combine with the next character into
      // another escape.
      case u'\\':
        r += u"\\\\";
        break;
      case u'"':
        r += u"\\\"";
        break;
      case u'\'':
        r += u"\\'";
        break;
      // A raw line break would end the string literal and make the whole call a syntax error;
      // escaped, it also keeps each event on one line of the file.
      case u'\r':
        r += u"\\r";
        break;
      case u'\n':
        r += u"\\n";
        break;
      // The HTML parser looks for the end of the script element without regard to JavaScript
      // quotes: a message holding "</script>" would cut the call short. Written \x3C and \x3E, the
      // signs come back only when the string is evaluated.
      case u'<':
        r += u"\\x3C";
        break;
      case u'>':
        r += u"\\x3E";
        break;
      case u'&':
        r += u"\\x26";
        break;
      // These two separators count as line ends in older JavaScript engines and would break the
      // literal there as a line feed does.
      case u'\u2028':
        r += u"\\u2028";
        break;
      case u'\u2029':
        r += u"\\u2029";
        break;
      default:
        // Other control characters become \x and two digits, 0x07 giving \x07. The tab is legal in
        // a literal and stays.
        if (c < 0x20 && c != u'\t')
          r += u"\\x" + HexaJE(c, 2);
        else
          r += c;
    }
  }
  return r;
}

// The page written once at the head of each new file, built at the first call. It is complete,
// closing tag included: events are appended after it as small scripts, which browsers still run as
// part of the body. Each adds an entry to the page's array, and the table is drawn when loading
// ends.
const std::string& EnteteJournalEvenementsHTML() {
  static const std::string LEntete = [] {
    // The UTF-8 byte order mark, for readers that would otherwise guess the encoding.
    std::string h = "\xEF\xBB\xBF";
    h += R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Journal d'évènements</title>
<style>
body{font-family:Verdana,Arial,sans-serif;font-size:12px;margin:8px}
table{border-collapse:collapse;width:100%}
th{background:#3A5A8C;color:#FFFFFF;cursor:pointer;padding:3px;text-align:left}
td{padding:2px 4px;vertical-align:top;white-space:pre-wrap}
#filtres{margin-bottom:8px}
#filtres label{margin-right:12px}
</style>
<script>
var evenements=[];var triColonne=0;var triSens=-1;
function AjouterEvenement(pid,categorie,priorite,information,detail,date,heure){
 var d=date.split('/');var t=heure.split(':');
 var a=parseInt(d[2],10);if(a<100){a+=2000;}
 var q=new Date(a,parseInt(d[1],10)-1,parseInt(d[0],10),parseInt(t[0],10),parseInt(t[1],10),parseInt(t[2],10),parseInt(t[3],10));
 evenements.push({rang:evenements.length,pid:pid,categorie:categorie,priorite:priorite,information:information,detail:detail,date:date,heure:heure,quand:q.getTime()});
}
function valeurTri(e,c){switch(c){case 0:return e.quand;case 1:return parseInt(e.pid,10);case 2:return e.categorie;case 3:return e.priorite;case 4:return e.information;default:return e.detail;}}
function lireDate(id,fin){var v=document.getElementById(id).value;if(!v){return fin?Infinity:-Infinity;}
 var m=v.split(' ');var d=m[0].split('/');var t=(m[1]||(fin?'23:59:59':'0:0:0')).split(':');var a=parseInt(d[2],10);if(a<100){a+=2000;}
 return new Date(a,parseInt(d[1],10)-1,parseInt(d[0],10),parseInt(t[0],10)||0,parseInt(t[1],10)||0,parseInt(t[2],10)||0).getTime();}
function remplirListe(id,cle){var s=document.getElementById(id);var vu={};var garde=s.value;
 while(s.options.length>1){s.remove(1);}
 evenements.forEach(function(e){if(!vu[e[cle]]){vu[e[cle]]=true;var o=document.createElement('option');o.text=e[cle];o.value=e[cle];s.add(o);}});s.value=garde;}
function afficher(){
 var fp=document.getElementById('fPid').value,fc=document.getElementById('fCategorie').value,fr=document.getElementById('fPriorite').value;
 var debut=lireDate('fDebut',false),fin=lireDate('fFin',true);
 var l=evenements.filter(function(e){return (!fp||e.pid==fp)&&(!fc||e.categorie==fc)&&(!fr||e.priorite==fr)&&e.quand>=debut&&e.quand<=fin;});
 l.sort(function(x,y){var a=valeurTri(x,triColonne),b=valeurTri(y,triColonne);if(a<b){return -triSens;}if(a>b){return triSens;}return x.rang-y.rang;});
 var corps=document.getElementById('corps');while(corps.firstChild){corps.removeChild(corps.firstChild);}
 var couleur=false,precedent;
 l.forEach(function(e,i){var v=valeurTri(e,triColonne);if(i>0&&v!==precedent){couleur=!couleur;}precedent=v;
  var tr=document.createElement('tr');tr.style.background=couleur?'#F3F3F3':'#FFFFFF';
  [e.pid,e.categorie,e.priorite,e.information,e.detail,e.date,e.heure].forEach(function(t){var td=document.createElement('td');td.appendChild(document.createTextNode(t));tr.appendChild(td);});
  corps.appendChild(tr);});
}
function trier(c){if(triColonne==c){triSens=-triSens;}else{triColonne=c;triSens=c==0?-1:1;}afficher();}
window.onload=function(){document.getElementById('sansScript').style.display='none';document.getElementById('journal').style.display='';
 remplirListe('fPid','pid');remplirListe('fCategorie','categorie');remplirListe('fPriorite','priorite');afficher();};
</script></head><body>
<div id="sansScript">)HTML";
    // The page's onload hides this block and shows the table, so the message is seen only where
    // scripts do not run.
    h += VersUtf8(Charger(RS_JEActiverJavascript));
    h += R"HTML(</div>
<div id="journal" style="display:none">
<div id="filtres">
<label>ProcessID <select id="fPid" onchange="afficher()"><option value=""></option></select></label>
<label>Catégorie <select id="fCategorie" onchange="afficher()"><option value=""></option></select></label>
<label>Priorité <select id="fPriorite" onchange="afficher()"><option value=""></option></select></label>
<label>Du <input id="fDebut" size="18" onchange="afficher()"></label>
<label>Au <input id="fFin" size="18" onchange="afficher()"></label>
</div>
<table><thead><tr><th onclick="trier(1)">ProcessID</th><th onclick="trier(2)">Catégorie</th><th onclick="trier(3)">Priorité</th><th onclick="trier(4)">Description</th><th onclick="trier(5)">Détail</th><th onclick="trier(0)">Date</th><th onclick="trier(0)">Heure</th></tr></thead>
<tbody id="corps"></tbody></table>
</div>
</body></html>
)HTML";
    std::string r;
    // Lines of the page end with CR LF, as every event line does.
    for (char c : h) {
      // Done on the assembled page, so the literals and the loaded message must hold bare line
      // feeds: an existing CR would be doubled.
      if (c == '\n') r += '\r';
      r += c;
    }
    return r;
  }();
  return LEntete;
}

TJournalEvenementsHTML::TJournalEvenementsHTML(const UString& ARepertoire, const UString& ANom)
    : FRepertoire(ARepertoire), FNom(ANom.empty() ? UString(u"Journal") : ANom) {
  // The separator is added only when missing, as the file and backup names are appended directly
  // to the folder. An empty folder stays empty.
  if (!FRepertoire.empty() && FRepertoire.back() != u'/') FRepertoire += u'/';
  FFichier = FRepertoire + FNom + u".log";
  // The result is not needed here: Ouvrir tries again before it opens the file.
  CreerDossierJournal(FRepertoire);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;

void TJournalEvenementsHTML::Fermer() {
  FFlux.reset();
}

// Called before each use of the file, it leaves FFlux open on the file that currently bears the
// name, or returns false. It may replace FFlux, so pointers obtained earlier must not be kept
// across it.
bool TJournalEvenementsHTML::Ouvrir() {
  if (FFlux) {
    // A file deleted or renamed behind the journal's back starts again.
    struct stat LOuvert {
    }, LChemin{};
    // Device and inode together identify a file. If the path now leads to another one, or to none,
    // writing to the old descriptor would feed a file nobody reads under this name.
    if (SystemeFichiers().EtatOuvert(FFlux->Descripteur(), &LOuvert) == 0 &&
        SystemeFichiers().EtatChemin(VersUtf8(FFichier), &LChemin) == 0 &&
        LOuvert.st_ino == LChemin.st_ino && LOuvert.st_dev == LChemin.st_dev)
      return true;
    Fermer();
  }
  if (!CreerDossierJournal(FRepertoire)) return false;
  // O_APPEND puts each write at the current end, even when the stream's position was moved by a
  // reader. O_NOFOLLOW refuses a symbolic link in place of the log.
  const int fd = SystemeFichiers().Ouvrir(
      VersUtf8(FFichier), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0640);
  if (fd < 0) return false;
  FFlux = std::make_unique<TFileStream>(fd);
  struct stat LEtat {};
  // Only an empty file receives the page; a log left by an earlier run is continued. The page must
  // come before the events since it defines the function they call, so a failure to write it
  // closes the file and refuses the event.
  if (SystemeFichiers().EtatOuvert(fd, &LEtat) == 0 && LEtat.st_size == 0 &&
      !EcrireOctets(EnteteJournalEvenementsHTML())) {
    Fermer();
    return false;
  }
  return true;
}

bool TJournalEvenementsHTML::EcrireOctets(const std::string& AOctets) {
  // One write a line: a reader never sees half of one unless the disk fills.
  return FFlux && EcrireTout(FFlux->Descripteur(), AOctets.data(), AOctets.size());
}

// The stream remains the journal's: a rotation or a file replaced on disk destroys it, so the
// caller neither frees it nor keeps it across an event. Null when the file cannot be opened.
TStream* TJournalEvenementsHTML::GetFlux() {
  try {
    return Ouvrir() ? FFlux.get() : nullptr;
  } catch (...) {
    return nullptr;
  }
}

UString TJournalEvenementsHTML::Ligne(const UString& APid, const UString& ANom,
                                      const UString& APriorite, const UString& AInformation,
                                      const UString& ADetail, const UString& ADate,
                                      const UString& AHeure) const {
  // One script call an event, such as <SCRIPT>AjouterEvenement ("12", "Interne", ...);</SCRIPT>.
  UString r = u"<SCRIPT>AjouterEvenement (";
  bool LPremier = true;
  // This order is that of the page's function parameters; changing one side alone would put values
  // in the wrong columns, in files already written too.
  for (const UString* v : {&APid, &ANom, &APriorite, &AInformation, &ADetail, &ADate, &AHeure}) {
    if (!LPremier) r += u", ";
    LPremier = false;
    r += u"\"" + EchapperChaineScript(*v) + u"\"";
  }
  return r + u");</SCRIPT>\r\n";
}

void TJournalEvenementsHTML::EcrireEvenement(const UString& ACategorie, const UString& APriorite,
                                             const UString& AInformation, const UString& ADetail,
                                             uint32_t ANiveau) {
  try {
    // Filtered before the file is touched, so an inactive event creates nothing. It also
    // guarantees that GetCategorie finds the category further down.
    if (!EstActive(ACategorie, ANiveau)) return;
    if (!Ouvrir()) return;
    // Read once: the event, the rotation line and the backup's name all carry the same instant.
    const double LMaintenant = MaintenantJournal();
    const TypeInstantJournal i = DecomposerInstant(LMaintenant);
    // Milliseconds come fourth after a colon and without padding, as in "09:05:03:7". The page
    // splits on the colons and reads each part as a number, so 7 does mean 7 ms.
    const UString LHeure = ChiffresJournal(i.Heure, 2) + u":" + ChiffresJournal(i.Minute, 2) +
                           u":" + ChiffresJournal(i.Seconde, 2) + u":" +
                           ChiffresJournal(i.Milli, 1);
    // Day first, the order the page's split expects. The four-digit year avoids its rule of adding
    // 2000 to years below 100.
    const UString LDate = ChiffresJournal(i.Jour, 2) + u"/" + ChiffresJournal(i.Mois, 2) + u"/" +
                          ChiffresJournal(i.Annee, 4);
    const UString LPid = U(std::to_string(::getpid()));
    struct stat LEtat {};
    // The size is tested before the write, so the file may pass the limit by its last event; the
    // rotation waits for the next one.
    if (SystemeFichiers().EtatOuvert(FFlux->Descripteur(), &LEtat) == 0 &&
        LEtat.st_size > FTailleMax) {
      Tourner(LPid, LDate, LHeure, LMaintenant);
      // After a rotation that failed the journal is closed and this event is dropped; the next one
      // opens the file and tries again.
      if (!FFlux) return;
    }
    const TCategorie* c = GetCategorie(ACategorie);
    EcrireOctets(VersUtf8(Ligne(LPid, c->FNom, APriorite, AInformation, ADetail, LDate, LHeure)));
  } catch (...) {
    // The event is lost; the caller goes on.
  }
}

void TJournalEvenementsHTML::Tourner(const UString& APid, const UString& ADate,
                                     const UString& AHeure, double AMaintenant) {
  const TypeInstantJournal i = DecomposerInstant(AMaintenant);
  // On 5 March 2024 at 09:07:02.045 the name is "Backup_05_03_24__09_07_02_045.log". The
  // milliseconds make it unlikely that two rotations share a name, in which case the rename would
  // replace the first backup.
  const UString LSauvegarde =
      UString(KJEPrefixeSauvegarde) + u"_" + ChiffresJournal(i.Jour, 2) + u"_" +
      ChiffresJournal(i.Mois, 2) + u"_" + ChiffresJournal(i.Annee % 100, 2) + u"__" +
      ChiffresJournal(i.Heure, 2) + u"_" + ChiffresJournal(i.Minute, 2) + u"_" +
      ChiffresJournal(i.Seconde, 2) + u"_" + ChiffresJournal(i.Milli, 3) + u".log";
  // Closed before the rename so that Ouvrir then creates a new file instead of going on with the
  // descriptor of the backup.
  Fermer();
  // The full file becomes the backup whole; the journal starts anew.
  if (SystemeFichiers().Renommer(VersUtf8(FFichier), VersUtf8(FRepertoire + LSauvegarde)) != 0)
    return;
  if (!Ouvrir()) return;
  const TCategorie* c = GetCategorie(UString(KJEInterne));
  // The new file opens with a line naming its backup, so a reader can follow the journal
  // backwards. It is written directly: going through EcrireEvenement would apply the activation
  // filter and test the size again.
  EcrireOctets(VersUtf8(Ligne(APid, c ? c->FNom : UString(KJEInterne), Charger(RS_JEInformations),
                              Charger(RS_JETailleMaximaleAtteinte),
                              Charger(RS_JESauvegardeDansFichier) + LSauvegarde, ADate, AHeure)));
  // Last, so that the backup just made counts among those kept.
  PurgerSauvegardes();
}

void TJournalEvenementsHTML::PurgerSauvegardes() {
  struct TSauvegarde {
    std::string Nom;
    timespec Date;
  };
  std::vector<TSauvegarde> LSauvegardes;
  const std::string LDossier = VersUtf8(FRepertoire);
  const std::string LPrefixe = VersUtf8(UString(KJEPrefixeSauvegarde));
  for (const std::string& n : EntreesDossierJournal(LDossier)) {
    // The prefix alone decides: journals sharing this folder share one quota of backups, and
    // another regular file starting with it would count as well.
    if (n.compare(0, LPrefixe.size(), LPrefixe) != 0) continue;
    struct stat s {};
    if (SystemeFichiers().EtatLien(LDossier + n, &s) != 0 || !S_ISREG(s.st_mode)) continue;
    // A rename keeps the modification time, so this is the moment of the last write to the backup.
    // The names could not serve as the main key: they begin with the day, and "Backup_01_02" would
    // sort before "Backup_31_01".
    LSauvegardes.push_back({n, s.st_mtim});
  }
  // Oldest first: by modification time, ties by name.
  std::sort(LSauvegardes.begin(), LSauvegardes.end(),
            [](const TSauvegarde& a, const TSauvegarde& b) {
              if (a.Date.tv_sec != b.Date.tv_sec) return a.Date.tv_sec < b.Date.tv_sec;
              if (a.Date.tv_nsec != b.Date.tv_nsec) return a.Date.tv_nsec < b.Date.tv_nsec;
              return a.Nom < b.Nom;
            });
  // A negative maximum becomes 0, which keeps no backup; converted directly it would be a huge
  // number and nothing would ever be deleted.
  const size_t LMax = static_cast<size_t>(std::max(FNbSauvegardesMax, 0));
  // Deletes the oldest beyond the quota: with 7 backups and a maximum of 5, k takes 0 and 1. The
  // sum avoids subtracting unsigned sizes, which would wrap around when there are fewer backups
  // than the maximum.
  for (size_t k = 0; k + LMax < LSauvegardes.size(); ++k)
    SystemeFichiers().Supprimer(LDossier + LSauvegardes[k].Nom);
}

// Copies the log under an .html name, so that it opens as a page; it starts no viewer. The copy is
// a snapshot: later events are not in it until the next call overwrites it.
void TJournalEvenementsHTML::Afficher() {
  try {
    if (!Ouvrir()) return;
    std::string LContenu;
    if (!LireFichierEntier(VersUtf8(FFichier), LContenu)) return;
    // A folder set in FRepertoireAffichage takes precedence over the private temporary one.
    UString LDossier =
        FRepertoireAffichage.empty() ? RepertoireTemporairePrive() : FRepertoireAffichage;
    if (!LDossier.empty() && LDossier.back() != u'/') LDossier += u'/';
    const std::string LCible = VersUtf8(LDossier + FNom + u".html");
    // Readable by the process's user only, unlike the log itself, which its group may read.
    TDescripteurFichier f(SystemeFichiers().Ouvrir(
        LCible, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (f.Valide()) EcrireTout(f.Get(), LContenu.data(), LContenu.size());
  } catch (...) {
  }
}

// --- The system log.

TPuitsSyslogEssai::TPuitsSyslogEssai(TPuitsSyslog APuits)
    : FAncien(std::exchange(PuitsSyslogJE(), std::move(APuits))) {}

// Puts back the sink found at construction; nested objects must therefore be destroyed in reverse
// order.
TPuitsSyslogEssai::~TPuitsSyslogEssai() {
  PuitsSyslogJE() = std::move(FAncien);
}

TEventLogger::TEventLogger(UString ANomSource) : FNomSource(std::move(ANomSource)) {}

// Nothing to do: syslog needs no source declared beforehand.
void TEventLogger::AjouterClesDeRegistre(const UString&) {}

void TEventLogger::LogMessage(const UString& AMessage, TypeEvenementLog AType, int32_t,
                              int32_t AIdentifiant) {
  try {
    // An unknown type is logged as an error rather than lost.
    int LPriorite = LOG_ERR;
    switch (AType) {
      case EVENTLOG_INFORMATION_TYPE:
        LPriorite = LOG_INFO;
        break;
      case EVENTLOG_WARNING_TYPE:
        LPriorite = LOG_WARNING;
        break;
      case EVENTLOG_AUDIT_SUCCESS:
        // The audit types name their own facility, which replaces for this message the LOG_DAEMON
        // given to openlog; the other types keep that default.
        LPriorite = LOG_AUTHPRIV | LOG_NOTICE;
        break;
      case EVENTLOG_AUDIT_FAILURE:
        LPriorite = LOG_AUTHPRIV | LOG_WARNING;
        break;
      default:
        LPriorite = LOG_ERR;
    }
    // The identifier goes in front of the text, as in "[1] message", syslog having no field for
    // it.
    EnvoyerSyslogJE(VersUtf8(FNomSource), LPriorite,
                    "[" + std::to_string(AIdentifiant) + "] " + VersUtf8(AMessage));
  } catch (...) {
  }
}

void TEventLogger::EcrireMessageErreur(const UString& AMessage, int32_t AIdentifiant,
                                       int32_t ACategorie) {
  // These wrappers take the identifier before the category while LogMessage takes them the other
  // way round. Both are int32_t, so a swap would compile and log the wrong number.
  LogMessage(AMessage, EVENTLOG_ERROR_TYPE, ACategorie, AIdentifiant);
}
void TEventLogger::EcrireMessageAvertissement(const UString& AMessage, int32_t AIdentifiant,
                                              int32_t ACategorie) {
  LogMessage(AMessage, EVENTLOG_WARNING_TYPE, ACategorie, AIdentifiant);
}
void TEventLogger::EcrireMessageInformation(const UString& AMessage, int32_t AIdentifiant,
                                            int32_t ACategorie) {
  LogMessage(AMessage, EVENTLOG_INFORMATION_TYPE, ACategorie, AIdentifiant);
}
void TEventLogger::EcrireMessageSuccesSecurite(const UString& AMessage, int32_t AIdentifiant,
                                               int32_t ACategorie) {
  LogMessage(AMessage, EVENTLOG_AUDIT_SUCCESS, ACategorie, AIdentifiant);
}
void TEventLogger::EcrireMessageEchecSecurite(const UString& AMessage, int32_t AIdentifiant,
                                              int32_t ACategorie) {
  LogMessage(AMessage, EVENTLOG_AUDIT_FAILURE, ACategorie, AIdentifiant);
}

TJournalEvenementsWindows::TJournalEvenementsWindows() : FLogger(DepuisUtf8(NomProgrammeJE())) {}

void TJournalEvenementsWindows::EcrireEvenement(const UString& ACategorie, const UString& APriorite,
                                                const UString& AInformation, const UString& ADetail,
                                                uint32_t ANiveau) {
  try {
    if (!EstActive(ACategorie, ANiveau)) return;
    // Starts with the category's ident, where the HTML journal writes its display name.
    const UString LMessage = ACategorie + u"\r\n" + AInformation + u"\r\n" + ADetail + u"\r\n";
    const TCategorie* c = GetCategorie(ACategorie);
    const int32_t LId = c ? c->FIDMessages : 1;
    // The priority is recognised by its text: the caller must pass the string that Charger returns
    // for it. Another wording falls through to the error level.
    if (APriorite == Charger(RS_JEInformations))
      FLogger.EcrireMessageInformation(LMessage, LId, 0);
    else if (APriorite == Charger(RS_JEAvertissement))
      FLogger.EcrireMessageAvertissement(LMessage, LId, 0);
    else if (APriorite == Charger(RS_JESuccesSecurite))
      FLogger.EcrireMessageSuccesSecurite(LMessage, LId, 0);
    else if (APriorite == Charger(RS_JEEchecSecurite))
      FLogger.EcrireMessageEchecSecurite(LMessage, LId, 0);
    else
      FLogger.EcrireMessageErreur(LMessage, LId, 0);
  } catch (...) {
  }
}

// --- The pair registered by the server.

TJournaux::TJournaux(UString ARepertoireDonnees)
    : TObjetInterfacable(true), FRepertoireDonnees(std::move(ARepertoireDonnees)) {}

void TJournaux::Initialiser() {
  // The indices are fixed: 0 is the HTML file, 1 the system log. Calling this again installs new
  // journals, without the categories declared and levels set on the former ones.
  FJournaux[0] = Nouveau<TJournalEvenementsHTML>(FRepertoireDonnees + u"JournalEvenements/");
  FJournaux[1] = Nouveau<TJournalEvenementsWindows>();
}

void TJournaux::SetJournal(int32_t AIndice, IPtr<IJournalEvenements> AJournal) {
  // An index outside 0 and 1 is ignored. A null journal is accepted and empties the slot, which
  // the other methods skip.
  if (AIndice >= 0 && AIndice < 2) FJournaux[AIndice] = std::move(AJournal);
}

void TJournaux::EcrireEvenement(const UString& ACategorie, const UString& APriorite,
                                const UString& AInformation, const UString& ADetail,
                                uint32_t ANiveau) {
  for (int i = 0; i < 2; ++i) {
    if (!FJournaux[i] || !FActifs[i]) continue;
    // Each journal has its own try, so that a failure of the file does not deprive the system log
    // of the event.
    try {
      FJournaux[i]->EcrireEvenement(ACategorie, APriorite, AInformation, ADetail, ANiveau);
    } catch (...) {
    }
  }
}

void TJournaux::AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                                 const UString& ATexte, const UString& ATexte2) {
  // The title serves as the priority, ATexte2 as the information and ATexte as the detail. A
  // negative level becomes 0; converted as it is, -1 would be 4294967295 and pass no ordinary
  // activation level.
  EcrireEvenement(ACategorie, ATitre, ATexte2, ATexte, static_cast<uint32_t>(std::max(ANiveau, 0)));
}

void TJournaux::DeclarerCategorie(const UString& AIdent, const UString& ANom,
                                  const UString& ADescription, int32_t AIDMessages,
                                  bool AObligatoire, uint32_t ANiveauMax, uint32_t ANiveau) {
  // Reaches only the journals present now, so categories are declared after Initialiser or
  // SetJournal. Each journal keeps its own copy of them.
  for (auto& j : FJournaux)
    if (j)
      j->DeclarerCategorie(AIdent, ANom, ADescription, AIDMessages, AObligatoire, ANiveauMax,
                           ANiveau);
}

void TJournaux::SetNiveauActivation(const UString& AIdent, uint32_t ANiveau) {
  for (auto& j : FJournaux)
    if (j) j->SetNiveauActivation(AIdent, ANiveau);
}

void TJournaux::SetJournalActif(int32_t AIndice, bool AActif) {
  // Silences one journal without touching its category levels, which apply again when it is
  // switched back on.
  if (AIndice >= 0 && AIndice < 2) FActifs[AIndice] = AActif;
}

IPtr<IJournalEvenements> TJournaux::GetJournal(int32_t AIndice) {
  return AIndice >= 0 && AIndice < 2 ? FJournaux[AIndice] : nullptr;
}

UString TJournaux::GetNomFichier(int32_t AIndice) {
  // A journal that does not offer the file interface gives an empty name.
  IPtr<IJournalEvenementsFichier> f = Supports<IJournalEvenementsFichier>(GetJournal(AIndice));
  return f ? f->GetNomFichier() : UString();
}

TStream* TJournaux::GetFlux(int32_t AIndice) {
  IPtr<IJournalEvenementsFichier> f = Supports<IJournalEvenementsFichier>(GetJournal(AIndice));
  // The pointer is borrowed from the journal, with the limits of its own GetFlux.
  return f ? f->GetFlux() : nullptr;
}

void TJournaux::Afficher(int32_t AIndice) {
  // Works on a silenced journal as well: FActifs governs only the writing of events.
  if (IPtr<IJournalEvenements> j = GetJournal(AIndice)) j->Afficher();
}

}  // namespace tessaron

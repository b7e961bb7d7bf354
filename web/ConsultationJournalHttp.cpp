/*
 * Lets an administrator see, switch on or off, download and delete the server's logs from a
 * browser, and supplies the style sheet that shows log entries as a table. The registry keeps the
 * logs by name and stores their active flag in XML. For a request, ComposerReponse first carries
 * out the action, then answers with the list of logs, the page of one log or one of its files. The
 * current log and file name are kept in fields that the file handler's overrides read while a file
 * is served, so they must be set before the base class composes the response.
 */
#include "web/ConsultationJournalHttp.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/systeme/XMLUtils.h"
#include "web/FiltreFailleXSS.h"
#include "web/TraitementRequeteSoapAdmin.h"

namespace tessaron {

namespace {

constexpr std::u16string_view KActifCjh = u"ACTIF";

UString EncoderCjh(UStringView ATexte) {
  return TFiltreFailleXSS::HTMLEncode(ATexte);
}

}  // namespace

// ---- TListeJournauxHttp -----------------------------------------------------------

void TListeJournauxHttp::AjouterJournal(IPtr<IAdministrationJournal> aJournal,
                                        const UString& ANomNoeudSauvegarde) {
  // A null log is ignored, and so is one whose name is already registered: the first keeps its
  // place and its node name.
  if (!aJournal) return;
  const UString LNom = aJournal->GetNom();
  if (FListeJournaux.contains(LNom)) return;
  FListeJournaux.emplace(LNom, TInfoJournal{std::move(aJournal), ANomNoeudSauvegarde});
  // Must follow the insertion, because Lire finds the log through the registry. A log without a
  // node name keeps the state it came with.
  if (!ANomNoeudSauvegarde.empty()) Lire(LNom);
}

const TListeJournauxHttp::TInfoJournal* TListeJournauxHttp::Info(const UString& ANom) const {
  const auto it = FListeJournaux.find(ANom);
  return it == FListeJournaux.end() ? nullptr : &it->second;
}

void TListeJournauxHttp::Lire(const UString& ANom) {
  const TInfoJournal* LInfo = Info(ANom);
  // Nothing is read without a store, a registered log or a node name.
  if (!FPersistance || !LInfo || LInfo->NomNoeudSauvegarde.empty()) return;
  const TNoeudXML LElement =
      ChercherElementParTag(FPersistance->GetRacine(), LInfo->NomNoeudSauvegarde);
  // With no saved element, the log keeps its present state; this differs from an element without
  // an ACTIF child, which switches the log off.
  if (!LElement) return;
  const TNoeudXML LActif = ChercherElementParTag(LElement, KActifCjh);
  const UString LTexte = LActif ? LireTexteNoeud(LActif) : UString();
  int32_t LValeur = 0;
  // A missing or unreadable number counts as 0. Thus "1" activates the log, while "0", "-1" and
  // "abc" deactivate it.
  if (!detail::LireEntier(LTexte, LValeur)) LValeur = 0;
  LInfo->Journal->SetActif(LValeur > 0);
}

void TListeJournauxHttp::Ecrire(const UString& ANom) {
  const TInfoJournal* LInfo = Info(ANom);
  if (!FPersistance || !LInfo || LInfo->NomNoeudSauvegarde.empty()) return;
  TNoeudXML LElement;
  FPersistance->GetElement(LInfo->NomNoeudSauvegarde, 1, LElement, true);
  // Only an active log gets an ACTIF child; Lire takes its absence as inactive.
  if (LInfo->Journal->GetActif()) AjouterElementXml(LElement, KActifCjh, u"1");
  FPersistance->Enregistrer();
}

IPtr<IAdministrationJournal> TListeJournauxHttp::GetJournal(const UString& ANom) const {
  const TInfoJournal* LInfo = Info(ANom);
  return LInfo ? LInfo->Journal : nullptr;
}

std::vector<IPtr<IAdministrationJournal>> TListeJournauxHttp::GetListeJournaux() const {
  std::vector<IPtr<IAdministrationJournal>> LJournaux;
  for (const auto& [LNom, LInfo] : FListeJournaux) LJournaux.push_back(LInfo.Journal);
  return LJournaux;
}

// ---- TTraitementRequeteConsultationJournalHttp ---------------------------------------

TTraitementRequeteConsultationJournalHttp::TTraitementRequeteConsultationJournalHttp(
    TListeJournauxHttp* AListeJournauxHttp, TTraitementRequeteSoapAdmin* AControleAdmin)
    : FListeJournauxHttp(AListeJournauxHttp), FControleAdmin(AControleAdmin) {
  SetIpsAutorisees(u"127.0.0.1");
}

// The base class's checks come first, and credentials are asked for only if they pass. Without an
// admin control, the base class's answer alone decides.
bool TTraitementRequeteConsultationJournalHttp::Verifier(IConnexionHttp& aClient) {
  if (!TTraitementRequeteHttpFichier::Verifier(aClient)) return false;
  return FControleAdmin == nullptr || FControleAdmin->VerifierIdentifiants(aClient, true);
}

// Gives the keys by which the pages name a log's files: the file name up to its last dot, so
// "a.b.log" gives "a.b" and a name without a dot is its own key. ComposerReponse and ServirFichier
// both test the query's key against this list, which is rebuilt at each call and so follows files
// that appear or go.
std::vector<UString> TTraitementRequeteConsultationJournalHttp::ClesFichiers(
    IAdministrationJournal& AJournal) {
  std::vector<UString> LCles;
  for (const UString& LNom : AJournal.ListeFichiers()) {
    const size_t LPoint = LNom.rfind(u'.');
    UString LCle = LPoint == UString::npos ? LNom : LNom.substr(0, LPoint);
    // ".log" gives an empty key and is left out, as is a key that NomFichierValide would alter. An
    // empty "d" can therefore never match a listed key.
    if (LCle.empty() || NomFichierValide(LCle) != LCle) continue;
    LCles.push_back(std::move(LCle));
  }
  return LCles;
}

// Reads three parameters: "n" the log, "a" the action, "d" the file key. An action is carried out
// only on a known log that can be administered; otherwise it changes nothing and only affects
// which page is shown.
void TTraitementRequeteConsultationJournalHttp::ComposerReponse(IConnexionHttp& aConnexion) {
  const UString n = aConnexion.GetParametre(u"n");
  const UString a = aConnexion.GetParametre(u"a");
  const UString d = aConnexion.GetParametre(u"d");
  IPtr<IAdministrationJournal> LJournal = n.empty() ? nullptr : FListeJournauxHttp->GetJournal(n);

  if (!a.empty() && LJournal && LJournal->EstAdministrable()) {
    if (a == u"activer" || a == u"desactiver") {
      LJournal->SetActif(a == u"activer");
      // Comes after SetActif, since Ecrire saves the state it reads back from the log.
      FListeJournauxHttp->Ecrire(n);
    } else if (a == u"effacer") {
      // Only a key the journal lists: a key from the query never reaches a path.
      const std::vector<UString> LCles = ClesFichiers(*LJournal);
      if (std::find(LCles.begin(), LCles.end(), d) == LCles.end()) {
        aConnexion.SetStatut(404);
        return;
      }
      LJournal->SupprimerFichier(d);
    } else {
      // An action other than the three known ones ends the request here, before a page is chosen.
      aConnexion.RepondreNonAcceptable();
      return;
    }
  }

  // After activating or deactivating, the list is shown again with the new state. Deleting is
  // excepted: it goes on to the log's own page, which then lists the remaining files.
  if (n.empty() || (LJournal && !a.empty() && a != u"effacer")) {
    PageListe(aConnexion);
    return;
  }
  // ServirFichier and GetTypeMIME read these fields, so they are set before the dispatch. They may
  // hold a null log: an unknown "n" ends in 404, with or without "d".
  FNomCourant = n;
  FJournalCourant = LJournal;
  // After a deletion "d" names the file just removed, so it must not be served.
  if (!d.empty() && a != u"effacer")
    ServirFichier(aConnexion, d);
  else if (LJournal)
    PageJournal(aConnexion, *LJournal, n);
  else
    aConnexion.SetStatut(404);
}

namespace {

void RepondreTexteCjh(IConnexionHttp& aConnexion, const UString& ATexte) {
  const std::string LUtf8 = VersUtf8(ATexte);
  aConnexion.SetFluxReponse(
      std::make_unique<TMemoryStream>(std::vector<uint8_t>(LUtf8.begin(), LUtf8.end())));
}

}  // namespace

void TTraitementRequeteConsultationJournalHttp::PageListe(IConnexionHttp& aConnexion) {
  // Drops the log left by an earlier request, as this page belongs to none.
  FNomCourant.clear();
  FJournalCourant = nullptr;
  // Links are built on the request's own path, so they lead back here whatever URL the handler is
  // routed under.
  const UString p = EncoderCjh(aConnexion.GetChemin());
  const std::vector<IPtr<IAdministrationJournal>> LJournaux =
      FListeJournauxHttp->GetListeJournaux();
  UString LPage;
  if (LJournaux.empty()) {
    LPage = u"Aucun journaux trouvé";
  } else {
    LPage = u"<B>Journaux disponibles : </B><BR>";
    for (const IPtr<IAdministrationJournal>& j : LJournaux) {
      const UString LNom = EncoderCjh(j->GetNom());
      LPage += Format(u"- <a href=%0:s?n=%1:s><B>%1:s</B></a>", {p, LNom});
      LPage += u" - ";
      LPage += j->GetActif() ? u"Le journal est activé." : u"Le journal est désactivé.";
      // The link offers the opposite of the present state, and only under the condition that
      // ComposerReponse sets for carrying out an action.
      if (j->EstAdministrable()) {
        LPage += u" ";
        LPage +=
            j->GetActif()
                ? Format(u"Cliquez <a href=%0:s?n=%1:s&a=desactiver>ici</a> pour le désactiver.",
                         {p, LNom})
                : Format(u"Cliquez <a href=%0:s?n=%1:s&a=activer>ici</a> pour l'activer.",
                         {p, LNom});
      }
      LPage += u"<BR>";
    }
  }
  RepondreTexteCjh(aConnexion, LPage);
}

void TTraitementRequeteConsultationJournalHttp::PageJournal(IConnexionHttp& aConnexion,
                                                            IAdministrationJournal& AJournal,
                                                            const UString& ANom) {
  const UString p = EncoderCjh(aConnexion.GetChemin());
  const UString n = EncoderCjh(ANom);
  UString LPage = u"Journal : <B>" + n + u"</B><BR>";
  bool LLigne = false;
  // Each key gives a link that serves the file: for log "web" and key "k1", the query is
  // "n=web&d=k1". The deleting link adds "a=effacer" and appears only for a log that can be
  // administered.
  for (const UString& LCle : ClesFichiers(AJournal)) {
    const UString k = EncoderCjh(LCle);
    LPage += Format(u"- <a href=%0:s?n=%1:s&d=%2:s>log du ", {p, n, k});
    LPage += k;
    LPage += AJournal.EstAdministrable()
                 ? Format(u"</a> (<a href=%0:s?n=%1:s&a=effacer&d=%2:s>effacer</a> ce log)<BR>",
                          {p, n, k})
                 : UString(u"</a><BR>");
    LLigne = true;
  }
  if (!LLigne) LPage += u"Aucun fichier trouvé";
  LPage += Format(u"<BR><a href=%0:s>Revenir aux journaux</a>", {p});
  RepondreTexteCjh(aConnexion, LPage);
}

void TTraitementRequeteConsultationJournalHttp::ServirFichier(IConnexionHttp& aConnexion,
                                                              const UString& ACle) {
  // Cleared first, so that a refused key can't serve the file of an earlier request; an empty name
  // is also what leads to the 404 below.
  FNomFichierCourant.clear();
  if (FJournalCourant) {
    const std::vector<UString> LCles = ClesFichiers(*FJournalCourant);
    if (std::find(LCles.begin(), LCles.end(), ACle) != LCles.end()) {
      const UString LChemin = FJournalCourant->CheminFichier(ACle);
      // The path is split for the base class into a root and a name: "/x/y/k1.log" gives the root
      // "/x/y/" and the name "k1.log". A path without "/" or ending in one leaves the name empty.
      const size_t LBarre = LChemin.rfind(u'/');
      if (LBarre != UString::npos) {
        SetRacine(LChemin.substr(0, LBarre + 1));
        FNomFichierCourant = LChemin.substr(LBarre + 1);
      }
    }
  }
  if (FNomFichierCourant.empty()) {
    aConnexion.SetStatut(404);
    return;
  }
  TTraitementRequeteHttpFichier::ComposerReponse(aConnexion);
  // The charset is set only when the base class has produced a stream to send.
  if (aConnexion.GetFluxReponse()) aConnexion.SetCharset(u"UTF-8");
}

UString TTraitementRequeteConsultationJournalHttp::GetNomFichier(IConnexionHttp&) {
  return FNomFichierCourant;
}

// A log can grow between two requests, so its file is reported as modified whatever the client
// already holds.
bool TTraitementRequeteConsultationJournalHttp::EstModifie(IConnexionHttp&, const UString&) {
  return true;
}

// The type comes from the log, not from the file name passed in.
UString TTraitementRequeteConsultationJournalHttp::GetTypeMIME(UStringView) {
  return FJournalCourant ? FJournalCourant->TypeContenu() : UString(u"text/plain");
}

// ---- TTraitementRequeteFeuilleStyleJournalHttp ---------------------------------------

namespace {

// The columns: attribute of an entry, heading.
constexpr const char16_t* KColonnesCjh[][2] = {
    {u"H", u"Heure"},  {u"IP", u"Adresse"}, {u"M", u"Verbe"},         {u"URI", u"URI"},
    {u"A", u"Appel"},  {u"S", u"Statut"},   {u"X", u"Transmis pour"}, {u"NS", u"Session"},
    {u"NO", u"Ordre"}, {u"ERR", u"Erreur"}, {u"E", u"Exception"}};

// Builds a sheet that accepts a root element of any name, uses that name as the title and makes
// one row of each child element.
UString ComposerFeuilleStyleCjh() {
  UString r =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      u"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\r\n"
      u"<xsl:output method=\"html\" encoding=\"UTF-8\"/>\r\n"
      u"<xsl:template match=\"/*\">\r\n"
      u"<html><head><title><xsl:value-of select=\"name()\"/></title>\r\n"
      u"<style>table{border-collapse:collapse;font:12px sans-serif}"
      u"th,td{border:1px solid #999;padding:2px 6px;text-align:left}th{background:#ddd}</style>"
      u"</head>\r\n<body><h1><xsl:value-of select=\"name()\"/></h1>\r\n<table><tr>";
  // Headings and cells are drawn from the same column table in the same order, so they stay
  // aligned; a new column needs only a new pair there. The pair "S", "Statut" gives the heading
  // "Statut" and a cell reading the attribute "S", left empty when an entry lacks it.
  for (const auto& c : KColonnesCjh) r += u"<th>" + UString(c[1]) + u"</th>";
  r += u"</tr>\r\n<xsl:for-each select=\"*\"><tr>";
  for (const auto& c : KColonnesCjh)
    r += u"<td><xsl:value-of select=\"@" + UString(c[0]) + u"\"/></td>";
  r +=
      u"</tr></xsl:for-each>\r\n</table></body></html>\r\n</xsl:template>\r\n</xsl:stylesheet>\r\n";
  return r;
}

}  // namespace

TTraitementRequeteFeuilleStyleJournalHttp::TTraitementRequeteFeuilleStyleJournalHttp() {
  SetIpsAutorisees(u"127.0.0.1");
}

UStringView TTraitementRequeteFeuilleStyleJournalHttp::FeuilleStyle() {
  // Composed at the first call and kept until the program ends, which is what lets the method
  // return a view of it.
  static const UString LFeuille = ComposerFeuilleStyleCjh();
  return LFeuille;
}

void TTraitementRequeteFeuilleStyleJournalHttp::ComposerReponse(IConnexionHttp& aClient) {
  aClient.SetContentType(u"text/xsl");
  // Agrees with the encoding that the sheet declares in its first line.
  aClient.SetCharset(u"utf-8");
  aClient.SetTexteReponse(FeuilleStyle());
}

}  // namespace tessaron

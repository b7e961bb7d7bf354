/*
 * Decides whether an export destination may be kept, and puts folders in one canonical form. A
 * folder is compared, with forward slashes, to the root that DefinirRacineExport stored, so the
 * root has to be set before the first check. An address is judged on its scheme and host alone.
 * Refusals are raised as EArgumentInvalide quoting the destination as the caller wrote it.
 */
#include "school/structure/DestinationsExport.h"

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvPath.h"
#include "school/interfaces/core/ExceptionsServices.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(
    RS_AucuneRacineExport,
    u"Aucun dossier d'exportation n'est défini pour le serveur : le dossier %s est refusé");
TS_RESOURCESTRING(RS_DossierHorsRacine,
                  u"Le dossier %s n'est pas dans le dossier d'exportation du serveur");
TS_RESOURCESTRING(RS_AdresseNonSecurisee,
                  u"L'adresse %s est refusée : seule une adresse https est acceptée");

// A function static, so it is built on first use whatever the initialisation order of other files.
UString& Racine() {
  static UString LRacine;
  return LRacine;
}

// "C:\exp\" becomes "C:/exp"; a lone "/" stays, since the trimming stops at one character.
UString AvecObliques(UStringView AChemin) {
  UString r(AChemin);
  for (char16_t& c : r)
    if (c == u'\\') c = u'/';
  while (r.size() > 1 && r.back() == u'/') r.pop_back();
  return r;
}

// "127.evil.example" is no loopback: digits and dots only.
bool EstLocal(UStringView AHote) {
  // The caller passes a lower-case host, so "LOCALHOST" matches too.
  if (AHote == u"localhost" || AHote == u"[::1]") return true;
  if (!AHote.starts_with(u"127.")) return false;
  for (char16_t c : AHote)
    if (c != u'.' && (c < u'0' || c > u'9')) return false;
  return true;
}

}  // namespace

void DefinirRacineExport(UString ARacine) {
  Racine() = ARacine.empty() ? UString() : AvecObliques(ARacine);
}

const UString& RacineExport() {
  return Racine();
}

UString DossierExportVerifie(UStringView ADossier) {
  if (ADossier.empty()) return {};
  const UString& r = Racine();
  if (r.empty())
    throw EArgumentInvalide(Format(Charger(RS_AucuneRacineExport), {UString(ADossier)}));
  UString d = AvecObliques(ADossier);
  // An absolute folder is taken relative to the root it must begin with.
  const bool LAbsolu = d.starts_with(u"/") || (d.size() > 1 && d[1] == u':');
  if (LAbsolu) {
    // With root "D:/exp", "D:/exp/a" becomes "a". The slash added to the root in the prefix test
    // is what refuses the sibling "D:/export2".
    if (d == r)
      d.clear();
    else if (d.starts_with(r + u"/"))
      d.erase(0, r.size() + 1);
    else
      throw EArgumentInvalide(Format(Charger(RS_DossierHorsRacine), {UString(ADossier)}));
  }
  if (d.empty()) return r;
  try {
    return TPath::CheminVerifie(r, d);
  } catch (const ECheminRefuse&) {
    // Turned into the exception of the other refusals, so a caller has one type to catch.
    throw EArgumentInvalide(Format(Charger(RS_DossierHorsRacine), {UString(ADossier)}));
  }
}

bool EstAdresseExport(UStringView ADestination) {
  const UString m = MinusculesAscii(ADestination.substr(0, 8));
  return m.starts_with(u"http://") || m.starts_with(u"https://");
}

void VerifierAdresseExport(UStringView AAdresse) {
  if (AAdresse.empty()) return;
  const UString m = MinusculesAscii(AAdresse);
  auto Hote = [&](size_t ADebut) {
    UStringView h = UStringView(m).substr(ADebut);
    const size_t f = h.find_first_of(u"/?#");
    if (f != UStringView::npos) h = h.substr(0, f);
    const size_t a = h.rfind(u'@');
    if (a != UStringView::npos) h = h.substr(a + 1);
    // The port goes, but not the colons of an IPv6 host.
    const size_t p = h.rfind(u':');
    // In "[::1]:80" no bracket follows the last colon, so ":80" goes; in "[::1]" one does, so the
    // host is kept whole.
    if (p != UStringView::npos && h.find(u']', p) == UStringView::npos) h = h.substr(0, p);
    return UString(h);
  };
  if (m.starts_with(u"https://") && !Hote(8).empty()) return;
  if (m.starts_with(u"http://") && EstLocal(Hote(7))) return;
  throw EArgumentInvalide(Format(Charger(RS_AdresseNonSecurisee), {UString(AAdresse)}));
}

}  // namespace tessaron

/*
 * Turns status codes, dates, paths, multipart bodies and encoded parameters into the values the
 * HTTP layer works with, and back for dates. The functions keep no state between calls: the status
 * and name tables are constant, and each result depends on the arguments and, for dates and
 * caseless comparisons, on the process's time zone and locale. Multipart bodies stay bytes and are
 * searched as bytes, with views pointing back into the caller's buffer. URL decoding goes through
 * UTF-8 bytes, and both form decoding and query extraction end in the same percent decoder.
 */
#include "web/UtilitaireConnexionHttp.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "web/Ressources.h"

namespace tessaron {

namespace {

// One row of the status table. An empty Message means that the code has a reason phrase but no
// explanation; neither pointer is null in the table, so callers build strings from them directly.
struct TypeTexteStatutUch {
  int Code;
  const char16_t* Description;
  const char16_t* Message;
};

// The reason phrases and explanations as the system writes them (their
// spelling included).
constexpr TypeTexteStatutUch KTextesStatutUch[] = {
    {100, u"Continue", u""},
    {101, u"Switching Protocols", u""},
    {200, u"OK", u""},
    {201, u"Created", u""},
    {202, u"Accepted", u""},
    {203, u"Non-Authoritative Information", u""},
    {204, u"No Content", u""},
    {205, u"Reset Content", u""},
    {206, u"Partial Content", u""},
    {300, u"Multiple Choices", u"The requested URI refers to more than one resource."},
    {301, u"Moved Permanently",
     u"The requested resource has been assigned a new permanent address (URI)."},
    {302, u"Moved Temporarily",
     u"The requested resource resides temporarily under a different URI."},
    {303, u"See Other",
     u"The requested URI can be found at a different URI (specified in the Location header) and "
     u"should be retrieved by a GET on that resource."},
    {304, u"Not Modified", u""},
    {305, u"Use Proxy",
     u"The requested URI must be accessed through the proxy in the Location header."},
    {306, u"Switch Proxy", u"Switch Proxy"},
    {307, u"Temporary Redirect", u"Temporary Redirect"},
    {400, u"Bad Request",
     u"The HTTP request could not be understood by the server due to malformed syntax."},
    {401, u"Unauthorized", u"The request requires user authentication."},
    {403, u"Forbidden", u"The HTTP server understood the request, but is refusing to fulfill it."},
    {404, u"Not Found",
     u"The server has not found anything matching the requested address (URI) ( not found )."},
    {405, u"Method Not Allowed",
     u"This code is given with the Allow header and indicates that the method used by the client "
     u"is "
     u"not supported for this URI."},
    {406, u"Not Acceptable",
     u"The URI specified by the client exists, but not in a format preferred by the client."},
    {407, u"Proxy Authentication Required",
     u"The proxy server needs to authorize the request before forwarding it."},
    {409, u"Conflict",
     u"This code indicates that the request conflicts with another request or with the server's "
     u"configuration."},
    {411, u"Length Required",
     u"The server will not accept the request without a Content-Length header supplied in the "
     u"request."},
    {412, u"Precondition Failed",
     u"The condition specified by one or more If... headers in the request evaluated to false."},
    {413, u"Request Entity Too Large",
     u"The server will not process the request because its entity body is too large."},
    {414, u"Request-URI Too Long",
     u"The server will not process the request because its request URI is too large."},
    {415, u"Unsupported Media Type",
     u"The server will not process the request because its entity body is in an unsupported "
     u"format."},
    {416, u"Requested range unsatifiable",
     u"The server will not process the request because the requested range is invalid."},
    {417, u"Expectation failed", u"The behavior expected for the server is not supported."},
    {500, u"Internal Server Error",
     u"The HTTP server encountered an unexpected condition which prevented it from fulfilling the "
     u"request."},
    {501, u"Not Implemented",
     u"The HTTP server does not support the functionality required to fulfill the request."},
    {503, u"Service Unavailable",
     u"The HTTP server is currently unable to handle the request due to a temporary overloading or "
     u"maintenance of the server."},
    {505, u"HTTP Version not supported",
     u"The server will not support the HTTP protocol version used in the request."},
};

// Linear search over the table; the pointer stays valid for the whole program. A code without a
// row, such as 402 or 502, gives null, which both callers turn into an empty string.
const TypeTexteStatutUch* TexteStatutUch(int AStatut) {
  for (const auto& t : KTextesStatutUch)
    if (t.Code == AStatut) return &t;
  return nullptr;
}

// Names of three letters with no separator, so entry n starts at 3 * n: "Wed" is n = 2, at 6.
// Being constants, they stay English whatever the locale, as the date form requires.
constexpr std::u16string_view KJoursUch = u"MonTueWedThuFriSatSun";
// Read in both directions: by index when a date is written, by search when one is parsed. Changing
// the width of a name breaks both.
constexpr std::u16string_view KMoisUch = u"JanFebMarAprMayJunJulAugSepOctNovDec";

// Local civil time to universal time through the C library's time zone; the
// fields unchanged when the C library cannot place them.
void LocalVersUniverselUch(struct tm& AChamps) {
  // mktime normalises the structure it receives, so it works on a copy and the caller's fields
  // survive a failure.
  struct tm LLocal = AChamps;
  // A negative value makes the C library decide whether daylight saving time applies on that date;
  // 0 would force standard time and shift summer dates.
  LLocal.tm_isdst = -1;
  const time_t t = ::mktime(&LLocal);
  struct tm LUtc {};
  // -1 is both mktime's error value and the second just before 1970 in universal time. A year
  // field of 69, that is 1969, lets the value through as a real time.
  if (t == static_cast<time_t>(-1) && LLocal.tm_year != 69) return;
  if (!::gmtime_r(&t, &LUtc)) return;
  AChamps = LUtc;
}

// The reverse conversion: timegm reads the fields as universal time whatever the process's zone,
// and localtime_r applies that zone. The fields stay unchanged when localtime_r fails.
void UniverselVersLocalUch(struct tm& AChamps) {
  struct tm LUtc = AChamps;
  const time_t t = ::timegm(&LUtc);
  struct tm LLocal {};
  if (!::localtime_r(&t, &LLocal)) return;
  AChamps = LLocal;
}

// A field of decimal digits, an optional sign before them; 0 when it does
// not read.
int32_t EntierOuZeroUch(UStringView ATexte) {
  bool LNegatif = false;
  if (!ATexte.empty() && (ATexte[0] == u'+' || ATexte[0] == u'-')) {
    LNegatif = ATexte[0] == u'-';
    ATexte.remove_prefix(1);
  }
  if (ATexte.empty()) return 0;
  // The sum has no overflow check: the callers here pass slices of at most four characters, so it
  // cannot exceed 9999. One foreign character voids the whole field: "07" gives 7, " 7" gives 0.
  int32_t v = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + (c - u'0');
  }
  return LNegatif ? -v : v;
}

// A day and a time of day as one value: before day 0 the time's fraction
// counts away from zero.
double ComposerDateHeureUch(double AJour, int AHeure, int AMinute, int ASeconde) {
  // The sum is in whole seconds and the division in floating point: 06:00 is 21600 / 86400.0 =
  // 0.25. Day 2 then gives 2.25, and day -1 gives -1.25.
  const double LFraction = (AHeure * 3600 + AMinute * 60 + ASeconde) / 86400.0;
  return AJour < 0 ? AJour - LFraction : AJour + LFraction;
}

// Positions count from 1. A start beyond the end gives an empty view, where substr alone would
// throw, so a truncated date reads as empty fields; position 0 wraps around and is empty too.
UStringView SousTexteUch(UStringView ATexte, size_t APosition1, size_t ALongueur) {
  if (APosition1 - 1 >= ATexte.size()) return {};
  return ATexte.substr(APosition1 - 1, ALongueur);
}

// The characters after the root of an absolute path: "X:", "\\server" or none.
size_t LongueurRacineUch(UStringView P) {
  // The root stops before the separator that follows it: "C:\a" gives 2 and "\\srv\share" gives 5,
  // so the rest still begins with "\". "/" is not treated as a separator.
  if (P.size() >= 2 && P[1] == u':') return 2;
  if (P.size() >= 2 && P[0] == u'\\' && P[1] == u'\\') {
    const size_t n = P.find(u'\\', 2);
    return n == UStringView::npos ? P.size() : n;
  }
  return 0;
}

// Index of the first "\.." whole segment at or after ADebut.
size_t SegmentParentUch(const UString& P, size_t ADebut) {
  // A hit counts when the text ends or a "\" follows, so names that merely begin with two dots,
  // such as "\..x", are passed over.
  for (size_t i = P.find(u"\\..", ADebut); i != UString::npos; i = P.find(u"\\..", i + 1))
    if (i + 3 == P.size() || P[i + 3] == u'\\') return i;
  return UString::npos;
}

// Cuts the text to the prefix's length, then compares under the locale's rules without case. An
// empty prefix is accepted by the length test.
bool CommenceSansCasseUch(UStringView ATexte, UStringView APrefixe) {
  if (ATexte.size() < APrefixe.size()) return false;
  return ComparerSelonLocale(ATexte.substr(0, APrefixe.size()), APrefixe, NORM_IGNORECASE) == 0;
}

// Searches raw bytes, NUL included, and returns the match as a view inside ATexte. An empty view
// means not found, which holds because the callers' patterns are not empty.
std::string_view ChercherOctetsUch(std::string_view ATexte, size_t ADepuis,
                                   std::string_view AMotif) {
  if (ADepuis > ATexte.size()) return {};
  const void* p =
      ::memmem(ATexte.data() + ADepuis, ATexte.size() - ADepuis, AMotif.data(), AMotif.size());
  if (!p) return {};
  const size_t i = static_cast<size_t>(static_cast<const char*>(p) - ATexte.data());
  return ATexte.substr(i, AMotif.size());
}

// Valid only for a view that points into ATexte. The view of a failed search has no such pointer,
// so callers test it for emptiness first.
size_t PositionUch(std::string_view ATexte, std::string_view ATrouve) {
  return static_cast<size_t>(ATrouve.data() - ATexte.data());
}

// Markers are compared in code page 1252, as the body's single-byte text.
std::string VersCp1252Uch(UStringView ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (char16_t c : ATexte) r += static_cast<char>(CaractereVersCp1252(c));
  return r;
}

// The text that follows the first occurrence of AMarque and runs to the next
// double quote (to the end when none).
bool ValeurGuillemetsUch(UStringView ALigne, UStringView AMarque, UStringView& AValeur) {
  const size_t i = ALigne.find(AMarque);
  if (i == UStringView::npos) return false;
  // The view holds the rest of the line, closing quote included: the file name is cut at the quote
  // by its caller, and the field name is only tested by its beginning.
  AValeur = ALigne.substr(i + AMarque.size());
  return true;
}

}  // namespace

UString TUtilitaireConnexionHttp::DescriptionStatut(int AStatut) {
  const auto* t = TexteStatutUch(AStatut);
  return t ? UString(t->Description) : UString();
}

UString TUtilitaireConnexionHttp::MessageStatut(int AStatut) {
  const auto* t = TexteStatutUch(AStatut);
  return t ? UString(t->Message) : UString();
}

UString TUtilitaireConnexionHttp::RFC1123_Date(TDateTime aDate) {
  int32_t a, m, j, h, n, s;
  DecoderDate(aDate.Valeur, a, m, j);
  DecoderHeure(aDate.Valeur, h, n, s);
  struct tm t {};
  t.tm_year = a - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = j;
  t.tm_hour = h;
  t.tm_min = n;
  t.tm_sec = s;
  // The conversion comes before the weekday is computed, because it can change the day: at one
  // hour ahead of universal time, 00:30 on the 2nd is 23:30 on the 1st.
  LocalVersUniverselUch(t);
  // The weekday of the universal civil date (Monday first in the text).
  const int LJour = JourDeLaSemaine(EncoderDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday));
  // Shifts the day number to the order of the name table: 2 gives 7 % 7 = 0, "Mon", and 1 gives 6,
  // "Sun".
  const size_t LIndexJour = static_cast<size_t>((LJour + 5) % 7);
  return UString(KJoursUch.substr(3 * LIndexJour, 3)) + u", " +
         Format(u"%2.2d %s %4.4d %2.2d:%2.2d:%2.2d",
                {t.tm_mday, KMoisUch.substr(3 * static_cast<size_t>(t.tm_mon), 3), t.tm_year + 1900,
                 t.tm_hour, t.tm_min, t.tm_sec}) +
         u" GMT";
}

TDateTime TUtilitaireConnexionHttp::RFC1123_StrToDate(UStringView aDate) {
  // Positions count from 1 in "Mon, 01 Jan 2001 10:11:11 GMT": day at 6, month at 9, year at 13,
  // hour at 18. The weekday and the separators are not checked.
  const int32_t LJour = EntierOuZeroUch(SousTexteUch(aDate, 6, 2));
  const UStringView LNomMois = SousTexteUch(aDate, 9, 3);
  // The search is case-sensitive. An empty name needs its own test, because searching for an empty
  // text succeeds at 0 and would read as January.
  const size_t LPos = LNomMois.empty() ? UStringView::npos : KMoisUch.find(LNomMois);
  // Turns an offset into a month from 1: "Feb" is at 3, so (3 + 1 + 2) / 3 = 2. 0 stands for a
  // name not found.
  const int32_t LMois = LPos == UStringView::npos ? 0 : static_cast<int32_t>((LPos + 1 + 2) / 3);
  const int32_t LAnnee = EntierOuZeroUch(SousTexteUch(aDate, 13, 4));
  const int32_t LHeure = EntierOuZeroUch(SousTexteUch(aDate, 18, 2));
  const int32_t LMinute = EntierOuZeroUch(SousTexteUch(aDate, 21, 2));
  const int32_t LSeconde = EntierOuZeroUch(SousTexteUch(aDate, 24, 2));
  // The fields can be negative, since the reader accepts a sign, hence the lower bounds. A leap
  // second written as 60 is refused.
  if (LHeure < 0 || LHeure > 23 || LMinute < 0 || LMinute > 59 || LSeconde < 0 || LSeconde > 59)
    throw EConvertError(Charger(RS_CodageDateIncorrect));
  double LDate = 0;
  if (!TryEncoderDate(LAnnee, LMois, LJour, LDate))
    throw EConvertError(Charger(RS_CodageDateIncorrect));
  if (aDate.find(u"GMT") != UStringView::npos) {
    struct tm t {};
    t.tm_year = LAnnee - 1900;
    t.tm_mon = LMois - 1;
    t.tm_mday = LJour;
    t.tm_hour = LHeure;
    t.tm_min = LMinute;
    t.tm_sec = LSeconde;
    UniverselVersLocalUch(t);
    // The date is encoded again because the move to local time may have crossed midnight, a month
    // or a year; the first encoding served to check the fields as received.
    if (!TryEncoderDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, LDate))
      throw EConvertError(Charger(RS_CodageDateIncorrect));
    return ComposerDateHeureUch(LDate, t.tm_hour, t.tm_min, t.tm_sec);
  }
  return ComposerDateHeureUch(LDate, LHeure, LMinute, LSeconde);
}

UString TUtilitaireConnexionHttp::AbsolutisePath(UStringView Path) {
  if (Path.empty() || Path == u"." || Path == u"..") return {};
  UString P(Path);
  // A final "\." adds nothing: "C:\dir\." becomes "C:\dir". The two-character path "\." is left
  // for the test of the bare root below.
  if (P.size() > 2 && P.ends_with(u"\\.")) P.resize(P.size() - 2);
  const size_t r = LongueurRacineUch(P);
  const UStringView LReste = UStringView(P).substr(r);
  // A path that is just a root keeps its separator: "C:\" stays "C:\", which on Windows differs
  // from "C:", the drive's current folder.
  if (LReste == u"\\" || LReste == u"\\.") return P.substr(0, r) + u"\\";
  // Erasing two of the three characters leaves one separator: "a\.\b" becomes "a\b". This must
  // precede the ".." pass, or "a\.\..\b" would lose the "." instead of "a".
  for (size_t i = P.find(u"\\.\\", r); i != UString::npos; i = P.find(u"\\.\\", r)) P.erase(i, 2);
  // The leftmost ".." goes first, and each pass shortens the path, so the loop ends. In
  // "C:\a\b\..\c" the root is 2, i is 6 and k moves back to 5; erasing from 4 to 9 leaves
  // "C:\a\c".
  for (size_t i = SegmentParentUch(P, r); i != UString::npos; i = SegmentParentUch(P, r)) {
    const size_t LFin = i + 3;
    size_t k = i;
    while (k > r && P[k - 1] != u'\\') --k;
    if (k > r) {
      // "\segment\.." goes, from the separator before the segment.
      P.erase(k - 1, LFin - (k - 1));
    } else if (k == i) {
      // Nothing between the root and it: ".." goes with the separator after it.
      P.erase(i + 1, (LFin < P.size() ? LFin + 1 : LFin) - (i + 1));
    } else {
      // A first segment without separator before it ("a\..\b").
      P.erase(k, (LFin < P.size() ? LFin + 1 : LFin) - k);
    }
  }
  return P;
}

bool TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(UStringView aNomArg,
                                                                   UStringView AFrontiereRequete,
                                                                   std::string_view& aValeur,
                                                                   UString& aNomFichier,
                                                                   std::string_view ABuffer) {
  aValeur = {};
  aNomFichier.clear();
  if (AFrontiereRequete.empty()) return false;
  const std::string LFrontiere = VersCp1252Uch(AFrontiereRequete);
  // The line break is part of the marker, so the closing "--boundary--" does not start a part.
  const std::string LDebut = "--" + LFrontiere + "\r\n";
  // The leading line break belongs to the delimiter and not to the data; without it here, each
  // value would end with two extra bytes.
  const std::string LFin = "\r\n--" + LFrontiere;
  // The leading space keeps this from matching inside " filename=\"", where "name" follows an "e".
  const UString LNomCherche = u" name=\"";
  size_t LPosition = 0;
  for (;;) {
    const std::string_view LMarque = ChercherOctetsUch(ABuffer, LPosition, LDebut);
    if (LMarque.empty()) return false;
    LPosition = PositionUch(ABuffer, LMarque) + LMarque.size();
    bool LTrouve = false;
    for (;;) {
      const std::string_view LCrLf = ChercherOctetsUch(ABuffer, LPosition, "\r\n");
      if (LCrLf.empty()) {
        // Headers never closed: nothing more can be read.
        return LTrouve;
      }
      const size_t LFinLigne = PositionUch(ABuffer, LCrLf);
      const std::string_view LLigne = ABuffer.substr(LPosition, LFinLigne - LPosition);
      // Skips the two bytes of the line break. After the empty line that ends the headers, the
      // position is therefore the first byte of the part's data.
      LPosition = LFinLigne + 2;
      if (LLigne.empty()) break;
      // Once the field is found, the remaining header lines are still walked, because the data
      // starts only after the empty line.
      if (LTrouve) continue;
      const UString LTexte = DepuisUtf8(LLigne);
      if (LTexte.size() < 20 ||
          !EgalAsciiSansCasse(UStringView(LTexte).substr(0, 20), u"Content-Disposition:"))
        continue;
      UStringView LNom;
      // The prefix test accepts "file1" when "file" is asked for, and the first such part in the
      // body wins.
      if (!ValeurGuillemetsUch(LTexte, LNomCherche, LNom) || !CommenceSansCasseUch(LNom, aNomArg))
        continue;
      LTrouve = true;
      UStringView LFichier;
      if (ValeurGuillemetsUch(LTexte, u" filename=\"", LFichier))
        aNomFichier = UString(LFichier.substr(0, LFichier.find(u'"')));
    }
    // Another field's part: the search for the next start marker resumes at this part's data.
    if (!LTrouve) continue;
    const std::string_view LMarqueFin = ChercherOctetsUch(ABuffer, LPosition, LFin);
    if (!LMarqueFin.empty())
      aValeur = ABuffer.substr(LPosition, PositionUch(ABuffer, LMarqueFin) - LPosition);
    return true;
  }
}

bool TUtilitaireConnexionHttp::ExtraireParametreHttp(UStringView AParametres,
                                                     UStringView ANomParametre, UString& AValeur) {
  AValeur.clear();
  if (AParametres.empty()) return false;
  size_t LDebut = 0;
  for (;;) {
    // Without a further "&" the search gives npos, and the minimum brings it back to the end of
    // the text, which is also the stop condition below.
    const size_t LFin = std::min(AParametres.find(u'&', LDebut), AParametres.size());
    const UStringView LPiece = AParametres.substr(LDebut, LFin - LDebut);
    const size_t LEgal = LPiece.find(u'=');
    // Without "=" the length is npos and the whole item is the name. The first "=" splits, so
    // "x=1=2" has the value "1=2".
    const UStringView LNom = LPiece.substr(0, LEgal);
    if (ComparerSelonLocale(LNom, ANomParametre, NORM_IGNORECASE) == 0) {
      if (LEgal != UStringView::npos) AValeur = UString(LPiece.substr(LEgal + 1));
      return true;
    }
    if (LFin == AParametres.size()) return false;
    LDebut = LFin + 1;
  }
}

UString TUtilitaireConnexionHttp::ExtraireChaineProxy(UStringView APeerAddr,
                                                      UStringView AXForwardedFor) {
  if (AXForwardedFor.empty()) return {};
  const size_t LVirgule = AXForwardedFor.find(u',');
  if (LVirgule == UStringView::npos) return UString(APeerAddr);
  // The text is not trimmed: "a, b" with peer "p" gives " b, p", the space after the first comma
  // included.
  return UString(AXForwardedFor.substr(LVirgule + 1)) + u", " + UString(APeerAddr);
}

UString DecoderUrl(UStringView ATexte, uint32_t AFlags) {
  // Escapes denote bytes, not characters: "%C3%A9" is two bytes that form one letter, so the text
  // becomes UTF-8 first and is read back once all bytes are in place.
  const std::string LOctets = VersUtf8(ATexte);
  std::string r;
  r.reserve(LOctets.size());
  auto Hexa = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < LOctets.size(); ++i) {
    const char c = LOctets[i];
    // Tests the source byte, so a "?" produced by "%3F" does not stop the decoding; a literal one
    // copies the rest unchanged.
    if ((AFlags & URL_DONT_UNESCAPE_EXTRA_INFO) && (c == '?' || c == '#')) {
      r.append(LOctets, i);
      break;
    }
    // Both digits must exist and be hexadecimal. The index then jumps past them, so nothing is
    // decoded twice: "%2541" gives "%41".
    if (c == '%' && i + 2 < LOctets.size() && Hexa(LOctets[i + 1]) >= 0 &&
        Hexa(LOctets[i + 2]) >= 0) {
      r += static_cast<char>(Hexa(LOctets[i + 1]) * 16 + Hexa(LOctets[i + 2]));
      i += 2;
      continue;
    }
    r += c;
  }
  return DepuisUtf8(r);
}

UString DecoderUrl(UStringView ATexte) {
  return DecoderUrl(ATexte, 0);
}

UString DecoderParametreFormulaire(UStringView ATexte) {
  UString LTexte;
  LTexte.reserve(ATexte.size());
  for (char16_t c : ATexte) {
    // Done before decoding, so that an escaped plus survives: "a+b%2Bc" becomes "a%20b%2Bc", then
    // "a b+c".
    if (c == u'+')
      LTexte += u"%20";
    else
      LTexte += c;
  }
  return DecoderUrl(LTexte, 0);
}

void ExtraireParametreUrl(UStringView AName, UString& AQuery, bool ADecoder, UString& AValeur) {
  AValeur.clear();
  // The separator and "=" are part of the key, so "id" does not match within "uid=". The query
  // must therefore carry its leading "?" for its first parameter to be found.
  UString LCle = u"?" + UString(AName) + u"=";
  size_t p = AQuery.find(LCle);
  if (p == UString::npos) {
    LCle[0] = u'&';
    p = AQuery.find(LCle);
  }
  if (p == UString::npos) return;
  const size_t LDebutValeur = p + LCle.size();
  const size_t LEt = AQuery.find(u'&', LDebutValeur);
  if (LEt == UString::npos) {
    AValeur = AQuery.substr(LDebutValeur);
    // The last parameter goes with its separator: "?a=1&b=2" without b is "?a=1", and "?a=1"
    // without a is empty.
    AQuery.resize(p);
  } else {
    AValeur = AQuery.substr(LDebutValeur, LEt - LDebutValeur);
    // Keeps the separator before the parameter and drops the one after it: "?a=1&b=2" without a is
    // "?b=2".
    AQuery = AQuery.substr(0, p + 1) + AQuery.substr(LEt + 1);
  }
  if (ADecoder) AValeur = DecoderParametreFormulaire(AValeur);
}

}  // namespace tessaron

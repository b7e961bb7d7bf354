// The identity card of a school base: filling, writing and reading.
#include "school/base/CarteIdentiteSco.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/serialisation/FormateurXml.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace {

using TChampCompteCarte = uint32_t TCarteIdentiteSco::*;

// Pairs an XML element name with a pointer to the card's member, so one loop over a table can read
// or write any count through this->*Champ. Two tables may thus give the same field different
// element names, as the older cards need.
struct TypeCompteCarte {
  const char16_t* Element;
  TChampCompteCarte Champ;
};

// Expanded from the header's macro list, which also declares the fields, so field, element name
// and order have one source. The order matters: EcrireElements writes in it and
// DeserialiserElements reads back in it, so moving an entry changes the sequence both expect.
constexpr TypeCompteCarte KComptesCarte[] = {
#define TS_ELEMENT_COMPTE_CARTE(Nom) {u## #Nom, &TCarteIdentiteSco::Nom},
    TS_COMPTES_CARTE_IDENTITE(TS_ELEMENT_COMPTE_CARTE)
#undef TS_ELEMENT_COMPTE_CARTE
};

// The counts of the older timetable cards ("KIV16").
constexpr TypeCompteCarte KComptesCarteKIV16[] = {
    {u"NBMATIERES", &TCarteIdentiteSco::NBMATIERES},
    {u"NBPROFS", &TCarteIdentiteSco::NBPROFS},
    {u"NBCLASSES", &TCarteIdentiteSco::NBCLASSES},
    {u"NBPARTIES", &TCarteIdentiteSco::NBPARTIES},
    {u"NBGROUPES", &TCarteIdentiteSco::NBGROUPES},
    {u"NBSALLES", &TCarteIdentiteSco::NBSALLES},
    {u"NBSITES", &TCarteIdentiteSco::NBSITES},
    {u"NBELEVES", &TCarteIdentiteSco::NBELEVES},
    {u"NBRESPONSABLES", &TCarteIdentiteSco::NBRESPONSABLES},
    {u"NBPERSONNELS", &TCarteIdentiteSco::NBPERSONNELS},
    {u"NBCOURS", &TCarteIdentiteSco::NBCOURS},
    {u"NBCONSEILS", &TCarteIdentiteSco::NBCONSEILS},
    {u"NBRENCONTRES", &TCarteIdentiteSco::NBRENCONTRES},
    {u"NBABSENCES", &TCarteIdentiteSco::NBABSENCESRESSOURCES},
    {u"NBMEFS", &TCarteIdentiteSco::NBMEFS},
    {u"NBSERVICEPREISIONNELS", &TCarteIdentiteSco::NBSERVICEPREVISIONNELS},
};

// The counts of the older school-life cards ("Mv12").
constexpr TypeCompteCarte KComptesCarteMv12[] = {
    {u"NBDEVOIRS", &TCarteIdentiteSco::NBDEVOIRS},
    {u"NBABSENCES", &TCarteIdentiteSco::NBABSENCESELEVES},
    {u"NBNOTES", &TCarteIdentiteSco::NBNOTES},
    {u"NBAPPREC", &TCarteIdentiteSco::NBAPPREC},
    {u"NBPROF", &TCarteIdentiteSco::NBPROFS},
    {u"NBCLASSE", &TCarteIdentiteSco::NBCLASSES},
    {u"NBELEVE", &TCarteIdentiteSco::NBELEVES},
    {u"NBDOCJOINT", &TCarteIdentiteSco::NBDOCJOINT},
    {u"NBMATIERE", &TCarteIdentiteSco::NBMATIERES},
    {u"NBGROUPE", &TCarteIdentiteSco::NBGROUPES},
    {u"NBANCIENELEVE", &TCarteIdentiteSco::NBANCIENELEVE},
    {u"NBSANCTION", &TCarteIdentiteSco::NBSANCTION},
    {u"NBRETARD", &TCarteIdentiteSco::NBRETARD},
    {u"NBSUIVI", &TCarteIdentiteSco::NBSUIVI},
    {u"NBPUNITION", &TCarteIdentiteSco::NBPUNITION},
    {u"NBCAHIERTEXTE", &TCarteIdentiteSco::NBCAHIERTEXTE},
};

// Ends the reading of a card (caught by LireDepuisTexte).
struct TFinLectureCarte {};

// A count's text: a decimal integer of 32 bits (signed, or unsigned as the
// writer writes them); anything else ends the reading.
uint32_t CompteCarte(const UString& ATexte) {
  // std::from_chars takes no leading "+", hence the skip of one before the call. The value is held
  // in 64 bits so that the signed and the unsigned 32-bit ranges both fit before the check.
  std::string s = VersUtf8(ATexte);
  const char* d = s.data();
  if (!s.empty() && s[0] == '+') ++d;
  int64_t v = 0;
  auto [p, e] = std::from_chars(d, s.data() + s.size(), v);
  // The whole text must be consumed: "12a" or "12 " ends the reading just as an empty text does.
  // 4294967295 passes, 4294967296 does not.
  if (s.empty() || e != std::errc() || p != s.data() + s.size() ||
      v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<uint32_t>::max())
    throw TFinLectureCarte{};
  // The cast works modulo 2^32, so a negative text becomes the unsigned count with the same bits:
  // "-1" gives 4294967295.
  return static_cast<uint32_t>(v);
}

bool EstAbsentCarte(const TNoeudXML& ANoeud) {
  return ANoeud.EstNil();
}

uint32_t NombreArticlesCarte(TXiClientServeur_* ATable) {
  return static_cast<uint32_t>(TCustomXi::NbArticles(ATable));
}
// An empty table stays at 0; a plain subtraction on the unsigned count would wrap to 4294967295.
uint32_t MoinsUnCarte(uint32_t ANombre) {
  return ANombre > 0 ? ANombre - 1 : 0;
}

// The stream's bytes as text: after a UTF-8 byte-order mark as UTF-8,
// otherwise in AEncodage.
UString TexteDesOctetsCarte(const std::vector<uint8_t>& AOctets, TypeEncodage AEncodage) {
  // The mark is tested before AEncodage is looked at, so a marked text is read as UTF-8 whatever
  // the caller passed. The three mark bytes are dropped, or they would end up as a character in
  // front of the XML.
  std::string s(AOctets.begin(), AOctets.end());
  if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) return DepuisUtf8(s.substr(3));
  switch (AEncodage) {
    // Two bytes make one code unit, low byte first: 0x41 0x00 gives "A". The bound i + 1 < size
    // leaves out a last odd byte instead of reading past the end.
    case ENC_UTF16LE: {
      UString r;
      for (size_t i = 0; i + 1 < s.size(); i += 2)
        r +=
            static_cast<char16_t>(static_cast<uint8_t>(s[i]) | static_cast<uint8_t>(s[i + 1]) << 8);
      return r;
    }
    // Each byte becomes the code unit of the same value, 0xE9 giving U+00E9. The step through
    // uint8_t matters where char is signed: without it 0xE9 would widen to 0xFFE9.
    case ENC_ANSI: {
      UString r;
      for (char c : s) r += static_cast<char16_t>(static_cast<uint8_t>(c));
      return r;
    }
    default:
      return DepuisUtf8(s);
  }
}

}  // namespace

// Scans left to right with one index shared by the two lambdas. ADate is assigned just before the
// successful return, so a failure leaves the caller's value as it was.
bool LireDateCarteIdentite(const UString& ATexte, TDateTime& ADate) {
  // yyyy-mm-dd, then optionally "T" or blanks and hh:nn[:ss].
  int v[6] = {};
  size_t i = 0;
  // Reads from one to ALongueurMax digits, so "2024-3-5" is accepted. Digits beyond the maximum
  // stay unread and make the next step fail: in "20245-03-05" the separator test meets "5".
  auto Nombre = [&](int ALongueurMax, int& AValeur) {
    size_t d = i;
    AValeur = 0;
    while (i < ATexte.size() && i - d < static_cast<size_t>(ALongueurMax) && ATexte[i] >= u'0' &&
           ATexte[i] <= u'9')
      AValeur = AValeur * 10 + (ATexte[i++] - u'0');
    return i > d;
  };
  // Moves on when the character matches and otherwise leaves the index in place, which lets the
  // optional seconds be tried without losing the position.
  auto Separateur = [&](char16_t c) {
    return i < ATexte.size() && ATexte[i] == c ? (++i, true) : false;
  };
  if (!Nombre(4, v[0]) || !Separateur(u'-') || !Nombre(2, v[1]) || !Separateur(u'-') ||
      !Nombre(2, v[2]))
    return false;
  // A date alone is complete, its time staying 0. Once something follows, hours and minutes are
  // required, so even a trailing blank makes the text fail.
  if (i < ATexte.size()) {
    if (ATexte[i] != u'T' && ATexte[i] != u' ') return false;
    while (i < ATexte.size() && (ATexte[i] == u'T' || ATexte[i] == u' ')) ++i;
    if (!Nombre(2, v[3]) || !Separateur(u':') || !Nombre(2, v[4])) return false;
    // Without a second ":" the seconds stay 0; with one, digits must follow. The end test after it
    // refuses any suffix, such as fractions of a second or a "Z".
    if (Separateur(u':') && !Nombre(2, v[5])) return false;
    if (i != ATexte.size()) return false;
  }
  double LJour = 0;
  if (!TryEncoderDate(v[0], v[1], v[2], LJour) || v[3] > 23 || v[4] > 59 || v[5] > 59) return false;
  // The checks above keep the sum at 86399 or less, so the fraction stays below one day: 18:00:00
  // gives 64800 / 86400 = 0.75. For day -2 at 06:00 the result is -2.25, not -1.75.
  const double LFraction = (v[3] * 3600 + v[4] * 60 + v[5]) / 86400.0;
  // Before day 0 the time counts forward from the day, as the system's dates do.
  ADate = TDateTime(LJour < 0 ? LJour - LFraction : LJour + LFraction);
  return true;
}

// Picks the format from the document's shape, then overwrites the fields one at a time in table
// order. A bad count therefore leaves new values before it and the former ones after it; use a
// fresh object where such a mix matters.
void TCarteIdentiteSco::LireDepuisTexte(const UString& ATexte) {
  if (ATexte.empty()) return;
  try {
    TDocumentXML LDocument;
    LDocument.ChargerTexte(ATexte);
    const TNoeudXML LDoc = LDocument.Document();
    TNoeudXML LRacine;
    UString LFormat;
    // VERSION is looked for first because the current card and the Mv12 card share the root
    // CARTEIDENTITE; its absence is what marks the older one. The later branches assign LRacine
    // inside their condition, so it holds the root that matched.
    TNoeudXML LVersion = SelectionnerNoeud(LDoc, u"/CARTEIDENTITE/VERSION");
    if (!EstAbsentCarte(LVersion)) {
      LRacine = SelectionnerNoeud(LDoc, u"/CARTEIDENTITE");
      LFormat = LireTexteNoeud(LVersion);
    } else if (!EstAbsentCarte(LRacine = SelectionnerNoeud(LDoc, u"/CARTEIDENTITEKIV"))) {
      LFormat = u"KIV16";
    } else if (!EstAbsentCarte(LRacine = SelectionnerNoeud(LDoc, u"/CARTEIDENTITE"))) {
      LFormat = u"Mv12";
    } else {
      return;  // "Noeud racine invalide"
    }
    // A missing element sets the count to 0 and reading goes on; a present but malformed one
    // throws through CompteCarte and ends the card.
    auto Compte = [&](const TypeCompteCarte& c) {
      TNoeudXML n = SelectionnerNoeud(LRacine, c.Element);
      this->*c.Champ = EstAbsentCarte(n) ? 0 : CompteCarte(LireTexteNoeud(n));
    };
    // Unlike a count, a missing or malformed date gives the zero date and does not stop the
    // reading.
    auto Date = [&](const char16_t* AElement, TDateTime& ADate) {
      TNoeudXML n = SelectionnerNoeud(LRacine, AElement);
      TDateTime LDate{};
      if (EstAbsentCarte(n) || !LireDateCarteIdentite(LireTexteNoeud(n), LDate))
        LDate = TDateTime{};
      ADate = LDate;
    };
    auto Nom = [&] {
      TNoeudXML n = SelectionnerNoeud(LRacine, u"NOMBASEORIGINAL");
      NOMBASEORIGINAL = EstAbsentCarte(n) ? UString() : LireTexteNoeud(n);
    };
    // The comparison is made in capitals, hence "MV12" here for the "Mv12" set above. A VERSION
    // text may itself name an older format and then selects its table; any other text is read as
    // the current format.
    const UString LFormatMajuscules = MajusculesLocale(LFormat);
    const bool LKIV16 = LFormatMajuscules == u"KIV16";
    const bool LMv12 = LFormatMajuscules == u"MV12";
    // Fields an older format does not carry are not reset: KIV16 leaves DATECONSTRUCTION alone,
    // and Mv12 leaves DATEECRITURE and NOMBASEORIGINAL.
    if (LKIV16) {
      for (const auto& c : KComptesCarteKIV16) Compte(c);
      Date(u"DATEECRITURE", DATEECRITURE);
      Nom();
    } else if (LMv12) {
      for (const auto& c : KComptesCarteMv12) Compte(c);
      Date(u"DATECONSTRUCTION", DATECONSTRUCTION);
    } else {
      for (const auto& c : KComptesCarte) Compte(c);
      Date(u"DATECONSTRUCTION", DATECONSTRUCTION);
      Date(u"DATEECRITURE", DATEECRITURE);
      Nom();
    }
  } catch (const TFinLectureCarte&) {
  } catch (const Exception&) {
    // "Erreur Lecture Carte identite XML": the values read so far stay.
  }
}

// The sequence here is a contract with DeserialiserElements, so a new element must go into both at
// the same place. VERSION also makes LireDepuisTexte recognise the card as a current one.
void TCarteIdentiteSco::EcrireElements(IFormatter* AFormatter) {
  EcrireElement(AFormatter, u"CARTEIDENTITE", [&] {
    EcrireElement(AFormatter, u"VERSION", [&] { AFormatter->EcrireString(CVersionCarteIdentite); });
    for (const auto& c : KComptesCarte)
      EcrireElement(AFormatter, c.Element, [&] { AFormatter->EcrireCardinal(this->*c.Champ); });
    EcrireElement(AFormatter, u"DATECONSTRUCTION",
                  [&] { AFormatter->EcrireDateHeure(DATECONSTRUCTION); });
    EcrireElement(AFormatter, u"DATEECRITURE", [&] { AFormatter->EcrireDateHeure(DATEECRITURE); });
    EcrireElement(AFormatter, u"NOMBASEORIGINAL",
                  [&] { AFormatter->EcrireString(NOMBASEORIGINAL); });
  });
}

// Sequential reading of the current layout, with no choice of format; the older cards go through
// LireDepuisTexte instead.
void TCarteIdentiteSco::DeserialiserElements(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  auto Lire = [&](const char16_t* AElement, auto ALire) {
    AFormatter->DebutElementLecture(AElement);
    ALire();
    AFormatter->FinElementLecture();
  };
  AFormatter->DebutElementLecture(u"CARTEIDENTITE");
  UString LVersion;
  // The text is read to move the formatter past the element and is then dropped; no branch depends
  // on it.
  Lire(u"VERSION", [&] { AFormatter->LireString(LVersion); });
  for (const auto& c : KComptesCarte)
    Lire(c.Element, [&] { AFormatter->LireCardinal(this->*c.Champ); });
  Lire(u"DATECONSTRUCTION", [&] { AFormatter->LireDateHeure(DATECONSTRUCTION); });
  Lire(u"DATEECRITURE", [&] { AFormatter->LireDateHeure(DATEECRITURE); });
  Lire(u"NOMBASEORIGINAL", [&] { AFormatter->LireString(NOMBASEORIGINAL); });
  AFormatter->FinElementLecture();
}

// ---------------------------------------------------------------------------

void TCarteIdentiteBaseSco::Remplir(TBaseXiSco* b, const UString& ANomBaseOriginal,
                                    bool ASansDateEcriture) {
  // One row is left out of each of these six tables: 300 subjects on file count as 299.
  NBMATIERES = MoinsUnCarte(NombreArticlesCarte(b->XiMatiere()));
  NBCLASSES = MoinsUnCarte(NombreArticlesCarte(b->XiClasse()));
  NBPARTIES = MoinsUnCarte(NombreArticlesCarte(b->XiPartieDeClasse()));
  NBGROUPES = MoinsUnCarte(NombreArticlesCarte(b->XiGroupe()));
  NBSALLES = MoinsUnCarte(NombreArticlesCarte(b->XiSalle()));
  NBPROFS = MoinsUnCarte(NombreArticlesCarte(b->XiProfesseur()));
  // A second row is taken off the teachers when the table has a non-zero number for the
  // undesignated one: 42 rows give 41, then 40. The test on NBPROFS keeps 0 from wrapping.
  if (NBPROFS > 0 && b->XiProfesseur()->NumeroProfesseurNonDesigne() != 0) --NBPROFS;
  // From here on, tables counted by NombreArticlesCarte give their full number of rows.
  NBSITES = NombreArticlesCarte(b->XiSite());
  NBELEVES = NombreArticlesCarte(b->XiEleve());
  NBRESPONSABLES = NombreArticlesCarte(b->XiResponsable());
  NBPERSONNELS = NombreArticlesCarte(b->XiPersonnel());
  // Courses are counted by status, not by table size, so a course of neither of the two statuses
  // enters neither count.
  NBCOURS = static_cast<uint32_t>(
      b->XiCours()->NbCoursDeStatutHorsFils(TypeStatutCours::EnseignementNormal));
  NBCONSEILS = static_cast<uint32_t>(
      b->XiCours()->NbCoursDeStatutHorsFils(TypeStatutCours::ConseilDeClasse));
  // The meetings' table holds no state yet: every meeting counts.
  NBRENCONTRES = NombreArticlesCarte(b->XiRencontre());
  NBABSENCESRESSOURCES = NombreArticlesCarte(b->XiAbsenceRessource());
  NBMEFS = NombreArticlesCarte(b->XiMEF());
  NBSERVICEPREVISIONNELS = NombreArticlesCarte(b->XiServicePrevisionnel());
  NBDEVOIRS = NombreArticlesCarte(b->XiDevoir());
  NBABSENCESELEVES = NombreArticlesCarte(b->XiAbsenceEleve());
  NBNOTES = NombreArticlesCarte(b->XiNoteDEleve());
  NBAPPREC = NombreArticlesCarte(b->XiAppreciation());
  NBDOCJOINT = NombreArticlesCarte(b->XiDocumentJoint());
  NBANCIENELEVE = NombreArticlesCarte(b->XiEleveHistorique());
  NBSANCTION = NombreArticlesCarte(b->XiSanction());
  NBRETARD = NombreArticlesCarte(b->XiRetard());
  NBSUIVI = NombreArticlesCarte(b->XiSuiviAbsenceRetard());
  NBPUNITION = NombreArticlesCarte(b->XiPunition());
  NBCAHIERTEXTE = NombreArticlesCarte(b->XiCahierDeTexte());
  // The table of the base's operations holds no dates yet.
  DATECONSTRUCTION = TDateTime{};
  // With ASansDateEcriture the text no longer depends on the clock, so an unchanged base gives the
  // same date element each time.
  DATEECRITURE = ASansDateEcriture ? TDateTime{} : HeureCouranteModele();
  NOMBASEORIGINAL = ANomBaseOriginal;
}

void TCarteIdentiteBaseSco::ConstruireXml(TBaseXiSco* ABaseXiSco, TypeEncodage AEncodageParDefaut,
                                          UString& AXml, bool ASansDateEcriture,
                                          const UString& ANomBaseOriginal) {
  Remplir(ABaseXiSco, ANomBaseOriginal, ASansDateEcriture);
  // The stream is handed to the formatter, and its bytes are taken while LFormateur is still
  // alive. EcrireElements must come after Remplir, since it writes the fields as they stand.
  auto* LFlux = new TMemoryStream();
  auto LFormateur = Nouveau<TFormateurXml>(LFlux, UString(), true);
  EcrireElements(LFormateur.get());
  AXml = TexteDesOctetsCarte(LFlux->Octets(), AEncodageParDefaut);
}

}  // namespace tessaron

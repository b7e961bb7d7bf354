// dBASE III files: the header, the field descriptors and one record in
// memory; the writer appends records to a memory stream, the reader checks
// the header, the descriptors and the file size against each other before it
// reads a record.
#include "school/exchange/FichierDBase.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/TraceSimple.h"

namespace tessaron {
namespace {

constexpr uint8_t KVersion = 0x03;
constexpr uint8_t KDate[3] = {95, 4, 28};  // every file, never today's date
constexpr const char16_t* KTraceDBase = u"FichiersDBase";

// Numbers are stored low byte first and put together byte by byte, so neither the machine's byte
// order nor alignment matters: 0x21 0x01 reads as 0x0121, 289.
uint16_t Lire16(const uint8_t* p) {
  return uint16_t(p[0] | (p[1] << 8));
}
uint32_t Lire32(const uint8_t* p) {
  // Each byte is widened before the shift; as an int, a high byte of 0x80 or more would be shifted
  // into the sign bit.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void Ecrire16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void Ecrire32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// Returns false for an unknown letter and leaves AGenre unset, so callers must test the result
// before using it.
bool GenreDeLettre(uint8_t ALettre, TypeGenreChampDBase& AGenre) {
  switch (ALettre) {
    case 'D':
      AGenre = GCD_Date;
      return true;
    case 'L':
      AGenre = GCD_Bool;
      return true;
    case 'M':
      AGenre = GCD_Memo;
      return true;
    case 'C':
      AGenre = GCD_Chaine;
      return true;
    case 'N':
      AGenre = GCD_Num;
      return true;
    default:
      return false;
  }
}

// Null means there is no message for that genre, and ChercherChamp tests for it.
const TChaineRessource* MessageGenre(TypeGenreChampDBase AGenre) {
  switch (AGenre) {
    case GCD_Date:
      return &RS_DBaseConversionDate;
    case GCD_Bool:
      return &RS_DBaseConversionBool;
    case GCD_Chaine:
      return &RS_DBaseConversionChaine;
    case GCD_Num:
      return &RS_DBaseConversionNombre;
    case GCD_Memo:
      return nullptr;
  }
  return nullptr;
}

// The table's name: the file name without its extension and without
// everything up to its first "_".
UString NomTable(UStringView ANomFichier) {
  // The folder goes first, so that dots and underscores in its name do not count:
  // "out_1/KIV_Cours.DBF" gives "KIV_Cours.DBF", then "KIV_Cours", then "Cours".
  UStringView n = ANomFichier;
  if (size_t p = n.find_last_of(u"/"); p != UStringView::npos) n.remove_prefix(p + 1);
  if (size_t p = n.rfind(u'.'); p != UStringView::npos) n = n.substr(0, p);
  if (size_t p = n.find(u'_'); p != UStringView::npos) n.remove_prefix(p + 1);
  return UString(n);
}

void Journaliser(const UString& ALigne) {
  TTraceSimple::Tracer(KTraceDBase, ALigne, 1);
}

// Being noreturn, it lets LireEntete carry on after each test as if the test had passed.
// LireArticles catches the exception and shows its message.
[[noreturn]] void Refuser(const UString& AFichier, const UString& ARaison) {
  throw EDBError(Format(RS_DBaseFichierInvalide, {AFichier, ARaison}));
}

// The downcast is not checked: TChamp must be the class CreerChamp makes for the genre that was
// asked for, so the genre and the template arguments in the TExportDBase methods have to change
// together.
template <class TChamp, class I>
IPtr<I> Interface(TInfoChampDBase* AChamp) {
  return IPtr<I>(static_cast<I*>(static_cast<TChamp*>(AChamp)));
}

}  // namespace

// --- Field classes --------------------------------------------------------

namespace {

class TChampDBaseDate : public TInfoChampDBase, public virtual IChampExportDate {
 public:
  TS_CLASSE(TChampDBaseDate, TInfoChampDBase)
  TS_INTERFACES(IChampExportDate)
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return GCD_Date; }
  void AffecterDate(double ADate) override {
    FFichier->EcrireTexteChamp(*this, TexteDateDBase(ADate, false), true);
  }
  // The text has 17 characters; a shorter field keeps its start, so a length of 8 leaves only the
  // date.
  void AffecterDateHeure(double ADate) override {
    FFichier->EcrireTexteChamp(*this, TexteDateDBase(ADate, true), true);
  }
};

class TChampDBaseBool : public TInfoChampDBase, public virtual IChampExportBool {
 public:
  TS_CLASSE(TChampDBaseBool, TInfoChampDBase)
  TS_INTERFACES(IChampExportBool)
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return GCD_Bool; }
  void AffecterValeur(bool AValeur) override {
    FFichier->EcrireTexteChamp(*this, AValeur ? u"T" : u"F", false);
  }
};

// Offers no export interface, so a memo field has no way to be given a value from here.
class TChampDBaseMemo : public TInfoChampDBase {
 public:
  TS_CLASSE(TChampDBaseMemo, TInfoChampDBase)
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return GCD_Memo; }
};

class TChampDBaseChaine : public TInfoChampDBase, public virtual IChampExportChaine {
 public:
  TS_CLASSE(TChampDBaseChaine, TInfoChampDBase)
  TS_INTERFACES(IChampExportChaine)
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return GCD_Chaine; }
  void AffecterValeur(const UString& AValeur, bool AAvecCodePage) override {
    FFichier->EcrireTexteChamp(*this, AValeur, AAvecCodePage);
  }
};

class TChampDBaseNum : public TInfoChampDBase, public virtual IChampExportNum {
 public:
  TS_CLASSE(TChampDBaseNum, TInfoChampDBase)
  TS_INTERFACES(IChampExportNum)
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return GCD_Num; }
  // Filled on the left to the length, then cut on the right: a longer text
  // keeps its first characters, as the peers read it; each cut journalled.
  void AffecterValeur(double AValeur) override {
    // The text is padded here because EcrireTexteChamp aligns left. With a length of 6, 3.14 at
    // two decimals becomes "  3.14"; with a length of 3, 1234 is written as "123".
    UString t = TexteNombreDBase(AValeur, Decimales());
    if (t.size() < Longueur()) t.insert(0, Longueur() - t.size(), u' ');
    if (t.size() > Longueur())
      Journaliser(u"Nombre coupé à la longueur du champ : fichier " + FFichier->NomFichier() +
                  u", champ " + Nom());
    FFichier->EcrireTexteChamp(*this, t, true);
  }
};

// The one place where a genre becomes a class, for fields added by a writer and fields read from a
// file alike. The null at the end is reached only by a value outside the enumeration.
IPtr<TInfoChampDBase> CreerChamp(TypeGenreChampDBase AGenre, TFichierDBase_* AFichier,
                                 uint32_t AOffset, const std::array<uint8_t, 32>& ADescripteur,
                                 const UString& ANom, const UString& ADescription) {
  switch (AGenre) {
    case GCD_Date:
      return Nouveau<TChampDBaseDate>(AFichier, AOffset, ADescripteur, ANom, ADescription);
    case GCD_Bool:
      return Nouveau<TChampDBaseBool>(AFichier, AOffset, ADescripteur, ANom, ADescription);
    case GCD_Memo:
      return Nouveau<TChampDBaseMemo>(AFichier, AOffset, ADescripteur, ANom, ADescription);
    case GCD_Chaine:
      return Nouveau<TChampDBaseChaine>(AFichier, AOffset, ADescripteur, ANom, ADescription);
    case GCD_Num:
      return Nouveau<TChampDBaseNum>(AFichier, AOffset, ADescripteur, ANom, ADescription);
  }
  return nullptr;
}

}  // namespace

TInfoChampDBase::TInfoChampDBase(TFichierDBase_* AFichier, uint32_t AOffset,
                                 const std::array<uint8_t, 32>& ADescripteur, UString ANom,
                                 UString ADescription)
    : TObjetInterfacable(true),
      FFichier(AFichier),
      FOffset(AOffset),
      FDescripteur(ADescripteur),
      FNom(std::move(ANom)),
      FDescription(std::move(ADescription)) {}

// These words go into the structure texts of both the dBASE and the XML writer.
UString TInfoChampDBase::NomGenre(TypeGenreChampDBase AGenre) {
  switch (AGenre) {
    case GCD_Date:
      return u"Date";
    case GCD_Bool:
      return u"Boolean";
    case GCD_Memo:
      return u"Mémo";
    case GCD_Chaine:
      return u"Chaîne de Caractère";
    case GCD_Num:
      return u"Numérique";
  }
  return {};
}

char TInfoChampDBase::LettreGenre(TypeGenreChampDBase AGenre) {
  // Indexed by the genre's value, so the letters must follow the order of the enumeration and
  // agree with GenreDeLettre, which reads them back.
  static constexpr char KLettres[] = "DLMCN";
  return AGenre <= GCD_Num ? KLettres[AGenre] : '?';
}

// --- Code page ---------------------------------------------------------

size_t TEncodageDBase::CharToBytes(const char16_t* ACaracteres, size_t ANbCaracteres,
                                   uint8_t* AOctets, size_t ANbOctets) const {
  // One character is one byte in this code page, so the smaller of the two sizes bounds both
  // buffers. What does not fit is dropped, and the result is the number converted.
  const size_t n = std::min(ANbCaracteres, ANbOctets);
  for (size_t i = 0; i < n; ++i) AOctets[i] = CaractereVersCp850(ACaracteres[i]);
  return n;
}

size_t TEncodageDBase::BytesToChars(const uint8_t* AOctets, size_t ANbOctets, char16_t* ACaracteres,
                                    size_t ANbCaracteres) const {
  const size_t n = std::min(ANbCaracteres, ANbOctets);
  for (size_t i = 0; i < n; ++i) ACaracteres[i] = Cp850VersCaractere(AOctets[i]);
  return n;
}

// --- Values ---------------------------------------------------------------

UString TexteNombreDBase(double AValeur, uint8_t ADecimales) {
  // Infinity and NaN have no digits to write, so the field stays blank.
  if (!std::isfinite(AValeur)) return {};
  // The 15 significant digits, then rounded at the decimals, half away from
  // zero, on those digits.
  char b[32];
  // One digit before the point and 14 after it give the 15. The sign is left out here and put back
  // at the end. 1234.565 gives "1.23456500000000e+03": digits "123456500000000", exponent 3.
  std::snprintf(b, sizeof b, "%.14e", std::fabs(AValeur));
  std::string LChiffres;
  for (const char* p = b; *p && *p != 'e'; ++p)
    if (*p != '.') LChiffres += *p;
  const int LExposant = std::atoi(std::strchr(b, 'e') + 1);
  // LChiffres[i] has the weight 10^(LExposant - i); keep those down to
  // 10^-ADecimales.
  const int LGarder = LExposant + 1 + ADecimales;
  std::string e;  // the kept digits, as an integer scaled by 10^ADecimales
  if (LGarder > 0) {
    // When more digits are wanted than the 15 there are, zeros fill the rest: 1e16 at two decimals
    // wants 19, so four are added.
    e = LGarder <= int(LChiffres.size())
            ? LChiffres.substr(0, size_t(LGarder))
            : LChiffres + std::string(size_t(LGarder) - LChiffres.size(), '0');
    if (LGarder < int(LChiffres.size()) && LChiffres[size_t(LGarder)] >= '5') {
      // The carry runs left over the nines. For 9.999 at two decimals, "999" becomes "000", no
      // digit is left to raise, and a 1 goes in front: "1000", written as "10.00".
      int i = int(e.size()) - 1;
      while (i >= 0 && e[size_t(i)] == '9') e[size_t(i--)] = '0';
      if (i < 0)
        e.insert(0, 1, '1');
      else
        ++e[size_t(i)];
    }
  } else if (LGarder == 0 && LChiffres[0] >= '5') {
    // No digit is kept, but the first one decides the rounding: 0.006 at two decimals becomes one
    // hundredth, while 0.004 leaves e empty. With a negative LGarder the value is too small to
    // round up.
    e = "1";
  }
  // Leaves at least one digit before the point: "1" at two decimals becomes "001", then "0.01",
  // and an empty e gives "0.00".
  if (e.size() <= ADecimales) e.insert(0, ADecimales + 1 - e.size(), '0');
  std::string r = e.substr(0, e.size() - ADecimales);
  if (ADecimales) r += "." + e.substr(e.size() - ADecimales);
  // The sign depends on the rounded digits, so -0.004 at two decimals gives "0.00" and not
  // "-0.00".
  if (AValeur < 0 && r.find_first_not_of("0.") != std::string::npos) r.insert(0, 1, '-');
  return U(r);
}

UString TexteDateDBase(double ADate, bool AAvecHeure) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(ADate > 0) || !DateDansLimites(ADate)) return {};
  int32_t a, m, j;
  DecoderDate(ADate, a, m, j);
  char b[32];
  if (!AAvecHeure) {
    std::snprintf(b, sizeof b, "%04d%02d%02d", a, m, j);
    return U(b);
  }
  const double LFraction = ADate - std::floor(ADate);
  int64_t LMs = std::llround(LFraction * 86400000.0);
  // Rounding in the last half millisecond of a day gives 86400000, which would print as hour 24;
  // it is held at 23:59:59.999 because the date part has already been decoded.
  if (LMs >= 86400000) LMs = 86399999;
  // A fraction of 0.75 is 64800000 ms, so the time part reads "180000000".
  std::snprintf(b, sizeof b, "%04d%02d%02d%02d%02d%02d%03d", a, m, j, int(LMs / 3600000),
                int(LMs / 60000 % 60), int(LMs / 1000 % 60), int(LMs % 1000));
  return U(b);
}

// --- File -----------------------------------------------------------------

TFichierDBase_::TFichierDBase_() : TObjetInterfacable(true) {
  FEntete[0] = KVersion;
  std::memcpy(&FEntete[1], KDate, 3);
  SetLongueurEntete(34);
  SetLongueurArticle(1);
  FArticle.assign(1, ' ');
  FCache.Init(false);
}

TFichierDBase_::~TFichierDBase_() = default;

// The counts and lengths live only in the header bytes, so writing FEntete to the stream writes
// their current values.
uint32_t TFichierDBase_::NombreArticles() const {
  return Lire32(&FEntete[4]);
}
uint16_t TFichierDBase_::LongueurEntete() const {
  return Lire16(&FEntete[8]);
}
uint16_t TFichierDBase_::LongueurArticle() const {
  return Lire16(&FEntete[10]);
}
void TFichierDBase_::SetNombreArticles(uint32_t ANombre) {
  Ecrire32(&FEntete[4], ANombre);
}
void TFichierDBase_::SetLongueurEntete(uint16_t ALongueur) {
  Ecrire16(&FEntete[8], ALongueur);
}
void TFichierDBase_::SetLongueurArticle(uint16_t ALongueur) {
  Ecrire16(&FEntete[10], ALongueur);
}

TInfoChampDBase* TFichierDBase_::AjouterChamp(TypeGenreChampDBase AGenre, const UString& ANom,
                                              uint8_t ALongueur, uint8_t ADecimales,
                                              const UString& ADescription) {
  // Both lengths are 16-bit numbers in the header. The sums are made as int and so are tested
  // before they could wrap. A field of length 0 is refused, as the reader would refuse it.
  if (ALongueur == 0 || LongueurArticle() + ALongueur > 0xFFFF || LongueurEntete() + 32 > 0xFFFF)
    throw EDBError(Format(RS_DBaseDescripteurInvalide, {int64_t(FChamps.size())}));
  std::array<uint8_t, 32> d{};
  // At most ten characters are encoded; at one byte each, byte 10 stays 0 and ends the name. The
  // field object keeps the full name.
  const std::vector<uint8_t> LNom = TEncodage::ANSI().Encoder(UStringView(ANom).substr(0, 10));
  std::copy(LNom.begin(), LNom.end(), d.begin());
  d[11] = uint8_t(TInfoChampDBase::LettreGenre(AGenre));
  d[16] = ALongueur;
  d[17] = AGenre == GCD_Num ? ADecimales : 0;
  // The offset is the record length before this field, so the field must be created before the
  // lengths grow. A first field of 8 gets offset 1 and a second one offset 9.
  FChamps.push_back(CreerChamp(AGenre, this, LongueurArticle(), d, ANom, ADescription));
  SetLongueurEntete(uint16_t(LongueurEntete() + 32));
  SetLongueurArticle(uint16_t(LongueurArticle() + ALongueur));
  FArticle.resize(LongueurArticle(), ' ');
  return FChamps.back().get();
}

// Leaves the header's lengths and the record alone, since these came from the file and already
// include the field.
void TFichierDBase_::AjouterChampLu(TypeGenreChampDBase AGenre, uint32_t AOffset,
                                    const std::array<uint8_t, 32>& ADescripteur,
                                    const UString& ANom) {
  FChamps.push_back(CreerChamp(AGenre, this, AOffset, ADescripteur, ANom, {}));
}

TInfoChampDBase* TFichierDBase_::ChercherChamp(const UString& ANom) {
  TInfoChampDBase* c = nullptr;
  if (FCache.TryGetValue(ANom, c)) return c;
  const std::vector<uint8_t> LAnsi = TEncodage::ANSI().Encoder(ANom);
  // The name goes to ANSI and back, so that a character ANSI cannot hold compares in the form it
  // would have when read from a file.
  const UString LNom = TEncodage::ANSI().Decoder(LAnsi);
  for (const auto& f : FChamps)
    if (f->Nom() == LNom) {
      c = f.get();
      break;
    }
  // A name that was not found is remembered as null, so asking again for an absent column does not
  // scan the fields for each record.
  FCache.SetValue(ANom, c);
  return c;
}

// An absent field gives null, which the caller must test, while a field of another genre raises an
// EDBError naming the file and the field.
TInfoChampDBase* TFichierDBase_::ChercherChamp(const UString& ANom, TypeGenreChampDBase AGenre) {
  TInfoChampDBase* c = ChercherChamp(ANom);
  if (!c || c->Genre() == AGenre) return c;
  const TChaineRessource* m = MessageGenre(AGenre);
  throw EDBError((m ? Charger(*m) : UString()) + u"\r\n" +
                 Format(RS_DBaseFichierChamp, {NomFichier(), ANom}));
}

UString TFichierDBase_::TexteChamp(const TInfoChampDBase& AChamp, bool AAvecCodePage) const {
  const size_t LDebut = AChamp.Offset(), n = AChamp.Longueur();
  // A field reaching past the record reads as empty instead of beyond the buffer.
  if (LDebut + n > FArticle.size()) return {};
  UString t(n, u' ');
  if (AAvecCodePage)
    FEncodage.BytesToChars(&FArticle[LDebut], n, t.data(), n);
  else
    t = TEncodage::ANSI().Decoder(&FArticle[LDebut], n);
  while (!t.empty() && t.back() <= u' ') t.pop_back();
  // Trailing blanks and control characters go for each genre, leading ones only for text: "  12 "
  // gives "12" from a text field and "  12" from a numeric one.
  if (AChamp.Genre() == GCD_Chaine) {
    size_t i = 0;
    while (i < t.size() && t[i] <= u' ') ++i;
    t.erase(0, i);
  }
  return t;
}

// A missing column reads as empty text, so files without it can still be read; a column of another
// genre raises.
UString TFichierDBase_::TexteChaine(const UString& ANom, bool AAvecCodePage) {
  TInfoChampDBase* c = ChercherChamp(ANom, GCD_Chaine);
  return c ? TexteChamp(*c, AAvecCodePage) : UString();
}

void TFichierDBase_::EcrireTexteChamp(const TInfoChampDBase& AChamp, UStringView ATexte,
                                      bool AAvecCodePage) {
  const size_t LDebut = AChamp.Offset(), n = AChamp.Longueur();
  if (LDebut + n > FArticle.size()) return;
  uint8_t* o = &FArticle[LDebut];
  // The field is blanked first, so that a shorter value leaves nothing of the previous one behind.
  std::fill(o, o + n, uint8_t(' '));
  // Cut to the field's length in characters; the ANSI branch limits the bytes once more after
  // encoding.
  const UStringView t = ATexte.substr(0, n);
  if (AAvecCodePage) {
    FEncodage.CharToBytes(t.data(), t.size(), o, n);
    return;
  }
  const std::vector<uint8_t> b = TEncodage::ANSI().Encoder(t);
  std::copy_n(b.begin(), std::min(b.size(), n), o);
}

UString TFichierDBase_::TexteStructure() const {
  UString r =
      Format(u"%s; %s; %s; %s\r\n", {NomTable(NomFichier()), u"Nom", u"Genre", u"Description"});
  for (const auto& c : FChamps)
    r += Format(u"%s; %s; %s; %s\r\n",
                {u"", c->Nom(), TInfoChampDBase::NomGenre(c->Genre()), c->Description()});
  return r;
}

TFichierDBase::TFichierDBase(UString ANomFichier) : FNomFichier(std::move(ANomFichier)) {}
TFichierDBase::~TFichierDBase() = default;

// Writes the header, the descriptors and the terminator in file order. The record count in this
// header is provisional, and Terminer writes the header again. Fields must be added before this,
// since a later one would be missing from the descriptors already written.
void TFichierDBase::Commencer() {
  auto s = std::make_unique<TMemoryStream>();
  s->WriteBuffer(FEntete.data(), 32);
  for (int32_t i = 0; i < NombreChamps(); ++i) s->WriteBuffer(Champ(i)->Descripteur().data(), 32);
  s->WriteBuffer(FTerminateur.data(), 2);
  FStream = std::move(s);
}

void TFichierDBase::NouvelArticle() {
  if (!FStream) Commencer();
  ViderArticle();
}

void TFichierDBase::EcrireArticle() {
  if (!FStream) Commencer();
  FStream->WriteBuffer(Article().data(), int64_t(Article().size()));
  // Changes only the header in memory; the stream gets the new count in Terminer.
  SetNombreArticles(NombreArticles() + 1);
}

// Adds the end-of-file byte 0x1A, then goes back and replaces the first 32 bytes, because the
// number of records is known only now. The descriptors after them are not touched.
void TFichierDBase::Terminer() {
  if (!FStream) Commencer();
  const uint8_t LFin = 0x1A;
  FStream->WriteBuffer(&LFin, 1);
  FStream->Seek(0, soBeginning);
  FStream->WriteBuffer(FEntete.data(), 32);
  FStream->Seek(0, soEnd);
}

// The header's counts, every descriptor and the size agree: the descriptors
// fit the header, their lengths add up to the record length, each has a
// known type letter and a length; the reading loop ends at the record length
// or at the header's end, whichever comes first.
void TFichierDBase::LireEntete() {
  FTailleFichier = FStream->GetSize();
  if (FTailleFichier < 32 || FStream->Read(FEntete.data(), 32) != 32)
    Refuser(FNomFichier, Charger(RS_DBaseEnteteTronque));
  const uint32_t H = LongueurEntete(), R = LongueurArticle();
  // 33 is the 32 header bytes plus at least one terminator byte, and a record has at least its
  // deletion flag. R being at least 1 also keeps LireArticleSuivant from dividing by zero.
  if (H < 33 || R < 1 || H > FTailleFichier)
    Refuser(FNomFichier, Charger(RS_DBaseLongueursIncoherentes));
  // The number of descriptors the header has room for: a length of 130 gives 97 / 32, so 3.
  const uint32_t LMaxChamps = (H - 33) / 32;
  // Byte 0 of a record is the deletion flag, so the first field starts at 1. With a record length
  // of 1 the loop does not run and the table has no fields.
  uint32_t LOffset = 1;
  while (LOffset < R) {
    const int64_t n = NombreChamps();
    // Tested before reading, so that no descriptor is taken from beyond the header.
    if (uint32_t(n) >= LMaxChamps) Refuser(FNomFichier, Charger(RS_DBaseLongueursIncoherentes));
    std::array<uint8_t, 32> d{};
    FStream->ReadBuffer(d.data(), 32);
    TypeGenreChampDBase g;
    // Refuses a field that would pass the end of the record: with a record length of 20, a field
    // of 6 at offset 15 would end at 21. The number in the message counts from 1.
    if (d[16] == 0 || !GenreDeLettre(d[11], g) || LOffset + d[16] > R)
      Refuser(FNomFichier, Format(RS_DBaseDescripteurInvalide, {n + 1}));
    // The name ends at the first zero byte, or after ten bytes when there is none.
    size_t LLong = 0;
    while (LLong < 10 && d[LLong] != 0) ++LLong;
    AjouterChampLu(g, LOffset, d, TEncodage::ANSI().Decoder(d.data(), LLong));
    LOffset += d[16];
  }
  FStream->Read(FTerminateur.data(), 2);
  // Records start where the header says, whatever was read so far: the terminator may be one byte
  // long, and other bytes may follow the descriptors.
  FStream->Seek(H, soBeginning);
  // Sizes the record, and LireArticleSuivant takes the record length from this size.
  ArticleModifiable().assign(R, ' ');
}

// Reads ahead about 64 KiB of whole records at a time.
bool TFichierDBase::LireArticleSuivant() {
  std::vector<uint8_t>& a = ArticleModifiable();
  const size_t R = a.size();
  if (FFinTampon - FDebutTampon < R) {
    // A whole number of records: for a length of 100, 655 + 1 records make 65600 bytes. A record
    // longer than 65536 bytes cannot occur, as its length is a 16-bit number.
    if (FTampon.size() < R * (65536 / R + 1)) FTampon.resize(R * (65536 / R + 1));
    // The start of a record cut by the previous read moves to the front, and the next read goes on
    // behind it. The two ranges may overlap, hence memmove.
    std::memmove(FTampon.data(), FTampon.data() + FDebutTampon, FFinTampon - FDebutTampon);
    FFinTampon -= FDebutTampon;
    FDebutTampon = 0;
    while (FFinTampon < R) {
      const int64_t n =
          FStream->Read(FTampon.data() + FFinTampon, int64_t(FTampon.size() - FFinTampon));
      // At the end of the data an incomplete last record is not delivered, and the current record
      // keeps its former content.
      if (n <= 0) return false;
      FFinTampon += size_t(n);
    }
  }
  std::memcpy(a.data(), FTampon.data() + FDebutTampon, R);
  FDebutTampon += R;
  return true;
}

// A file that cannot be opened shows a message and gives false, while a malformed one raises
// EDBError from LireEntete. AFichier is set last, so it stays null in both cases.
bool TFichierDBase::Ouvrir(const UString& ANomFichier, IPtr<TFichierDBase>& AFichier) {
  AFichier = nullptr;
  std::unique_ptr<TStream> s;
  try {
    s = std::make_unique<TFileStream>(VersUtf8(ANomFichier), fmOpenRead);
  } catch (const EStreamError&) {
    MessageSimpleSansTitre(Format(RS_DBaseOuvertureImpossible, {ANomFichier}));
    return false;
  }
  IPtr<TFichierDBase> f = Nouveau<TFichierDBase>(ANomFichier);
  f->FStream = std::move(s);
  f->LireEntete();
  AFichier = std::move(f);
  return true;
}

bool TFichierDBase::LireArticles(const UString& ANomFichier, IActionLectureArticleDBase& AAction) {
  try {
    IPtr<TFichierDBase> f;
    if (!Ouvrir(ANomFichier, f)) return false;
    const uint32_t N = f->NombreArticles();
    for (uint32_t i = 0; i < N; ++i) {
      // The header's count is only an upper limit: a file holding fewer records ends the loop
      // early without an error.
      if (!f->LireArticleSuivant()) break;
      // "*" marks a deleted record and a blank a live one; a flag of "*" or above skips the
      // record.
      if (f->Article()[0] >= uint8_t('*')) continue;
      // The action stops the reading by returning true, which still counts as success.
      if (AAction.Executer(*f)) break;
    }
    // Also returned when the file held no live record; false means that it could not be opened or
    // that an EDBError stopped the reading.
    return true;
  } catch (const EDBError& e) {
    Journaliser(u"Lecture arrêtée : fichier " + ANomFichier);
    MessageSimpleSansTitre(e.Message());
    return false;
  } catch (const EConvertError&) {
    MessageSimpleSansTitre(Format(RS_DBaseDonneesNonConformes, {ANomFichier}));
    throw;
  }
}

// --- Writer ---------------------------------------------------------------

TExportDBase::TExportDBase(const UString& ANomFichier)
    : TObjetInterfacable(true), FFichier(Nouveau<TFichierDBase>(ANomFichier)) {}

IPtr<IChampExportDate> TExportDBase::AjouterChampDate(const UString& ANomChamp, uint8_t ALongueur,
                                                      const UString& ADescription) {
  return Interface<TChampDBaseDate, IChampExportDate>(
      Fichier().Ajouter(GCD_Date, ANomChamp, ALongueur, 0, ADescription));
}

IPtr<IChampExportBool> TExportDBase::AjouterChampBooleen(const UString& ANomChamp,
                                                         uint8_t ALongueur,
                                                         const UString& ADescription) {
  return Interface<TChampDBaseBool, IChampExportBool>(
      Fichier().Ajouter(GCD_Bool, ANomChamp, ALongueur, 0, ADescription));
}

IPtr<IChampExportChaine> TExportDBase::AjouterChampChaine(const UString& ANomChamp,
                                                          uint8_t ALongueur,
                                                          const UString& ADescription) {
  return Interface<TChampDBaseChaine, IChampExportChaine>(
      Fichier().Ajouter(GCD_Chaine, ANomChamp, ALongueur, 0, ADescription));
}

IPtr<IChampExportNum> TExportDBase::AjouterChampNumerique(const UString& ANomChamp,
                                                          uint8_t ALongueur,
                                                          const UString& ADescription,
                                                          uint8_t ADecimales) {
  return Interface<TChampDBaseNum, IChampExportNum>(
      Fichier().Ajouter(GCD_Num, ANomChamp, ALongueur, ADecimales, ADescription));
}

// The methods below and above go through this, so using the writer after Terminer raises instead
// of following a null pointer.
TFichierDBase& TExportDBase::Fichier() {
  if (!FFichier) throw EInvalidOperation(Charger(RS_DBaseTableTerminee));
  return *FFichier;
}

void TExportDBase::Terminer(IPtr<IFluxImportExport>& AFlux) {
  Fichier().Terminer();
  // The file object is itself the flow: the caller receives the same object, and letting go of it
  // here closes the writer.
  AFlux = IPtr<IFluxImportExport>(FFichier);
  FFichier = nullptr;
}

}  // namespace tessaron

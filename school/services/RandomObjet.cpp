// Random words and objects over an injected engine.
#include "school/services/RandomObjet.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AucunCardinalLibre, u"Aucun nombre libre de 1 à %d");
TS_RESOURCESTRING(RS_LongueursMotIncompatibles,
                  u"Aucune longueur de mot entre %d et %d (bornes exclues)");

namespace random_objet {

TMoteurAleatoire* GMoteurSubstitue = nullptr;

constexpr TRandomMot::TGroupe KGroupes[] = {
    // Vowel groups (61144).
    {u"a", 20590},
    {u"e", 10397},
    {u"en", 9761},
    {u"in", 8456},
    {u"o", 3649},
    {u"i", 3313},
    {u"an", 1522},
    {u"u", 1056},
    {u"au", 917},
    {u"ou", 504},
    {u"ai", 453},
    {u"on", 198},
    {u"oe", 141},
    {u"eu", 96},
    {u"oi", 91},
    // Consonant groups (226315).
    {u"r", 38553},
    {u"d", 35986},
    {u"c", 22370},
    {u"s", 15724},
    {u"p", 15145},
    {u"m", 12979},
    {u"b", 8699},
    {u"t", 7556},
    {u"f", 7096},
    {u"pr", 6263},
    {u"v", 5878},
    {u"l", 5705},
    {u"tr", 5277},
    {u"h", 4567},
    {u"g", 3944},
    {u"ch", 3690},
    {u"n", 2872},
    {u"gr", 2700},
    {u"cr", 2288},
    {u"br", 2262},
    {u"fr", 2192},
    {u"j", 1932},
    {u"cl", 1717},
    {u"pl", 1677},
    {u"st", 1454},
    {u"fl", 1390},
    {u"bl", 1106},
    {u"sc", 933},
    {u"qu", 799},
    {u"gu", 651},
    {u"dr", 630},
    {u"gl", 610},
    {u"sp", 559},
    {u"z", 467},
    {u"k", 358},
    {u"vr", 117},
    {u"y", 78},
    {u"w", 53},
    {u"x", 30},
    {u"kr", 8}};
constexpr uint32_t KPoidsVoyelles = 61144;
constexpr uint32_t KPoidsConsonnes = 226315;
static_assert(std::size(KGroupes) == 55);

// clang-format off
constexpr const char16_t* KCodesDomaines[] = {
    u"ac", u"ad", u"ae", u"af", u"ag", u"ai", u"al",
    u".ai", u".al", u".am", u".an", u".ao", u".aq", u".ar", u".as", u".at", u".au", u".aw", u".ax",
    u".az", u".ba", u".bb", u".bd", u".be", u".bf", u".bg", u".bh", u".bi", u".bj", u".bm", u".bn",
    u".bo", u".br", u".bs", u".bt", u".bw", u".by", u".bz", u".ca", u".cc", u".cd", u".cf", u".cg",
    u".ch", u".ci", u".ck", u".cl", u".cm", u".cn", u".co", u".cr", u".cu", u".cv", u".cx", u".cy",
    u".cz", u".de", u".dj", u".dk", u".dm", u".do", u".dz", u".ec", u".ee", u".eg", u".er", u".es",
    u".et", u".eu", u".fi", u".fj", u".fk", u".fm", u".fo", u".fr", u".ga", u".gd", u".ge", u".gf",
    u".gg", u".gh", u".gi", u".gl", u".gm", u".gn", u".gp", u".gq", u".gr", u".gs", u".gt", u".gu",
    u".gw", u".gy", u".hk", u".hm", u".hn", u".hr", u".ht", u".hu", u".id", u".ie", u".il", u".im",
    u".in", u".io", u".iq", u".ir", u".is", u".it", u".je", u".jm", u".jo", u".jp", u".ke", u".kg",
    u".kh", u".ki", u".km", u".kn", u".kp", u".kr", u".kw", u".ky", u".kz", u".la", u".lb", u".lc",
    u".li", u".lk", u".lr", u".ls", u".lt", u".lu", u".lv", u".ly", u".ma", u".mc", u".md", u".me",
    u".mg", u".mh", u".mk", u".ml", u".mm", u".mn", u".mo", u".mp", u".mq", u".mr", u".ms", u".mt",
    u".mu", u".mv", u".mw", u".mx", u".my", u".mz", u".na", u".nc", u".ne", u".nf", u".ng", u".ni",
    u".nl", u".no", u".np", u".nr", u".nu", u".nz", u".om", u".pa", u".pe", u".pf", u".pg", u".ph",
    u".pk", u".pl", u".pn", u".pr", u".ps", u".pt", u".pw", u".py", u".qa", u".re", u".ro", u".rs",
    u".ru", u".rw", u".sa", u".sb", u".sc", u".sd", u".se", u".sg", u".sh", u".si", u".sk", u".sl",
    u".sm", u".sn", u".sr", u".st", u".su", u".sv", u".sy", u".sz", u".tc", u".td", u".tf", u".tg",
    u".th", u".tj", u".tk", u".tl", u".tm", u".tn", u".to", u".tr", u".tt", u".tv", u".tw", u".tz",
    u".ua", u".ug", u".uk", u".us", u".uy", u".uz", u".va", u".vc", u".ve", u".vg", u".vi", u".vn",
    u".vu", u".wf", u".ws", u".ye", u".yt", u".za", u".zm", u".zw",     u".arpa", u".com", u".info", u".net", u".org", u".biz", u".name", u".pro", u".aero", u".asia",
    u".cat", u".coop", u".edu", u".gov", u".int", u".jobs", u".mil", u".museum", u".mobi", u".tel",
    u".travel"};
// clang-format on
static_assert(std::size(KCodesDomaines) == 264);

// The row reached from ATirage walking the table from its first row.
size_t Rang(uint32_t ATirage) {
  size_t i = 0;
  while (ATirage >= KGroupes[i].Poids) ATirage -= KGroupes[i++].Poids;
  return i;
}

size_t TirerGroupe(TMoteurAleatoire& AMoteur, bool AVoyelle) {
  return AVoyelle ? Rang(TRandomObjet::Entier(AMoteur, KPoidsVoyelles))
                  : Rang(TRandomObjet::Entier(AMoteur, KPoidsConsonnes) + KPoidsVoyelles);
}

bool EstConsonne(char16_t c) {
  return UStringView(u"bcdfghjklmnpqrstvwxz").find(c) != UStringView::npos;
}

// ADate moved by AMois months, its day kept within the month reached.
TDateTime MoisDecales(TDateTime ADate, int32_t AMois) {
  int32_t a, m, j;
  DecoderDate(ADate, a, m, j);
  int32_t t = a * 12 + (m - 1) + AMois;
  a = t / 12;
  m = t % 12 + 1;
  return EncoderDate(a, m, std::min(j, JoursDuMois(a, m)));
}

}  // namespace random_objet

TMoteurAleatoire& MoteurAleatoireObjets() {
  if (random_objet::GMoteurSubstitue) return *random_objet::GMoteurSubstitue;
  static TMoteurAleatoire LMoteur{std::random_device{}()};
  return LMoteur;
}

TSubstitutionMoteurAleatoire::TSubstitutionMoteurAleatoire(TMoteurAleatoire& AMoteur)
    : FAncien(random_objet::GMoteurSubstitue) {
  random_objet::GMoteurSubstitue = &AMoteur;
}
TSubstitutionMoteurAleatoire::~TSubstitutionMoteurAleatoire() {
  random_objet::GMoteurSubstitue = FAncien;
}

// --- TRandomObjet: the draws

uint32_t TRandomObjet::Entier(TMoteurAleatoire& AMoteur, uint32_t ABorne) {
  if (ABorne <= 1) return 0;
  return std::uniform_int_distribution<uint32_t>(0, ABorne - 1)(AMoteur);
}

double TRandomObjet::Reel(TMoteurAleatoire& AMoteur) {
  return static_cast<double>(AMoteur()) / 4294967296.0;
}

double TRandomObjet::Normal(TMoteurAleatoire& AMoteur, double AMoyenne, double AEcartType) {
  double u, v, s;
  do {
    u = 2 * Reel(AMoteur) - 1;
    v = 2 * Reel(AMoteur) - 1;
    s = u * u + v * v;
  } while (s >= 1 || s == 0);
  return AMoyenne + AEcartType * u * std::sqrt(-2 * std::log(s) / s);
}

// --- TRandomMot

std::span<const TRandomMot::TGroupe> TRandomMot::Groupes() {
  return random_objet::KGroupes;
}

UString TRandomMot::GetMot(TMoteurAleatoire& AMoteur, int32_t ALongueurMax, int32_t ALongueurMin) {
  if (ALongueurMax == 1)
    return UString(1, static_cast<char16_t>(u'a' + TRandomObjet::Entier(AMoteur, 26)));
  // Target length: T > 0, T < max (from 2), T > min (when set). Bounds that
  // leave no length are refused; after many draws outside them, the nearest
  // length within them is taken rather than drawing for ever.
  const bool LMax = ALongueurMax >= 2, LMin = ALongueurMin > 0;
  const int32_t LBas = std::max(1, LMin ? ALongueurMin + 1 : 1);
  const int32_t LHaut = LMax ? ALongueurMax - 1 : INT32_MAX;
  if (LBas > LHaut)
    throw ERangeError(Format(RS_LongueursMotIncompatibles, {ALongueurMin, ALongueurMax}));
  int32_t LCible = 0;
  for (int i = 0;; ++i) {
    const double x = TRandomObjet::Normal(AMoteur, 9.6, 4.8);
    LCible = x >= INT32_MAX ? INT32_MAX : x <= INT32_MIN ? INT32_MIN : static_cast<int32_t>(x);
    if (LCible >= LBas && LCible <= LHaut) break;
    if (i == 10000) {
      LCible = std::clamp(LCible, LBas, LHaut);
      break;
    }
  }

  UString r;
  size_t g = random_objet::Rang(
      TRandomObjet::Entier(AMoteur, random_objet::KPoidsVoyelles + random_objet::KPoidsConsonnes));
  bool LVoyelle = g < KNombreVoyelles;
  for (;;) {
    UStringView LGroupe = random_objet::KGroupes[g].Lettres;
    if (LGroupe == u"h" && !r.empty()) {
      g = random_objet::TirerGroupe(AMoteur, LVoyelle);
      continue;
    }
    if (!LVoyelle && !r.empty() && LGroupe.size() == 1 &&
        UStringView(u"cfgprst").find(LGroupe[0]) != UStringView::npos &&
        !random_objet::EstConsonne(r.back())) {
      if (LGroupe[0] != u'r' || TRandomObjet::Reel(AMoteur) < 0.5) r += LGroupe;
    }
    r += LGroupe;
    if (LVoyelle && static_cast<int64_t>(r.size()) > LCible) break;
    LVoyelle = !LVoyelle;
    g = random_objet::TirerGroupe(AMoteur, LVoyelle);
  }
  if (ALongueurMax > 0 && static_cast<int64_t>(r.size()) > ALongueurMax) r.resize(ALongueurMax);
  return r;
}

// --- TRandomObjet

std::span<const char16_t* const> TRandomObjet::CodesDomaines() {
  return random_objet::KCodesDomaines;
}

std::bitset<256> TRandomObjet::GetEnsembleCardinal(TMoteurAleatoire& AMoteur, uint32_t ARang,
                                                   uint32_t ANombre) {
  std::bitset<256> r;
  for (uint32_t i = 0; i < std::min(ARang, ANombre); ++i) {
    const uint32_t v = 1 + Entier(AMoteur, ARang);
    if (v <= 255) r.set(v);
  }
  return r;
}

uint32_t TRandomObjet::GetCardinal(TMoteurAleatoire& AMoteur, uint32_t AMaxElement,
                                   std::span<const uint32_t> AInterdits) {
  std::set<uint32_t> LInterdits;
  for (uint32_t v : AInterdits)
    if (v >= 1 && v <= AMaxElement) LInterdits.insert(v);
  if (LInterdits.size() >= AMaxElement)
    throw ERangeError(Format(RS_AucunCardinalLibre, {static_cast<int64_t>(AMaxElement)}));
  for (;;) {
    const uint32_t v = 1 + Entier(AMoteur, AMaxElement);
    if (!LInterdits.contains(v)) return v;
  }
}

TDateTime TRandomObjet::GetDate(TMoteurAleatoire& AMoteur, TDateTime ADateAvant,
                                TDateTime ADateApres, int32_t ANombreAppels) {
  int32_t k = std::max(1, ANombreAppels);
  int32_t ab, mb, jb, ah, mh, jh;
  DecoderDate(std::min(ADateAvant.Valeur, ADateApres.Valeur), ab, mb, jb);
  DecoderDate(std::max(ADateAvant.Valeur, ADateApres.Valeur), ah, mh, jh);
  const auto Tirer = [&](int32_t APremier, int32_t ADernier) {
    return APremier + static_cast<int32_t>(Entier(
                          AMoteur, static_cast<uint32_t>(std::abs(ADernier - APremier) / k) + 1));
  };
  const int32_t a = Tirer(ab, ah);
  if (a != ab && a != ah) k = 1;
  const int32_t m = Tirer(a == ab ? mb : 1, a == ah ? mh : 12);
  int32_t LDernier;
  if (a == ah && m == mh) {
    LDernier = jh;
  } else {
    LDernier = JoursDuMois(a, m);
    k = 1;
  }
  const int32_t j = Tirer(a == ab && m == mb ? jb : 1, LDernier);
  return EncoderDate(a, m, j);
}

TDateTime TRandomObjet::GetDateMoinsDUnAn(TMoteurAleatoire& AMoteur, TDateTime ANow) {
  int32_t a, m, j;
  DecoderDate(ANow, a, m, j);
  TDateTime LDebut = random_objet::MoisDecales(ANow, -12);
  if (EstAnneeBissextile(a)) LDebut = LDebut + 1;
  return GetDate(AMoteur, LDebut, ANow, 1);
}

TDateTime TRandomObjet::GetDatePlusDUnAn(TMoteurAleatoire& AMoteur, TDateTime ANow) {
  return GetDate(AMoteur, random_objet::MoisDecales(ANow, -24),
                 random_objet::MoisDecales(ANow, -13), 1);
}

UString TRandomObjet::GetEmail(TMoteurAleatoire& AMoteur, int32_t ALongueurMax) {
  const UString c = random_objet::KCodesDomaines[Entier(AMoteur, 263)];
  const int32_t n = static_cast<int32_t>(c.size());
  int32_t n1 = 5;
  if (n + 11 < ALongueurMax) n1 += static_cast<int32_t>(Entier(AMoteur, ALongueurMax - n - 11));
  const UString w1 = TRandomMot::GetMot(AMoteur, n1, 0);
  const int32_t LReste = ALongueurMax - n1 - n - 1;
  const UString w2 = TRandomMot::GetMot(AMoteur, LReste > 0 ? LReste : 0, 0);
  return w1 + u"@" + w2 + c;
}

TypeDomaine TRandomObjet::GetListeSemaines(TMoteurAleatoire& AMoteur, uint32_t ANombreElements) {
  const std::bitset<256> e = GetEnsembleCardinal(AMoteur, 52, ANombreElements);
  TypeDomaine d;
  for (int32_t w = 1; w <= 52; ++w)
    if (e.test(w)) d.AjouterSemaine(w);
  return d;
}

int32_t TRandomObjet::GetOrdre(TMoteurAleatoire& AMoteur) {
  return 1 + static_cast<int32_t>(Entier(AMoteur, 2147483646));
}

}  // namespace tessaron

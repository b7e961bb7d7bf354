/*
 * Computes calendar cuts as sets of weeks, leaving the writing of them to the caller. The
 * trimester and semester cuts clamp the last week, intersect the working weeks with the year, then
 * let Grandir extend each period until it holds its quota; the last period takes whatever remains.
 * Targets count working weeks, but the resulting domains are continuous and include the holiday
 * weeks between them. The other functions check period descriptions against the year, propose
 * replacement codes, align dates and compare domains. No state is kept between calls, and unusable
 * input raises EArgumentInvalide before any result is returned.
 */
#include "school/structure/PeriodeCalendrierDecoupage.h"

#include <algorithm>
#include <string>

#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/core/ExceptionsServices.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_CodeT1, u"T1");
TS_RESOURCESTRING(RS_CodeT2, u"T2");
TS_RESOURCESTRING(RS_CodeT3, u"T3");
TS_RESOURCESTRING(RS_Trimestre1, u"Trimestre 1");
TS_RESOURCESTRING(RS_Trimestre2, u"Trimestre 2");
TS_RESOURCESTRING(RS_Trimestre3, u"Trimestre 3");
TS_RESOURCESTRING(RS_CodeT12, u"T12");
TS_RESOURCESTRING(RS_CodeT13, u"T13");
TS_RESOURCESTRING(RS_CodeT23, u"T23");
TS_RESOURCESTRING(RS_CodeS1, u"S1");
TS_RESOURCESTRING(RS_CodeS2, u"S2");
TS_RESOURCESTRING(RS_Semestre1, u"Semestre 1");
TS_RESOURCESTRING(RS_Semestre2, u"Semestre 2");

constexpr TColor KCouleursTrimestres[] = {0x00FF00, 0xCC66FF, 0xFF9933};
constexpr TColor KCouleursSemestres[] = {0xFFCCFF, 0xFFFFCC};

int32_t Borner(int32_t G) {
  return std::clamp(G, 0, KDerniereSemaineDomaine);
}

// Weeks from ADebut on, until the set holds ACible working weeks or reaches
// week G; starts with weeks ADebut..ADebut+AInitiales-1.
TypeDomaine Grandir(int32_t ADebut, int32_t AInitiales, int32_t ACible, int32_t G,
                    const TypeDomaine& AOuvrees) {
  // The product of two domains is their intersection, so only working weeks count towards ACible.
  // With a target of 12 and two holiday weeks among the first 12, the set grows to week 14 if
  // weeks 13 and 14 are worked. AInitiales must not exceed ACible, or the period could overshoot
  // its quota.
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, std::min(ADebut + AInitiales - 1, G));
  for (int32_t s = ADebut + AInitiales; (d * AOuvrees).NombreSemaines() < ACible && s <= G; ++s)
    d.AjouterSemaine(s);
  return d;
}

TypePeriodeDecoupee Periode(TypeOrigineCreationPeriodeCalendrier AOrigine, const UString& ALibelle,
                            const UString& AAbreviation, TColor ACouleur,
                            const TypeDomaine& ADomaine,
                            TypeOrigineCreationAlternance AOrigineAlternance, const UString& ACode,
                            uint32_t ANumerateur) {
  // The values are positional and must follow the field order of TypePeriodeDecoupee. ALibelle
  // fills both Libelle and LibelleRacine.
  return TypePeriodeDecoupee{AOrigine, ALibelle,           ALibelle, AAbreviation, ACouleur,
                             ADomaine, AOrigineAlternance, ACode,    ANumerateur};
}

UString Nombre(int32_t n) {
  return U(std::to_string(n));
}

}  // namespace

TypeDomaine SemainesJusqua(int32_t G) {
  TypeDomaine d;
  d.AjouterIntervalle(1, Borner(G));
  return d;
}

TypeDecoupageTrimestres DecouperEnTrimestres(const TypeParametresDecoupage& p) {
  const uint32_t N = p.NombreSemaines;
  // Splits N without loss, the remainder going to the earliest trimesters: 52 gives 18, 17 and 17.
  const uint32_t LNumerateurs[] = {(N + 2) / 3, (N + 1) / 3, N / 3};
  const int32_t G = Borner(p.DerniereSemaine);
  const TypeDomaine LOuvrees = p.SemainesOuvrees * SemainesJusqua(G);
  const int32_t H = LOuvrees.NombreSemaines();
  if (H < 3) throw EArgumentInvalide(Charger(RS_SemainesInsuffisantesTrimestre));
  int32_t t1 = p.NbSemainesT1, t2 = p.NbSemainesT2;
  // Keeps at least one working week for the third trimester. With quotas of 12 and 12, H = 20
  // falls back to 6 and 6, leaving 8; H = 25 keeps 12 and 12, leaving 1.
  if (H <= t1 + t2) t1 = t2 = H / 3;
  // Starting one week short changes nothing: t1 - 1 weeks hold at most t1 - 1 working ones, so the
  // loop still adds the last.
  const TypeDomaine D1 = Grandir(1, t1 - 1, t1, G, LOuvrees);
  const TypeDomaine D2 = Grandir(int32_t(D1.DerniereSemaine()) + 1, t2, t2, G, LOuvrees);
  // Runs to G whatever its working weeks, so the three domains cover weeks 1 to G without gap or
  // overlap.
  TypeDomaine D3;
  D3.AjouterIntervalle(int32_t(D2.DerniereSemaine()) + 1, G);
  const TypeDomaine D[] = {D1, D2, D3};
  const UString LCodes[] = {Charger(RS_CodeT1), Charger(RS_CodeT2), Charger(RS_CodeT3)};
  const UString LLibelles[] = {Charger(RS_Trimestre1), Charger(RS_Trimestre2),
                               Charger(RS_Trimestre3)};
  TypeDecoupageTrimestres r;
  // The cast needs the origins of T1, T2 and T3 to be consecutive in the enumeration.
  for (int k = 0; k < 3; ++k)
    r.Trimestres.push_back(
        Periode(OCPC_Expl_Trimestriel, LLibelles[k], LCodes[k], KCouleursTrimestres[k], D[k],
                TypeOrigineCreationAlternance(OCA_PreSiTrim_T1 + k), LCodes[k], LNumerateurs[k]));
  // a and b index D and LNumerateurs; with N = 52, T12 gets 18 + 17 = 35.
  const auto Paire = [&](TypeOrigineCreationAlternance o, const UString& c, int a, int b) {
    r.Paires.push_back({o, c, a, b, D[a] + D[b], LNumerateurs[a] + LNumerateurs[b]});
  };
  Paire(OCA_PreSiTrim_T12, Charger(RS_CodeT12), 0, 1);
  Paire(OCA_PreSiTrim_T13, Charger(RS_CodeT13), 0, 2);
  Paire(OCA_PreSiTrim_T23, Charger(RS_CodeT23), 1, 2);
  return r;
}

std::vector<TypePeriodeDecoupee> DecouperEnSemestres(const TypeParametresDecoupage& p) {
  const uint32_t N = p.NombreSemaines;
  const int32_t G = Borner(p.DerniereSemaine);
  const TypeDomaine LOuvrees = p.SemainesOuvrees * SemainesJusqua(G);
  const int32_t H = LOuvrees.NombreSemaines();
  if (H < 2) throw EArgumentInvalide(Charger(RS_SemainesInsuffisantesSemestre));
  int32_t s = p.NbSemainesS1;
  // A first semester taking all H working weeks would leave none for the second. With a quota of
  // 18, H = 18 gives 9 and 9, while H = 30 gives 18 and 12.
  if (s >= H) s = H / 2;
  const TypeDomaine D1 = Grandir(1, s, s, G, LOuvrees);
  TypeDomaine D2;
  D2.AjouterIntervalle(int32_t(D1.DerniereSemaine()) + 1, G);
  return {Periode(OCPC_Expl_Semestriel, Charger(RS_Semestre1), Charger(RS_CodeS1),
                  KCouleursSemestres[0], D1, OCA_PreSiSem_S1, Charger(RS_CodeS1), (N + 1) / 2),
          Periode(OCPC_Expl_Semestriel, Charger(RS_Semestre2), Charger(RS_CodeS2),
                  KCouleursSemestres[1], D2, OCA_PreSiSem_S2, Charger(RS_CodeS2), N / 2)};
}

std::vector<TypePeriodeDecoupee> DecouperEnSemaines(int32_t G, const TypeDomaine& AH,
                                                    const TypeDomaine& AQZ1,
                                                    const TypeDomaine& AQZ2, TColor ACouleurQZ1,
                                                    TColor ACouleurQZ2) {
  // Tests G before it is clamped; the loop then stops at week 52 even for a larger G.
  if (G < 2) throw EArgumentInvalide(Charger(RS_SemainesInsuffisantesHebdomadaire));
  std::vector<TypePeriodeDecoupee> r;
  for (int32_t i = 1; i <= Borner(G); ++i) {
    TypeDomaine d;
    d.AjouterSemaine(i);
    if (AH.Contient(i)) {
      const TColor c = AQZ1.Contient(i)   ? ACouleurQZ1
                       : AQZ2.Contient(i) ? ACouleurQZ2
                                          : CCouleurSemaineSansFrequence;
      r.push_back(Periode(OCPC_Expl_Hebdo, Charger(RS_LibelleSemaine) + u" " + Nombre(i), Nombre(i),
                          c, d, OCA_Expl_Hebdo, Nombre(i), 1));
    } else {
      // The abbreviation is the same for all holiday weeks, while the alternation code adds the
      // number to stay distinct: week 9 gives "F" and "F9".
      const UString f = Charger(RS_PrefixeSemaineFeriee);
      r.push_back(Periode(OCPC_Expl_Hebdo, Charger(RS_LibelleSemaineFeriee) + u" " + Nombre(i), f,
                          CCouleurSemaineSansFrequence, d, OCA_Expl_Hebdo, f + Nombre(i), 0));
    }
    // Replaces the full label that Periode put there: the root is "5" for working week 5 and "F"
    // for any holiday week.
    r.back().LibelleRacine = r.back().Abreviation;
  }
  return r;
}

std::vector<TypeSpecPeriode> SpecsCalendrierTest() {
  const auto De = [](int32_t a, int32_t b) {
    TypeDomaine d;
    d.AjouterIntervalle(a, b);
    return d;
  };
  // The domains are disjoint and cover weeks 1 to 52, as DomainesDesSpecs demands. A year ending
  // before week 21 leaves the last one empty, which that function refuses.
  return {TypeSpecPeriode::Create(u"TestNormal1", u"N1", u"N1", 0xFF0000, De(1, 10)),
          TypeSpecPeriode::Create(u"TestMono1", u"M1", u"", 255, De(11, 11)),
          TypeSpecPeriode::Create(u"TestMono2", u"M2", u"", 255, De(12, 12)),
          TypeSpecPeriode::Create(u"TestPatho1", u"P1", u"", 255, De(13, 14)),
          TypeSpecPeriode::Create(u"TestPatho2", u"P2", u"", 255, De(15, 20)),
          TypeSpecPeriode::Create(u"TestNormal2", u"N2", u"N2", 0xFF0000, De(21, 52))};
}

std::vector<TypeDomaine> DomainesDesSpecs(std::span<const TypeSpecPeriode> ASpecs,
                                          int32_t ADerniereSemaine) {
  const TypeDomaine LAnnee = SemainesJusqua(ADerniereSemaine);
  TypeDomaine LFaites;
  std::vector<TypeDomaine> r;
  for (const TypeSpecPeriode& s : ASpecs) {
    // Cutting to the year comes first, so 21..52 in a 40-week year becomes 21..40 instead of being
    // refused.
    const TypeDomaine R = s.DomainePeriode * LAnnee;
    if (R.EstVide()) throw EArgumentInvalide(Charger(RS_DomainePeriodeApresFinAnnee));
    if (!R.EstDisjoint(LFaites)) throw EArgumentInvalide(Charger(RS_RecouvrementDomainesPeriodes));
    LFaites.AjouterDomaine(R);
    r.push_back(R);
  }
  // LFaites holds only weeks of the year, so this inclusion amounts to equality.
  if (!(LAnnee <= LFaites)) throw EArgumentInvalide(Charger(RS_PeriodesNonExhaustives));
  return r;
}

std::vector<UString> CandidatsRenommage(UStringView ACode) {
  std::vector<UString> r;
  for (const char16_t* l = KLettresPourRenommage; *l; ++l) {
    UString c(ACode);
    // "S1" gives "S1U", "S1V" and so on; "T12" gives "U12", "V12". A code of three or more
    // characters keeps its length.
    if (c.size() <= 2)
      c += *l;
    else
      c[0] = *l;
    r.push_back(std::move(c));
  }
  return r;
}

void CalerDatesSurSemaines(TDateTime& APremiereDate, TDateTime& ADerniereDate,
                           int32_t APremierJourSemaine) {
  // The weekday before Sunday is taken as Sunday.
  const int32_t LVeille = APremierJourSemaine > 1 ? APremierJourSemaine - 1 : 1;
  double d = JourEntier(APremiereDate.Valeur);
  // Seven steps reach any weekday; the bound also ends the loop if APremierJourSemaine is not a
  // weekday number.
  for (int k = 0; k < 7 && JourDeLaSemaine(d) != APremierJourSemaine; ++k) d -= 1;
  APremiereDate = TDateTime(d);
  double f = JourEntier(ADerniereDate.Valeur);
  for (int k = 0; k < 7 && JourDeLaSemaine(f) != LVeille; ++k) f += 1;
  ADerniereDate = TDateTime(f);
}

// Walks AU run by run and tests only the ends of each. If a period shrinks from 3..8 to 3..6, an
// alternation on 3..6 fails, because week 7 was in AO but is not in AD. One on 3..9 passes: week 9
// is outside both, and week 3 is inside both with week 2 in neither.
bool AlternanceCompatible(const TypeDomaine& AO, const TypeDomaine& AD, const TypeDomaine& AU) {
  if (!(AD <= AU)) return false;
  const auto DansLesDeux = [&](int32_t s) { return AO.Contient(s) && AD.Contient(s); };
  const auto DansAucun = [&](int32_t s) { return !AO.Contient(s) && !AD.Contient(s); };
  // A run's end fits when it lies outside both, or inside both with its
  // outer neighbour inside both or outside both.
  const auto BordCompatible = [&](int32_t s, int32_t AVoisin) {
    if (DansAucun(s)) return true;
    return DansLesDeux(s) && (DansLesDeux(AVoisin) || DansAucun(AVoisin));
  };
  for (int32_t s = 1; s <= KDerniereSemaineDomaine; ++s) {
    if (!AU.Contient(s)) continue;
    // Extends l to the run's last week, relying on Contient being false past the last week of the
    // domain.
    int32_t l = s;
    while (AU.Contient(l + 1)) ++l;
    if (!BordCompatible(s, s - 1) || !BordCompatible(l, l + 1)) return false;
    // The loop's own increment then moves to l + 1, already known to be outside AU, so each run is
    // tested once.
    s = l;
  }
  return true;
}

}  // namespace tessaron

// The cutting of a calendar into periods, as pure functions over the weeks of
// the year: the trimesters, the semesters, the weeks of the weekly calendar,
// the six periods of the test calendar, the renaming letters of a taken
// alternation code, the snapping of dates to whole grid weeks and the test
// that tells whether an alternation still fits a period whose weeks moved.
// The calendar periods service (ImplServiceSco_PeriodeCalendrier.cpp) writes
// what they describe. Week counts above 52 are cut to the week sets' capacity.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/TypesGraphiques.h"
#include "school/model/structure/Type_OrigineCreationAlternance.h"
#include "school/model/structure/Type_OrigineCreationPeriodeCalendrier.h"
#include "school/model/structure/Type_OrigineCreationRAPCC.h"
#include "valeurs/Domaine.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SemainesInsuffisantesTrimestre,
                  u"Nombre de semaines insuffisantes pour un découpage en trimestre");
TS_RESOURCESTRING(RS_SemainesInsuffisantesSemestre,
                  u"Nombre de semaines insuffisantes pour un découpage en semestre");
TS_RESOURCESTRING(RS_SemainesInsuffisantesHebdomadaire,
                  u"Nombre de semaines insuffisantes pour un découpage hebdomadaire");
TS_RESOURCESTRING(RS_DomainePeriodeApresFinAnnee,
                  u"Un des domaines de périodes dépasse la fin d'année");
TS_RESOURCESTRING(RS_RecouvrementDomainesPeriodes, u"Recouvrement des domaines de périodes");
TS_RESOURCESTRING(RS_PeriodesNonExhaustives, u"Périodes non exhaustives");
TS_RESOURCESTRING(RS_LibelleSemaine, u"Semaine");
TS_RESOURCESTRING(RS_LibelleSemaineFeriee, u"Semaine fériée");
TS_RESOURCESTRING(RS_PrefixeSemaineFeriee, u"F");

// The colour of holiday weeks and of weeks without a frequency colour.
inline constexpr TColor CCouleurSemaineSansFrequence = 255;

// The description of one period to create (the test calendar's).
struct TypeSpecPeriode {
  UString LibellePeriode;
  UString AbreviationPeriode;
  TypeDomaine DomainePeriode;
  TColor CouleurPeriode = 0;
  UString CodeAlternance;  // empty: no alternation

  static TypeSpecPeriode Create(UString ALibelle, UString AAbreviation, UString ACodeAlternance,
                                TColor ACouleur, const TypeDomaine& ADomaine) {
    return TypeSpecPeriode{std::move(ALibelle), std::move(AAbreviation), ADomaine, ACouleur,
                           std::move(ACodeAlternance)};
  }
};

// What a cut counts on: G the last week counted from the first date's week,
// the working weeks (those with a worked day that is no public holiday), N
// the year's week count (for the numerators), the country's defaults.
struct TypeParametresDecoupage {
  int32_t DerniereSemaine = 0;
  TypeDomaine SemainesOuvrees;
  uint32_t NombreSemaines = 0;
  int32_t NbSemainesT1 = 12;
  int32_t NbSemainesT2 = 12;
  int32_t NbSemainesS1 = 18;
};

// One period of a cut and the alternation it is tied to.
struct TypePeriodeDecoupee {
  TypeOrigineCreationPeriodeCalendrier OriginePeriode = OCPC_Utilisateur;
  UString Libelle;
  UString LibelleRacine;
  UString Abreviation;
  TColor Couleur = 0;
  TypeDomaine Domaine;
  TypeOrigineCreationAlternance OrigineAlternance = OCA_Utilisateur;
  UString Code;
  uint32_t Numerateur = 0;
};

// An alternation made of two trimesters ("T12", "T13", "T23"): its domain is
// the union of theirs, its numerator the sum.
struct TypeAlternanceDeuxTrimestres {
  TypeOrigineCreationAlternance Origine = OCA_Utilisateur;
  UString Code;
  int32_t Premier = 0;  // indexes of the two trimesters, 0..2
  int32_t Second = 0;
  TypeDomaine Domaine;
  uint32_t Numerateur = 0;
};

struct TypeDecoupageTrimestres {
  std::vector<TypePeriodeDecoupee> Trimestres;       // three
  std::vector<TypeAlternanceDeuxTrimestres> Paires;  // T12, T13, T23
};

// Weeks 1 to G, within 1..52.
TypeDomaine SemainesJusqua(int32_t G);
// The three trimesters. EArgumentInvalide when W holds fewer than 3 working weeks.
TypeDecoupageTrimestres DecouperEnTrimestres(const TypeParametresDecoupage& AParametres);
// The two semesters. EArgumentInvalide when W holds fewer than 2 working weeks.
std::vector<TypePeriodeDecoupee> DecouperEnSemestres(const TypeParametresDecoupage& AParametres);
// One period per week 1..G: a week in AH "Semaine i" with the colour of QZ1,
// else QZ2, else 255; a holiday week "Semaine fériée i" with a numerator-0
// alternation "Fi". EArgumentInvalide when G is below 2.
std::vector<TypePeriodeDecoupee> DecouperEnSemaines(int32_t G, const TypeDomaine& AH,
                                                    const TypeDomaine& AQZ1,
                                                    const TypeDomaine& AQZ2, TColor ACouleurQZ1,
                                                    TColor ACouleurQZ2);
// The six periods of the automatic test calendar.
std::vector<TypeSpecPeriode> SpecsCalendrierTest();
// The weeks each period description gets, within weeks 1..ADerniereSemaine.
// EArgumentInvalide for a domain left empty, domains that meet, or weeks
// 1..ADerniereSemaine not all covered.
std::vector<TypeDomaine> DomainesDesSpecs(std::span<const TypeSpecPeriode> ASpecs,
                                          int32_t ADerniereSemaine);

// The 22 renaming letters, U V W X Y Z A B C D E F G I J K L M N O P R.
inline constexpr char16_t KLettresPourRenommage[] = u"UVWXYZABCDEFGIJKLMNOPR";
// The codes tried, in order, to free ACode: ACode and a letter when it has at
// most 2 characters, else ACode with its first character replaced.
std::vector<UString> CandidatsRenommage(UStringView ACode);

// The first date moved back to the week's first weekday APremierJourSemaine
// (1 = Sunday), the last forward to the weekday before it (Sunday for a
// week starting on Sunday as for one starting on Monday).
void CalerDatesSurSemaines(TDateTime& APremiereDate, TDateTime& ADerniereDate,
                           int32_t APremierJourSemaine);

// Whether an alternation covering AU still fits a period whose weeks go from
// AO to AD: AD within AU, and each run of AU starting and ending either on a
// week outside both AO and AD, or on one inside both whose outer neighbour is
// in both or in neither.
bool AlternanceCompatible(const TypeDomaine& AO, const TypeDomaine& AD, const TypeDomaine& AU);

}  // namespace tessaron

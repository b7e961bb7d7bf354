// Calendar-aware operations on week sets (Domaine.h): continuity and
// fortnightly chains, ranks, extension by weeks before and after, week sets
// made from dates, from a string of 52 flags and from a bracketed list of
// school or calendar week numbers, the month sets, and the texts of a week
// set as week numbers or as dates in the wordings a format text selects.
//
// Weeks are counted from the first day of week 1 (TMethodesCalendrier);
// calendar weeks are ISO 8601 weeks. Dates are written by the process's date
// settings (foundation/noyau/FormatDate.h). No operation raises: week
// numbers outside 1..52 are ignored, dates that are not numbers or lie
// outside years 1..9999 give the empty set, and texts that cannot be read
// give the empty set.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// A set of numbers 0..255 (32 bytes, bit n = number n).
using TypeEnsembleOctets = TEnsemble<uint8_t, 0, 255>;

class TMethodesDomaine : public TClasseNonInstanciable {
 public:
  // The set is one run of consecutive weeks (false when empty).
  static bool EstContinu(const TypeDomaine& ADomaine);
  // Every week from the first to the last; the empty set stays empty.
  static void RendreContinu(TypeDomaine& ADomaine);
  // Fills the gaps of every fortnightly chain of the set (see EstEnQuinzaine):
  // 1, 3, 5, 10, 12, 20, 21 become 1..5, 10..12, 20, 21.
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
  // Removes weeks ADebut..AFin (taken within 1..52); nothing when AFin < ADebut.
  static void SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine);
  // Flips the weeks of the mask, keeps the others.
  static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
  // For a week of the set, its rank in the set (from 1); otherwise its rank
  // among the weeks 1..ASemaine (at most 52) that are not in the set.
  static uint32_t RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine);
  // The first set is greater as a 64-bit number: it holds the latest week at
  // which the two differ.
  static bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
  // The first ANombreSemaines weeks of the set (all of them when it holds
  // fewer; none for a count of 0 or less).
  static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, int32_t ANombreSemaines);
  // Widens each run of the set by weeks before and after (within 1..52); a
  // widened run may swallow the next, which is then not widened again. A
  // negative count narrows the run's start or end; the run itself is left
  // behind in any case. True when the result differs from the set.
  static bool Etendre(int32_t ANombreSemainesAvant, int32_t ANombreSemainesApres,
                      const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu);
  // The fortnightly chain at the start of the set: two isolated weeks or
  // more, each two weeks after the previous (3, 5, 7: 3, 7, true). Without
  // one, ADebut..AFin is the first run when it spans several weeks (2, 3, 5:
  // 2, 3), else its single week (3, 5, 6: 3, 3); the empty set gives 0, 0.
  static void EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin,
                             bool& AEstEnQuinzaine);
  // From the school week n of ADate counted from APremiereDate: n alone, or
  // with AOnRemplit every week 1..n (1..n-1 without ADateComprise); a date
  // before week 1 gives the empty set, one after week 52 the full year with
  // AOnRemplit and the empty set without.
  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                     bool ADateComprise);
  // Every week between those of the two dates (in either order); empty when
  // either lies outside weeks 1..52.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin,
                                      TDateTime APremiereDate);
  // The bracket text of the numbers 1..AMaximum + 1 of the set ("[1..3,7]").
  static UString TraceDebug(const TypeEnsembleOctets& AEnsemble, uint8_t AMaximum);
  // 52 characters, the i-th "1" when week i is in the set, else "0".
  static UString ToStringWithoutBracket(const TypeDomaine& AValeur);
  // Week i when the i-th character is not "0"; empty for a text of fewer
  // than 52 characters (characters after the 52nd are ignored).
  static TypeDomaine CreerDepuisString(UStringView AValeur);
  // Reads "[50..2,7]": numbers separated by "," and runs "a..b" that wrap
  // from 53 to 1. The numbers are school weeks, or with ACalendaire ISO
  // calendar weeks of the school year starting on APremiereDate (those below
  // the calendar week of its start fall in the next calendar year). Numbers
  // outside 0..255, school weeks outside 1..52, runs whose bounds lie outside
  // 1..53 and calendar weeks that do not exist or fall outside the year are
  // ignored; a text without its brackets or holding an item that is not an
  // integer gives the empty set.
  static TypeDomaine CreerDepuisStrDomaine(UStringView AValeur, bool ACalendaire,
                                           TDateTime APremiereDate);
  // The bracket text, each number the school week or with ACalendaire the
  // calendar week of the school week's first day ("?" when that day lies
  // outside years 1..9999).
  static UString ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire,
                              TDateTime APremiereDate);
  // The dates from the first day of the first week (day AIndJourSemDeb of
  // it, not before ADateMin) to the last day of the last week (day
  // AIndJourSemFin, not after ADateMax), in the wording and date letters of
  // AFormatDate: "duau dd mm yyyy" gives "du 12/03/2014 au 19/03/2014",
  // "entrele dd mmmm yyyy" "entre le 28 février et le 06 mars 2014", "tiret
  // ..." "12 mars 2014 - 19 mars 2014". "?" for the empty set or a date
  // outside years 1..9999.
  static UString ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                           TDateTime ADateMin, TDateTime ADateMax, uint32_t AIndJourSemDeb,
                           uint32_t AIndJourSemFin, UStringView AFormatDate);
  // ToStrDate of each run of the set, joined by blanks.
  static UString ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                            TDateTime ADateMin, TDateTime ADateMax, uint32_t AIndJourSemDeb,
                            uint32_t AIndJourSemFin, UStringView AFormatDate);
  // ToStrDate of each run of the set, joined by " " + ASeparateur + " ".
  static UString ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine,
                                          TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                          TDateTime ADateMax, uint32_t AIndJourSemDeb,
                                          uint32_t AIndJourSemFin, UStringView AFormatDate,
                                          UStringView ASeparateur);
  // The first day of the set's first week (not before ADateMin), after
  // "le" when the format holds it; "?" for the empty set.
  static UString ToStrDatePremiereSemaine(const TypeDomaine& ADomaine,
                                          TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                          uint32_t AIndJourSemDeb, UStringView AFormatDate);
  // Month rank m (1..13) at bit m - 1, and back from bits 0..12.
  static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);
  // The weeks (within 1..52) that month rank AMois (1..13) of the school year
  // starting on APremiereDate covers; empty for another rank.
  static TypeDomaine SemainesDuMois(uint8_t AMois, TDateTime APremiereDate);
  // "semaine 3 - 7": the first and last weeks, school or calendar ones.
  static UString ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                     bool AAvecSemainesCalendaires);
};

}  // namespace tessaron

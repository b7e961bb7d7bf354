// Formatting of phone numbers, date and time format strings, week-day names,
// and names carrying a number.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct TypeTelephonePortable {
  UString Indicatif;  // the dialling prefix
  UString Numero;
};
TS_DECRIRE_RECORD(TypeTelephonePortable, (Indicatif, Numero))

class TUtilitaireTelephone : public TClasseNonInstanciable {
 public:
  // Trimmed, without its spaces, ".", "/" and "-".
  static UString StrTelephoneToNumeroTelephone(UStringView AStrTelephone);
  // The trimmed number; when it is not empty and the given text has at most
  // 10 characters, its characters 1-2, 3-4, 5-6, 7-8 and 9-10 joined by spaces.
  static UString FormateNumeroDeTelephoneAvecEspaces(UStringView ANoTelephone);
  // The number with spaces, after "(prefix) " when asked and the prefix is
  // not blank; empty when the number is.
  static UString FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                  bool AAvecIndicatif);
  // The trimmed number padded with spaces to 12 characters; empty when blank.
  static UString FormateNumeroDeTelephonePourTMaskEdit(UStringView ANoTelephone);
};

// Format strings of the date formatter, with the French locale's separators.
class TUtilitaireDate : public TClasseNonInstanciable {
 public:
  static constexpr char16_t SeparateurDate = u'/';
  static constexpr char16_t SeparateurHeure = u':';
  // "dd/mm" or "dd mmm", then "/yy" or " yy" with the year.
  static UString GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
  // "dd/mm/yyyy" or "dd mmm yyyy".
  static UString GetFormatDateCourtEtAnnee(bool AAvecChiffre);
  // "dd mmmmm", then " yyyy" with the year.
  static UString GetFormatDateLong(bool AAvecAnnee);
  // "yyyymmdd", then "hhnn" with the time.
  static UString GetFormatDatePourComparaison(bool AAvecHeure);
  // "hh:mm", then ":ss" with the seconds.
  static UString GetFormatHeure(bool AAvecSeconde);
};

class TUtilitaireJourSemaine : public TClasseNonInstanciable {
 public:
  // The French short or long name of the day APremierJourSemaine + AIndice
  // (1 is Sunday, 7 Saturday; 7 is taken off a sum above 7). Raises
  // ERangeError when that is still not a day.
  static UString JourToStr(int APremierJourSemaine, int AIndice, bool ANomLong);
};

// True when the trimmed texts differ, case and diacritics ignored.
bool DifferentSansAccentsNiCasse(UStringView A, UStringView B);

// ANom without a final "_<digits>", cut to ALongueurMax - ANbChiffres - 1
// characters, then "_" and AValeur on ANbChiffres digits; ANom + "_ERREUR" cut
// to ALongueurMax when the digits do not fit. Raises EInvalidOp for a
// negative AValeur.
UString NomAvecNumero(UStringView ANom, int ALongueurMax, int AValeur, int ANbChiffres);

}  // namespace tessaron

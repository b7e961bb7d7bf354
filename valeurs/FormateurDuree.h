// Duration texts: the formatters that write a duration in one notation (hours
// and minutes "1h30", hours minutes and seconds, decimal hours, hours and
// hundredths, sequences of the grid, a verbose form for traces) and read it
// back, answering a TErreurChaineEnDuree that says what is wrong with a text
// that cannot be read. Formatters are plain objects, freed by their owner; a
// formatter is used by one thread at a time.
//
// The module keeps the settings of time texts, fixed at program start: the
// hour letter "h", the minutes text "mn", the seconds letter "s", and a copy
// of the locale's decimal and thousands separators.
#pragma once

#include <cstdint>

#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TParametresTextesDurees {
  UString UniteHeures = u"h";
  UString UniteMinutes = u"mn";
  UString UniteSecondes = u"s";
  // The locale's number settings: decimal separator (also the separator of
  // hundredths of an hour) and thousands separator.
  TParametresFormat Nombres = ParametresFormatParDefaut();
};

// The module's settings. Set at program start, before any formatter is used.
TParametresTextesDurees& ParametresTextesDurees();

// "Impossible de convertir en durée la chaîne "<text>"." followed, when
// there is one, by a blank and the detail.
class TErreurChaineEnDuree : public TErreur {
 public:
  TS_CLASSE(TErreurChaineEnDuree, TErreur)
  template <std::same_as<bool> B>
  explicit TErreurChaineEnDuree(B ALiberer) : TErreur(ALiberer) {}
  TErreurChaineEnDuree(UStringView AChaine, UStringView ADetail);
};

class TCustomFormateurDuree {
 public:
  virtual ~TCustomFormateurDuree() = default;
  // The text of the duration; a duration that is not a number or infinite
  // gives the empty text (except for the trace formatter).
  virtual UString DureeEnChaine(TypeDuree ADuree) const = 0;
  // Nil when the text was read into ADuree; otherwise the error, ADuree being
  // then not a number. Never raises.
  virtual IPtr<IErreur> TryChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) const = 0;

  // The duration; raises Exception with the error's message.
  TypeDuree ChaineEnDuree(UStringView AChaine) const;
  // The duration, or ADefaut when the text cannot be read.
  TypeDuree ChaineEnDureeDef(UStringView AChaine, TypeDuree ADefaut) const;
};

// "1h30": the hours (thousands grouped), the hours unit, the minutes on two
// digits, the minutes unit; "- " in front of a negative duration.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutes(UString AUniteHeures, UString AUniteMinutes,
                                   UString ASeparateurMilliers);
  UString DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) const override;

 private:
  UString FUniteHeures;
  UString FUniteMinutes;
  UString FSeparateurMilliers;
  UString FMasqueUnites;
  UString FMasqueSeparateurMilliers;
};

// "1h 05mn 03s".
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(UString AUniteHeures, UString AUniteMinutes,
                                             UString AUniteSecondes, UString ASeparateurMilliers);
  UString DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) const override;

 private:
  UString FUniteHeures;
  UString FUniteMinutes;
  UString FUniteSecondes;
  UString FSeparateurMilliers;
  UString FMasqueUnites;
  UString FMasqueSeparateurMilliers;
};

// Hours as a decimal number with two decimals ("1,50").
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
 public:
  UString DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) const override;
};

// Hours and hundredths of an hour, so that whole minutes give whole
// hundredths (61 minutes: "1,02").
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
 public:
  UString DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) const override;
};

// Hours and hundredths shortened: the hundredths of an hour that the
// duration shows, divided by 100, in the general format (no trailing zeros,
// the locale's decimal separator): "1,5", "2", "0,02".
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
 public:
  UString DureeEnChaine(TypeDuree ADuree) const override;
};

// A number of sequences of the grid, DureeSequence minutes each. While the
// sequence duration is 0 nothing can be written (the empty text) and a text
// reads as the zero duration.
class TFormateurDureeEnSequences : public TCustomFormateurDuree {
 public:
  uint32_t DureeSequence() const { return FDureeSequence; }
  void SetDureeSequence(uint32_t AValeur) { FDureeSequence = AValeur; }
  UString DureeEnChaine(TypeDuree ADuree) const override;
  // A text that is not a number is refused.
  IPtr<IErreur> TryChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) const override;

 private:
  uint32_t FDureeSequence = 0;
};

// "NAN", "+ infini", "- infini", "0", or the value in days with "." as
// decimal separator followed by " soit" and its days, hours, minutes,
// seconds and milliseconds ("1.5 soit 1 jour 12 heures").
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
 public:
  UString DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) const override;
};

namespace detail {
// A real number written with ASeparateur as decimal separator, blanks around
// it allowed; false when the text is not one.
bool LireReel(UStringView ATexte, char16_t ASeparateur, double& AValeur);
}  // namespace detail

}  // namespace tessaron

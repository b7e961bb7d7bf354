// The duration tool: the one object through which the school code writes
// durations and reads them back in the display mode the user chose (hours and
// minutes, hours and hundredths, or sequences of the grid), converts between
// durations and counts of units, rounds a duration to a multiple of another,
// sums and sorts durations. It owns one formatter of each kind
// (FormateurDuree.h), created on first use.
//
// The server registers one tool in the service locator under IOutilDuree's
// GUID at its initialisation (EnregistrerOutilDuree); GetOutilDuree finds it.
// The tool is meant for the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"
#include "valeurs/Duree.h"
#include "valeurs/FormateurDuree.h"

namespace tessaron {

// Display modes of durations.
enum TypeModeAffichageDuree : uint8_t {
  MAD_HeuresEtMinutes = 0,
  MAD_HeuresEtCentiemes = 1,
  MAD_Sequences = 2,
};

// Options of the rounding operations. They act on the quotient once it has
// been rounded to the nearest integer, so that none of them changes a result.
inline constexpr uint32_t ODA_ArrondiInferieur = 1;
inline constexpr uint32_t ODA_ArrondiSuperieur = 2;
inline constexpr uint32_t ODA_AuMoinsUn = 8;

// Reading operations answer nil when the text was read, else the reading
// error (TErreurChaineEnDuree).
struct IOutilDuree : public virtual IInterface {
  TS_INTERFACE(IOutilDuree, "{B70DA47C-0BEE-4650-AFB0-8A784F9C10EA}");
  // 0 hours and minutes, 1 hours and hundredths, 2 sequences (0 at creation).
  virtual void SetModeAffichage(uint8_t AMode) = 0;
  // Minutes per sequence of the sequences formatter.
  virtual void SetDureeSequence(uint32_t AValeur) = 0;
  // In the current mode; empty for another mode value.
  virtual void DureeEnChaine(TypeDuree ADuree, UString& AChaine) = 0;
  // In the current mode; nil, and a zero duration, for another mode value.
  virtual IPtr<IErreur> ChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) = 0;
  virtual void DureeEnChaineEnHeuresEtMinutes(TypeDuree ADuree, UString& AChaine) = 0;
  virtual IPtr<IErreur> ChaineEnDureeEnHeuresEtMinutes(UStringView AChaine, TypeDuree& ADuree) = 0;
  virtual void DureeEnChaineEnHeuresMinutesEtSecondes(TypeDuree ADuree, UString& AChaine) = 0;
  virtual void DureeEnChaineEnHeuresEtCentiemes(TypeDuree ADuree, UString& AChaine) = 0;
  virtual IPtr<IErreur> ChaineEnDureeEnHeuresEtCentiemes(UStringView AChaine,
                                                         TypeDuree& ADuree) = 0;
  // "1,5" for an hour and a half; empty for a duration that is not finite.
  virtual void DureeEnChaineEnCentiemesMinimise(TypeDuree ADuree, UString& AChaine) = 0;
  virtual void DureeMultiplieeEnChaine(TypeDuree ADuree, UString& AChaine, double AFacteur) = 0;
  // ANombre units of which AUnitesParHeure make an hour, in the current mode.
  virtual void UnitesEnChaine(int32_t AUnitesParHeure, UString& AChaine, double ANombre) = 0;
  virtual void MinutesEnChaine(int32_t AMinutes, UString& AChaine) = 0;
  // The text read in the current mode, in minutes rounded to the nearest; 0
  // when it cannot be read.
  virtual int32_t ChaineEnMinutes(UStringView AChaine) = 0;
  virtual void MinutesEnChaineEnHeuresEtMinutes(int32_t AMinutes, UString& AChaine) = 0;
  virtual void DureeEnChainePourDebogage(TypeDuree ADuree, UString& AChaine) = 0;
  virtual void DureeEnChaineEnSequences(TypeDuree ADuree, UString& AChaine) = 0;
  virtual IPtr<IErreur> ChaineEnDureeEnSequences(UStringView AChaine, TypeDuree& ADuree) = 0;
  // As DureeEnChaine, the sequences mode writing hours and minutes.
  virtual void DureeEnChaineHorsSequences(TypeDuree ADuree, UString& AChaine) = 0;
  // As ChaineEnDuree, the sequences mode reading hours and minutes.
  virtual IPtr<IErreur> ChaineEnDureeHorsSequences(UStringView AChaine, TypeDuree& ADuree) = 0;
  // ADuree / AUnite rounded to the nearest integer, halves to even, within
  // -2147483647..2147483647. EInvalidOp when the quotient is not a number.
  virtual int32_t NombreDeFois(TypeDuree ADuree, TypeDuree AUnite, uint32_t AOptions) = 0;
  // The multiple of AUnite nearest to ADuree.
  virtual void ArrondirAuMultiple(TypeDuree ADuree, TypeDuree AUnite, TypeDuree& AResultat,
                                  uint32_t AOptions) = 0;
  // NombreDeFois (ANombre x ADuree, AUnite).
  virtual int32_t NombreDeFoisMultiple(double ANombre, TypeDuree ADuree, uint32_t AOptions,
                                       TypeDuree AUnite) = 0;
  virtual void Multiplier(TypeDuree ADuree, TypeDuree& AResultat, double AFacteur) = 0;
  // TypeDuree::Div.
  virtual int32_t DiviserEntier(TypeDuree ADuree, TypeDuree AUnite) = 0;
  // ANombre / (24 x AUnitesParHeure) days.
  virtual void DureeDepuisUnites(int32_t AUnitesParHeure, TypeDuree& AResultat, double ANombre) = 0;
  // The duration in units of which AUnitesParHeure make an hour, rounded to
  // the nearest (halves up), within 32 bits. EInvalidOp for a duration that
  // is not a number.
  virtual int32_t DureeEnUnites(TypeDuree ADuree, int32_t AUnitesParHeure) = 0;
  // Twice NombreDeFois (AHeures hours, AUnite).
  virtual int32_t NombreDeDemiUnitesDansHeures(TypeDuree AUnite, double AHeures) = 0;
  // From zero.
  virtual void Somme(const std::vector<TypeDuree>& ADurees, TypeDuree& ATotal) = 0;
  // A new array sorted by TComparerDuree::ComparerDurees, or its opposite.
  virtual void Trier(const std::vector<TypeDuree>& ADurees, std::vector<TypeDuree>& ATriees,
                     bool ADecroissant) = 0;
};

class TOutilDuree : public TObjetInterfacable, public virtual IOutilDuree {
 public:
  TS_CLASSE(TOutilDuree, TObjetInterfacable)
  TS_INTERFACES(IOutilDuree)
  explicit TOutilDuree(bool ALibererSurDerniereReference = true);
  ~TOutilDuree() override;

  void SetModeAffichage(uint8_t AMode) override { FModeAffichage = AMode; }
  void SetDureeSequence(uint32_t AValeur) override;
  void DureeEnChaine(TypeDuree ADuree, UString& AChaine) override;
  IPtr<IErreur> ChaineEnDuree(UStringView AChaine, TypeDuree& ADuree) override;
  void DureeEnChaineEnHeuresEtMinutes(TypeDuree ADuree, UString& AChaine) override;
  IPtr<IErreur> ChaineEnDureeEnHeuresEtMinutes(UStringView AChaine, TypeDuree& ADuree) override;
  void DureeEnChaineEnHeuresMinutesEtSecondes(TypeDuree ADuree, UString& AChaine) override;
  void DureeEnChaineEnHeuresEtCentiemes(TypeDuree ADuree, UString& AChaine) override;
  IPtr<IErreur> ChaineEnDureeEnHeuresEtCentiemes(UStringView AChaine, TypeDuree& ADuree) override;
  void DureeEnChaineEnCentiemesMinimise(TypeDuree ADuree, UString& AChaine) override;
  void DureeMultiplieeEnChaine(TypeDuree ADuree, UString& AChaine, double AFacteur) override;
  void UnitesEnChaine(int32_t AUnitesParHeure, UString& AChaine, double ANombre) override;
  void MinutesEnChaine(int32_t AMinutes, UString& AChaine) override;
  int32_t ChaineEnMinutes(UStringView AChaine) override;
  void MinutesEnChaineEnHeuresEtMinutes(int32_t AMinutes, UString& AChaine) override;
  void DureeEnChainePourDebogage(TypeDuree ADuree, UString& AChaine) override;
  void DureeEnChaineEnSequences(TypeDuree ADuree, UString& AChaine) override;
  IPtr<IErreur> ChaineEnDureeEnSequences(UStringView AChaine, TypeDuree& ADuree) override;
  void DureeEnChaineHorsSequences(TypeDuree ADuree, UString& AChaine) override;
  IPtr<IErreur> ChaineEnDureeHorsSequences(UStringView AChaine, TypeDuree& ADuree) override;
  int32_t NombreDeFois(TypeDuree ADuree, TypeDuree AUnite, uint32_t AOptions) override;
  void ArrondirAuMultiple(TypeDuree ADuree, TypeDuree AUnite, TypeDuree& AResultat,
                          uint32_t AOptions) override;
  int32_t NombreDeFoisMultiple(double ANombre, TypeDuree ADuree, uint32_t AOptions,
                               TypeDuree AUnite) override;
  void Multiplier(TypeDuree ADuree, TypeDuree& AResultat, double AFacteur) override;
  int32_t DiviserEntier(TypeDuree ADuree, TypeDuree AUnite) override;
  void DureeDepuisUnites(int32_t AUnitesParHeure, TypeDuree& AResultat, double ANombre) override;
  int32_t DureeEnUnites(TypeDuree ADuree, int32_t AUnitesParHeure) override;
  int32_t NombreDeDemiUnitesDansHeures(TypeDuree AUnite, double AHeures) override;
  void Somme(const std::vector<TypeDuree>& ADurees, TypeDuree& ATotal) override;
  void Trier(const std::vector<TypeDuree>& ADurees, std::vector<TypeDuree>& ATriees,
             bool ADecroissant) override;

 private:
  const TCustomFormateurDuree& HeuresEtMinutes();
  const TCustomFormateurDuree& HeuresEtCentiemes();
  const TCustomFormateurDuree& PourDebogage();
  const TCustomFormateurDuree& CentiemesMinimise();
  const TCustomFormateurDuree& HeuresMinutesEtSecondes();
  TFormateurDureeEnSequences& Sequences();

  uint8_t FModeAffichage = MAD_HeuresEtMinutes;
  std::unique_ptr<TFormateurDureeEnHeuresEtMinutes> FHeuresEtMinutes;
  std::unique_ptr<TFormateurDureeEnHeuresEtCentiemes> FHeuresEtCentiemes;
  std::unique_ptr<TFormateurDureePourDebogage> FPourDebogage;
  std::unique_ptr<TFormateurDureeEnHeuresEtCentiemesMinimise> FCentiemesMinimise;
  std::unique_ptr<TFormateurDureeEnHeuresEtMinutesEtSecondes> FHeuresMinutesEtSecondes;
  std::unique_ptr<TFormateurDureeEnSequences> FSequences;
};

// The tool registered in the service locator; nil when none is, or off the
// main thread.
IPtr<IOutilDuree> GetOutilDuree();
// Creates a tool and registers it in the service locator under IOutilDuree's
// GUID (the server's initialisation). Raises EListError when one is there.
void EnregistrerOutilDuree();

}  // namespace tessaron

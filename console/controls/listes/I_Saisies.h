// What the console's in-place inputs (a text, integer or time edit shown
// over a list cell) share with the rest of the console: the interface that
// drives an input, the keys that end one, the process-wide state telling how
// the last input ended, and the watch that ends the input when the user
// clicks elsewhere (an application event filter, installed with the input).
// One dynamic input at a time. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/objets/ObjetInterfacable.h"

class QWidget;

namespace tessaron {

struct IControleDynamiqueSaisie : public virtual IInterface {
  TS_INTERFACE(IControleDynamiqueSaisie, "{58366D2B-98DB-4F02-993B-22A3F5383FA0}");
  // Records in the end state how the input ends; the input decides its value
  // from AValidee and its own content.
  virtual void EnregistrerFinSaisie(bool AValidee) = 0;
  // The input is showing.
  virtual bool EstActif() = 0;
  // The input's widget.
  virtual QWidget* GetHandle() = 0;
};

enum TypeToucheDeValidation : uint8_t {
  tvAucune,
  tvRetour,
  tvTabulationAvant,
  tvTabulationArriere,
  tvFlecheHaut,
  tvFlecheBas,
  tvDebut,
  tvFin,
  tvPageHaut,
  tvPageBas,
  tvFlecheGauche,
  tvFlecheDroite
};

// Lets an input's owner change or drop (set to 0) each typed character.
using TypeProcKeyOverride = std::function<void(char16_t& AKey)>;

// Flags of the end state; 0 while an input runs. The value counts as
// accepted when FinSaisieAcceptee is set and FinSaisieAnnulee is not.
constexpr uint8_t FinSaisieAcceptee = 1;
constexpr uint8_t FinSaisieAnnulee = 2;
constexpr uint8_t FinSaisieErreur = 4;
constexpr uint8_t FinSaisieToucheValidation = 8;
constexpr uint8_t FinSaisieSortieChamp = 16;
// Ended by the program, value dropped.
constexpr uint8_t FinSaisieParProgramme = FinSaisieAcceptee | FinSaisieAnnulee;
// Left by a click elsewhere, value accepted.
constexpr uint8_t FinSaisieParClic =
    FinSaisieAcceptee | FinSaisieToucheValidation | FinSaisieSortieChamp;

uint8_t GetEtatFinSaisie();
// With ARemplacer the state becomes AValeur; otherwise AValeur's flags are
// added to it.
void SetEtatFinSaisie(uint8_t AValeur, bool ARemplacer);

// Whether an input is active (by default: one is registered and EstActif);
// replaceable, nil restores the default.
using TypeTestSaisieActive = std::function<bool()>;
void SetTestSaisieActive(TypeTestSaisieActive ATest);

// When an input is active, sets the end state to FinSaisieParProgramme
// (AParProgramme) or FinSaisieParClic; answers whether one was. Callers open
// no new input while it answers true.
bool SaisieDynamiqueEnCours(bool AParProgramme);

// Registers AControle (held, counted) and starts watching the mouse; nil
// stops watching, clears the registration and releases the input.
void InstallerControleDynamique(IPtr<IControleDynamiqueSaisie> AControle);
// The registered input, nil when none.
IPtr<IControleDynamiqueSaisie> ControleDynamiqueInstalle();

// Whether a click on ACible may go on while the input AFenetreSaisie runs:
// the same widget, one inside it, or any target while a modal window other
// than the input's is in front.
bool EstCibleAutorisee(QWidget* ACible, QWidget* AFenetreSaisie);

}  // namespace tessaron

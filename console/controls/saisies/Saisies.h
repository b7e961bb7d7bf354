// In-place input: a borderless edit laid over a rectangle of another control
// (a list cell, a label, a dialog's field) for text, a time of day or a
// whole number, run in a nested loop until the user validates, cancels or
// clicks elsewhere; the key that ended it tells the caller where to go.
// One input at a time (I_Saisies.h). Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "console/controls/listes/I_Saisies.h"
#include "console/controls/modeles/Geometrie.h"
#include "foundation/noyau/Chaine.h"

class QWidget;

namespace tessaron {

class TKiVCustomAbstractList;
struct IControleFacadeEdition;

// Modifier bits of the key filters (Qt's values).
inline constexpr uint32_t ModificateurMaj = 0x02000000;
inline constexpr uint32_t ModificateurCtrl = 0x04000000;

// Whether the key (a Qt key code) validates the input: the key found in
// ATouche. ADebut / AFin: the caret stands at the start / end, nothing
// selected.
using TypeFiltreValidation = std::function<bool(int AToucheQt, uint32_t AModificateurs, bool ADebut,
                                                TypeToucheDeValidation& ATouche, bool AFin)>;

// The validation key of AToucheQt when it is among AAcceptees and its
// condition holds; tvAucune otherwise.
TypeToucheDeValidation ToucheDeValidation(int AToucheQt, std::initializer_list<int> AAcceptees,
                                          bool ADebut, bool AFin, uint32_t AModificateurs);
bool ValidationParRetour(int AToucheQt, uint32_t AModificateurs, bool ADebut,
                         TypeToucheDeValidation& ATouche, bool AFin);
bool ValidationParRetourOuTabulation(int AToucheQt, uint32_t AModificateurs, bool ADebut,
                                     TypeToucheDeValidation& ATouche, bool AFin);
// Return, Tab or Right; the key reported is tvRetour whichever validates.
bool ValidationParRetourTabulationOuDroite(int AToucheQt, uint32_t AModificateurs, bool ADebut,
                                           TypeToucheDeValidation& ATouche, bool AFin);

// All return true when the value was accepted; ATouche is written in every
// case, the values only on acceptance. A null filter is ValidationParRetour.
// AVerifierVideEnSortie: leaving a required empty field cancels.
bool SaisirTexte(QWidget* AParent, const TRect& ARect, int32_t ALongueurMax, bool AAutoSelect,
                 bool AObligatoire, TypeFiltreValidation AFiltre, bool AVerifierVideEnSortie,
                 TypeToucheDeValidation& ATouche, UString& ATexte,
                 TypeProcKeyOverride AKeyOverride = nullptr);
// Over a cell; in the list's creation mode the filter becomes
// ValidationParRetourTabulationOuDroite.
bool SaisirTexteDansListe(TKiVCustomAbstractList& AListe, int32_t ACol, int32_t ARow,
                          int32_t ALongueurMax, bool AAutoSelect, bool AObligatoire,
                          TypeFiltreValidation AFiltre, TypeToucheDeValidation& ATouche,
                          UString& ATexte, TypeProcKeyOverride AKeyOverride = nullptr);
// Over the control's edition rectangle; false at once (the running input
// ended as left) when an input was running.
bool SaisirTexteDansControle(QWidget& AControle, IControleFacadeEdition& AFacade,
                             int32_t ALongueurMax, bool AAutoSelect, bool AObligatoire,
                             TypeFiltreValidation AFiltre, TypeToucheDeValidation& ATouche,
                             UString& ATexte, TypeProcKeyOverride AKeyOverride = nullptr);
// AHeure: a fraction of a day; ATexteHeure the text shown, cleared first.
bool SaisirHeure(QWidget* AParent, const TRect& ARect, char16_t ASeparateur, bool AAutoSelect,
                 bool AObligatoire, TypeFiltreValidation AFiltre, TypeToucheDeValidation& ATouche,
                 double& AHeure, UString& ATexteHeure);
bool SaisirHeureDansControle(QWidget& AControle, IControleFacadeEdition& AFacade,
                             char16_t ASeparateur, bool AAutoSelect, bool AObligatoire,
                             TypeFiltreValidation AFiltre, TypeToucheDeValidation& ATouche,
                             double& AHeure, UString& ATexteHeure);
// A value outside [AMin, AMax] (when they differ) shows AMessageHorsBornes,
// or the standard one, and is refused; the undefined text is refused.
bool SaisirEntier(QWidget* AParent, const TRect& ARect, bool ANegatif, int32_t AMin, int32_t AMax,
                  bool AAutoSelect, bool AObligatoire, TypeFiltreValidation AFiltre,
                  TypeToucheDeValidation& ATouche, int32_t& AValeur, bool& AEstVide,
                  bool AVideAutorise, bool ADemarrerSansValeur,
                  const UString& AMessageHorsBornes = UString());
bool SaisirEntier(QWidget* AParent, const TRect& ARect, bool ANegatif, int32_t AMin, int32_t AMax,
                  bool AAutoSelect, bool AObligatoire, TypeFiltreValidation AFiltre,
                  TypeToucheDeValidation& ATouche, int32_t& AValeur,
                  bool ADemarrerSansValeur = false, const UString& AMessageHorsBornes = UString());

// Protocols of SaisirPort.
enum TypeProtocolePort : uint8_t { ppUdp, ppTcp, ppAucun };
// A port as a number (1–99999 typed) or, with AAvecNomsServices, a service
// name (30 characters, spaces removed), then classed (ClasserPort) with its
// message: a reserved port (1–49151) warns unless ASansAvertissementReserve,
// an unknown service warns, both accepted; 0 or above 65535 refused. False
// at once (the running input ended as left) when an input was running.
bool SaisirPort(UString& APort, TypeProtocolePort AProtocole, QWidget* AParent, const TRect& ARect,
                TypeToucheDeValidation& ATouche, bool AAvecNomsServices,
                bool ASansAvertissementReserve, bool AAttendreMessages,
                TypeFiltreValidation AFiltre = nullptr);

}  // namespace tessaron

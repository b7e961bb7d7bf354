// The pupil operations that meet the memberships, as functions over the
// base for the pupil service to call: a pupil created straight into a class
// (from the day without beginning to the open end), a delegate created so,
// the delegate status changed and the delegate's council constraints taken
// away. The pupil's own creation (logins, history, exam record) is the
// pupil service's, handed in. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

class TBaseXiSco;

// The pupil service's creation: name, first name, birth date; the new number.
using TCreationEleve =
    std::function<uint32_t(const UString& ANom, const UString& APrenom, TDateTime ADateNaissance)>;

// In a transaction: the pupil created, then in class ANumeroClasse (0: in
// none) from date 0 to the open end, notes forced. Raises
// EExceptionArticleInexistant for a class number that is no class, before
// anything is written.
uint32_t CreerEleveDansClasse(TBaseXiSco* ABase, const UString& ANom, const UString& APrenom,
                              TDateTime ADateNaissance, uint32_t ANumeroClasse,
                              const TCreationEleve& ACreer);
// As CreerEleveDansClasse, the pupil a delegate; class 0 is refused
// (EExceptionArticleInexistant) before anything is written.
uint32_t CreerEleveDelegue(TBaseXiSco* ABase, const UString& ANom, const UString& APrenom,
                           TDateTime ADateNaissance, uint32_t ANumeroClasse,
                           const TCreationEleve& ACreer);

// Nothing when the pupil's status is already AEstDelegue; otherwise, in a
// transaction, the status written, and for a pupil who stops being a
// delegate his council constraints taken away (EnleverContraintesDelegue).
void ChangerStatutDelegue(TBaseXiSco* ABase, uint32_t ANumeroEleve, bool AEstDelegue,
                          bool ALaisserDelegueDansAnciensConseils, TDateTime ADateReference);
// The pupil's council convocations and unavailabilities as a pupil go,
// through their services, in one level: a service that is not served or
// refuses raises and nothing changes.
void EnleverContraintesDelegue(TBaseXiSco* ABase, uint32_t ANumeroEleve,
                               bool ALaisserDelegueDansAnciensConseils, TDateTime ADateReference);

}  // namespace tessaron

// The checks made before the data server goes live, and their relay. A check
// (the backup task of a base, the archive task, the place of the base)
// refuses the putting in service by raising one of the data server's
// activation errors; the relay calls every registered check in registration
// order with the activation context and lets a refusal go on to whoever
// asked for the activation.
//
// The activation errors are declared by the data server's layer, above the
// checks: a check below it raises one by its class name (LeverErreurActivation)
// and that layer registers how each is raised. Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct TypeContexteActivation;

// The application-state events that the backup and archive tasks publish on
// a base's publisher: the path "ETATAPPLICATION" then (but for ECA_Tous) the
// value's name; the argument is a UString.
enum TypeRaccourciEvenementEtatApplication : uint8_t {
  ECA_Tous,
  ECA_PurgeRepertoireSauvegarde,
  ECA_EchecArchivage,
  ECA_EchecSauvegarde
};
inline constexpr const char16_t* KEvenementEtatApplication = u"ETATAPPLICATION";
const char16_t* NomEvenementEtatApplication(TypeRaccourciEvenementEtatApplication AEvenement);

struct IControleEtatApplication : public virtual IInterface {
  TS_INTERFACE(IControleEtatApplication, "{53FB839D-379D-4C28-9AC4-ECEFD226CBB1}");
  // Raises an activation error to refuse the putting in service.
  virtual void ControlerAvantActivation(const TypeContexteActivation& AContexte) = 0;
};

class TPublisher;
class TListeMessagesParDestinataire;  // service/application/MessagesAEnvoyer.h
struct IResultat;

// The application-state controller (service/application/ControleEtatApplication.h): the
// checks before going live, the subscriptions to the bases' application-state
// events and the messages kept for the administrators.
struct IControleurEtatApplication : public virtual IInterface {
  TS_INTERFACE(IControleurEtatApplication, "{0B0D7AD1-122B-4870-9C9C-F9B073D607F2}");
  // Appends the check.
  virtual void AjouterControle(const IPtr<IControleEtatApplication>& AControle) = 0;
  // Removes the check; true when it was there.
  virtual bool SupprimerControle(const IPtr<IControleEtatApplication>& AControle) = 0;
  // Subscribes to the base's "ETATAPPLICATION" events (failures, purges).
  virtual void AbonnerEvenements(TPublisher* APublisher) = 0;
  virtual void DesabonnerEvenements(TPublisher* APublisher) = 0;
  // The recipient's messages of those contexts, merged, taken out of the
  // store; nil when none. The caller owns the list.
  virtual IPtr<TListeMessagesParDestinataire> GetMessages(const std::vector<UString>& AContextes,
                                                          uint8_t AGenreUtilisateur,
                                                          uint32_t AIdentUtilisateur) = 0;
  // Keeps the message for the super-user; raises when there is none.
  virtual void AjouterMessageSPR(const UString& AContexte, const IPtr<IResultat>& AMessage) = 0;
  // Keeps the message for that recipient; never raises.
  virtual void AjouterMessage(const UString& AContexte, uint8_t AGenreUtilisateur,
                              const IPtr<IResultat>& AMessage, uint32_t AIdentUtilisateur) = 0;
};

// How the layer that declares an activation error raises it.
using TLeveurErreurActivation = void (*)(const UString& ATitre, const UString& AMessage);
// Registers the raiser of the error class ANomClasse (start-up, before any check).
bool EnregistrerLeveurErreurActivation(const char16_t* ANomClasse, TLeveurErreurActivation ALeveur);
// Raises the activation error of class ANomClasse with its title and message;
// when no raiser is registered for it (a program without the data server),
// an EErreurActivationNonDeclaree carrying the class name, the title and the
// message, so that a refusal is never lost.
[[noreturn]] void LeverErreurActivation(const char16_t* ANomClasse, const UString& ATitre,
                                        const UString& AMessage);

class EErreurActivationNonDeclaree : public Exception {
 public:
  EErreurActivationNonDeclaree(UString ANomClasse, UString ATitre, UString AMessage)
      : Exception(std::move(AMessage)),
        FNomClasse(std::move(ANomClasse)),
        FTitre(std::move(ATitre)) {}
  const UString& NomClasseErreur() const { return FNomClasse; }
  const UString& Titre() const { return FTitre; }

 private:
  UString FNomClasse;
  UString FTitre;
};

}  // namespace tessaron

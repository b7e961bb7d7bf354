// Network orders: serialisable objects that one side builds and sends and the
// other rebuilds from their class name and executes. The request form is the
// order's own fields (SerialiserParametres); the answer form is the result
// (an IResultat written as an interfaced object, nil for success) followed by
// what an order adds (SerialiserReponse). TFSModeRequete and TFSModeReponse
// are the two formats that choose between them. A command (TCommandeReseau)
// waits for no answer unless its sender asks for one.
//
// An order belongs to an interlocutor: the other end on whose behalf it runs
// (the receiver attaches it) or through which it is sent (Traiter hands the
// order to a sending behaviour of the interlocutor).
//
// Orders run on the server's main thread; the transport that carries them
// belongs to the data server.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "database/CommandeModification.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/Serialisation.h"
#include "invocation/Interlocuteur.h"

namespace tessaron {

class TNetBase;
class TLectureEcritureCommandesModifications;
class TOrdreReseau;

TS_RESOURCESTRING(RS_TentativeEnvoiConnexionClose, u"Tentative d'envoi sur connexion close");

struct IFSModeRequete : public virtual IInterface {
  TS_INTERFACE(IFSModeRequete, "{3F828176-B7DA-4D94-90E9-EB1D10C367B5}");
  virtual void SerialiserParametres(IFormatter* AFormateur) = 0;
  virtual void DeserialiserParametres(IFormatter* AFormateur) = 0;
};

struct IFSModeReponse : public virtual IInterface {
  TS_INTERFACE(IFSModeReponse, "{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}");
  virtual void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) = 0;
  virtual void DeserialiserReponse(IFormatter* AFormateur,
                                   TCustomFormatSerialisation* AContexte) = 0;
};

// The two ways an interlocutor sends an order. The result is nil on success,
// an error when the order could not be sent (or, synchronously, the order's
// own result).
struct IComportementSynchrone : public virtual IInterface {
  TS_INTERFACE(IComportementSynchrone, "{7606DE53-A70F-4084-A578-BC6890958A71}");
  virtual void EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                IPtr<IResultat>& AResultat) = 0;
};

struct IComportementAsynchrone : public virtual IInterface {
  TS_INTERFACE(IComportementAsynchrone, "{F1984F0B-18EC-488D-A65D-7C5C5501C646}");
  virtual void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                 IPtr<IResultat>& AResultat) = 0;
};

// A sending behaviour: how TOrdreReseau::Traiter hands an order to its
// interlocutor. Stateless; used through its single instance.
class TComportementCS {
 public:
  virtual ~TComportementCS() = default;
  virtual void Traiter(TOrdreReseau& AOrdreReseau, const IPtr<IInterlocuteur>& AInterlocuteur,
                       IPtr<IResultat>& AResultat, int32_t AAutorisationsSpeciales) const = 0;
};

// Sends without waiting, through the interlocutor's IComportementAsynchrone.
class TComportementAsynchrone : public TComportementCS {
 public:
  void Traiter(TOrdreReseau& AOrdreReseau, const IPtr<IInterlocuteur>& AInterlocuteur,
               IPtr<IResultat>& AResultat, int32_t AAutorisationsSpeciales) const override;
  static const TComportementAsynchrone& Instance();
};

// Sends and waits for the answer, through IComportementSynchrone.
class TComportementSynchrone : public TComportementCS {
 public:
  void Traiter(TOrdreReseau& AOrdreReseau, const IPtr<IInterlocuteur>& AInterlocuteur,
               IPtr<IResultat>& AResultat, int32_t AAutorisationsSpeciales) const override;
  static const TComportementSynchrone& Instance();
};

class TOrdreReseau : public TObjetSerialisable,
                     public virtual IFSModeRequete,
                     public virtual IFSModeReponse {
 public:
  TS_CLASSE(TOrdreReseau, TObjetSerialisable)
  TS_INTERFACES(IFSModeRequete, IFSModeReponse)
  // The virtual constructor: the order waits for an answer.
  explicit TOrdreReseau(bool ALibererSurDerniereReference)
      : TObjetSerialisable(ALibererSurDerniereReference) {}
  // An order of AInterlocuteur (counted: freed at its last release).
  explicit TOrdreReseau(IPtr<IInterlocuteur> AInterlocuteur);

  // Class-level: orders are created by TInstanciateurOrdreReseau.
  static void DeclarerInstanciateursClasse(const TClasse& AClasse, IInterface* AMetaInfo);

  // The request fields; none in the base.
  void SerialiserParametres(IFormatter*) override {}
  void DeserialiserParametres(IFormatter*) override {}
  // The result as an interfaced object (nil for success).
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  // AvantExecution, DoExecuter, keeps the result, then ApresExecution.
  void Executer(IPtr<IResultat>& AResultat);
  // Hands the order to AComportement with its interlocutor.
  virtual void Traiter(const TComportementCS& AComportement, int32_t AAutorisationsSpeciales,
                       IPtr<IResultat>& AResultat);
  // Nil here; an order that carries an exception raises it.
  virtual void DeclencherSiErreur(IPtr<IResultat>& AResultat);
  // The order's identity on the wire: its class name.
  UString GetNomOrdre() const { return ClassName(); }

  const IPtr<IInterlocuteur>& Interlocuteur() const { return FInterlocuteur; }
  void SetInterlocuteur(IPtr<IInterlocuteur> AInterlocuteur) {
    FInterlocuteur = std::move(AInterlocuteur);
  }
  bool AttendReponse() const { return FAttendReponse; }
  void SetAttendReponse(bool AValeur) { FAttendReponse = AValeur; }
  // The connection the order came from (not its interlocutor's number).
  int32_t IdentConnexion() const { return FIdentConnexion; }
  void SetIdentConnexion(int32_t AValeur) { FIdentConnexion = AValeur; }
  const IPtr<IResultat>& Resultat() const { return FResultat; }

 protected:
  // The order's work; nil for success.
  virtual void DoExecuter(IPtr<IResultat>& AResultat) = 0;
  virtual void AvantExecution() {}
  virtual void ApresExecution() {}

 private:
  IPtr<IInterlocuteur> FInterlocuteur;
  int32_t FIdentConnexion = 0;
  bool FAttendReponse = true;
  IPtr<IResultat> FResultat;
};

// Creates an order through its class's virtual constructor.
class TInstanciateurOrdreReseau : public TCustomInstanciateur {
 public:
  TS_CLASSE(TInstanciateurOrdreReseau, TCustomInstanciateur)
  using TCustomInstanciateur::TCustomInstanciateur;
  IInterface* Instancier() override;
};

// An order that its sender does not wait on.
class TCommandeReseau : public TOrdreReseau {
 public:
  TS_CLASSE(TCommandeReseau, TOrdreReseau)
  // The virtual constructor leaves the waiting flag set: the receiver goes by
  // the flag that precedes the order on the wire.
  explicit TCommandeReseau(bool ALibererSurDerniereReference)
      : TOrdreReseau(ALibererSurDerniereReference) {}
  // An order of AInterlocuteur that waits for nothing.
  explicit TCommandeReseau(IPtr<IInterlocuteur> AInterlocuteur);
};

// An order with an answer.
class TRequeteReseau : public TOrdreReseau {
 public:
  TS_CLASSE(TRequeteReseau, TOrdreReseau)
  using TOrdreReseau::TOrdreReseau;

  // The base the request works on; nil by default.
  virtual TNetBase* GetNetBase() { return nullptr; }
  // Whether that base is read-only on this side (a client's copy, a simulated
  // transaction); false by default.
  virtual bool EstBaseEnLectureSeule(TNetBase*) { return false; }
  // A request on a read-only base runs here at once; others go to the behaviour.
  void Traiter(const TComportementCS& AComportement, int32_t AAutorisationsSpeciales,
               IPtr<IResultat>& AResultat) override;

  // A signed 32-bit count, then the bytes.
  static void EcrireTableauOctets(IFormatter* AFormateur, const std::vector<uint8_t>& AOctets);
  // Raises EReadError, AOctets unchanged, when the count is negative or
  // beyond the bytes left in the formatter's stream.
  static void LireTableauOctets(IFormatter* AFormateur, std::vector<uint8_t>& AOctets);
};

// A service call made by a remote caller: the invocation's request bytes go,
// its answer bytes come back.
class TOrdreInvocationService : public TRequeteReseau {
 public:
  TS_CLASSE(TOrdreInvocationService, TRequeteReseau)
  using TRequeteReseau::TRequeteReseau;

  // The request bytes.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // The result, then the answer bytes.
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  std::vector<uint8_t> Requete;
  std::vector<uint8_t> Reponse;

 protected:
  // The interlocutor, seen as IInterlocuteurDistant, serves the request.
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// What carries change commands of a base.
struct ICommandeModification : public virtual IInterface {
  TS_INTERFACE(ICommandeModification, "{8C317FA4-30F7-44F4-AC22-765C0DE11619}");
  // The commands to send (replacing any set before).
  virtual void SetCommandes(std::vector<TypeCommandeSerialisee> ACommandes) = 0;
};

// Broadcasts the change commands of a base to the clients, which replay them.
class TNotificationsReseau : public TCommandeReseau, public virtual ICommandeModification {
 public:
  TS_CLASSE(TNotificationsReseau, TCommandeReseau)
  TS_INTERFACES(ICommandeModification)
  using TCommandeReseau::TCommandeReseau;

  void SetCommandes(std::vector<TypeCommandeSerialisee> ACommandes) override;
  const std::vector<TypeCommandeSerialisee>& Commandes() const { return FCommandes; }
  const std::vector<uint8_t>& OctetsRecus() const { return FOctetsRecus; }

  // The total size of the commands meant for the clients (signed 32 bits),
  // then their bytes in list order; the list is emptied.
  void SerialiserParametres(IFormatter* AFormateur) override;
  // Takes the command reader of the context's "NetBase", then the bytes.
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // Nothing either way.
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

 protected:
  // Replays the bytes received through the base's command reader.
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  std::vector<TypeCommandeSerialisee> FCommandes;
  std::vector<uint8_t> FOctetsRecus;
  TLectureEcritureCommandesModifications* FLecteur = nullptr;  // the base's
};

// Carries an exception to the other side and raises it there, as its own
// class with its message.
class TOrdreDeclencherException : public TCommandeReseau {
 public:
  TS_CLASSE(TOrdreDeclencherException, TCommandeReseau)
  explicit TOrdreDeclencherException(bool ALibererSurDerniereReference)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  // A serialisable exception is carried as it is (not owned: it must outlive
  // the order); any other becomes an owned EExceptionSerialisable with its
  // message.
  TOrdreDeclencherException(IPtr<IInterlocuteur> AInterlocuteur, const Exception& AException);
  ~TOrdreDeclencherException() override;

  const EExceptionSerialisable* ExceptionPortee() const { return FException; }
  bool PossedeException() const { return FPossedeException; }

  // The exception as an object.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // The result, then the exception as an object.
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  // Raises the exception (the order no longer holds it afterwards).
  void DeclencherSiErreur(IPtr<IResultat>& AResultat) override;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  void Oublier();
  // Replaces the exception by one read (owned); nothing changes when reading fails.
  void LireExceptionPortee(IFormatter* AFormateur);
  // Raises the exception carried (a plain EExceptionSerialisable when none).
  void Declencher();
  EExceptionSerialisable* FException = nullptr;
  bool FPossedeException = false;
};

// The request form of an order (any other object as by TFSTout).
class TFSModeRequete : public TFSTout {
 public:
  TS_CLASSE(TFSModeRequete, TFSTout)
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  static TFSModeRequete* Instance();
};

struct IAutorisationInvocation;

// The right of an order that any logged connection may send (a right of
// kind "logue" in invocation/droits.txt).
inline constexpr char16_t KDroitOrdreLogue[] = u"Lecture";

// The table of orders: the order classes that the data server accepts from
// its clients, by class name, each with the right it asks of the connection
// (empty: none). An order that is not declared is unknown.
class TTableOrdres {
 public:
  // Declares (or declares again, with the new right) the order class ANom.
  void DeclarerOrdre(const UString& ANom, const UString& ADroit = {});
  bool EstDeclare(const UString& ANom) const { return FOrdres.contains(ANom); }
  // The right of a declared order; empty for none or an unknown order.
  UString DroitOrdre(const UString& ANom) const;
  // Whether a connection whose rights AAutorisation grants (nil: none) may
  // have the order class ANom run: raises EExceptionSerialisable, "Ordre
  // inconnu : %s" for a class not declared, "Ordre %s refusé : droit %s non
  // accordé" for a right not granted. The order need not be built yet.
  void VerifierOrdreRecu(const UString& ANom, IAutorisationInvocation* AAutorisation) const;
  // Runs an order received from a connection whose rights AAutorisation
  // grants, once VerifierOrdreRecu let it through (it raises, running
  // nothing, otherwise).
  void ExecuterOrdreRecu(TOrdreReseau& AOrdre, IAutorisationInvocation* AAutorisation,
                         IPtr<IResultat>& AResultat) const;

 private:
  std::map<UString, UString> FOrdres;
};

// The answer form of an order (any other object as by TFSTout).
class TFSModeReponse : public TFSTout {
 public:
  TS_CLASSE(TFSModeReponse, TFSTout)
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  static TFSModeReponse* Instance();
};

}  // namespace tessaron

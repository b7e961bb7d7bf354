// The network orders of the users base. A process that works with the users
// base of a server without holding its file fetches a copy of it
// (TCommandeRecupererBaseUtilisateurs), then keeps it current from the change
// orders that the server sends after each creation, modification or deletion
// of a user, user group, user assignment, data server or secondary server
// (TOrdreModificationBaseUtilisateurs and its five kinds). Both sides reach
// their users base through the users-base manager of the service locator.
//
// The fetch hands out enciphered logins and passwords: it runs only for
// logged server peers and logged administrators, as the connection's rights
// say (IDroitsConnexionBaseUtilisateurs); anyone else is refused before the
// base is read. The change orders travel only from a server to its clients.
//
// Change order, wire form: Genre (int32), Numero (uint32), then for a
// creation or modification the record of its kind; references to other
// tables travel as Idents (0 for none) and arrive as the receiving side's
// articles (0 when that side lacks them). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "database/NetBaseUTI.h"
#include "protocol/OrdreReseau.h"

namespace tessaron {

class TMemoryStream;

// What the fetch of the users base asks of the connection it runs for. The
// connected-user context of the data server answers it for the request that
// runs; it is looked up under IGestionUtilisateurConnecte in the service
// locator.
struct IDroitsConnexionBaseUtilisateurs : public virtual IInterface {
  TS_INTERFACE(IDroitsConnexionBaseUtilisateurs, "{13805056-8AB5-4170-B627-742483A30D91}");
  // Logged in on this server.
  virtual bool ConnexionLoguee() = 0;
  // A server process of the installation: secondary server, HTTP server,
  // relay or web service.
  virtual bool PairServeur() = 0;
  // The logged user is an administrator of the data server (or the supervisor).
  virtual bool Administrateur() = 0;
};

// Logged, and a server peer or an administrator; false without rights.
bool PeutRecupererBaseUtilisateurs(IDroitsConnexionBaseUtilisateurs* ADroits);

// The interlocutor number of the users-base change orders, and the special
// authorisation masks they are sent with.
inline constexpr uint32_t KInterlocuteurBaseUtilisateurs = 8;
inline constexpr int32_t KMasqueModificationServeurs = 32;
inline constexpr int32_t KMasqueModificationUtilisateurs = 64;

class TCommandeReseauBaseUtilisateurs : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeReseauBaseUtilisateurs, TCommandeReseau)
  using TCommandeReseau::TCommandeReseau;
};

// Asks the server for its users base and loads the answer into the local
// users base. Request: UtilisateursSeulement (one byte). Answer: the result,
// UtilisateursSeulement, then the base as a byte stream (int32 length and
// bytes), empty when refused.
class TCommandeRecupererBaseUtilisateurs : public TCommandeReseauBaseUtilisateurs {
 public:
  TS_CLASSE(TCommandeRecupererBaseUtilisateurs, TCommandeReseauBaseUtilisateurs)
  explicit TCommandeRecupererBaseUtilisateurs(bool ALibererSurDerniereReference);
  // A fetch waits for its answer.
  TCommandeRecupererBaseUtilisateurs(IPtr<IInterlocuteur> AInterlocuteur,
                                     bool AUtilisateursSeulement);
  ~TCommandeRecupererBaseUtilisateurs() override;

  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  // Raises EReadError for a stream that the bytes received cannot hold.
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  // On the asking side, once the answer is read: a base received is loaded
  // into the local users base (its manager's errors propagate).
  void DeclencherSiErreur(IPtr<IResultat>& AResultat) override;

  bool GetUtilisateursSeulement() const { return FUtilisateursSeulement; }
  // The users base as bytes; created on first use.
  TMemoryStream* Flux();

 protected:
  // On the server: refused unless PeutRecupererBaseUtilisateurs, else the
  // users base (whole, or its users' four tables) with the servers' states.
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  bool FUtilisateursSeulement = false;
  std::unique_ptr<TMemoryStream> FFlux;
};

// A change of one article of a table of the users base, as the server
// announces it to its clients. The five kinds below add the record.
class TOrdreModificationBaseUtilisateurs : public TCommandeReseau {
 public:
  TS_CLASSE(TOrdreModificationBaseUtilisateurs, TCommandeReseau)
  explicit TOrdreModificationBaseUtilisateurs(bool ALibererSurDerniereReference)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  TOrdreModificationBaseUtilisateurs(IPtr<IInterlocuteur> AInterlocuteur, TypeGenreModifBU AGenre,
                                     uint32_t ANumero)
      : TCommandeReseau(std::move(AInterlocuteur)), FGenre(AGenre), FNumero(ANumero) {}

  // Genre, Numero, then the record unless a deletion. The references of the
  // record are written as Idents of the sender's users base.
  void SerialiserParametres(IFormatter* AFormateur) override;
  // The same; raises EReadError (nothing kept) for a malformed order: short
  // data, a kind or an enumeration out of range, a record whose Ident is
  // not Numero, a login or password that is not the text form of a
  // container that deciphers.
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // No answer either way.
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  TypeGenreModifBU Genre() const { return FGenre; }
  uint32_t Numero() const { return FNumero; }
  // The stored name of the table, its in-memory table in ABase, and the
  // special authorisation mask of the kind.
  virtual const char16_t* NomTable() const = 0;
  virtual TXiClientServeur_* Table(TBaseXiUTI* ABase) const = 0;
  virtual int32_t MasqueAutorisations() const = 0;

 protected:
  // The receiving side's users base applies the change directly to its
  // in-memory table, between the stored table's before and after hooks, and
  // announces a change that succeeded on the notifier of its kind. Nothing
  // happens without manager, users base or stored table.
  void DoExecuter(IPtr<IResultat>& AResultat) override;
  virtual void EcrireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) = 0;
  // ABase: the receiving side's users base (may be none: references nil).
  virtual void LireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) = 0;
  virtual void* Enregistrement() = 0;
  virtual uint32_t IdentEnregistrement() const = 0;
  virtual void Notifier(TypeGenreModifBU AGenre, TXiClientServeur_* ATable) = 0;

 private:
  TypeGenreModifBU FGenre = GM_Creation;
  uint32_t FNumero = 0;
};

// The kind of table T: the record kept, built with the interlocutor, the
// kind, the number and the record (empty for a deletion).
template <class T>
class TOrdreModificationBaseUtilisateursType : public TOrdreModificationBaseUtilisateurs {
 public:
  explicit TOrdreModificationBaseUtilisateursType(bool ALibererSurDerniereReference)
      : TOrdreModificationBaseUtilisateurs(ALibererSurDerniereReference) {}
  TOrdreModificationBaseUtilisateursType(IPtr<IInterlocuteur> AInterlocuteur,
                                         TypeGenreModifBU AGenre, uint32_t ANumero,
                                         const T& AEnregistrement)
      : TOrdreModificationBaseUtilisateurs(std::move(AInterlocuteur), AGenre, ANumero),
        FEnregistrement(AGenre == GM_Suppression ? T() : AEnregistrement) {}
  const T& EnregistrementRecu() const { return FEnregistrement; }

 protected:
  void* Enregistrement() override { return &FEnregistrement; }
  uint32_t IdentEnregistrement() const override { return FEnregistrement.Ident; }
  T FEnregistrement;
};

class TOrdreModificationUtilisateur
    : public TOrdreModificationBaseUtilisateursType<TypeUtilisateur> {
 public:
  TS_CLASSE(TOrdreModificationUtilisateur, TOrdreModificationBaseUtilisateurs)
  using TOrdreModificationBaseUtilisateursType::TOrdreModificationBaseUtilisateursType;
  const char16_t* NomTable() const override { return u"Utilisateur"; }
  TXiClientServeur_* Table(TBaseXiUTI* ABase) const override { return ABase->Utilisateurs(); }
  int32_t MasqueAutorisations() const override { return KMasqueModificationUtilisateurs; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void LireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void Notifier(TypeGenreModifBU AGenre, TXiClientServeur_* ATable) override;
};

// The group's Live@edu account does not travel.
class TOrdreModificationGroupeUtilisateurs
    : public TOrdreModificationBaseUtilisateursType<TypeGroupeUtilisateurs> {
 public:
  TS_CLASSE(TOrdreModificationGroupeUtilisateurs, TOrdreModificationBaseUtilisateurs)
  using TOrdreModificationBaseUtilisateursType::TOrdreModificationBaseUtilisateursType;
  const char16_t* NomTable() const override { return u"GroupeUtilisateurs"; }
  TXiClientServeur_* Table(TBaseXiUTI* ABase) const override { return ABase->Groupes(); }
  int32_t MasqueAutorisations() const override { return KMasqueModificationUtilisateurs; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void LireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void Notifier(TypeGenreModifBU AGenre, TXiClientServeur_* ATable) override;
};

class TOrdreModificationAffectationUtilisateur
    : public TOrdreModificationBaseUtilisateursType<TypeAffectationUtilisateur> {
 public:
  TS_CLASSE(TOrdreModificationAffectationUtilisateur, TOrdreModificationBaseUtilisateurs)
  using TOrdreModificationBaseUtilisateursType::TOrdreModificationBaseUtilisateursType;
  const char16_t* NomTable() const override { return u"AffectationUtilisateur"; }
  TXiClientServeur_* Table(TBaseXiUTI* ABase) const override { return ABase->Affectations(); }
  int32_t MasqueAutorisations() const override { return KMasqueModificationUtilisateurs; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void LireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void Notifier(TypeGenreModifBU AGenre, TXiClientServeur_* ATable) override;
};

// Chiffre and Racine of the publication settings do not travel.
class TOrdreModificationServeurDonnees
    : public TOrdreModificationBaseUtilisateursType<TypeServeurDonnees> {
 public:
  TS_CLASSE(TOrdreModificationServeurDonnees, TOrdreModificationBaseUtilisateurs)
  using TOrdreModificationBaseUtilisateursType::TOrdreModificationBaseUtilisateursType;
  const char16_t* NomTable() const override { return u"ServeurDonnees"; }
  TXiClientServeur_* Table(TBaseXiUTI* ABase) const override { return ABase->ServeursDonnees(); }
  int32_t MasqueAutorisations() const override { return KMasqueModificationServeurs; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void LireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void Notifier(TypeGenreModifBU AGenre, TXiClientServeur_* ATable) override;
};

class TOrdreModificationServeurSecondaire
    : public TOrdreModificationBaseUtilisateursType<TypeServeurSecondaire> {
 public:
  TS_CLASSE(TOrdreModificationServeurSecondaire, TOrdreModificationBaseUtilisateurs)
  using TOrdreModificationBaseUtilisateursType::TOrdreModificationBaseUtilisateursType;
  const char16_t* NomTable() const override { return u"ServeurSecondaire"; }
  TXiClientServeur_* Table(TBaseXiUTI* ABase) const override {
    return ABase->ServeursSecondaires();
  }
  int32_t MasqueAutorisations() const override { return KMasqueModificationServeurs; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void LireEnregistrement(IFormatter* AFormateur, TBaseXiUTI* ABase) override;
  void Notifier(TypeGenreModifBU AGenre, TXiClientServeur_* ATable) override;
};

// The change order of the article of Ident AIdent of the table AGenreTable
// of ABase (its current record unless a deletion), on AInterlocuteur; nil
// for an article that a creation or modification does not find.
IPtr<TOrdreModificationBaseUtilisateurs> CreerOrdreModificationBaseUtilisateurs(
    IPtr<IInterlocuteur> AInterlocuteur, TBaseXiUTI* ABase, TypeGenreTableBU AGenreTable,
    TypeGenreModifBU AGenre, uint32_t AIdent);

// The server's sending rule: the order of that change, sent without waiting
// on the interlocutor registered under KInterlocuteurBaseUtilisateurs with
// the mask of its kind. Nothing without that interlocutor; the result says
// why the order could not be sent.
void EnvoyerModificationBaseUtilisateurs(TBaseXiUTI* ABase, TypeGenreTableBU AGenreTable,
                                         TypeGenreModifBU AGenre, uint32_t AIdent,
                                         IPtr<IResultat>& AResultat);

// Makes the protocol server build its users-base change orders from the
// users base of the manager in the service locator, read when each change
// is sent.
void BrancherOrdresModificationBaseUtilisateurs();

}  // namespace tessaron

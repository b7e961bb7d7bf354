// The data server module of the school base and the connection test command.
//
// TModuleScoServeurDonnees: the school base's side of the data server. It
// keeps the loaded base, identifies the teachers and staff who log in from a
// client (by Ident and login, or by an encrypted block that only their
// credentials decrypt), keeps the base's copies of the users base's users and
// groups in step, switches the base's scheduled maintenance with the server's
// activity and publishes the client/server security settings in the service
// locator. It never traces, journals or keeps a decrypted block or a password.
//
// TCommandeTestConnexion: the command with which a client tests its
// connection to the data server. Its parameters are a signed 32-bit count n
// and n random 32-bit values, which the receiver reads and discards; its
// execution does nothing and the answer is the plain acknowledgement.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/NetBase.h"
#include "protocol/ModuleServeurDonnees.h"
#include "protocol/OrdreReseau.h"
#include "school/files/ListeNetBases.h"

namespace tessaron {

class TCommandeTestConnexion : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeTestConnexion, TCommandeReseau)
  // The virtual constructor: waits for an answer, no values, created now.
  explicit TCommandeTestConnexion(bool ALibererSurDerniereReference);

  // NombreValeurs, then that many values drawn at random.
  void SerialiserParametres(IFormatter* AFormateur) override;
  // Reads the count and skips its values. Raises EReadError for a negative
  // count or one that the remaining bytes cannot hold.
  void DeserialiserParametres(IFormatter* AFormateur) override;

  // Local date and time of the creation (not sent).
  TDateTime DateCreation = 0;
  int32_t NombreValeurs = 0;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override { AResultat = nullptr; }
};

class TBaseXiSco;
class TXiServeurDonnees;

// The persons of the school base who may log in from a client: teachers
// (ML_ModeEnseignant) and staff (ML_VieScolaire), by record number, with their
// authentication login and password and their name. The default reads the
// base's tables: the login is the person's authentication record's.
class TPersonnesLoginSco {
 public:
  explicit TPersonnesLoginSco(TBaseXiSco& ABase) : FBase(ABase) {}
  virtual ~TPersonnesLoginSco() = default;

  // Every person of the kind, by increasing number; none for another kind.
  virtual std::vector<uint32_t> Personnes(TypeModeDeLogin AGenre);
  // The person's login and password; false when the person has none.
  virtual bool Identifiants(TypeModeDeLogin AGenre, uint32_t ANumero, TypeLoginChiffre& ALogin,
                            TypeMotDePasseChiffre& AMotDePasse);
  // The first person of the kind whose login is ALogin; 0 for none.
  virtual uint32_t PersonneDeLogin(TypeModeDeLogin AGenre, const TypeLoginChiffre& ALogin);
  // The person of that Ident; 0 for none.
  virtual uint32_t PersonneDIdent(TypeModeDeLogin AGenre, uint32_t AIdent);
  virtual uint32_t Ident(TypeModeDeLogin AGenre, uint32_t ANumero);
  // Name then first name (teachers); empty when the base holds no name.
  virtual UString Nom(TypeModeDeLogin AGenre, uint32_t ANumero);

 protected:
  TBaseXiSco& FBase;
};

class TModuleScoServeurDonnees : public TModuleServeurDonnees {
 public:
  // As TModuleServeurDonnees; installs the data server's handlers and, with
  // the transport's factory (else the installed one), creates the security
  // settings, loads and applies them (a refused stored text is journalled,
  // the defaults stay), names the log folders, arms the log timer and
  // registers them in the service locator under their administration
  // interface (EListError when one is there); the registered start-up base
  // manager reads its settings; then follows the base of rank 0 of the
  // registered list of open bases (a base already there is taken as if just
  // added, and as loaded when it is).
  TModuleScoServeurDonnees(IInterface* AParametres,
                           TGestionnaireInvocateursMultiples* AGestionnaireInvocateurs,
                           UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp,
                           UString APortUdp, uint16_t AProduitsCompatibles);
  // Removes the security settings from the service locator.
  ~TModuleScoServeurDonnees() override;

  // Switches the base's compaction, backup and archive tasks, in that order
  // (when active, runs the archive task if due), then resets the base's lock
  // counters; nothing without a loaded base.
  virtual void ActiverTachesAuto(bool AActif);

  bool VerifierIdentiteProfesseur(TypeProduitCorvalis AProduit, uint32_t AIdent,
                                  const TypeLoginChiffre& ALogin, TypeResultatReponseLogin& ACode);
  bool VerifierIdentitePersonnel(TypeProduitCorvalis AProduit, uint32_t AIdent,
                                 const TypeLoginChiffre& ALogin, TypeResultatReponseLogin& ACode);
  // The number of persons of the kind whose credentials, with ALoginInvite,
  // decrypt the 16-byte block, counting stopped at 2; the outputs are those
  // of the first one found. A block no one decrypts (or not a block of 16
  // clear bytes) answers 0 and leaves the outputs as they were.
  int32_t IdentifierLoginChiffre(const uint8_t* ABloc, int32_t ATaille, TypeModeDeLogin AGenre,
                                 const TypeLoginChiffre& ALoginInvite,
                                 TypeSortiesLoginChiffre& ASorties);

  TBaseXiSco* BaseXi() const { return FBase; }
  // Nil when no factory was installed.
  TParametresSecuriteServeurDonnees* ParametresSecurite() const {
    return FParametresSecurite.get();
  }
  // The users base's data servers, whose single record identifies the data
  // server once active (not owned; nil for none).
  void SetServeursDonnees(TXiServeurDonnees* ATable) { FServeursDonnees = ATable; }
  // Replaces how persons are read (for a base whose login queries differ).
  void SetPersonnes(std::unique_ptr<TPersonnesLoginSco> APersonnes) {
    FPersonnes = std::move(APersonnes);
  }

 protected:
  // A base of another class than TBaseXiSco is served as no school base.
  void SetBaseXi(TBaseXi* ABase) override;

 private:
  void CreerParametresSecurite();
  void SuivreListeBases();
  void SurListeBases(TypeEvenementListeBase AEvenement, int32_t ARang, TNetBase* ANetBase);
  void SurNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  void SurChangementActiviteTcp();
  void SurModificationUtilisateurs();
  void SurModificationGroupesUtilisateurs();
  bool SynchronisationPossible() const;
  void SynchroniserCopiesUtilisateurs();
  void SynchroniserCopiesGroupes();
  void JournaliserEchecSynchronisation(const UString& AService, const UString& AMessage);

  TBaseXiSco* FBase = nullptr;
  TXiServeurDonnees* FServeursDonnees = nullptr;
  std::unique_ptr<TPersonnesLoginSco> FPersonnes;
  IPtr<TParametresSecuriteServeurDonnees> FParametresSecurite;
  std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonneListeBases;
};

}  // namespace tessaron

// Messages kept by the server for the people who administer it (a failed
// backup or archive, the users profiles that had to be reset, advice to
// update a client) and their store.
//
// A message is a result object, stored for a recipient (a kind of user and a
// user number) under a context (a base's name, or "APPLICATIF") until a
// client of that recipient takes the messages of its contexts. The store
// (TListeMessagesAEnvoyer) keeps them in memory and in the element
// "MESSAGES" of the application's settings document, each key's list in the
// text form of TFormateurTexteMessages, so that they survive a restart.
//
// Used by the application-state controller (service/ControleEtatApplication).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

TS_RESOURCESTRING(RS_MessageEchecArchivage, u"Echec de l'archivage du %s");
TS_RESOURCESTRING(RS_MessageEchecSauvegarde, u"Echec de la sauvegarde de %s");
TS_RESOURCESTRING(RS_MessageAvertissementSMS,
                  u"Pour ne subir aucun interruption de service, le SPR doit renvoyer,\r\nau plus "
                  u"vite, le bulletin d'inscription accessible par la commande\r\n\"Fichier > "
                  u"Imprimer le bulletin d'inscription pour l'envoi de SMS\".");
TS_RESOURCESTRING(RS_TitreAvertissementSMS, u"Votre contrat SMS arrive à échéance le %s");
TS_RESOURCESTRING(RS_MessageMiseAJourClientSurDisqueDistant,
                  u"Le %s installé sur le lecteur réseau (%s) n'est pas à jour par rapport au "
                  u"serveur.\r\nNous vous conseillons d'installer la mise à jour %s sur ce lecteur "
                  u"réseau.");
TS_RESOURCESTRING(RS_MessageMiseAJourClientSpecifique,
                  u"Le %s installé sur %s s'est connecté le %s à %s au serveur.\r\nSa version (%s) "
                  u"était antérieure à celle du serveur (%s), nous vous conseillons de procéder à "
                  u"sa mise à jour.");
TS_RESOURCESTRING(RS_MessageReinitialisationProfils,
                  u"Suite à une erreur, vos utilisateurs administratifs ont dû être supprimés.");
TS_RESOURCESTRING(RS_CleNonRenseignee, u"Clé non renseignée");
TS_RESOURCESTRING(RS_NoeudManquant, u"Noeud manquant :%s");
TS_RESOURCESTRING(RS_DoubleDeserialisationMessages,
                  u"Double désérialisation des messages d'une même clé");
TS_RESOURCESTRING(RS_MessagesIgnores, u"Messages de la clé « %s » ignorés : %s");

// The context of the application's own messages.
inline constexpr char16_t KContexteApplicatif[] = u"APPLICATIF";

// A message with a title and one information text.
class TMessageAvecInfo : public TResultatAvecTitre {
 public:
  TS_CLASSE(TMessageAvecInfo, TResultatAvecTitre)
  template <std::same_as<bool> B>
  explicit TMessageAvecInfo(B) : TResultatAvecTitre(true) {}
  explicit TMessageAvecInfo(UString AInfo = {})
      : TResultatAvecTitre(true), FInfo(std::move(AInfo)) {}
  const UString& Info() const { return FInfo; }
  // The result's content, then the information.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  UString FInfo;
};

class TMessageEchecArchivage : public TMessageAvecInfo {
 public:
  TS_CLASSE(TMessageEchecArchivage, TMessageAvecInfo)
  using TMessageAvecInfo::TMessageAvecInfo;
  UString GetMessage() override;
};

class TMessageEchecSauvegarde : public TMessageAvecInfo {
 public:
  TS_CLASSE(TMessageEchecSauvegarde, TMessageAvecInfo)
  using TMessageAvecInfo::TMessageAvecInfo;
  UString GetMessage() override;
};

// The SMS contract ends on the date given as the information.
class TMessageAvertissementSMS : public TMessageAvecInfo {
 public:
  TS_CLASSE(TMessageAvertissementSMS, TMessageAvecInfo)
  using TMessageAvecInfo::TMessageAvecInfo;
  UString GetMessage() override;
  UString GetTitre() override;
};

// A client older than the server connected.
class TMessageMiseAJourClient : public TResultat {
 public:
  TS_CLASSE(TMessageMiseAJourClient, TResultat)
  template <std::same_as<bool> B>
  explicit TMessageMiseAJourClient(B) : TResultat(true) {}
  explicit TMessageMiseAJourClient(UString ANomClient = {}, UString AVersionClient = {},
                                   UString AVersionServeur = {}, UString APoste = {},
                                   TDateTime AMoment = TDateTime())
      : TResultat(true),
        FNomClient(std::move(ANomClient)),
        FVersionClient(std::move(AVersionClient)),
        FVersionServeur(std::move(AVersionServeur)),
        FPoste(std::move(APoste)),
        FMoment(AMoment) {}
  // The result's content, then the four texts and the moment.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  UString FNomClient;
  UString FVersionClient;
  UString FVersionServeur;
  UString FPoste;  // the machine, or the network drive
  TDateTime FMoment;
};

class TMessageMiseAJourClientSurDisqueDistant : public TMessageMiseAJourClient {
 public:
  TS_CLASSE(TMessageMiseAJourClientSurDisqueDistant, TMessageMiseAJourClient)
  using TMessageMiseAJourClient::TMessageMiseAJourClient;
  UString GetMessage() override;
};

class TMessageMiseAJourClientSpecifique : public TMessageMiseAJourClient {
 public:
  TS_CLASSE(TMessageMiseAJourClientSpecifique, TMessageMiseAJourClient)
  using TMessageMiseAJourClient::TMessageMiseAJourClient;
  UString GetMessage() override;
};

class TMessageReinitialisationProfils : public TResultat {
 public:
  TS_CLASSE(TMessageReinitialisationProfils, TResultat)
  using TResultat::TResultat;
  UString GetMessage() override;
};

// The messages of one recipient under one key, in order.
class TListeMessagesParDestinataire : public TObjetSerialisable {
 public:
  TS_CLASSE(TListeMessagesParDestinataire, TObjetSerialisable)
  explicit TListeMessagesParDestinataire(bool = true) : TObjetSerialisable(true) {}

  void Ajouter(const IPtr<IResultat>& AMessage) { FMessages.push_back(AMessage); }
  void SetMessages(std::vector<IPtr<IResultat>> AMessages) { FMessages = std::move(AMessages); }
  const std::vector<IPtr<IResultat>>& Messages() const { return FMessages; }
  // A new list holding the same messages.
  IPtr<TListeMessagesParDestinataire> Copier() const;
  void AjouterListe(const TListeMessagesParDestinataire& AListe);

  // The text form (TFormateurTexteMessages), as text.
  UString EcrireTexte();
  // Replaces the messages by those of the text form; raises on a text that
  // is not one (the list is then as it was).
  void LireTexte(const UString& ATexte);

  // The count, then each message as an object.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  std::vector<IPtr<IResultat>> FMessages;
};

// Every token as its text and "|", UTF-8 with its byte-order mark first; no
// marks for elements and objects. A "|" inside a token is written "¦"
// (U+00A6), so that a text never cuts its token. Reading decodes the whole
// stream at the first read, then takes each token up to its "|"; a token
// without its "|" raises "Erreur de lecture du flux" when strict.
class TFormateurTexteMessages : public TCustomFormateurTexte {
 public:
  TS_CLASSE(TFormateurTexteMessages, TCustomFormateurTexte)
  TFormateurTexteMessages(bool APossedeFlux, TStream* AFlux);
  int32_t EcrireJeton(const UString& AJeton) override;
  int32_t LireJeton(UString& AJeton) override;

 private:
  bool FDecode = false;
  UString FTexte;
  size_t FPosition = 0;
};

class ExceptionListeMessagesAEnvoyer : public Exception {
 public:
  using Exception::Exception;
};

// The recipient's text: the user kind and number as "%.2x_%.8x", upper case.
UString TexteDestinataire(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur);

// The store: a list per key (context + "|" + recipient), mirrored in the
// "MESSAGES" element of the settings root when there is one.
class TListeMessagesAEnvoyer {
 public:
  // Declares the message classes to the serialisation.
  TListeMessagesAEnvoyer();

  // Keeps the root and loads its "MESSAGES". A bad entry (no key, no list,
  // a key given twice, a list that does not read) is left out and
  // journalled; the others load. Never raises.
  void InitialiserPersistance(TNoeudXML ARacine);
  // Appends the message unless one of the same text is already there;
  // rewrites the XML.
  void AjouterMessage(const UString& AContexte, const UString& ADestinataire,
                      const IPtr<IResultat>& AMessage);
  // The messages of those contexts for the recipient, merged in the order of
  // the contexts and removed from the store; nil when none. Rewrites the XML.
  IPtr<TListeMessagesParDestinataire> GetMessages(const std::vector<UString>& AContextes,
                                                  const UString& ADestinataire);
  size_t NombreCles() const { return FListeMessages.size(); }

 private:
  void ChargerMessage(const TNoeudXML& AMessage);
  void RecrireXml();

  std::map<UString, IPtr<TListeMessagesParDestinataire>> FListeMessages;
  TNoeudXML FRacinePersistance;
};

}  // namespace tessaron

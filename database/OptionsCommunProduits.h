// The options records shared by the server and the console beside the
// library options: the common switches of the products (test addresses,
// traces of the automatic tasks, SMS, notifications, backups) and those of
// the internet files (grouping, obfuscation). Each is one process-wide
// record with build-time defaults (a value-initialised record), read-only
// once start-up has applied its options file. The wrappers of these records
// and of the library options are here too.
#pragma once

#include <cstdint>

#include "database/OptionsLibrairies.h"
#include "database/OptionsWrapper.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct TypeOptionsCommunProduitsTraceTacheAuto {
  bool compactagebase = false;
  int32_t niveauarchivagebase = 1;
  int32_t niveausauvegardebase = 1;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduitsTraceTacheAuto,
                  (compactagebase, niveauarchivagebase, niveausauvegardebase))

// A test address and whether it is used.
struct TypeOptionsCommunProduitsUrlTest {
  bool urltestactive = false;
  UString urltest;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduitsUrlTest, (urltestactive, urltest))

struct TypeOptionsCommunProduitsUrlActive {
  bool urlactive = false;
  UString url;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduitsUrlActive, (urlactive, url))

struct TypeOptionsCommunProduitsSMS {
  bool Envoyer = true;
  bool TracerEnvoi = false;
  bool TracerReponse = false;
  bool ModeTest = false;
  UString NomServeurTest;
  int32_t PortServeurTest = 80;
  int32_t VersionGestionnaireSMS = 30;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduitsSMS,
                  (Envoyer, TracerEnvoi, TracerReponse, ModeTest, NomServeurTest, PortServeurTest,
                   VersionGestionnaireSMS))

struct TypeOptionsCommunProduitsNotifiantReseau {
  int32_t Seuil = 20;
  int32_t NbNotifications = 10;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduitsNotifiantReseau, (Seuil, NbNotifications))

struct TypeOptionsCommunProduitsServeurHttp {
  bool TracesThreadEcoute = false;
  bool SddlListeReservationsUrl = false;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduitsServeurHttp,
                  (TracesThreadEcoute, SddlListeReservationsUrl))

struct TypeOptionsCommunProduitsSauvegardeServeur {
  // The archive and backup parameters are written as they were read.
  bool changementinterdit = false;
  bool enminutes = false;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduitsSauvegardeServeur, (changementinterdit, enminutes))

struct TypeOptionsCommunProduits {
  bool debug = false;
  // The server may run outside the service manager.
  bool autoriserlancementserveursansservicent = false;
  bool autoriser_mdpSPR_vide = false;
  TypeOptionsCommunProduitsTraceTacheAuto tracetacheauto;
  bool autoriser_motdepasseadminvide = false;
  TypeOptionsCommunProduitsUrlTest demandeexportsts;
  TypeOptionsCommunProduitsUrlTest demandeexportent;
  bool ActiverMajAutomatiqueParDefaut = true;
  TypeOptionsCommunProduitsUrlTest infosdynserviceweb;
  TypeOptionsCommunProduitsUrlActive EspaceClientTest;
  TypeOptionsCommunProduitsUrlActive RapportErreurTest;
  TypeOptionsCommunProduitsSMS SMS;
  bool VerifRegistreMenuCorva = true;
  TypeOptionsCommunProduitsNotifiantReseau NotifiantReseau;
  TypeOptionsCommunProduitsServeurHttp serveurhttp;
  TypeOptionsCommunProduitsSauvegardeServeur sauvegardeserveur;
  bool ActiverMaileva = false;
  bool DebugLancementADistance = false;
  UString UrlExportAutoHebergement;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduits,
                  (debug, autoriserlancementserveursansservicent, autoriser_mdpSPR_vide,
                   tracetacheauto, autoriser_motdepasseadminvide, demandeexportsts,
                   demandeexportent, ActiverMajAutomatiqueParDefaut, infosdynserviceweb,
                   EspaceClientTest, RapportErreurTest, SMS, VerifRegistreMenuCorva,
                   NotifiantReseau, serveurhttp, sauvegardeserveur, ActiverMaileva,
                   DebugLancementADistance, UrlExportAutoHebergement))

struct TypeOptionsOffuscateur {
  bool ActiverOffuscateurJs = false;
  bool ActiverOffuscateurCss = false;
  bool ActiverTrace = false;
  bool SupprimerCommentaires = false;
  bool SupprimerCaracteresInutile = false;
  bool SupprimerAssert = false;
  int32_t MaxCaracteresLigne = 0;
  bool SupprimerZonesDebug = false;
};
TS_DECRIRE_RECORD(TypeOptionsOffuscateur,
                  (ActiverOffuscateurJs, ActiverOffuscateurCss, ActiverTrace, SupprimerCommentaires,
                   SupprimerCaracteresInutile, SupprimerAssert, MaxCaracteresLigne,
                   SupprimerZonesDebug))

struct TypeOptionsCommunProduitsFichiersInternet {
  bool ActiverRegroupementJS = true;
  bool ActiverRegroupementCss = true;
  bool ActiverLectureRessource = true;
  bool InclureFichiersDebug = false;
  bool ActiverStrictMode = false;
  TypeOptionsOffuscateur Offuscateur;
};
TS_DECRIRE_RECORD(TypeOptionsCommunProduitsFichiersInternet,
                  (ActiverRegroupementJS, ActiverRegroupementCss, ActiverLectureRessource,
                   InclureFichiersDebug, ActiverStrictMode, Offuscateur))

// The build-time defaults (the common products' options hold texts: their
// defaults are a value-initialised record).
inline constexpr TypeOptionsCommunProduitsFichiersInternet
    KOptionsCommunProduitsFichiersInternetParDefaut{};

inline constexpr const char16_t* NomOptionsCommunProduits = u"Options CommunProduits";
inline constexpr const char16_t* NomOptionsCommunProduitsFichiersInternet =
    u"Options CommunProduits Fichiers Internet";

// The process-wide records (main thread; tests may change them).
TypeOptionsCommunProduits& OptionsCommunProduits();
TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet();

// The options of each record, in declaration order.
std::span<const TypeDescriptionOption> DescriptionsOptionsLibrairies();
std::span<const TypeDescriptionOption> DescriptionsOptionsCommunProduits();
std::span<const TypeDescriptionOption> DescriptionsOptionsCommunProduitsFichiersInternet();

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
 public:
  TOptionsWrapperLibrairies();
  UString NomClasse() const override { return u"TOptionsWrapperLibrairies"; }
};

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
 public:
  TOptionsWrapperCommunProduits();
  UString NomClasse() const override { return u"TOptionsWrapperCommunProduits"; }
};

class TOptionsWrapperCommunProduitsFichiersInternet
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet> {
 public:
  TOptionsWrapperCommunProduitsFichiersInternet();
  UString NomClasse() const override { return u"TOptionsWrapperCommunProduitsFichiersInternet"; }
};

}  // namespace tessaron

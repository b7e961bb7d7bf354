// The timetable delivered to digital-workspace partners, by hand or on the
// schedule of the base's "PSEEXPORT" settings: a partner of the timetable
// XML gets the encrypted container as "Kiv_To_<partner>_<UAI>.xml" in its
// folder at every run; another partner gets the older table export, only
// when a selected kind of timetable change was signalled for the workspace
// consumer. The file name takes the partner's name and the UAI only when
// they are letters and digits; a file is written beside itself and put in
// place whole; an empty container is never written. Every run leaves its
// entries in the event journals (category "Base"). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/model/structure/Type_ExportationSocleEnt.h"
#include "service/application/TachePlanifiee.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/http/RequeteHttpThreadSecondaireBaseXi.h"

namespace tessaron {

class TBaseXiSco;

TS_RESOURCESTRING(RS_ENTCleNonDefinie, u"La clé de chiffrement n'est pas définie");
TS_RESOURCESTRING(RS_ENTTitreExportAuto, u"Export automatique vers un socle KIV");
TS_RESOURCESTRING(RS_ENTEchecExportAuto, u"Echec de l'export automatique: <%s>");
TS_RESOURCESTRING(RS_ENTCheminNonDefini, u"Export ancien ENT vers un path non défini");
TS_RESOURCESTRING(
    RS_ENTNomFichierInvalide,
    u"Le nom du partenaire ou le numéro UAI ne convient pas à un nom de fichier : %s");
TS_RESOURCESTRING(RS_ENTConteneurVide,
                  u"L'établissement exporté est illisible : aucun fichier n'a été écrit.");
TS_RESOURCESTRING(RS_ENTExportReussi, u"Export vers le socle ENT écrit : %s");
TS_RESOURCESTRING(RS_ENTEchecTransmission, u"Echec de la transmission :\r\n<%s>");
TS_RESOURCESTRING(RS_ENTTitreTransmission, u"Transmission vers un socle ENT via une Url");

// "Kiv_To_<partner>.xml", or with a UAI "Kiv_To_<partner>_<UAI>.xml"; empty
// when the partner's name or the UAI holds anything but letters and digits.
UString NomFichierExportENT(UStringView ANomPartenaire, UStringView AUAI);

class TExportManuelEmploiDuTempsVersENT {
 public:
  // To a folder: the container of the establishment (-1: every one under
  // the main one's UAI, the file named after the partner alone) written
  // there. To a web address: the POST started (its answer journalled when it
  // fails). False, journalled, when the name is unfit or the container
  // empty; file failures raise.
  static bool ExporterXmlV2(TBaseXiSco* ABase, TypeSocleEntPartenaire APartenaire, TDateTime ADate,
                            int64_t AEtablissement, const UString& ADestination, bool AEstUrl,
                            TGestionnaireInvocateursMultiples* AGestionnaire = nullptr);
};

// The POST of the container to a partner's web address on a secondary
// thread; the main loop holds the service until the answer. A status other
// than "200" is journalled ("Base", "Anomalie"); success is silent. The base
// is forgotten when it closes during the request.
class TServiceExportEmploiDuTempsVersENT : public TServiceRequeteHttpThreadSecondaireBaseXi {
 public:
  TS_CLASSE(TServiceExportEmploiDuTempsVersENT, TServiceRequeteHttpThreadSecondaireBaseXi)
  TServiceExportEmploiDuTempsVersENT(TBaseXiSco* ABase,
                                     TGestionnaireInvocateursMultiples* AGestionnaire,
                                     IPtr<IJournauxEvenements> AJournaux = nullptr);
  // Makes the container for the settings' partner and starts the POST to
  // their address; false, journalled, when the container is empty or the
  // address not an http(s) one.
  bool Transmettre(const TypeExportationSocleEnt& AReglages, TDateTime ADate,
                   int64_t AEtablissement);
  // The establishment's settings (the main one's for -1), dated now.
  bool TransmettrePourEtablissement(int64_t AEtablissement);

 protected:
  void Traiter(const std::vector<uint8_t>& AReponse, const UString& ATypeMime,
               std::exception_ptr AException) override;

 private:
  IPtr<IJournauxEvenements> FJournaux;
};

class TExportAutomatiqueEmploiDuTempsVersENT {
 public:
  // The container for the establishment's partner (the main one's settings
  // for -1), dated now; raises RS_ENTCleNonDefinie without partner.
  static std::vector<uint8_t> ExporterEtChiffrer(TBaseXiSco* ABase, int64_t AEtablissement);
};

class TTacheExportEmploiDuTempsVersENT : public TCustomTachePlanifiee {
 public:
  TS_CLASSE(TTacheExportEmploiDuTempsVersENT, TCustomTachePlanifiee)
  // Programmed with the defaults (inactive). The base is not owned; nil
  // notifier and journals: the registered ones.
  TTacheExportEmploiDuTempsVersENT(TBaseXiSco* ABase,
                                   IPtr<INotificationChgtKIV> ANotification = nullptr,
                                   IPtr<IJournauxEvenements> AJournaux = nullptr,
                                   bool AParBoucleServices = false,
                                   TGestionnaireInvocateursMultiples* AGestionnaire = nullptr);

  // Programs the task from the base's settings ("PSEEXPORT" changed).
  void Reprogrammer();
  // Reprograms, then exports when the settings say so. The workspace
  // consumer's signals are cleared only when every older export of the run
  // succeeded; a failed timetable XML export is journalled and raised.
  void Executer() override;
  const TypeExportAutoSocleEnt& Parametres() const { return FParametres; }

  // Inactive, every kind, daily at 08:00.
  static TypeExportAutoSocleEnt ParametresParDefaut();
  // AParametres, or the defaults when the time of day is 1440 minutes or
  // more or the period is longer than one day.
  static TypeExportAutoSocleEnt ParametresValides(const TypeExportAutoSocleEnt& AParametres);

 private:
  void Programmer(const TypeExportAutoSocleEnt& AParametres);
  TypeExportationSocleEnt Reglages(int64_t AEtablissement);
  void ExporterXml(int64_t AEtablissement);
  bool ExporterAncien(int64_t AEtablissement, const UString& AChemin,
                      TypeSocleEntPartenaire APartenaire);
  bool ChangementSignale(INotificationChgtKIV* ANotification);
  void Journaliser(bool AAnomalie, const UString& AMessage);

  TBaseXiSco* FBase;
  IPtr<INotificationChgtKIV> FNotification;
  IPtr<IJournauxEvenements> FJournaux;
  TGestionnaireInvocateursMultiples* FGestionnaire;
  TypeExportAutoSocleEnt FParametres;
};

}  // namespace tessaron

// TServiceASParametresTacheAuto (IServiceASParametresTacheAuto,
// server/IntfServicesAdministrationServeur.itf): the console's settings of
// the automatic work on the loaded base of rank 0 of the open bases: the
// exports' records of the base's scheduled-task parameters (the server's
// copies), the automatic reading of timetable files and the workspace
// export check (through IConfigurationLectureAutoKiV and IExportENTPossible
// of the service locator: until they are registered, those operations raise
// that they are not available), and the base's establishments (changed
// through the base's IServiceEtablissementBase). Main thread only.
#pragma once

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "server/IntfServicesAdministrationServeur.h"

namespace tessaron {

class TListeProxiesServicesInvocables;
class TBaseXiSco;

TS_RESOURCESTRING(RS_BaseNonChargeeTachesAuto, u"Base non chargée !");
TS_RESOURCESTRING(RS_TitreActivationExportImpossible, u"Activation de l'export impossible");
TS_RESOURCESTRING(
    RS_MessageActivationExportImpossible,
    u"La date de fin d'année de votre calendrier est antérieure à la date système, vous devez en "
    u"priorité modifier cette date.");
TS_RESOURCESTRING(RS_LectureAutoIndisponible,
                  u"La lecture automatique des fichiers d'emploi du temps n'est pas disponible");
TS_RESOURCESTRING(RS_ExportENTIndisponible,
                  u"La vérification de l'export vers un ENT n'est pas disponible");

// The establishment's name and RNE code as the console lists them: the name
// trimmed, then " - " and the trimmed RNE when there is one.
UString NomEtRNEEtablissement(const UString& ANom, const UString& ARNE);

IPtr<IServiceASParametresTacheAuto> CreerServiceASParametresTacheAuto(
    TListeProxiesServicesInvocables* AListe);

}  // namespace tessaron

// The daily export of a hosted server's statistics logs: once a day, at a
// chosen time, the log providers' registry copies yesterday's logs to a
// destination folder, and the connected clients are asked to do the same
// for theirs. The settings live in the element
// "GESTIONSTATISTIQUESHEBERGEMENT" (VERSION 1) of the settings file:
// "ACTIF" ("true"/"false"), "HEURE" (whole minutes after midnight) and
// "DESTINATION". The run is a task with its own timer of the main loop;
// main thread only.
#pragma once

#include <functional>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

struct IGestionStatistiquesHebergement : public virtual IInterface {
  TS_INTERFACE(IGestionStatistiquesHebergement, "{418CEDBB-A10E-43D3-9284-F66D5E60829D}");
  // Keeps the values, writes them unless ASansEnregistrer, and schedules the
  // daily run at AHeure (a fraction of a day): today, or tomorrow once that
  // moment has passed; active or not as AActif says.
  virtual void DefinirParametres(bool AActif, const UString& ADestination, bool ASansEnregistrer,
                                 double AHeure) = 0;
};

// The daily run: nothing when the destination is empty; otherwise the
// providers' logs of yesterday copied there, then the clients told.
class TTacheExportLogJournaliers : public TCustomTachePlanifiee {
 public:
  TS_CLASSE(TTacheExportLogJournaliers, TCustomTachePlanifiee)
  using TFonctionEnvoi = std::function<void(const UString&)>;
  TTacheExportLogJournaliers(IPtr<IListeFournisseurLogStatistiques> AFournisseurs,
                             TFonctionEnvoi AEnvoyer);
  void Executer() override;
  UString Destination;

 protected:
  ~TTacheExportLogJournaliers() override = default;

 private:
  IPtr<IListeFournisseurLogStatistiques> FFournisseurs;
  TFonctionEnvoi FEnvoyer;
};

class TGestionStatistiquesHebergement : public TObjetInterfacable,
                                        public virtual IGestionStatistiquesHebergement {
 public:
  TS_CLASSE(TGestionStatistiquesHebergement, TObjetInterfacable)
  TS_INTERFACES(IGestionStatistiquesHebergement)
  // Reads the element and schedules as it says (without saving).
  // AEnvoyerTransfert asks the connected clients to copy their logs to the
  // destination (nil: nobody is asked).
  TGestionStatistiquesHebergement(IPtr<IPersistanceParametresApplicatif> AParametres,
                                  IPtr<IListeFournisseurLogStatistiques> AFournisseurs,
                                  TTacheExportLogJournaliers::TFonctionEnvoi AEnvoyerTransfert);
  ~TGestionStatistiquesHebergement() override;

  void DefinirParametres(bool AActif, const UString& ADestination, bool ASansEnregistrer,
                         double AHeure) override;

  bool Actif() const { return FActif; }
  const UString& Destination() const { return FDestination; }
  double Heure() const { return FHeure; }
  TTacheExportLogJournaliers& Tache() { return *FTache; }

 private:
  IPtr<IPersistanceParametresApplicatif> FParametres;
  IPtr<TTacheExportLogJournaliers> FTache;
  bool FActif = false;
  UString FDestination;
  double FHeure = 0;
};

}  // namespace tessaron

// TPortSWVoviVev: the Live@edu port type, one object per call over a
// TSWVoviVev made from the registered settings service, the exchange folder
// and the loaded base's synchroniser. The exchange folder is
// DossierEchangeVoviVev. Main thread only.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "server/IntfSWVoviVev.h"
#include "server/SynchroVoviVev.h"

namespace tessaron {

class TRegistreSoap;

// The exchange folder: "VoviVev" under the data root, created owner-only
// (0700, missing parents too) when absent. Raises EOSError when it cannot be
// made or is not a folder.
UString DossierEchangeVoviVev();

class TPortSWVoviVev : public TObjetInterfacable, public virtual ISWVoviVev {
 public:
  TS_CLASSE(TPortSWVoviVev, TObjetInterfacable)
  TS_INTERFACES(ISWVoviVev)
  TPortSWVoviVev(IPtr<IInfosVoviVev> AInfos, UString ADossierEchange,
                 TSWVoviVev::TFonctionSynchro ASynchro)
      : TObjetInterfacable(true),
        FSW(std::move(AInfos), std::move(ADossierEchange), std::move(ASynchro)) {}

  void DefinirParametresVoviVev(bool AActif, const UString& ANomDomaine,
                                const UString& AEmpreinteCertificat,
                                const UString& ACodeSiteID) override {
    FSW.DefinirParametresVoviVev(AActif, ANomDomaine, AEmpreinteCertificat, ACodeSiteID);
  }
  void GenererExportVoviVev(const UString& APath) override { FSW.GenererExportVoviVev(APath); }
  void AnalyserRapportVoviVev(const UString& APath) override { FSW.AnalyserRapportVoviVev(APath); }
  void GenererExportComptesVoviVevActifs(const UString& APath) override {
    FSW.GenererExportComptesVoviVevActifs(APath);
  }
  void GenererExportDistributionVoviVev(const UString& APath) override {
    FSW.GenererExportDistributionVoviVev(APath);
  }

 private:
  TSWVoviVev FSW;
};

// Registers the port type: each call takes the settings service
// (IInfosVoviVev) from the service locator and the exchange folder from
// ADossierEchange (DossierEchangeVoviVev when none is given).
void EnregistrerPortSWVoviVev(TRegistreSoap& ARegistre, TSWVoviVev::TFonctionSynchro ASynchro,
                              std::function<UString()> ADossierEchange = {});

}  // namespace tessaron

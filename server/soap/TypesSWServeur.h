// The records of the server-wide SOAP port types beyond those the state and
// publication adapters already describe (server/AuxSWEtatServeur.h,
// server/AdminServeurPublication.h), which they reuse.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "server/AdminServeurPublication.h"
#include "server/AuxSWEtatServeur.h"

namespace tessaron {

struct TContexteArretMiseEnService {
  bool ForcerArret = false;
};
TS_DECRIRE_RECORD(TContexteArretMiseEnService, (ForcerArret))

struct TContexteMiseEnService {};
TS_DECRIRE_RECORD(TContexteMiseEnService, ())

struct TInfosMiseAJourAutomatique {
  bool Active = false;
  uint32_t HeureFixe = 0;  // minutes after midnight
  bool AuDemarrage = false;
};
TS_DECRIRE_RECORD(TInfosMiseAJourAutomatique, (Active, HeureFixe, AuDemarrage))

// The names the port type declarations use: the interface generator takes a
// "T" name for a class; the SOAP type names stay the records' own.
using TypeSWInfosEtatServeur = TInfosEtatServeur;
using TypeSWInfosClientConnecte = TInfosClientConnecte;
using TypeSWInfosVersion = TInfosVersion;
using TypeSWContexteArretMiseEnService = TContexteArretMiseEnService;
using TypeSWContexteMiseEnService = TContexteMiseEnService;
using TypeSWInfosPublication = TInfosPublication;
using TypeSWInfosDeconnexionClient = TInfosDeconnexionClient;
using TypeSWInfosMiseAJourAutomatique = TInfosMiseAJourAutomatique;

}  // namespace tessaron

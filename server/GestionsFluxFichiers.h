// The seven stream handlers of files besides the base itself (descriptions
// in school/files/FluxNetBaseFichiers.h), added after the two of the base:
// user parameter files, previous years' bases, a base or an archived base
// by file name, the next-year preparation file of a year, files for a
// hosted server, the archive of the published base and its next-year
// preparation archive.
//
// Each checks the asking connection (the user of the current request, and
// for a received stream that it is the connection that sent it) before it
// reads, writes or builds anything; a refusal raises "Action refusée par le
// serveur", which ends the transfer and reaches the client:
// - a user's parameter file, either way: that user (kind and number of the
//   connection) or an administrator; a previous year's base must be listed;
// - a previous year's base: produced for a logged connection; received
//   (added) from an administrator only;
// - a base by file name: a logged connection, and the file, once links and
//   ".." are resolved, directly in the backups, archives, special archives,
//   previous years, preparation or served base's folder (not in the annex
//   folders below, which hold users' files);
// - a preparation file, the preparation archive (both hold the users
//   base) and hosting files: an administrator;
// - the published base's archive: a logged connection; the users base in
//   it (FAA_FichierProfils) for an administrator only.
// Received files are written beside and renamed. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "protocol/TransfertFlux.h"

namespace tessaron {

class TGestionFluxParametresUtilisateur : public TGestionFlux {
 public:
  TS_CLASSE(TGestionFluxParametresUtilisateur, TGestionFlux)
  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  // The user's file, or an empty stream when there is none or it cannot be read.
  void Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>& AInfosProduit) override;
  // Releases the connection's exclusive-mode lock.
  void ApresProduction(int32_t AIdentClient, TInfosFlux* ARequete) override;
  // Replaces the user's file when the base file exists; failures to write
  // are swallowed.
  IPtr<TInfosFlux> Exploiter(int32_t AIdentClient, TInfosFlux* AInfosProduit,
                             TStream* AFlux) override;
};

class TGestionFluxBaseAnneePrecedente : public TGestionFlux {
 public:
  TS_CLASSE(TGestionFluxBaseAnneePrecedente, TGestionFlux)
  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>& AInfosProduit) override;
  void ApresProduction(int32_t AIdentClient, TInfosFlux* ARequete) override;
  IPtr<TInfosFlux> Exploiter(int32_t AIdentClient, TInfosFlux* AInfosProduit,
                             TStream* AFlux) override;
};

class TGestionFluxBaseArchivee : public TGestionFlux {
 public:
  TS_CLASSE(TGestionFluxBaseArchivee, TGestionFlux)
  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>& AInfosProduit) override;
  void ApresProduction(int32_t AIdentClient, TInfosFlux* ARequete) override;
};

class TGestionFluxBasePreparationAnneeSuivante : public TGestionFlux {
 public:
  TS_CLASSE(TGestionFluxBasePreparationAnneeSuivante, TGestionFlux)
  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>& AInfosProduit) override;
};

class TGestionFluxFichierHebergement : public TGestionFlux {
 public:
  TS_CLASSE(TGestionFluxFichierHebergement, TGestionFlux)
  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  IPtr<TInfosFlux> Exploiter(int32_t AIdentClient, TInfosFlux* AInfosProduit,
                             TStream* AFlux) override;
};

class TGestionFluxArchiveBase : public TGestionFlux {
 public:
  TS_CLASSE(TGestionFluxArchiveBase, TGestionFlux)
  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>& AInfosProduit) override;
};

class TGestionFluxZipPreparationAnneeSuivante : public TGestionFlux {
 public:
  TS_CLASSE(TGestionFluxZipPreparationAnneeSuivante, TGestionFlux)
  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>& AInfosProduit) override;
};

// The folders a base may be fetched from by file name, each real, absolute,
// without trailing "/"; missing ones left out.
std::vector<std::string> DossiersBasesParNom();

// Appends the seven handlers to AGestionnaire, in order.
void AjouterGestionsFluxFichiers(TGestionnaireTransfertFluxServeur& AGestionnaire);

}  // namespace tessaron

// The archive builders: TConstructeurArchive writes its locations, in
// order, into a zip file or a stream, with the descriptor
// "ContenuArchive.xml" last at the root. A file archive is built under a
// temporary name beside its final name, synced and renamed over it: a
// failed build (or a killed process) leaves the previous archive whole and
// nothing partial under the final name. The base builders put the base and
// the annexed files of a set TypeFichiersAnnexesArchives into the list.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/CvPatience.h"
#include "school/archives/EmplacementsArchive.h"
#include "school/archives/TypesArchives.h"

namespace tessaron {

class TBaseXiSco;
class TCvAbZipper;
class TCompresseurAbZipper;
class TStream;

class TConstructeurArchive {
 public:
  // The descriptor's root "InfosArchive" with the running application's
  // version ("VersionLogicielEcrivain"); no location.
  TConstructeurArchive();
  virtual ~TConstructeurArchive();
  TConstructeurArchive(const TConstructeurArchive&) = delete;
  TConstructeurArchive& operator=(const TConstructeurArchive&) = delete;

  // Appends a location, owned from then on.
  void AjouterEmplacement(PEmplacementAArchiver AEmplacement);
  // Builds into the file ANomFichierZIP (CreerCompresseurFichier names it).
  void LancerConstruction(const UString& ANomFichierZIP, IPtr<IProgression> AProgression = nullptr);
  // Into the file when ANomFichierZIP is given, else into AStreamArchive.
  void LancerConstruction(TStream* AStreamArchive, const UString& ANomFichierZIP,
                          IPtr<IProgression> AProgression = nullptr);
  // Entries written by the last construction, the descriptor included.
  int32_t NombreFichiersArchives() const { return FNombreFichiersArchives; }
  // The name of the last file archive built.
  const UString& NomFichierZip() const { return FNomFichierZip; }
  // The root of the descriptor, for the builders' attributes.
  TElementDescriptif& Descriptif() { return *FDescriptifArchive; }
  size_t NombreEmplacements() const { return FListeAArchiver.size(); }
  TEmplacementAArchiver& Emplacement(size_t AIndice) { return *FListeAArchiver[AIndice]; }

 protected:
  virtual std::unique_ptr<TCompresseurAbZipper> CreerCompresseurFlux(TStream& AFlux);
  // Forces ".zip" (".arch" becomes ".arch.zip").
  virtual std::unique_ptr<TCompresseurAbZipper> CreerCompresseurFichier(
      const UString& ANomFichierZip);
  TCvAbZipper& AbZipper() { return *FAbZipper; }

 private:
  std::unique_ptr<TElementDescriptif> FDescriptifArchive;
  std::unique_ptr<TCvAbZipper> FAbZipper;
  std::vector<PEmplacementAArchiver> FListeAArchiver;
  int32_t FNombreFichiersArchives = 0;
  UString FNomFichierZip;
};

class TConstructeurArchiveBaseNebrix : public TConstructeurArchive {
 public:
  // A loaded base: its identifier from its properties.
  TConstructeurArchiveBaseNebrix(TBaseXiSco* ABaseXiSco, UString ANomBase);
  // CreateBaseNonChargee.
  TConstructeurArchiveBaseNebrix(UString ANomBase, uint32_t AIdentificateurBase);

  // The companion extensions of a base file, then ".sauv", ".zip", ".HQRV",
  // ".HPhotos", ".HCourriers", ".HDocJoints", ".HDocJointEtablissement".
  virtual std::vector<UString> GetExtensionsIgnorees() const;
  const UString& NomBase() const { return FNomBase; }
  uint32_t IdentificateurBase() const { return FIdentificateurBase; }

 protected:
  // Keeps a name with an extension; ".zip" only to a name without one.
  std::unique_ptr<TCompresseurAbZipper> CreerCompresseurFichier(
      const UString& ANomFichierZip) override;

 private:
  UString FNomBase;
  uint32_t FIdentificateurBase;
};

// A base archive without the users base: the base, then the annexed kinds
// of the set in their order. A set with FAA_Photos takes the photo
// location of CreerEmplacementPhotos.
class TConstructeurArchiveBaseSansProfils : public TConstructeurArchiveBaseNebrix {
 public:
  TConstructeurArchiveBaseSansProfils(TBaseXiSco* ABaseXiSco,
                                      TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
                                      UString ANomBase);
  // CreateBaseNonChargee; CreateBaseNonChargeeEtGestionCfg with AAvecFichierCfg.
  TConstructeurArchiveBaseSansProfils(UString ANomBase,
                                      TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
                                      uint32_t AIdentificateurBase, bool AAvecFichierCfg = false);
  // Without ".cfg" when the configuration file goes with the base.
  std::vector<UString> GetExtensionsIgnorees() const override;

 protected:
  void AjouterEmplacementsBase(TypeFichiersAnnexesArchives AFichiers);

 private:
  bool FAvecFichierCfg = false;
};

// A complete base archive: the same, plus the profiles with FAA_FichierProfils.
class TConstructeurArchiveBaseComplete : public TConstructeurArchiveBaseSansProfils {
 public:
  TConstructeurArchiveBaseComplete(TBaseXiSco* ABaseXiSco,
                                   TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
                                   UString ANomBase);
  TConstructeurArchiveBaseComplete(UString ANomBase,
                                   TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
                                   uint32_t AIdentificateurBase);
};

}  // namespace tessaron

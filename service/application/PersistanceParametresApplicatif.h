// The application settings file (extension ".xcfg"): an XML document whose
// root "ROOT" holds one element per client of the file (the server's
// "config.xcfg" holds the elements of several subsystems). The server, its
// installation runs and the console share a file: loading and saving take
// the machine-wide lock of its path (service/application/VerrouNomme.h), whatever the
// letter case of the path.
//
// Saving replaces the file whole (a temporary file beside it, synced, renamed
// over it, the folder synced), with mode 0660; a save also removes the
// temporary files that a process killed while saving left. A file that cannot be read as
// a settings document (not XML, or a root other than "ROOT") is moved aside
// under a dated name ("<file>.<yyyymmdd-hhmmss>.illisible"), the document
// starts empty, and the administration journal says so. Elements are
// selected by their tag in code: a tag is one element name, or names joined
// by "/"; no value ever becomes part of an XPath query.
//
// A settings object is used from one thread at a time (the main thread).
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/TypeVersion.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/application/VerrouNomme.h"

namespace tessaron {

// A source of defaults for a settings file: a model document whose elements
// stand in for those the file lacks, and where the file is copied each time
// it is saved (service/application/RecuperateurConfiguration.h).
struct IRecuperateurConfiguration : public virtual IInterface {
  TS_INTERFACE(IRecuperateurConfiguration, "{3E0C5B7A-94D1-4C2E-8F6B-2A7D1C9E5B40}");
  // Saves the document as this version's model.
  virtual void SauverModele(const TDocumentXML& ADocument) = 0;
  // The newest model of an earlier version into ADocument; false when none.
  virtual bool ChargerModele(TDocumentXML& ADocument) = 0;
};

struct IPersistanceParametresApplicatif : public virtual IInterface {
  TS_INTERFACE(IPersistanceParametresApplicatif, "{82CD5F7D-0452-4735-A581-B3FB0563599B}");
  // Writes the document to the file; false when it could not be written
  // (the document stays in memory, the file as it was).
  virtual bool Enregistrer() = 0;
  // Reads the file again (an empty document when there is none).
  virtual void Charger() = 0;
  // The root element; nil when there is no document.
  virtual TNoeudXML GetRacine() = 0;
  // The element of ATag under the root of the file, else under that of the
  // configuration source (AConfiguration true); AVersion is its attribute
  // "VERSION", 1 when missing or not an integer. False when neither has it.
  virtual bool ChercherElement(UStringView ATag, TNoeudXML& AElement, int32_t& AVersion,
                               bool& AConfiguration) = 0;
  // The element of ATag under the root, created as the root's last child when
  // missing, or recreated empty when ARecreer; its "VERSION" set to AVersion
  // unless AVersion is 0.
  virtual void GetElement(UStringView ATag, int32_t AVersion, TNoeudXML& AElement,
                          bool ARecreer) = 0;
  // The root's "VERSION" ("5.2.0.3"); empty when absent. Raises EConvertError
  // on a part that is not a number from 0 to 255.
  virtual void GetVersionFichier(TypeVersion& AVersion) = 0;
  // An empty document, saved.
  virtual void Reinitialiser() = 0;
};

class TPersistanceParametresApplicatif : public TObjetInterfacable,
                                         public virtual IPersistanceParametresApplicatif {
 public:
  TS_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable)
  TS_INTERFACES(IPersistanceParametresApplicatif)
  // AEmplacement: a file path; a folder ending with "/" (the file is the
  // executable's name with ".xcfg" in it); empty: the executable's path with
  // ".xcfg". Loads the file. Raises EVerrouNomme when the lock cannot be made.
  explicit TPersistanceParametresApplicatif(
      const UString& AEmplacement, IPtr<IRecuperateurConfiguration> AConfiguration = nullptr);

  const UString& NomFichier() const { return FNomFichier; }
  // The application version written as the root's "VERSION" at each save;
  // none by default.
  void SetVersionApplication(std::optional<TypeVersion> AVersion) {
    FVersionApplication = std::move(AVersion);
  }

  bool Enregistrer() override;
  void Charger() override;
  TNoeudXML GetRacine() override;
  bool ChercherElement(UStringView ATag, TNoeudXML& AElement, int32_t& AVersion,
                       bool& AConfiguration) override;
  void GetElement(UStringView ATag, int32_t AVersion, TNoeudXML& AElement, bool ARecreer) override;
  void GetVersionFichier(TypeVersion& AVersion) override;
  void Reinitialiser() override;

 private:
  void StructureVide();
  void MettreDeCote(const UString& ARaison);

  UString FNomFichier;
  TDocumentXML FDocument;
  IPtr<IRecuperateurConfiguration> FConfiguration;
  std::optional<TDocumentXML> FDocumentConfiguration;
  bool FConfigurationDemandee = false;
  std::optional<TypeVersion> FVersionApplication;
  TVerrouNomme FVerrou;
};

// The settings file registered in the service locator; nil when none.
IPtr<IPersistanceParametresApplicatif> GetPersistanceParametresApplicatif();

// The element ATag ("A" or "A/B") under ARacine, selected by name in code;
// nil when missing.
TNoeudXML ChercherElementParTag(const TNoeudXML& ARacine, UStringView ATag);

}  // namespace tessaron

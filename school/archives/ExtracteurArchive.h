// The archive extractors: TExtracteurArchive opens a zip (file or stream),
// reads and checks "ContenuArchive.xml" (at most 16 MiB, a setting), then
// lets each of its locations restore the entries of its element, or only
// checks, tags, or simulates (a probe beside each target, which stays as it
// is). Every entry reaches the disk through TCvAbUnZipper's checked join: a
// refused entry (absolute, "..", drive or "\\" prefix, a link leaving the
// folder, a link entry) is journalled and counted in NombreEchecs, nothing
// written. The subclasses restore a complete base archive, check a
// received hosting archive, or pull the base of a previous-year base or a
// next-year preparation file into a stream. IExtracteurArchives is the
// factory that the file services use. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/TypeVersion.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/archives/EmplacementsArchive.h"
#include "school/archives/TypesArchives.h"

namespace tessaron {

class TCvAbUnZipper;
class TStream;
struct IProgression;

// Makes a descriptor for an archive that has none.
class TConstructeurDescriptif {
 public:
  explicit TConstructeurDescriptif(UString AExtBase = u".kiv") : FExtBase(std::move(AExtBase)) {}
  virtual ~TConstructeurDescriptif() = default;
  // Fills the empty ADocument for the open archive; false when it cannot be read.
  virtual bool Construire(TCvAbUnZipper& AUnZipper, TDocumentXML& ADocument) = 0;
  // The declaration ("1.0", "UTF-8") and the root "InfosArchive", returned.
  static TNoeudXML CreerDescriptifVide(TDocumentXML& ADocument);
  const UString& ExtBase() const { return FExtBase; }
  void SetExtBase(const UString& A) { FExtBase = A; }

 private:
  UString FExtBase;
};

// An archive of an old version, without descriptor: one rebuilt from its
// entry names (split on "\" or "/"). The first name with the base extension
// (any case) is the base ("Base", "Emplacement" its name without folder or
// extension); "PHOTO\<id>\ELEVES|ENSEIGNANTS|PERSONNEL\x" the photos,
// "Courrier\x" the letter models, "Archive\<id>\x" the sent letters,
// "DocJoint\<id>\x\y" the attached documents, "DocJointEtablissement\<id>\x"
// and "InternetCategorie\<id>\x" theirs (first parts without case). Every
// <id> must be the same decimal number, the base's identifier.
class TConstructeurDescriptifAncienneBaseCompactee : public TConstructeurDescriptif {
 public:
  using TConstructeurDescriptif::TConstructeurDescriptif;
  bool Construire(TCvAbUnZipper& AUnZipper, TDocumentXML& ADocument) override;
  // False, ADocument untouched, without base file, with two identifiers or
  // one that is not a decimal 32-bit number.
  bool ConstruireDepuisNoms(const std::vector<UString>& ANoms, TDocumentXML& ADocument) const;
};

// Restores the base (and its files) of the archive ANomArchive, old or not,
// into ADestination: ANomBase in: the new name (empty: the archive's), out:
// the base's name. False when it could not be restored.
bool ExtraireBaseDepuisArchive(const UString& ANomArchive, const UString& ADestination,
                               UString& ANomBase, const UString& AExtensionBase);

class TExtracteurArchive {
 public:
  // AAbUnZipper (not owned): nil makes one of its own, whose restored and
  // failed entries are counted and journalled. AConstructeurDescriptifAbsent
  // (not owned, may be nil) serves archives without descriptor.
  explicit TExtracteurArchive(TCvAbUnZipper* AAbUnZipper = nullptr,
                              TConstructeurDescriptif* AConstructeurDescriptifAbsent = nullptr);
  virtual ~TExtracteurArchive();
  TExtracteurArchive(const TExtracteurArchive&) = delete;
  TExtracteurArchive& operator=(const TExtracteurArchive&) = delete;

  void AjouterEmplacement(PEmplacementAArchiver AEmplacement);
  // Traverses the zip held in AStreamArchive (or the file ANomArchive) for
  // extraction, or only for the coherence check. Raises the unzip
  // component's error for what is not a zip, RS_ARCArchiveInvalide (or the
  // subclass's failure) for an archive without a valid descriptor.
  void Extraire(TStream& AStreamArchive, bool AAnalyserCoherenceSeulement = false);
  void Extraire(const UString& ANomArchive, bool AAnalyserCoherenceSeulement = false);
  void SimulerExtraction(const UString& ANomArchive);
  // Tags the entries of each location in the archive already open (or only checks).
  void MiseTags(bool AAnalyserCoherenceSeulement);

  // Entries restored (the descriptor excepted), and refused or failed.
  int32_t NombreExtraits() const { return FNombreExtraits; }
  int32_t NombreEchecs() const { return FNombreEchecs; }
  // Why the last entry failed (a refused name, a link, a write that failed).
  const UString& DerniereErreur() const { return FDerniereErreur; }
  bool DescriptifValide() const { return FDescriptifValide; }
  const TypeVersion& VersionLogicielEcrivain() const { return FVersionLogicielEcrivain; }
  TDocumentXML& Descriptif() { return FDescriptif; }
  TCvAbUnZipper& AbUnZipper() { return *FAbUnZipper; }
  size_t NombreEmplacements() const { return FListeEmplacements.size(); }
  TEmplacementAArchiver& Emplacement(size_t AIndice) { return *FListeEmplacements[AIndice]; }
  void SetTailleMaxDescriptif(int64_t ATaille) { FTailleMaxDescriptif = ATaille; }

 protected:
  virtual void VerifierDescriptif(const TNoeudXML& ARacine) = 0;
  // Raises RS_ARCArchiveInvalide.
  virtual void TraiterDescriptifInvalide(bool ASimulation);
  // While the archive is open, after the descriptor is read.
  virtual void DescriptifLu() {}

 private:
  void Parcourir(TypeParcoursExtraction AType, const std::function<void()>& AOuvrir);
  bool LireDescriptif();

  std::unique_ptr<TCvAbUnZipper> FProprietaireZipper;
  TCvAbUnZipper* FAbUnZipper;
  TConstructeurDescriptif* FConstructeurDescriptifAbsent;
  std::vector<PEmplacementAArchiver> FListeEmplacements;
  TDocumentXML FDescriptif;
  bool FDescriptifValide = false;
  TypeVersion FVersionLogicielEcrivain;
  int32_t FNombreExtraits = 0;
  int32_t FNombreEchecs = 0;
  UString FDerniereErreur;
  int64_t FTailleMaxDescriptif = int64_t{16} << 20;
};

// A complete base archive restored into a folder: the base (renamed when a
// new name or extension is given; its extension changed to AExtensionBase
// when it is ".kiv", ".qrv" or ".zvt") and the annexed kinds of the set
// (photos, letter models, attached documents, sent letters, web
// categories, quizzes), each into its kind's root folder.
class TExtracteurArchiveBaseComplete : public TExtracteurArchive {
 public:
  TExtracteurArchiveBaseComplete(const UString& ADestinationBaseExtraite,
                                 TConstructeurDescriptif* AConstructeurDescriptifAbsent,
                                 const UString& ANouvelleExtensionBase,
                                 const UString& ANouveauNomBase,
                                 TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
                                 const UString& AExtensionBase = u".kiv");
  // The base's file name in the archive ("Emplacement" of "Base" and the
  // base extension, else the first entry with that extension); empty when
  // none. Read while the archive was last open.
  UString NomBaseExtraite();
  const UString& ExtensionBase() const { return FExtensionBase; }

 protected:
  void VerifierDescriptif(const TNoeudXML&) override {}
  // Every entry restored under its name, the base's prefix replaced by the
  // new name when one is given; nothing without a destination folder.
  void TraiterDescriptifInvalide(bool ASimulation) override;
  void DescriptifLu() override;

 private:
  UString CalculerNomBaseExtraite();
  UString FNouveauNomBase, FNouvelleExtensionBase, FExtensionBase, FDestinationBaseExtraite;
  UString FNomBaseExtraite;
};

// A hosting archive received by a hosted server: checked against the
// running version, the base in service and the server's hosting number.
// Its "Base" element is never restored without a destination (journalled).
class TExtracteurArchiveHebergement : public TExtracteurArchiveBaseComplete {
 public:
  // AIdentificateurBaseEnService: the identifier of the base in service
  // when ABaseChargee.
  TExtracteurArchiveHebergement(bool ABaseChargee,
                                TConstructeurDescriptif* AConstructeurDescriptifAbsent,
                                const UString& ANouvelleExtensionBase,
                                const UString& ANouveauNomBase,
                                TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
                                const UString& ADestinationBaseExtraite,
                                uint32_t AIdentificateurBaseEnService = 0);

 protected:
  // Raises TErreurExtracteurVersionNonSupportee, TErreurExtracteurArchiveIdent,
  // TErreurExtracteurArchiveNumeroHebergement, TErreurExtracteurArchiveInconnu.
  void VerifierDescriptif(const TNoeudXML& ARacine) override;
  // No readable descriptor: no hosting number to check, refused as a file
  // of another number is (TErreurExtracteurArchiveNumeroHebergement).
  void TraiterDescriptifInvalide(bool ASimulation) override;

 private:
  bool FBaseChargee;
  uint32_t FIdentificateurBaseEnService;
};

class TExtracteurArchiveAnneePrecedente : public TExtracteurArchive {
 public:
  using TExtracteurArchive::TExtracteurArchive;
  // The entry of "Base" of the previous-year base file into AFluxBase.
  static void ExtraitFluxBase(const UString& ANomArchive, TStream& AFluxBase);

 protected:
  void VerifierDescriptif(const TNoeudXML&) override {}
};

class TExtracteurBasePreparationAnneeSuivante : public TExtracteurArchive {
 public:
  using TExtracteurArchive::TExtracteurArchive;
  // The entry of "Base" (followed by AComplementEmplacement) of a next-year
  // preparation file into AFluxBase, its name into ANomFichierExtrait.
  // Raises RS_ARCPreparationInvalide for any other archive.
  static void ExtraitFluxBase(const UString& ANomArchive, TStream& AFluxBase,
                              UString& ANomFichierExtrait, const UString& AComplementEmplacement);

 protected:
  void VerifierDescriptif(const TNoeudXML& ARacine) override;
  void TraiterDescriptifInvalide(bool ASimulation) override;
};

// --- The factory of the file services.

struct IExtracteurArchives : public virtual IInterface {
  TS_INTERFACE(IExtracteurArchives, "{50560042-F576-4C28-A86E-6E232654EF4E}");
  // No message is shown on failure from then on.
  virtual void SetSilencieux() = 0;
  // Simulates then restores the complete base archive ANomArchive into
  // ADestinationBaseExtraite (with ABaseSeule, the base alone); ANouveauNomBase
  // in: the new name (empty: the archive's), out: the base's name restored.
  // False when any entry could not be restored (a message unless silent).
  virtual bool ExtraireArchiveBase(const UString& ANomArchive,
                                   const UString& ADestinationBaseExtraite,
                                   IProgression* AProgression,
                                   const UString& ANouvelleExtensionBase, bool ABaseSeule,
                                   TConstructeurDescriptif* AConstructeurDescriptifAbsent,
                                   UString& ANouveauNomBase, const UString& AExtBase) = 0;
};

class TInstanciateurExtracteurArchiveBaseComplete : public TObjetInterfacable,
                                                    public virtual IExtracteurArchives {
 public:
  TS_CLASSE(TInstanciateurExtracteurArchiveBaseComplete, TObjetInterfacable)
  TS_INTERFACES(IExtracteurArchives)
  TInstanciateurExtracteurArchiveBaseComplete() : TObjetInterfacable(true) {}
  void SetSilencieux() override { FSilencieux = true; }
  bool ExtraireArchiveBase(const UString& ANomArchive, const UString& ADestinationBaseExtraite,
                           IProgression* AProgression, const UString& ANouvelleExtensionBase,
                           bool ABaseSeule, TConstructeurDescriptif* AConstructeurDescriptifAbsent,
                           UString& ANouveauNomBase, const UString& AExtBase) override;
  // The message of the last failure.
  const UString& DerniereErreur() const { return FDerniereErreur; }

 private:
  bool FSilencieux = false;
  UString FDerniereErreur;
};

// --- The errors of a received hosting archive (serialisable results).

class TErreurExtracteurArchiveInconnu : public TErreur {
 public:
  TS_CLASSE(TErreurExtracteurArchiveInconnu, TErreur)
  explicit TErreurExtracteurArchiveInconnu(bool = true) : TErreur(true) {}
  UString GetMessage() override;
};

class TErreurExtracteurArchiveIdent : public TErreur {
 public:
  TS_CLASSE(TErreurExtracteurArchiveIdent, TErreur)
  explicit TErreurExtracteurArchiveIdent(bool = true) : TErreur(true) {}
  UString GetMessage() override;
};

class TErreurExtracteurArchiveNumeroHebergement : public TErreur {
 public:
  TS_CLASSE(TErreurExtracteurArchiveNumeroHebergement, TErreur)
  explicit TErreurExtracteurArchiveNumeroHebergement(bool = true) : TErreur(true) {}
  UString GetMessage() override;
};

class TErreurExtracteurVersionNonSupportee : public TResultat {
 public:
  TS_CLASSE(TErreurExtracteurVersionNonSupportee, TResultat)
  explicit TErreurExtracteurVersionNonSupportee(bool = true) : TResultat(true) {}
  TErreurExtracteurVersionNonSupportee(TypeVersion AVersionEcrivain, TypeVersion AVersionCourante)
      : TResultat(true),
        FVersionEcrivain(std::move(AVersionEcrivain)),
        FVersionCourante(std::move(AVersionCourante)) {}
  UString GetMessage() override;
  // The fields of TResultat, then the writer's version and the running one.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  const TypeVersion& VersionEcrivain() const { return FVersionEcrivain; }
  const TypeVersion& VersionCourante() const { return FVersionCourante; }

 private:
  TypeVersion FVersionEcrivain, FVersionCourante;
};

}  // namespace tessaron

// The locations of an archive (TEmplacementAArchiver and its family): what
// each adds to the zip, the element it writes into "ContenuArchive.xml",
// and how it restores the entries of its element, into a folder or into a
// memory stream ("DESTINATIONSTREAM"). The builders and extractors own
// their locations (ConstructeurArchive.h, ExtracteurArchive.h).
//
// What the server alone knows (the event journal's file, the users base,
// the pupils' documents by kind of event) is asked of
// IContexteArchivesServeur in the service locator; without it those
// locations add nothing. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "school/archives/TypesArchives.h"
#include "school/model/life/Type_GenreEvenementVS.h"

namespace tessaron {

class TBaseXiSco;
class TCompresseurAbZipper;
class TCvAbUnZipper;
class TNoeudXML;
class TStream;

using TypeGenresEvenementVS = TEnsemble<TypeGenreEvenementVS, 0, 9>;

// What the server gives the archives.
struct IContexteArchivesServeur : public virtual IInterface {
  TS_INTERFACE(IContexteArchivesServeur, "{9E3C51A0-6F0B-4C83-B7A2-2B8E6D1F4C55}");
  // The file of the HTML event journal (journal 0); empty when none.
  virtual UString FichierJournalEvenements() = 0;
  // The users base's file name (without folder); empty when none is known.
  virtual UString NomFichierBaseUtilisateurs() = 0;
  // Copies the users base's content into AFlux; false when it gives none.
  virtual bool CopierBaseUtilisateurs(TStream& AFlux) = 0;
  // The file names (as recorded) of the pupils' documents linked to events
  // of kind AGenre in the loaded base.
  virtual std::vector<UString> DocumentsElevesParGenre(TypeGenreEvenementVS AGenre) = 0;
};
IPtr<IContexteArchivesServeur> ContexteArchivesServeur();

// One element of "ContenuArchive.xml" as the builder writes it.
class TElementDescriptif {
 public:
  explicit TElementDescriptif(UString ANom) : FNom(std::move(ANom)) {}
  TElementDescriptif& AjouterElement(const UString& ANom);
  // Sets (or replaces) an attribute, in the order first set.
  void SetAttribut(const UString& ANom, const UString& AValeur);
  void SetTexte(const UString& ATexte) { FTexte = ATexte; }
  void ViderEnfants() { FEnfants.clear(); }
  const UString& Nom() const { return FNom; }
  size_t NombreEnfants() const { return FEnfants.size(); }
  const TElementDescriptif& Enfant(size_t AIndice) const { return *FEnfants[AIndice]; }
  // The document: declaration "1.0" "utf-8", four spaces per level, CR LF.
  std::string EnXml() const;

 private:
  void Ecrire(std::string& AXml, int ANiveau) const;
  UString FNom, FTexte;
  std::vector<std::pair<UString, UString>> FAttributs;
  std::vector<std::unique_ptr<TElementDescriptif>> FEnfants;
};

class TEmplacementAArchiver {
 public:
  TEmplacementAArchiver() = default;
  virtual ~TEmplacementAArchiver();
  TEmplacementAArchiver(const TEmplacementAArchiver&) = delete;
  TEmplacementAArchiver& operator=(const TEmplacementAArchiver&) = delete;

  virtual UString GetNomNoeud() const = 0;

  // --- Restoring: for each node of the location's element that carries
  // "Emplacement" (the element and its descendants, document order), the
  // operation of the traversal's kind, then TerminerParcours.
  void ExecuteExtraction(TCvAbUnZipper& AUnZipper, const TNoeudXML& ARacine,
                         TypeParcoursExtraction AType);
  virtual void ExtraireNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                             const UString& AEmplacement);
  virtual void MettreTagsNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                               const UString& AEmplacement);
  virtual void SimulerExtractionNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                                      const UString& AEmplacement);
  // Every occurrence of AAncien in ANom less its extension replaced by
  // ANouveau, without regard to case.
  virtual UString RenommerFichierExtrait(const UString& ANom, const UString& AAncien,
                                         const UString& ANouveau);
  virtual void TerminerParcours(TypeParcoursExtraction /*AType*/, const TNoeudXML& /*AElement*/) {}

  // --- Archiving, in this order for each location.
  virtual void Initialiser(TCompresseurAbZipper& /*ACompresseur*/) {}
  virtual void AjouterALArchive(TCompresseurAbZipper& /*ACompresseur*/) {}
  // Appends the element GetNomNoeud to AParent; subclasses add attributes
  // or write nothing.
  virtual void AjouterAuDescriptif(TElementDescriptif& AParent);

  const UString& DestinationExtraction() const { return FDestinationExtraction; }
  void SetDestinationExtraction(const UString& ADestination) {
    FDestinationExtraction = ADestination;
  }
  // The stream restored into (nil for a folder destination).
  TStream* StreamExtrait() const { return FStreamExtrait; }
  // Given from outside: not owned by the location.
  void SetStreamExtrait(TStream* AFlux);
  // Hands the owned stream over to the caller.
  std::unique_ptr<TStream> DetacherStreamExtrait();
  const UString& NomFichierExtrait() const { return FNomFichierExtrait; }
  // The bound of a memory restore (256 MiB by default): a larger entry fails as damaged.
  void SetTailleMaxMemoire(int64_t ATaille) { FTailleMaxMemoire = ATaille; }

 protected:
  // The masks added to "Emplacement": "\*\*.*", "\*.*".
  virtual std::vector<UString> Masques(const TNoeudXML& ANoeud, const UString& AEmplacement) const;
  // The parts of the renaming of a node ("" for none).
  virtual void PartiesRenommage(const TNoeudXML& /*ANoeud*/, const UString& /*AEmplacement*/,
                                UString& AAncien, UString& ANouveau) const {
    AAncien.clear();
    ANouveau.clear();
  }
  // Whether the restored names go through RenommerFichierExtrait.
  virtual bool DoitRenommer(const UString& ANouveau) const { return !ANouveau.empty(); }
  void ExtraireFichiers(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                        const UString& AEmplacement, TypeParcoursExtraction AType);

 private:
  void LibererStream();
  UString FDestinationExtraction;
  TStream* FStreamExtrait = nullptr;
  bool FGestionMemoire = true;
  UString FNomFichierExtrait;
  int64_t FTailleMaxMemoire = int64_t{256} << 20;
};

using PEmplacementAArchiver = std::unique_ptr<TEmplacementAArchiver>;

// The base file and its users' files.
class TEmplacementAArchiver_Base : public TEmplacementAArchiver {
 public:
  // For archiving.
  TEmplacementAArchiver_Base(UString ANomBase, uint32_t AIdentificateurBase);
  // For restoring; a new name or extension renames the restored names.
  static PEmplacementAArchiver CreateForExtraction();
  static PEmplacementAArchiver CreateForExtractionAvecInfos(const UString& ANouveauNomBase,
                                                            const UString& ANouvelleExtension);
  UString GetNomNoeud() const override { return u"Base"; }

  void Initialiser(TCompresseurAbZipper& ACompresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  void AjouterAuDescriptif(TElementDescriptif& AParent) override;
  UString RenommerFichierExtrait(const UString& ANom, const UString& AAncien,
                                 const UString& ANouveau) override;
  void ExtraireNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                     const UString& AEmplacement) override;
  void SimulerExtractionNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                              const UString& AEmplacement) override;

  void SetExtensionsIgnorees(std::vector<UString> AExtensions) {
    FExtensionsIgnorees = std::move(AExtensions);
  }
  const std::vector<UString>& ExtensionsIgnorees() const { return FExtensionsIgnorees; }
  void SetAvecFichiersUtilisateurs(bool A) { FAvecFichiersUtilisateurs = A; }
  void SetBaseEnMemoireParStream(bool A) { FBaseEnMemoireParStream = A; }

 protected:
  std::vector<UString> Masques(const TNoeudXML& ANoeud, const UString& AEmplacement) const override;
  void PartiesRenommage(const TNoeudXML& ANoeud, const UString& AEmplacement, UString& AAncien,
                        UString& ANouveau) const override;
  bool DoitRenommer(const UString& ANouveau) const override;

 private:
  TEmplacementAArchiver_Base() = default;
  bool RestaurationSansDestination(const UString& AEmplacement);
  UString FNomBase;
  uint32_t FIdentificateurBase = 0;
  std::vector<UString> FExtensionsIgnorees;
  bool FAvecFichiersUtilisateurs = false;
  bool FBaseEnMemoireParStream = false;
  UString FNouveauNomBase, FNouvelleExtension;
};

// A folder of an external-file kind, below its root (see the kinds of
// ConfigurationFichierExterne.h): added whole, recursively; "Emplacement"
// is the folder relative to the root, written with "\".
class TEmplacementAArchiverGenre : public TEmplacementAArchiver {
 public:
  // For archiving the folder of AGenre of the base AIdentificateurBase; for
  // restoring (destination: the kind's root), AIdentificateurBase is unused.
  TEmplacementAArchiverGenre(uint32_t AGenre, UString ANomNoeud, uint32_t AIdentificateurBase,
                             bool APourExtraction);
  UString GetNomNoeud() const override { return FNomNoeud; }
  void Initialiser(TCompresseurAbZipper& ACompresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  void AjouterAuDescriptif(TElementDescriptif& AParent) override;

  uint32_t Genre() const { return FGenre; }
  UString RepertoireRacine() const;
  UString SousRepertoire() const;

 protected:
  void SetAjoute(bool A) { FAjoute = A; }
  bool Ajoute() const { return FAjoute; }

 private:
  uint32_t FGenre;
  UString FNomNoeud;
  uint32_t FIdentificateurBase;
  bool FAjoute = false;
};

// "Courriers": the letter models (kind 2).
class TEmplacementAArchiver_Courriers : public TEmplacementAArchiverGenre {
 public:
  explicit TEmplacementAArchiver_Courriers(bool APourExtraction = false);

 protected:
  std::vector<UString> Masques(const TNoeudXML& ANoeud, const UString& AEmplacement) const override;
};

// "Archives": the sent letters (kind 3), "Version" = "2".
class TEmplacementAArchiver_Archives : public TEmplacementAArchiverGenre {
 public:
  TEmplacementAArchiver_Archives(uint32_t AIdentificateurBase, bool APourExtraction);
  void AjouterAuDescriptif(TElementDescriptif& AParent) override;

 protected:
  // The first layout (no "Version"): "Archive\" becomes the sent letters' folder.
  void PartiesRenommage(const TNoeudXML& ANoeud, const UString& AEmplacement, UString& AAncien,
                        UString& ANouveau) const override;
};

// "DocJointEleve" (kind 13): the folder, or with a filter of kinds of
// school-life event, the documents of those events only.
class TEmplacementAArchiver_DocJointEleve : public TEmplacementAArchiverGenre {
 public:
  TEmplacementAArchiver_DocJointEleve(uint32_t AIdentificateurBase, bool APourExtraction);
  static std::unique_ptr<TEmplacementAArchiver_DocJointEleve> CreateForArchivageAvecFiltre(
      uint32_t AIdentificateurBase, TypeGenresEvenementVS AFiltre);
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  // The base whose documents the filter selects; without one, the server's
  // archiving context names them.
  void SetBaseXiSco(TBaseXiSco* ABase) { FBaseXiSco = ABase; }

 private:
  std::vector<UString> DocumentsDeGenre(TypeGenreEvenementVS AGenre) const;

  TypeGenresEvenementVS FFiltre;
  bool FAvecFiltre = false;
  TBaseXiSco* FBaseXiSco = nullptr;
};

// The kinds restored and archived the common way.
PEmplacementAArchiver CreerEmplacementDocJoints(uint32_t AIdentificateurBase, bool APourExtraction);
PEmplacementAArchiver CreerEmplacementDocJointEtablissement(uint32_t AIdentificateurBase,
                                                            bool APourExtraction);
PEmplacementAArchiver CreerEmplacementCorrigeDevoir(uint32_t AIdentificateurBase,
                                                    bool APourExtraction);
PEmplacementAArchiver CreerEmplacementInternetCategorie(uint32_t AIdentificateurBase,
                                                        bool APourExtraction);
PEmplacementAArchiver CreerEmplacementQCM(uint32_t AIdentificateurBase, bool APourExtraction);

// "JournalEvenement": the event journal's file; never restored.
class TEmplacementAArchiver_JournalEvenement : public TEmplacementAArchiver {
 public:
  TEmplacementAArchiver_JournalEvenement();
  UString GetNomNoeud() const override { return u"JournalEvenement"; }
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  void AjouterAuDescriptif(TElementDescriptif& AParent) override;

 private:
  UString FFichier;
  bool FAjoute = false;
};

// "Profils": the users base, restored into a memory stream.
class TEmplacementAArchiver_Profils : public TEmplacementAArchiver {
 public:
  TEmplacementAArchiver_Profils();
  UString GetNomNoeud() const override { return u"Profils"; }
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  void AjouterAuDescriptif(TElementDescriptif& AParent) override;

 protected:
  std::vector<UString> Masques(const TNoeudXML& ANoeud, const UString& AEmplacement) const override;

 private:
  UString FNomEntree;
  bool FAjoute = false;
};

// One stream under an entry name (not relative); restored into the caller's stream.
class TEmplacementAArchiver_FluxMemoire : public TEmplacementAArchiver {
 public:
  // For archiving: AFlux is not owned.
  TEmplacementAArchiver_FluxMemoire(UString ANomNoeud, TStream* AFlux, UString ANomEmplacement);
  // For restoring into AFlux (the caller's).
  static std::unique_ptr<TEmplacementAArchiver_FluxMemoire> CreateForExtraction(
      const UString& ANomNoeud, TStream* AFlux);
  UString GetNomNoeud() const override { return FNomNoeud; }
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  void AjouterAuDescriptif(TElementDescriptif& AParent) override;
  void SetComplementEmplacement(const UString& A) { FComplementEmplacement = A; }

 protected:
  std::vector<UString> Masques(const TNoeudXML& ANoeud, const UString& AEmplacement) const override;

 private:
  UString FNomNoeud;
  TStream* FFlux;
  UString FNomEmplacement, FComplementEmplacement;
};

// The photo location (EmplacementPhotos.h): for archiving the photos of the
// base AIdentificateurBase as they lie, or with APourExtraction for
// restoring. A factory set by DefinirFabriqueEmplacementPhotos makes it
// instead (an empty one restores the default).
using TFabriqueEmplacementPhotos =
    std::function<PEmplacementAArchiver(uint32_t AIdentificateurBase, bool APourExtraction)>;
void DefinirFabriqueEmplacementPhotos(TFabriqueEmplacementPhotos AFabrique);
PEmplacementAArchiver CreerEmplacementPhotos(uint32_t AIdentificateurBase, bool APourExtraction);

}  // namespace tessaron

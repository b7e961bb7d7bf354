// The photo location of an archive: the photos of teachers, pupils and staff,
// added as they lie in the base's photo folders or named after the people
// and reduced (the next-year preparation archive), described under
// "Photos" of "ContenuArchive.xml", and restored into the photo folders
// (the first layout's staff folder "PERSONNEL" moved to "PERSONNELS", the
// photos of a base older than 22.0.0.0 converted when asked).
// CreerEmplacementPhotos (EmplacementsArchive.h) makes it. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "school/archives/EmplacementsArchive.h"
#include "school/base/VisuIndividu.h"

namespace tessaron {

class TBaseXiSco;

struct TypeDetailRessource {
  bool PhotosDansArchive = false;
  UString
      NoeudRessource;  // the element of the kind ("Professeur", "Eleve", "Personnel"; else empty)
  UString Nomenclature;
};

struct TypeResultatsMiseTags {
  UString DelimiteurFichier;
  TypeModeNomFichierPhoto Nomenclature = MFP_NomPuisPrenoms;
};

// The nomenclature text of a naming mode ("NumeroNational", "Nom;Prenom",
// "Prenom;Nom" or empty), and the mode read back from one (no case).
UString TexteNomenclaturePhotos(TypeModeNomFichierPhoto AMode);
TypeModeNomFichierPhoto ModeNomenclaturePhotos(const UString& ATexte);

// A person's photo name made one safe file-name component: separators,
// controls and ':' replaced by '_'; empty (refused) for a name made only of
// dots or of nothing.
UString NomFichierPhotoSur(const UString& ANom);

class TEmplacementAArchiver_Photos : public TEmplacementAArchiver {
 public:
  // For archiving the photos of the base AIdentificateurBase as they lie.
  static std::unique_ptr<TEmplacementAArchiver_Photos> Create(uint32_t AIdentificateurBase);
  // For restoring into the photo root.
  static std::unique_ptr<TEmplacementAArchiver_Photos> CreateForExtraction();
  // For tagging the entries of one kind.
  static std::unique_ptr<TEmplacementAArchiver_Photos> CreateForMiseTags(
      TypeGenreIndividu AGenreRessource);

  UString GetNomNoeud() const override { return u"Photos"; }
  void Initialiser(TCompresseurAbZipper& ACompresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  void AjouterAuDescriptif(TElementDescriptif& AParent) override;
  void ExtraireNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                     const UString& AEmplacement) override;
  void MettreTagsNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                       const UString& AEmplacement) override;
  void SimulerExtractionNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                              const UString& AEmplacement) override;
  void TerminerParcours(TypeParcoursExtraction AType, const TNoeudXML& AElement) override;

  // Named photos need the loaded base; so does the conversion.
  void SetNommees(bool A) { FNommees = A; }
  void SetBaseXiSco(TBaseXiSco* ABase) { FBaseXiSco = ABase; }
  void SetConversionFichierExterne(bool A) { FConversionFichierExterne = A; }
  const TypeDetailRessource& DetailRessource(TypeGenreIndividu AGenre) const {
    return FDetailRessources[AGenre];
  }
  const TypeResultatsMiseTags& ResultatsMiseTags() const { return FResultatsMiseTags; }

  // A named photo of at most this many bytes goes unchanged; a larger one
  // is reduced to fit the box and the size, or left out.
  static constexpr int64_t CTailleMaxPhotoNommee = 40960;
  static constexpr int32_t CLargeurMaxPhotoNommee = 233;
  static constexpr int32_t CHauteurMaxPhotoNommee = 300;

 protected:
  std::vector<UString> Masques(const TNoeudXML& ANoeud, const UString& AEmplacement) const override;
  void PartiesRenommage(const TNoeudXML& ANoeud, const UString& AEmplacement, UString& AAncien,
                        UString& ANouveau) const override;

 private:
  TEmplacementAArchiver_Photos();
  // The kind's photo folder relative to the photo root, with "/".
  UString DossierGenre(TypeGenreIndividu AGenre) const;
  void AjouterTellesQuelles(TCompresseurAbZipper& ACompresseur, TypeGenreIndividu AGenre);
  void AjouterNommees(TCompresseurAbZipper& ACompresseur, TypeGenreIndividu AGenre);
  bool AjouterPhotoNommee(TCompresseurAbZipper& ACompresseur, const UString& AFichier,
                          const UString& AEntree);

  bool FNommees = false;
  uint32_t FIdentificateurBase = 0;
  std::array<TypeDetailRessource, 9> FDetailRessources;
  TypeGenreIndividu FGenreRessourceTag = GI_Professeur;
  TypeResultatsMiseTags FResultatsMiseTags;
  bool FConversionFichierExterne = false;
  TBaseXiSco* FBaseXiSco = nullptr;
};

}  // namespace tessaron

// The files of a hosted installation: the base in service cut into six zip
// files that the hosting provider collects (the base with its own files,
// then the photos, the sent letters, the attached documents, the
// establishment's and the pupils' attached documents), each built under a
// temporary name and renamed once whole (ConstructeurArchive.h). Main thread
// only.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/archives/ConstructeurArchive.h"

namespace tessaron {

struct IProgression;

// The six builders: each adds its locations and sets its root attribute.
// ".HQRV": the base (with its users' files), the letter models, the internet
// categories and the quizzes, "NumeroHebergement" the hosting number.
class TConstructeurArchiveHQrv : public TConstructeurArchiveBaseNebrix {
 public:
  TConstructeurArchiveHQrv(TBaseXiSco* ABaseXiSco, UString ANomBase,
                           const UString& ANumeroHebergement);
  TConstructeurArchiveHQrv(UString ANomBase, uint32_t AIdentificateurBase,
                           const UString& ANumeroHebergement);

 private:
  void AjouterEmplacements(const UString& ANumeroHebergement);
};

// The five others: "IdentificateurBase" the base identifier in decimal.
class TConstructeurArchiveHebergementAnnexe : public TConstructeurArchiveBaseNebrix {
 public:
  using TConstructeurArchiveBaseNebrix::TConstructeurArchiveBaseNebrix;

 protected:
  void MarquerIdentificateur();
};

// Photos.
class TConstructeurArchiveHPhotos : public TConstructeurArchiveHebergementAnnexe {
 public:
  TConstructeurArchiveHPhotos(TBaseXiSco* ABaseXiSco, UString ANomBase);
  TConstructeurArchiveHPhotos(UString ANomBase, uint32_t AIdentificateurBase);

 private:
  void AjouterEmplacements();
};

// Sent letters.
class TConstructeurArchiveHCourriers : public TConstructeurArchiveHebergementAnnexe {
 public:
  TConstructeurArchiveHCourriers(TBaseXiSco* ABaseXiSco, UString ANomBase);
  TConstructeurArchiveHCourriers(UString ANomBase, uint32_t AIdentificateurBase);

 private:
  void AjouterEmplacements();
};

// Attached documents, then the corrected homework.
class TConstructeurArchiveHDocJoints : public TConstructeurArchiveHebergementAnnexe {
 public:
  TConstructeurArchiveHDocJoints(TBaseXiSco* ABaseXiSco, UString ANomBase);
  TConstructeurArchiveHDocJoints(UString ANomBase, uint32_t AIdentificateurBase);

 private:
  void AjouterEmplacements();
};

// The establishment's attached documents.
class TConstructeurArchiveHDocJointEtablissement : public TConstructeurArchiveHebergementAnnexe {
 public:
  TConstructeurArchiveHDocJointEtablissement(TBaseXiSco* ABaseXiSco, UString ANomBase);
  TConstructeurArchiveHDocJointEtablissement(UString ANomBase, uint32_t AIdentificateurBase);

 private:
  void AjouterEmplacements();
};

// The pupils' attached documents.
class TConstructeurArchiveHDocJointEleve : public TConstructeurArchiveHebergementAnnexe {
 public:
  TConstructeurArchiveHDocJointEleve(TBaseXiSco* ABaseXiSco, UString ANomBase);
  TConstructeurArchiveHDocJointEleve(UString ANomBase, uint32_t AIdentificateurBase);

 private:
  void AjouterEmplacements();
};

struct TypeDetailFichierGenereH {
  UString NomFichier;
  int32_t NombreElements = 0;
};
// Photos, sent letters, attached documents, establishment documents, pupil
// documents.
using TArrayDetailFichierGenereH = std::array<TypeDetailFichierGenereH, 5>;

enum TypeStatutRetourGeneration : uint8_t { SRG_OK, SRG_FichiersExistants };

struct ITraitementGenerationFichiersHebergement : public virtual IInterface {
  TS_INTERFACE(ITraitementGenerationFichiersHebergement, "{DE1C0AB2-D684-47FF-A9CF-69329C43C3D9}");
  // The base's full file name.
  virtual UString NomFichierBase() = 0;
  // Builds the six files into AChemin: SRG_FichiersExistants, nothing done,
  // when all six are there and AEcraseFichiersExistants is false. The five
  // secondary files without entries are deleted (detail 0); the base file
  // always stays. A failure deletes the empty files and raises.
  virtual TypeStatutRetourGeneration GenererFichiers(const UString& AChemin,
                                                     const UString& ANumeroHebergement,
                                                     bool AEcraseFichiersExistants,
                                                     TArrayDetailFichierGenereH& ADetails,
                                                     IProgression* AProgression) = 0;
};

class TTraitementGenerationFichiersHebergement
    : public TObjetInterfacable,
      public virtual ITraitementGenerationFichiersHebergement {
 public:
  TS_CLASSE(TTraitementGenerationFichiersHebergement, TObjetInterfacable)
  TS_INTERFACES(ITraitementGenerationFichiersHebergement)
  // The base in service (not owned) and its full file name.
  TTraitementGenerationFichiersHebergement(TBaseXiSco* ABaseXiSco, UString ANomFichierBase);
  // A base known by its file and identifier only.
  TTraitementGenerationFichiersHebergement(UString ANomFichierBase, uint32_t AIdentificateurBase);

  UString NomFichierBase() override { return FNomFichierBase; }
  TypeStatutRetourGeneration GenererFichiers(const UString& AChemin,
                                             const UString& ANumeroHebergement,
                                             bool AEcraseFichiersExistants,
                                             TArrayDetailFichierGenereH& ADetails,
                                             IProgression* AProgression) override;
  // The five secondary file names (without folder), in the details' order.
  const std::array<UString, 5>& NomsFichiers() const { return FNomsFichiers; }
  // N + ".HQRV".
  UString NomFichierHQrv() const;

 private:
  std::unique_ptr<TConstructeurArchive> CreerConstructeur(size_t ARang,
                                                          const UString& ANumeroHebergement) const;

  TBaseXiSco* FBaseXiSco = nullptr;
  UString FNomFichierBase;
  uint32_t FIdentificateurBase = 0;
  bool FIdentificateurDonne = false;
  UString FNomBase;
  std::array<UString, 5> FNomsFichiers;
};

}  // namespace tessaron

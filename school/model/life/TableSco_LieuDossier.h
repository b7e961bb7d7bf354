// The lieux of incidents, detentions and internship follow-ups. Index 1
// (GenreLieu, Nom) unique: a name once per kind; 2 OrigineCreation holding
// the example rows only (GetNumeroStd).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

// The value decides how a row is indexed by origin: OCLD_Utilisateur rows may be any number, while
// each other value can be held by one row at most.
enum TypeOrigineCreationLieuDossier : uint8_t {
  OCLD_Utilisateur,
  OCLD_Expl_VieScolaire_Etablissement,
  OCLD_Expl_VieScolaire_CoursRecreation,
  OCLD_Expl_VieScolaire_SalleClasse,
  OCLD_Expl_VieScolaire_Gymnase,
  OCLD_Expl_VieScolaire_SalleRetenue,
  OCLD_Expl_VieScolaire_Maison,
  OCLD_Expl_Stage_College,
  OCLD_Expl_Stage_Lycee,
  OCLD_Expl_Stage_Entreprise
};
TS_DECRIRE_ENUM(TypeOrigineCreationLieuDossier, OCLD_Utilisateur,
                OCLD_Expl_VieScolaire_Etablissement, OCLD_Expl_VieScolaire_CoursRecreation,
                OCLD_Expl_VieScolaire_SalleClasse, OCLD_Expl_VieScolaire_Gymnase,
                OCLD_Expl_VieScolaire_SalleRetenue, OCLD_Expl_VieScolaire_Maison,
                OCLD_Expl_Stage_College, OCLD_Expl_Stage_Lycee, OCLD_Expl_Stage_Entreprise)
enum TypeGenreLieuDossier : uint8_t { LD_Stage, LD_VieScolaire };
TS_DECRIRE_ENUM(TypeGenreLieuDossier, LD_Stage, LD_VieScolaire)
struct TypeLieuDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationLieuDossier OrigineCreation = OCLD_Utilisateur;
  TypeGenreLieuDossier GenreLieu = LD_Stage;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeLieuDossier, (Ident, OrigineCreation, GenreLieu, Nom))

class TXiLieuDossier_Base : public TXiSco<TypeLieuDossier> {
 public:
  TS_CLASSE(TXiLieuDossier_Base, TXiSco<TypeLieuDossier>)
  TXiLieuDossier_Base() {
    // The same Nom may exist once under LD_Stage and once under LD_VieScolaire, but not twice
    // under either.
    CreerIndex(true, {u"GenreLieu", u"Nom"});
    // The filter is passed as a pointer to a virtual method, so the call reaches the override of
    // the derived class even though this constructor runs before that class is built.
    // DeclarerIndexOrigine then receives the index just created.
    DeclarerIndexOrigine(
        CreerIndexDeclare({u"OrigineCreation"}, &TXiLieuDossier_Base::FiltreIndexOrigineCreation));
  }
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeLieuDossier& AEnregistrement) const = 0;

 protected:
  ~TXiLieuDossier_Base() override = default;
};

class TXiLieuDossier : public TXiLieuDossier_Base {
 public:
  TS_CLASSE(TXiLieuDossier, TXiLieuDossier_Base)
  TXiLieuDossier() = default;
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeLieuDossier& AEnregistrement) const override {
    // Users' rows must stay out of the index: they all share OCLD_Utilisateur, so a unique entry
    // would refuse the second one. Two rows with OCLD_Expl_Stage_Lycee, by contrast, do collide.
    return AEnregistrement.OrigineCreation == OCLD_Utilisateur ? modeNonIndexe : modeUnique;
  }

 protected:
  ~TXiLieuDossier() override = default;
};

}  // namespace tessaron

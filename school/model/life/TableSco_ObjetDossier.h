// The objects (motives) of dossiers, also the motives of punishments,
// sanctions, convocations and internship follow-ups. Indexes: 1
// (GenreCategorieDossier, Libelle) unique, 2 OrigineCreation holding the
// predefined and example objects only (GetNumeroStd). The three predefined
// objects (mail sending, family alert, academic report) are neither
// modified nor deleted; the guards read the article and raise
// EExceptionArticleInexistant for a missing one. The table designates the
// mail-sending object (slot 0).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/Type_GenreCategorieDossier.h"

namespace tessaron {

enum TypeOrigineCreationObjetDossier : uint8_t {
  OCOD_Utilisateur,
  OCOD_Pre_Stage_EnvoieCourrier,
  OCOD_Expl_Stage_EnvoiFax,
  OCOD_Expl_Stage_VisiteEntreprise,
  OCOD_Expl_Stage_AppelTel,
  OCOD_Expl_Stage_Autres,
  OCOD_Expl_Social_AccidentParent,
  OCOD_Expl_Social_DecesFratrie,
  OCOD_Expl_Social_DecesPArent,
  OCOD_Expl_Social_Demenagement,
  OCOD_Expl_Social_Divorce,
  OCOD_Expl_Social_MaladieParent,
  OCOD_Expl_Sante_Accident,
  OCOD_Expl_Sante_Maladie,
  OCOD_Expl_Sante_Hospitalisation,
  OCOD_Expl_Comportement_ViolencePhysique,
  OCOD_Expl_Comportement_Insulte,
  OCOD_Expl_Comportement_Degradation,
  OCOD_Expl_Comportement_Incivisme,
  OCOD_Expl_Comportement_Dissipation,
  OCOD_Pre_Absenteisme_SignalementALaFamille,
  OCOD_Pre_Absenteisme_SignalementAcademique,
  OCOD_Expl_AbsencesNonJustifieesMultiples
};
TS_DECRIRE_ENUM(TypeOrigineCreationObjetDossier, OCOD_Utilisateur, OCOD_Pre_Stage_EnvoieCourrier,
                OCOD_Expl_Stage_EnvoiFax, OCOD_Expl_Stage_VisiteEntreprise,
                OCOD_Expl_Stage_AppelTel, OCOD_Expl_Stage_Autres, OCOD_Expl_Social_AccidentParent,
                OCOD_Expl_Social_DecesFratrie, OCOD_Expl_Social_DecesPArent,
                OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce,
                OCOD_Expl_Social_MaladieParent, OCOD_Expl_Sante_Accident, OCOD_Expl_Sante_Maladie,
                OCOD_Expl_Sante_Hospitalisation, OCOD_Expl_Comportement_ViolencePhysique,
                OCOD_Expl_Comportement_Insulte, OCOD_Expl_Comportement_Degradation,
                OCOD_Expl_Comportement_Incivisme, OCOD_Expl_Comportement_Dissipation,
                OCOD_Pre_Absenteisme_SignalementALaFamille,
                OCOD_Pre_Absenteisme_SignalementAcademique,
                OCOD_Expl_AbsencesNonJustifieesMultiples)
struct TypeObjetDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationObjetDossier OrigineCreation = OCOD_Utilisateur;
  TypeGenreCategorieDossier GenreCategorieDossier = CD_Comportement;
  UString Libelle;
  bool DossierObligatoire = false;
  TColor Couleur = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeObjetDossier, (Ident, OrigineCreation, GenreCategorieDossier, Libelle,
                                     DossierObligatoire, Couleur, PublicationWeb))

class TXiObjetDossier_Base : public TXiSco<TypeObjetDossier> {
 public:
  TS_CLASSE(TXiObjetDossier_Base, TXiSco<TypeObjetDossier>)
  TXiObjetDossier_Base();
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeObjetDossier& AEnregistrement) const = 0;

 protected:
  ~TXiObjetDossier_Base() override = default;
  TIndexComparaison_* FIndexCategorieLibelle;
  TIndexComparaison_* FIndexOrigine;
};

class TXiObjetDossier : public TXiObjetDossier_Base {
 public:
  TS_CLASSE(TXiObjetDossier, TXiObjetDossier_Base)
  TXiObjetDossier() = default;

  uint32_t ObjetEnvoiCourrier() const { return NumeroDesigne(0); }
  void SetObjetEnvoiCourrier(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  // A user's object, white.
  void ValeursParDefaut(TypeObjetDossier& AEnregistrement) override;
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeObjetDossier& AEnregistrement) const override;
  // EExceptionArticleInexistant for a missing object; False for the three
  // predefined ones.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  bool EstDossierObligatoire(uint32_t ANumero) const;
  bool GetPublicationWeb(uint32_t ANumero) const;
  // By label.
  std::vector<uint32_t> ListerParCategorie(TypeGenreCategorieDossier ACategorie);

 protected:
  ~TXiObjetDossier() override = default;

 private:
  bool EstPredefini(uint32_t ANumero) const;
};

}  // namespace tessaron

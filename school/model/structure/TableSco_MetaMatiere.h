// The meta-subjects table: the national subject families (French,
// mathematics, first modern language...) under which subjects are grouped,
// each with its competence pillar. Thirty meta-subjects are predefined (one
// row per origin, found by GetNumeroStd) and cannot be modified; only a
// user's row and the not-designated one can be deleted (advisory:
// PeutModifier, PeutSupprimer). A fifth index orders the rows for display.
//
// The unit also holds the approximate label lookup that the subject tables
// share: the searched text goes through US-ASCII and back to build the key,
// and only the first index entry at or after that key is compared with it,
// trimmed, case and diacritics ignored.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationMetaMatiere.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LibelleMetaMatiereFrancais, u"FRANÇAIS");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereFrancais, u"FRANÇAIS");
TS_RESOURCESTRING(RS_LibelleMetaMatiereMathematiques, u"MATHÉMATIQUES");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereMathematiques, u"MATHÉMATIQUES");
TS_RESOURCESTRING(RS_LibelleMetaMatiereLV1, u"LV1");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereLV1, u"PREMIÈRE LANGUE VIVANTE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereSVT, u"SVT");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereSVT, u"SCIENCES DE LA VIE ET DE LA TERRE");
TS_RESOURCESTRING(RS_LibelleMetaMatierePhysiqueChimie, u"PHYSIQUE-CHIMIE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatierePhysiqueChimie, u"PHYSIQUE-CHIMIE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereEPS, u"EPS");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereEPS, u"ÉDUCATION PHYSIQUE ET SPORTIVE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereArtsPlastiques, u"ARTS PLASTIQUES");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereArtsPlastiques, u"ARTS PLASTIQUES");
TS_RESOURCESTRING(RS_LibelleMetaMatiereEducationMusicale, u"ÉDUCATION MUSICALE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereEducationMusicale, u"ÉDUCATION MUSICALE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereTechnologie, u"TECHNOLOGIE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereTechnologie, u"TECHNOLOGIE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereLV2, u"LV2");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereLV2, u"DEUXIÈME LANGUE VIVANTE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereLatin, u"LATIN");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereLatin, u"OPTION FACULTATIVE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereGrec, u"GREC");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereGrec, u"OPTION FACULTATIVE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereLangueRegionale, u"LANGUE RÉGIONALE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereLangueRegionale, u"OPTION FACULTATIVE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereHistoireGeographie, u"HISTOIRE-GÉOGRAPHIE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereHistoireGeographie, u"HISTOIRE-GÉOGRAPHIE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereEducationCivique, u"ÉDUCATION CIVIQUE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereEducationCivique, u"ÉDUCATION CIVIQUE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereSciencesPhysiques, u"SCIENCES PHYSIQUES");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereSciencesPhysiques, u"SCIENCES PHYSIQUES");
TS_RESOURCESTRING(RS_LibelleMetaMatiereVieSocialeEtPprofessionnelle,
                  u"PRÉVENTION SANTÉ ENVIRONNEMENT");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereVieSocialeEtPprofessionnelle,
                  u"PRÉVENTION SANTÉ ENVIRONNEMENT");
TS_RESOURCESTRING(RS_LibelleMetaMatiereEducationArtistique, u"ÉDUCATION ARTISTIQUE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereEducationArtistique, u"ÉDUCATION ARTISTIQUE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereHistGeoEdCivique, u"HIST-GÉO-ED.CIVIQUE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereHistGeoEdCivique,
                  u"HISTOIRE GÉOGRAPHIE - ÉDUCATION CIVIQUE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereEconomieFamillialeEtSociale,
                  u"ÉCONOMIE FAMILIALE ET SOCIALE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereEconomieFamillialeEtSociale,
                  u"ÉCONOMIE FAMILIALE ET SOCIALE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereEducationSocioCulturelle, u"ÉDUCATION SOCIO-CULTURELLE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereEducationSocioCulturelle, u"ÉDUCATION SOCIO-CULTURELLE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereSciencesTechnologie, u"SCIENCES ET TECHNOLOGIE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereSciencesTechnologie, u"SCIENCES ET TECHNOLOGIE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereSectTechnAgricTert, u"TECHNO. SCIENCES. DEC. VIE PRO.");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereSectTechnAgricTert,
                  u"TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS");
TS_RESOURCESTRING(RS_LibelleMetaMatiereDecouvProfession6H, u"DÉCOUV. PROFESSION. 6H");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereDecouvProfession6H, u"DÉCOUVERTE PROFESSIONNELLE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereDecouvProfession3H, u"DÉCOUV. PROFESSION. 3H");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereDecouvProfession3H, u"OPTION FACULTATIVE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereVieScolaire, u"VIE SCOLAIRE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereVieScolaire, u"VIE SCOLAIRE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereB2I, u"B2I");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereB2I, u"B2I");
TS_RESOURCESTRING(RS_LibelleMetaMatiereNiveauA2EnLangueEtrangere, u"NIVEAU A2 EN LANGUE ÉTRANGÈRE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereNiveauA2EnLangueEtrangere, u"LANGUES VIVANTES");
TS_RESOURCESTRING(RS_LibelleMetaMatiereNiveauA2EnLangueRegionale, u"NIVEAU A2 EN LANGUE RÉGIONALE");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereNiveauA2EnLangueRegionale,
                  u"NIVEAU A2 EN LANGUE RÉGIONALE");
TS_RESOURCESTRING(RS_LibelleMetaMatiereHistoireDesArts, u"HISTOIRE DES ARTS");
TS_RESOURCESTRING(RS_LibelleLongMetaMatiereHistoireDesArts, u"HISTOIRE DES ARTS");
TS_RESOURCESTRING(RS_LibelleMetaMatiereLV3, u"LV3");

// A predefined meta-subject: its origin, its labels and the code of its
// competence pillar.
struct TMetaMatierePredefinie {
  TypeOrigineCreationMetaMatiere Origine;
  const TChaineRessource* Libelle;
  const TChaineRessource* LibelleLong;
  const char16_t* CodePilier;
};
inline constexpr TMetaMatierePredefinie KMetaMatieresPredefinies[] = {
    {OCMM_Pre_Francais, &RS_LibelleMetaMatiereFrancais, &RS_LibelleLongMetaMatiereFrancais,
     u"LANGFRANC"},
    {OCMM_Pre_Mathematiques, &RS_LibelleMetaMatiereMathematiques,
     &RS_LibelleLongMetaMatiereMathematiques, u"MATH"},
    {OCMM_Pre_LV1, &RS_LibelleMetaMatiereLV1, &RS_LibelleLongMetaMatiereLV1, u"LVE-A2"},
    {OCMM_Pre_SVT, &RS_LibelleMetaMatiereSVT, &RS_LibelleLongMetaMatiereSVT, u"MATH"},
    {OCMM_Pre_PhysiqueChimie, &RS_LibelleMetaMatierePhysiqueChimie,
     &RS_LibelleLongMetaMatierePhysiqueChimie, u"MATH"},
    {OCMM_Pre_EPS, &RS_LibelleMetaMatiereEPS, &RS_LibelleLongMetaMatiereEPS, u"AUTOINI"},
    {OCMM_Pre_ArtsPlastiques, &RS_LibelleMetaMatiereArtsPlastiques,
     &RS_LibelleLongMetaMatiereArtsPlastiques, u"HUMAN"},
    {OCMM_Pre_EducationMusicale, &RS_LibelleMetaMatiereEducationMusicale,
     &RS_LibelleLongMetaMatiereEducationMusicale, u"HUMAN"},
    {OCMM_Pre_Technologie, &RS_LibelleMetaMatiereTechnologie, &RS_LibelleLongMetaMatiereTechnologie,
     u"INFCOM"},
    {OCMM_Pre_LV2, &RS_LibelleMetaMatiereLV2, &RS_LibelleLongMetaMatiereLV2, u"LVE-A2"},
    {OCMM_Pre_Latin, &RS_LibelleMetaMatiereLatin, &RS_LibelleLongMetaMatiereLatin, u"AUTOINI"},
    {OCMM_Pre_Grec, &RS_LibelleMetaMatiereGrec, &RS_LibelleLongMetaMatiereGrec, u"AUTOINI"},
    {OCMM_Pre_LangueRegionale, &RS_LibelleMetaMatiereLangueRegionale,
     &RS_LibelleLongMetaMatiereLangueRegionale, u"AUTOINI"},
    {OCMM_Pre_HistoireGeographie, &RS_LibelleMetaMatiereHistoireGeographie,
     &RS_LibelleLongMetaMatiereHistoireGeographie, u"HUMAN"},
    {OCMM_Pre_EducationCivique, &RS_LibelleMetaMatiereEducationCivique,
     &RS_LibelleLongMetaMatiereEducationCivique, u"CIVIQ"},
    {OCMM_Pre_SciencesPhysiques, &RS_LibelleMetaMatiereSciencesPhysiques,
     &RS_LibelleLongMetaMatiereSciencesPhysiques, u"MATH"},
    {OCMM_Pre_VieSocialeEtPprofessionnelle, &RS_LibelleMetaMatiereVieSocialeEtPprofessionnelle,
     &RS_LibelleLongMetaMatiereVieSocialeEtPprofessionnelle, u"CIVIQ"},
    {OCMM_Pre_EducationArtistique, &RS_LibelleMetaMatiereEducationArtistique,
     &RS_LibelleLongMetaMatiereEducationArtistique, u"HUMAN"},
    {OCMM_Pre_HistGeoEdCivique, &RS_LibelleMetaMatiereHistGeoEdCivique,
     &RS_LibelleLongMetaMatiereHistGeoEdCivique, u"HUMAN"},
    {OCMM_Pre_EconomieFamillialeEtSociale, &RS_LibelleMetaMatiereEconomieFamillialeEtSociale,
     &RS_LibelleLongMetaMatiereEconomieFamillialeEtSociale, u"CIVIQ"},
    {OCMM_Pre_EducationSocioCulturelle, &RS_LibelleMetaMatiereEducationSocioCulturelle,
     &RS_LibelleLongMetaMatiereEducationSocioCulturelle, u"CIVIQ"},
    {OCMM_Pre_SciencesTechnologie, &RS_LibelleMetaMatiereSciencesTechnologie,
     &RS_LibelleLongMetaMatiereSciencesTechnologie, u"MATH"},
    {OCMM_Pre_SectTechnAgricTert, &RS_LibelleMetaMatiereSectTechnAgricTert,
     &RS_LibelleLongMetaMatiereSectTechnAgricTert, u"INFCOM"},
    {OCMM_Pre_DecouvProfession6H, &RS_LibelleMetaMatiereDecouvProfession6H,
     &RS_LibelleLongMetaMatiereDecouvProfession6H, u"AUTOINI"},
    {OCMM_Pre_DecouvProfession3H, &RS_LibelleMetaMatiereDecouvProfession3H,
     &RS_LibelleLongMetaMatiereDecouvProfession3H, u"AUTOINI"},
    {OCMM_Pre_VieScolaire, &RS_LibelleMetaMatiereVieScolaire, &RS_LibelleLongMetaMatiereVieScolaire,
     u"CIVIQ"},
    {OCMM_Pre_B2I, &RS_LibelleMetaMatiereB2I, &RS_LibelleLongMetaMatiereB2I, u"INFCOM"},
    {OCMM_Pre_NiveauA2EnLangueEtrangere, &RS_LibelleMetaMatiereNiveauA2EnLangueEtrangere,
     &RS_LibelleLongMetaMatiereNiveauA2EnLangueEtrangere, u"LVE-A2"},
    {OCMM_Pre_NiveauA2EnLangueRegionale, &RS_LibelleMetaMatiereNiveauA2EnLangueRegionale,
     &RS_LibelleLongMetaMatiereNiveauA2EnLangueRegionale, u"LVE-A2"},
    {OCMM_Pre_HistoireDesArts, &RS_LibelleMetaMatiereHistoireDesArts,
     &RS_LibelleLongMetaMatiereHistoireDesArts, u"HUMAN"},
};

// A new meta-subject's colour: red 255, green 255, blue 0.
inline constexpr TColor CCouleurMetaMatiereDefaut = 0x00FFFF;
// A new meta-subject's order: after every numbered one.
inline constexpr uint32_t COrdreMetaMatiereDefaut = 0xFFFFFFFF;

// The key text of an approximate lookup: ATexte through US-ASCII and back.
UString CleLibelleApproche(UStringView ATexte);
// A and B are equal once trimmed of the characters up to the blank at both
// ends, case and diacritics ignored.
bool LibellesApprochesEgaux(UStringView A, UStringView B);

struct TypeMetaMatiere {
  uint32_t Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation = OCMM_Utilisateur;
  UString Libelle;  // unique
  UString LibelleLong;
  TColor CouleurMeta = 0;
  uint32_t Ordre = 0;
  bool EstAffichee = false;
  uint32_t NumeroPilierDeCompetence = 0;
};
TS_DECRIRE_RECORD(TypeMetaMatiere, (Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta,
                                    Ordre, EstAffichee, NumeroPilierDeCompetence))

class TXiMetaMatiere_Base : public TXiSco<TypeMetaMatiere> {
 public:
  TS_CLASSE(TXiMetaMatiere_Base, TXiSco<TypeMetaMatiere>)
  // APiliers: the competence pillars, which NumeroPilierDeCompetence refers
  // to (none: not checked).
  explicit TXiMetaMatiere_Base(TXiClientServeur_* APiliers);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeMetaMatiere& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrdreLibelle() const { return FIndexOrdreLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }
  TIndexComparaison_* IndexPilier() const { return FIndexPilier; }

  // The meta-subjects of a pillar, in index order.
  std::vector<uint32_t> ListerMetaMatieresDePilier(uint32_t APilier);

 protected:
  ~TXiMetaMatiere_Base() override = default;

 private:
  TXiClientServeur_* FPiliers;
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrdreLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexPilier;
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
 public:
  TS_CLASSE(TXiMetaMatiere, TXiMetaMatiere_Base)
  explicit TXiMetaMatiere(TXiClientServeur_* APiliers = nullptr);

  // A user's row, shown, yellow, ordered last.
  void ValeursParDefaut(TypeMetaMatiere& AEnregistrement) override;
  // A user's row is left out; every other origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeMetaMatiere& AEnregistrement) const override;
  // True only for a user's row.
  bool PeutModifier(uint32_t ANumero) override;
  // True only for a user's row and the not-designated one.
  bool PeutSupprimer(uint32_t ANumero) override;

  // Display order: the not-designated row first, the others by label
  // (locale, case ignored), equal labels by article number.
  TIndexComparaison_* IndexAffichage() const { return FIndexAffichage; }

  // The row of that label: exactly, or approximately (AApproche); 0 when
  // none.
  uint32_t ChercherMetaMatiere(UStringView ALibelle, bool AApproche);
  // ANumero is the row labelled exactly "LV1" ("LV2", "LV3"): the label
  // decides, not the origin.
  bool EstLV1(uint32_t ANumero);
  bool EstLV2(uint32_t ANumero);
  bool EstLV3(uint32_t ANumero);
  bool EstLangueVivante(uint32_t ANumero);
  uint32_t GetNumeroEPS() { return GetNumeroStd(OCMM_Pre_EPS); }
  uint32_t GetNumeroVieScolaire() { return GetNumeroStd(OCMM_Pre_VieScolaire); }
  uint32_t GetNumeroLatin() { return GetNumeroStd(OCMM_Pre_Latin); }
  uint32_t GetNumeroGrec() { return GetNumeroStd(OCMM_Pre_Grec); }
  uint32_t GetNumeroLangueRegionale() { return GetNumeroStd(OCMM_Pre_LangueRegionale); }
  uint32_t GetNumeroNonDesignee() { return GetNumeroStd(OCMM_Util_NonDesignee); }
  bool EstEPS(uint32_t ANumero) { return ANumero != 0 && ANumero == GetNumeroEPS(); }
  bool EstVieScolaire(uint32_t ANumero) {
    return ANumero != 0 && ANumero == GetNumeroVieScolaire();
  }
  // A row of origin Latin, Greek or regional language.
  bool EstLatinGrecOuLangueRegionale(uint32_t ANumero) const;
  // A row of origin OCMM_Pre_HistoireDesArts, or labelled exactly
  // "HISTOIRE DES ARTS".
  bool EstHistoireDesArts(uint32_t ANumero) const;

 protected:
  ~TXiMetaMatiere() override = default;

 private:
  bool EstLibelleExact(uint32_t ANumero, const TChaineRessource& ALibelle);
  TIndexComparaison_* FIndexAffichage;
};

}  // namespace tessaron

// The letter models and the predefined ones.
#include "school/model/life/TableSco_LettreType.h"

#include <algorithm>
#include <iterator>

#include "school/model/core/ChampEntierEnumere.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

namespace {

constexpr TypeOptionsVisibiliteMessage KElevesVSLettres{OVM_Eleves, OVM_VS};

// Labels as delivered; the files are the project's own small documents.
// clang-format off
const TLettreTypePredefinie KLettresTypesCommunes[] = {
    {OCLT_Pre_ProfMotDePasseKIV, u"Mot de passe", u"PROF_MDP.COU", CM_MotDePasse, GI_Professeur, GI_Professeur, {OVM_Client}},
    {OCLT_Pre_ProfDemandeDeRemplacement, u"Lettre de demande de remplacement", u"PROF_DEMANDEREMP.COU", CM_DemandePourRemplacement, GI_Professeur, GI_Professeur, {OVM_VS}},
    {OCLT_Pre_ProfRemplacement, u"Lettre de remplacement", u"PROF_REMP.COU", CM_Remplacement, GI_Professeur, GI_Professeur, {OVM_VS}},
    {OCLT_Pre_ProfAbsencesProf, u"Récapitulatif des absences", u"PROF_RECAPABS.COU", CM_Absence, GI_Professeur, GI_Professeur, {OVM_VS}},
    {OCLT_Pre_ProfConvocationsConseils, u"Convocations aux conseils", u"PROF_CONS.COU", CM_Conseil, GI_Professeur, GI_Professeur, {OVM_VS}},
    {OCLT_Pre_RespConvocationsConseils, u"Convocations aux conseils", u"RESP_CONSEIL.COU", CM_Conseil, GI_Responsable, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_EleveConvocationConseils, u"Convocations aux conseils", u"ELEVE_CONS.COU", CM_Conseil, GI_Eleve, GI_Eleve, KElevesVSLettres},
    {OCLT_Pre_PersonnelConvocationConseils, u"Convocations aux conseils", u"PERS_CONSEIL.COU", CM_Conseil, GI_Personnel, GI_Personnel, {OVM_VS}},
    {OCLT_Pre_EleveCertifScoDouble, u"Certificat de scolarité", u"ELEVE_CERTIF.COU", CM_Divers, GI_Eleve, GI_Eleve, KElevesVSLettres},
};

const TLettreTypePredefinie KLettresTypesMalvero[] = {
    {OCLT_Pre_RespAbsenceEleve1erEnvoi, u"1er envoi-Absence", u"ABS_ENV.COU", CM_Absence, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespAbsenceEleve1erRappel, u"1er rappel-Absence", u"ABS_RAP1.COU", CM_Absence, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespAbsenceEleve2emeRappel, u"2eme rappel-Absence", u"ABS_RAP2.COU", CM_Absence, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespRetardEleve1erEnvoi, u"1er envoi-Retard", u"RET_ENV.COU", CM_Retard, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespPunitionDevoirSup, u"Devoir supl", u"DEV_SUP.COU", CM_Devoir, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespPunitionExclusionCours, u"Exclusion_cours", u"EXC_COUR.COU", CM_Exclusion, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespPunitionRetenue, u"Retenue", u"RETENUE.COU", CM_Retenue, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespPunitionTIG, u"TIG", u"TIG.COU", CM_TIG, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespSanctionAvertissement, u"Avertissement", u"AVERTIS.COU", CM_Sanction, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespSanctionBlame, u"Blâme", u"BLAME.COU", CM_Sanction, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespSanctionExclusionDefinitive, u"Exclusion définitive", u"EXC_DEF.COU", CM_Sanction, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespSanctionExclusionTemporaire, u"Exclusion temporaire", u"EXC_TEMP.COU", CM_Sanction, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespSanctionExclusionInternat, u"Exclusion internat", u"EXC_INT.COU", CM_Sanction, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespSanctionExclusionDP, u"Exclusion DP", u"EXC_DP.COU", CM_Sanction, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespCertifScoSimple, u"Certif_scolarité (1)", u"CERTIF_1.COU", CM_Divers, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespCertifScoDouble, u"Certif_scolarité (2)", u"CERTIF_2.COU", CM_Divers, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespDecharge, u"Décharge", u"DECHARGE.COU", CM_Divers, GI_Eleve, GI_Responsable, {}},
    {OCLT_Pre_RespASSR, u"ASSR", u"ASSR.COU", CM_Divers, GI_Eleve, GI_Responsable, {}},
    {OCLT_Pre_RespSiteInternet, u"Espace Parents", u"INTERNET.COU", CM_ResponsableSansEleve, GI_Responsable, GI_Responsable, {OVM_Eleves, OVM_HTTP}},
    {OCLT_Pre_RespVisiteMedicale, u"Visite médicale", u"VISITMED.COU", CM_Infirmerie, GI_Eleve, GI_Responsable, {}},
    {OCLT_Pre_ProfMotDePasse, u"Espace Professeurs", u"MDP_PROF.COU", CM_MotDePasse, GI_Professeur, GI_Professeur, {OVM_Client}},
    {OCLT_Pre_ProfStage, u"Ordre de mission", u"OrdreDeMission.COU", CM_Stage, GI_Eleve, GI_Professeur, {OVM_Eleves, OVM_Stages}},
    {OCLT_Pre_MDSAbsencesStagiaire, u"Absences stagiaire", u"ABS_MDS.COU", CM_Absence, GI_Eleve, GI_MaitreDeStage, {OVM_Eleves, OVM_Stages, OVM_VS}},
    {OCLT_Pre_MDSConventionStageCLG, u"Convention stage CLG", u"CONV_CLG.COU", CM_Stage, GI_Eleve, GI_MaitreDeStage, {OVM_Eleves, OVM_Stages}},
    {OCLT_Pre_MDSConventionStageLP, u"Convention stage LP", u"CONV_LYC.COU", CM_Stage, GI_Eleve, GI_MaitreDeStage, {OVM_Eleves, OVM_Stages}},
    {OCLT_Pre_MDSEspaceEntreprise, u"Espace Entreprise", u"MDP_MDS.COU", CM_MotDePasse, GI_MaitreDeStage, GI_MaitreDeStage, {OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages}},
    {OCLT_Pre_IPREspaceAcademie, u"Espace Académie", u"ACADEMIE.COU", CM_Divers, GI_IPR, GI_IPR, {OVM_Administrateur, OVM_HTTP, OVM_VS}},
    {OCLT_Pre_ModeVS, u"Mode Vie Scolaire", u"MDP_VSUSERS.COU", CM_MotDePasse, GI_Personnel, GI_Personnel, {OVM_Client}},
    {OCLT_Pre_PrsENT_TaxeApprentissage, u"Taxe d'apprentissage", u"PRSENT_Taxe d'apprentissage.COU", CM_Divers, GI_PersonnelEntreprise, GI_PersonnelEntreprise, {OVM_Stages}},
    {OCLT_Pre_RespSanctionMesureResponsabilisation, u"Mesure de responsabilisation", u"RESP_Mesure de responsabilisation.COU", CM_Sanction, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespSanctionExclusionClasse, u"Exclusion de classe", u"RESP_Exclusion de classe.COU", CM_Sanction, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespAlerteParent, u"Alerte aux parents", u"RESP_Alerte aux parents.COU", CM_Alerte, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_RespInfoSignalementAcad, u"Info signalement académie", u"RESP_Info signalement académie.COU", CM_Alerte, GI_Eleve, GI_Responsable, KElevesVSLettres},
    {OCLT_Pre_AcadDossierIndividuel, u"Dossier individuel", u"ACAD_Dossier individuel.COU", CM_Alerte, GI_Eleve, GI_Academie, KElevesVSLettres},
    {OCLT_Pre_AcadSignalementAcademie, u"Signalement Académique", u"ACAD_Signalement Académique.COU", CM_Alerte, GI_Eleve, GI_Academie, KElevesVSLettres},
};
// clang-format on

}  // namespace

std::span<const TLettreTypePredefinie> LettresTypesPredefiniesCommunes() {
  return KLettresTypesCommunes;
}
std::span<const TLettreTypePredefinie> LettresTypesPredefiniesMalvero() {
  return KLettresTypesMalvero;
}

// --- TXiLettreTypeCP_Base

TXiLettreTypeCP_Base::TXiLettreTypeCP_Base(TCiblesLettreType ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(false, {u"Libelle"});
  FIndex[1] = CreerIndex(false, {u"Libelle", u"GenreDestinataire"});
  FIndex[2] = CreerIndexDeclare({u"Libelle", u"GenreDestinataire", u"ProduitsUtilisateurs"},
                                &TXiLettreTypeCP_Base::FiltreIndexLibelleGenreProduits);
  FIndex[3] = CreerIndex(false, {u"Categorie", u"Libelle"});
  FIndex[4] = CreerIndex(false, {u"GenreDestinataire", u"Categorie", u"Libelle"});
  FIndex[5] = CreerIndex(false, {u"GenreDestinataire", u"OrigineCreation"});
  FIndex[6] = CreerIndex(false, {u"OrigineCreation"});
  FIndex[7] = CreerIndex(false, {u"NumeroEntete"});
  FIndex[8] = CreerIndex(false, {u"NumeroFichierExterne"});
  FIndex[9] = CreerIndex(false, {u"IdentLettreTypeSuivante"});
}

void TXiLettreTypeCP_Base::DeclarerReferencements() {
  TXiScoPredefinis<TypeLettreType>::DeclarerReferencements();
  if (FCibles.Entetes) DeclarerReference({u"NumeroEntete"}, FCibles.Entetes, true);
  // Declared so that the template's file counts as referenced: the external
  // files' verifier deletes a row nothing refers to.
  if (FCibles.FichiersExternes)
    DeclarerReference({u"NumeroFichierExterne"}, FCibles.FichiersExternes, true);
  DeclarerReferenceParIdent({u"IdentLettreTypeSuivante"}, this, true);
}

// --- TXiLettreTypeCP

std::vector<uint32_t> TXiLettreTypeCP::ListerModelesPrecedents(uint32_t AIdent) {
  std::vector<uint32_t> r;
  if (AIdent == 0) return r;
  for (int32_t i = 1; i <= NbArticles(); ++i) {
    const uint32_t n = NumeroDeRang(i);
    if (const TypeLettreType* x = TrouverArticle(n); x && x->IdentLettreTypeSuivante == AIdent)
      r.push_back(n);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// --- TXiLettreType

UString TXiLettreType::RepertoireModeles() {
  return FichiersExternes()
             ? FichiersExternes()->GetRepertoireRacineGenre(CGenreFichierLettresTypes)
             : UString();
}

UString TXiLettreType::RepertoireProgramme() {
  return FichiersExternes() ? FichiersExternes()->GetRepertoireRacineGenre(CGenreFichierProgramme)
                            : UString();
}

UString TXiLettreType::NomFichierModele(UStringView ANom, TypeGenreIndividu AGenre,
                                        TypeProduitCorvalis AProduit) {
  const UString LPrefixe = AProduit == PCV_KIV ? u"KIV_" : AProduit == PCV_MALVERO ? u"MALV_" : u"";
  return LPrefixe + PrefixeGenreIndividu(AGenre) + NomFichierDeLibelle(ANom) + u".COU";
}

}  // namespace tessaron

// Stored forms of motives, punishment and sanction kinds, dossier subjects,
// observations, orientations and infirmary visits (their initial records
// included).
#include "school/forms/life/FormesScoMotifsPersonnels.h"

#include <cstdint>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/Orientations.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiSco.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoMotifsPersonnelsOutils.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/interfaces/life/ServiceSco_ObjetDossier.h"
#include "school/interfaces/life/ServiceSco_Option.h"
#include "school/interfaces/life/ServiceSco_Orientation.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_RelationActeMedicalPassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/interfaces/life/ServiceSco_RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_Zone.h"

namespace tessaron {

// Reads and writes the stored records of several school-life tables and seeds their predefined
// ones. The Declaration functions tie a table name to its record class, its current form and,
// where needed, forms for older versions and a creator of initial records. On reading,
// ApresConversionDepuisNet fills what a plain field copy cannot give: derived flags, renumbered
// kinds, references whose table depends on another field. Older infirmary visits need a second
// stage: their forms hand values to an action or a converter, which apply them to the visit later.
// The creators look for a predefined record by origin, then mostly by label, before creating one.
TS_RESOURCESTRING(RS_MotifsPersonnelsMotExclusion, u"Exclusion");
TS_RESOURCESTRING(RS_MotifsPersonnelsMotClasse, u"Classe");
TS_RESOURCESTRING(RS_MotifsPersonnelsEchecPassage, u"Passage à l'infirmerie %d : %s");
TS_RESOURCESTRING(RS_MotifsPersonnelsExclusionTemporaire,
                  u"Exclusion temporaire de l'établissement");

// This getter and those below return what the base has registered for the interface. Callers must
// be ready for null, as the creators below are: without their service they write nothing.
IPtr<IServiceNatureSanction> GetServiceNatureSanction(const TBaseXi* b) {
  return ServiceRecense<IServiceNatureSanction>(b);
}
IPtr<IServiceObjetDossier> GetServiceObjetDossier(const TBaseXi* b) {
  return ServiceRecense<IServiceObjetDossier>(b);
}
IPtr<IServiceOrientation> GetServiceOrientation(const TBaseXi* b) {
  return ServiceRecense<IServiceOrientation>(b);
}
IPtr<IServiceSpecialite> GetServiceSpecialite(const TBaseXi* b) {
  return ServiceRecense<IServiceSpecialite>(b);
}
IPtr<IServiceOption> GetServiceOption(const TBaseXi* b) {
  return ServiceRecense<IServiceOption>(b);
}
IPtr<IServiceRelationOrientationNiveau> GetServiceRelationOrientationNiveau(const TBaseXi* b) {
  return ServiceRecense<IServiceRelationOrientationNiveau>(b);
}
IPtr<IServicePassageInfirmerie> GetServicePassageInfirmerie(const TBaseXi* b) {
  return ServiceRecense<IServicePassageInfirmerie>(b);
}
IPtr<IServiceRelationActeMedicalPassageInfirmerie> GetServiceRelationActeMedicalPassageInfirmerie(
    const TBaseXi* b) {
  return ServiceRecense<IServiceRelationActeMedicalPassageInfirmerie>(b);
}
IPtr<IServiceRelationSymptomeMedicalPassageInfirmerie>
GetServiceRelationSymptomeMedicalPassageInfirmerie(const TBaseXi* b) {
  return ServiceRecense<IServiceRelationSymptomeMedicalPassageInfirmerie>(b);
}

// Appends to r without clearing it, so a form can declare its own references before or after these
// two.
void ReferencesLettreSMS(std::vector<TReferenceStockee>& r) {
  r.push_back(motifs_personnels::Ref(u"IdentLettreType", u"NumeroLettreType",
                                     TXiLettreType::ClasseStatique()));
  r.push_back(
      motifs_personnels::Ref(u"IdentSMSType", u"NumeroSMSType", TXiSMSType::ClasseStatique()));
}

// --- Motives of older files.

void TNetMotifAbsenceEleveScoAvant23_0_0::ApresConversionDepuisNet(
    const TypeNetMotifAbsenceEleveScoAvant23_0_0&, TypeMotifAbsenceEleve& m, IPtr<IErreur>&,
    int32_t) {
  // The flag is set from the converted origin alone. The five origins are those whose row in
  // KMotifsAbsencePredefinis ends in true; if the two places disagreed, an older file and a new
  // table would give the same motive different flags.
  switch (m.OrigineCreation) {
    case OCMAE_Expl_MaladieAvecCertificat:
    case OCMAE_Expl_MaladieSansCertificat:
    case OCMAE_Expl_Divers:
    case OCMAE_Expl_ProblemeDeTransport:
    case OCMAE_Expl_RaisonFamilliale:
      m.ADispositionParents = true;
      break;
    default:
      m.ADispositionParents = false;
  }
}

void TNetMotifRetardScoAvant23_0_0::ApresConversionDepuisNet(
    const TypeNetMotifRetardScoAvant23_0_0&, TypeMotifRetard& m, IPtr<IErreur>&, int32_t) {
  using enum TypeOrigineCreationMotifRetard;
  // The same three origins have rows ending in true in KMotifsRetardPredefinis, and the two have
  // to be kept in step. Any other origin gives false.
  m.ADispositionParents = m.OrigineCreation == OCMR_Expl_Divers ||
                          m.OrigineCreation == OCMR_Expl_ProblemeDeTransport ||
                          m.OrigineCreation == OCMR_Expl_RaisonFamilliale;
}

void TNetNaturePunitionAvant24_0_0::ApresConversionDepuisNet(
    const TypeNetNaturePunitionAvant24_0_0&, TypeNaturePunition& m, IPtr<IErreur>&, int32_t) {
  // The converted kind decides the flag here: every punishment is programmable except
  // GP_ExclusionCours.
  m.Programmable = m.GenrePunition != GP_ExclusionCours;
}

// --- Sanction kinds of older files.

void TraduireNatureSanctionAvant22(uint8_t AOrigine, uint8_t AGenre, TypeNatureSanction& n) {
  using enum TypeOrigineCreationNatureSanction;
  struct TLigne {
    TypeOrigineCreationNatureSanction Origine;
    TypeGenreSanction Genre;
  };
  // Row order follows the older origin values, because the table is read at AOrigine - 1. Those
  // values must run without a gap from 1: 2 reads the second row and gives OCNS_Pre_Blame with
  // GS_Blame.
  static constexpr TLigne KPredefinies[] = {
      {OCNS_Pre_Avertissement, GS_Avertissement},
      {OCNS_Pre_Blame, GS_Blame},
      {OCNS_Pre_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireEtablissement},
      {OCNS_Pre_ExclusionDefinitive, GS_ExclusionDefinitive},
      {OCNS_Pre_ExclusionInternat, GS_ExclusionInternat},
      {OCNS_Pre_ExclusionDP, GS_ExclusionDP},
  };
  // The kinds by name: each older kind has the new one of the same name.
  static constexpr TypeGenreSanction KGenres[] = {
      GS_Avertissement,       GS_Blame,           GS_ExclusionTemporaireEtablissement,
      GS_ExclusionDefinitive, GS_Autre_Exclusion, GS_ExclusionInternat,
      GS_ExclusionDP,         GS_Autre_Sanction,
  };
  // The range is tested before the subtraction, since AOrigine comes raw from the file and a 0
  // would index below the table.
  if (AOrigine >= OCNS_Pre_AvertissementAvant22 && AOrigine <= OCNS_Pre_ExclusionDPAvant22) {
    const TLigne& l = KPredefinies[AOrigine - 1];
    n.OrigineCreation = l.Origine;
    n.GenreSanction = l.Genre;
    // Only this kind has its label replaced; the five others keep the label read from the file.
    if (l.Origine == OCNS_Pre_ExclusionTemporaireEtablissement)
      n.Libelle = Charger(RS_MotifsPersonnelsExclusionTemporaire);
    return;
  }
  // From here on the kind counts as the user's, unless the label test below decides otherwise. An
  // origin that is neither predefined nor the older user value becomes GS_Autre_Sanction, and
  // AGenre is then ignored.
  n.OrigineCreation = OCNS_Utilisateur;
  if (AOrigine != OCNS_UtilisateurAvant22) {
    n.GenreSanction = GS_Autre_Sanction;
    return;
  }
  // Both words must appear, in any order and any case. "exclusion de la classe" becomes the
  // predefined temporary exclusion from class, while "Exclusion du cours" lacks the second word
  // and takes its kind from AGenre. The words are resource strings, so translating them changes
  // which labels match.
  const UString LLibelle = MajusculesLocale(n.Libelle);
  if (LLibelle.find(MajusculesLocale(Charger(RS_MotifsPersonnelsMotExclusion))) != UString::npos &&
      LLibelle.find(MajusculesLocale(Charger(RS_MotifsPersonnelsMotClasse))) != UString::npos) {
    n.OrigineCreation = OCNS_Pre_ExclusionTemporaireClasse;
    n.GenreSanction = GS_ExclusionTemporaireClasse;
    return;
  }
  // AGenre indexes the eight kinds in their older order: 4 gives GS_Autre_Exclusion, and 8 or more
  // falls back to GS_Autre_Sanction.
  n.GenreSanction = AGenre < std::size(KGenres) ? KGenres[AGenre] : GS_Autre_Sanction;
}

void TNetNatureSanctionScoAvant22_0_0::ApresConversionDepuisNet(
    const TypeNetNatureSanctionScoAvant22_0_0& s, TypeNatureSanction& m, IPtr<IErreur>&, int32_t) {
  // The older origin and kind are passed on as raw bytes. m must already hold the converted label,
  // because the translation searches it.
  TraduireNatureSanctionAvant22(s.OrigineCreationAvant22, s.GenreSanctionAvant22, m);
}

// --- OBJETDOSSIER.

void TNetObjetDossier::ApresConversionDepuisNet(const TypeNetObjetDossier& s, TypeObjetDossier& m,
                                                IPtr<IErreur>& AErreur, int32_t) {
  m.OrigineCreation = motifs_personnels::EnumerationDeOctetBas(
      *this, s.OrigineCreation, OCOD_Utilisateur, u"OrigineCreation", AErreur);
  m.GenreCategorieDossier = motifs_personnels::EnumerationDeOctetBas(
      *this, s.GenreCategorieDossier, CD_Aucun, u"GenreCategorieDossier", AErreur);
}

void TNetObjetDossierAvant24_0_0::ApresConversionDepuisNet(const TypeNetObjetDossierAvant24_0_0& s,
                                                           TypeObjetDossier& m,
                                                           IPtr<IErreur>& AErreur, int32_t) {
  // These are the same two conversions as in the current form, applied to the older record layout,
  // so a change to one usually belongs in the other too.
  m.OrigineCreation = motifs_personnels::EnumerationDeOctetBas(
      *this, s.OrigineCreation, OCOD_Utilisateur, u"OrigineCreation", AErreur);
  m.GenreCategorieDossier = motifs_personnels::EnumerationDeOctetBas(
      *this, s.GenreCategorieDossier, CD_Aucun, u"GenreCategorieDossier", AErreur);
}

void TNetObjetDossierQRVAvant22_0_0::ApresConversionDepuisNet(
    const TypeNetObjetDossierAvant24_0_0& s, TypeObjetDossier& m, IPtr<IErreur>& AErreur, int32_t) {
  // Files before version 22 number the categories in their own way, so the stored value indexes
  // this list instead of being taken as the current enumeration: 0 is CD_Comportement, 4 is
  // CD_Stage.
  static constexpr TypeGenreCategorieDossier KCategories[] = {CD_Comportement, CD_Sante, CD_Social,
                                                              CD_Divers, CD_Stage};
  m.OrigineCreation = motifs_personnels::EnumerationDeOctetBas(
      *this, s.OrigineCreation, OCOD_Utilisateur, u"OrigineCreation", AErreur);
  // Just the low byte counts: 0x0102 gives 2, hence CD_Social. From 5 up the category becomes
  // CD_Aucun, and no error is reported.
  const uint32_t c = s.GenreCategorieDossier & 0xFF;
  m.GenreCategorieDossier = c < std::size(KCategories) ? KCategories[c] : CD_Aucun;
}

// --- OBSERVATION.

void TNetObservation::ApresConversionDepuisNet(const TypeNetObservation& s, TypeObservation& m,
                                               IPtr<IErreur>& AErreur, int32_t) {
  m.OrigineCreation = motifs_personnels::EnumerationDeOctetBas(
      *this, s.OrigineCreation, OCO_Utilisateur, u"OrigineCreation", AErreur);
}

// --- OBSERVATIONINDIVIDUELEVE.

void TNetObservationIndividuEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The individual is absent from this list because the table he belongs to depends on
  // GenreIndividu. The two conversions below translate him by hand.
  r.push_back(motifs_personnels::Ref(u"IdentObservation", u"NumeroObservation",
                                     TXiObservation::ClasseStatique(), true));
  r.push_back(
      motifs_personnels::Ref(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(
      motifs_personnels::Ref(u"IdentPunition", u"NumeroPunition", TXiPunition::ClasseStatique()));
}

namespace motifs_personnels {

// Tells which kinds of author are records of a table and so need translating between Ident and
// number. Reading and writing share it, which keeps both directions agreed on those kinds.
bool IndividuAvecTable(TypeGenreIndividuAuteur AGenre) {
  return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

}  // namespace motifs_personnels

void TNetObservationIndividuEleve::ApresConversionDepuisNet(
    const TypeNetObservationIndividuEleve& s, TypeObservationIndividuEleve& m,
    IPtr<IErreur>& AErreur, int32_t) {
  // Cleared first, so both paths without a table leave 0: an administrative author, who is
  // accepted without a number, and any other kind, which is reported as a missing individual.
  m.NumeroIndividu = 0;
  if (motifs_personnels::IndividuAvecTable(s.GenreIndividu))
    m.NumeroIndividu = TraduireIdentEnNumero(
        TableDeGenre(GetBase(), InfoType<TypeGenreIndividuAuteur>(), s.GenreIndividu),
        s.IdentIndividu, true, GetTable(), AErreur);
  else if (s.GenreIndividu != GIA_Administratif)
    ErreurConversionLecture(AErreur, Charger(RS_IndividuInexistant));
}

void TNetObservationIndividuEleve::ApresConversionVersNet(const TypeObservationIndividuEleve& m,
                                                          TypeNetObservationIndividuEleve& s,
                                                          IPtr<IErreur>& AErreur, uint32_t,
                                                          int32_t) {
  // Mirrors the reading side, with the kind taken from the record in memory. An administrative
  // author is written with Ident 0 and no error.
  s.IdentIndividu = 0;
  if (motifs_personnels::IndividuAvecTable(m.GenreIndividu))
    s.IdentIndividu = TraduireNumeroEnIdent(
        TableDeGenre(GetBase(), InfoType<TypeGenreIndividuAuteur>(), m.GenreIndividu),
        m.NumeroIndividu, false, GetTable(), AErreur);
  else if (m.GenreIndividu != GIA_Administratif)
    ErreurConversionEcriture(AErreur, Charger(RS_IndividuInexistant));
}

// --- OFFREDESTAGE, ORIENTATIONELEVE, PASSAGEINFIRMERIE.

void TNetOffreDeStage::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(motifs_personnels::Ref(u"IdentEntreprise", u"NumeroEntreprise",
                                     TXiEntreprise::ClasseStatique(), true));
  r.push_back(motifs_personnels::Ref(u"IdentTypeDeStage", u"NumeroTypeDeStage",
                                     TXiTypeDeStage::ClasseStatique(), true));
  r.push_back(motifs_personnels::Ref(u"IdentSujetDeStage", u"NumeroSujetDeStage",
                                     TXiSujetDeStage::ClasseStatique(), true));
}

void ReferencesOrientationEleve(std::vector<TReferenceStockee>& r) {
  r.push_back(
      motifs_personnels::Ref(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(motifs_personnels::Ref(u"IdentOrientation", u"NumeroOrientation",
                                     TXiOrientation::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentSpecialite", u"NumeroSpecialite",
                                     TXiSpecialite::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentEtablissement", u"NumeroEtablissement",
                                     TXiEtablissement::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentOption", u"NumeroOption", TXiOption::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentZone", u"NumeroZone", TXiZone::ClasseStatique()));
}

// Pupil and companion both point into the pupils' table, each through its own pair of names. Pass
// false for a form that holds the kind and outcome of the intervention as plain values rather than
// as references.
void ReferencesPassageInfirmerie(std::vector<TReferenceStockee>& r, bool AIntervention) {
  r.push_back(
      motifs_personnels::Ref(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(motifs_personnels::Ref(u"IdentAccompagnateur", u"NumeroAccompagnateur",
                                     TXiEleve::ClasseStatique()));
  if (!AIntervention) return;
  r.push_back(motifs_personnels::Ref(u"IdentTypeInterventionInfirmerie", u"NumeroTypeIntervention",
                                     TXiTypeInterventionInfirmerie::ClasseStatique()));
  r.push_back(motifs_personnels::Ref(u"IdentIssueInterventionInfirmerie",
                                     u"NumeroIssueIntervention",
                                     TXiIssueInterventionInfirmerie::ClasseStatique()));
}

// --- Infirmary visits of older files.

void TActionPLACreationRelationsPassageInfirmerie::Init() {
  // Both Idents go back to 0, which LierAuPassage takes as nothing to link, so one visit cannot
  // inherit the act or symptom of another.
  TActionPostLectureArticleSco::Init();
  FIdentActeMedical = 0;
  FIdentSymptomeMedical = 0;
}

void TActionPLACreationRelationsPassageInfirmerie::SetInfos(uint32_t AIdentActeMedical,
                                                            uint32_t AIdentSymptomeMedical) {
  // The Idents are only kept here, because the links need the visit's number and that reaches
  // Executer alone. Activer goes with them: storing without activating would leave the action
  // idle.
  FIdentActeMedical = AIdentActeMedical;
  FIdentSymptomeMedical = AIdentSymptomeMedical;
  Activer();
}

namespace motifs_personnels {

// Traces a refusal that the visits' action or converter swallows (the
// visit's number or Ident).
void TracerEchecPassage(uint32_t AIdent, const UString& AMessage) {
  const UString LTexte = Format(RS_MotifsPersonnelsEchecPassage, {int64_t{AIdent}, AMessage});
  // The journal may be absent, in which case the text goes to SignalerAnomalie rather than being
  // lost. For visit 12 it reads "Passage à l'infirmerie 12 : " followed by the reason.
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, LTexte);
    return;
  }
  SignalerAnomalie(LTexte);
}

// The article of AIdent in ATable (0 when none, reported), then AFaire with
// it under a guard that traces a refusal.
template <class F>
void LierAuPassage(TXiClientServeur_* ATable, uint32_t AIdent, const TCustomXi* APassages,
                   uint32_t APassage, IPtr<IErreur>& AErreur, F AFaire) {
  // 0 means that the older record named no act or symptom, which is not an error and leaves
  // AErreur alone.
  if (AIdent == 0) return;
  const uint32_t n = TraduireIdentEnNumero(ATable, AIdent, false, APassages, AErreur);
  if (n == 0) return;
  // Catching here keeps the two links of a visit apart: when the act is refused, Executer still
  // tries the symptom.
  try {
    AFaire(n);
  } catch (...) {
    TracerEchecPassage(APassage, MessageDe(std::current_exception(), u"?"));
  }
}

}  // namespace motifs_personnels

void TActionPLACreationRelationsPassageInfirmerie::Executer(uint32_t ANumeroArticle,
                                                            IPtr<IErreur>& AErreur) {
  // Older visits name one act and one symptom in their own fields; these become separate link
  // records, one for each Ident that is not 0. Without the matching service the link is skipped
  // and nothing is traced. LCree receives the new link's number, which is not needed afterwards.
  TXiPassageInfirmerie* LPassages = FBaseXiSco->XiPassageInfirmerie();
  motifs_personnels::LierAuPassage(
      FBaseXiSco->XiActeMedical(), FIdentActeMedical, LPassages, ANumeroArticle, AErreur,
      [&](uint32_t n) {
        if (auto s = ServiceRecense<IServiceRelationActeMedicalPassageInfirmerie>(FBaseXiSco)) {
          uint32_t LCree = 0;
          s->CreerActeMedicalPassageInfirmerie(ANumeroArticle, n, LCree);
        }
      });
  motifs_personnels::LierAuPassage(
      FBaseXiSco->XiSymptomeMedical(), FIdentSymptomeMedical, LPassages, ANumeroArticle, AErreur,
      [&](uint32_t n) {
        if (auto s = ServiceRecense<IServiceRelationSymptomeMedicalPassageInfirmerie>(FBaseXiSco)) {
          uint32_t LCree = 0;
          s->CreerSymptomeMedicalPassageInfirmerie(ANumeroArticle, n, LCree);
        }
      });
}

void TConvertisseurInterventionInfirmerieNebrixAvant24::Noter(uint32_t AIdent,
                                                              uint32_t ATypeIntervention,
                                                              uint32_t AIssueIntervention) {
  // Keyed by the file's Ident, because the visit's number is looked up only in Convertir. Noting
  // the same Ident twice keeps the later pair, and only the low byte of each value survives.
  FInterventions[AIdent] = {
      static_cast<TypeTypeInterventionInfirmerieStocke>(ATypeIntervention & 0xFF),
      static_cast<TypeIssueInterventionInfirmerieStockee>(AIssueIntervention & 0xFF)};
}

namespace motifs_personnels {

// The article of table T whose origin has the value AOrigine (0: none). A
// table whose record holds no origin has none.
template <class T>
uint32_t ParOrigine(TXiClientServeur<T>* t, int AOrigine) {
  // Origin 0 must not be searched for, as it stands here for a value with no counterpart.
  // Convertir hands the resulting 0 to the service as it is.
  if (!t || AOrigine == 0) return 0;
  // Tested at compile time, so the template also accepts a record type without OrigineCreation;
  // the loop then drops out and the result is 0.
  if constexpr (requires(const T& r) { r.OrigineCreation; }) {
    T r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && static_cast<int>(r.OrigineCreation) == AOrigine) return n;
    }
  }
  return 0;
}

}  // namespace motifs_personnels

void TConvertisseurInterventionInfirmerieNebrixAvant24::Convertir(IPtr<IErreur>&) {
  TXiPassageInfirmerie* LPassages = FBase->XiPassageInfirmerie();
  IPtr<IServicePassageInfirmerie> s = ServiceRecense<IServicePassageInfirmerie>(FBase);
  // Without the visits' table or the service, the noted interventions stay unapplied and nothing
  // is reported.
  if (!LPassages || !s) return;
  for (const auto& [LIdent, i] : FInterventions) {
    const uint32_t LPassage = LPassages->GetNumeroParIdent(LIdent);
    // An Ident noted while reading may have no visit in the base; the pair is then dropped.
    if (LPassage == 0) continue;
    // The predefined outcomes and kinds by origin (OCIII_, OCTIII_ values).
    int LIssue = 0;
    // Outcomes are matched one by one to the origins of the predefined records. A value outside
    // these three leaves LIssue at 0, and the visit is given outcome 0.
    switch (i.IssueIntervention) {
      case III_Hospitalisation:
        LIssue = OCIII_Pre_Hospitalisation;
        break;
      case III_RetourClasse:
        LIssue = OCIII_Pre_RetourEnClasse;
        break;
      case III_RetourDomicile:
        LIssue = OCIII_Pre_RetourDomicile;
        break;
      default:
        break;
    }
    // Unlike the outcome, the kind is not mapped: a value from TII_Breve to TII_Temporaire is used
    // unchanged as the origin to look for, so the two enumerations have to keep the same numbers.
    // Any other value gives 0.
    const int LType = i.TypeIntervention >= TII_Breve && i.TypeIntervention <= TII_Temporaire
                          ? static_cast<int>(i.TypeIntervention)
                          : 0;
    // One guard covers both calls, so a refused outcome also leaves the kind of that visit unset.
    // The loop still goes on to the next visit.
    try {
      s->ModifierIssueIntervention(
          LPassage, motifs_personnels::ParOrigine(FBase->XiIssueInterventionInfirmerie(), LIssue));
      s->ModifierTypeIntervention(
          LPassage, motifs_personnels::ParOrigine(FBase->XiTypeInterventionInfirmerie(), LType));
    } catch (...) {
      motifs_personnels::TracerEchecPassage(LIdent, MessageDe(std::current_exception(), u"?"));
    }
  }
}

namespace motifs_personnels {

TConvertisseurInterventionInfirmerieNebrixAvant24* ConvertisseurInterventions(TNetXi& AForme) {
  // The form's own dictionary, else its base's.
  TDictionnaireConvertisseurs* d = AForme.GetConvertisseurs();
  // The base's dictionary is consulted only when the form has none of its own. If the form has one
  // that lacks the key, the base is not asked and the result is nullptr.
  if (auto* b = dynamic_cast<TNetBase*>(AForme.GetOwner()); !d && b) d = b->GetConvertisseurs();
  if (!d || !d->ContainsKey(KConvertisseurInterventionInfirmerie)) return nullptr;
  // The raw pointer relies on the dictionary keeping the converter alive, so callers use it at
  // once and do not store it. An entry of another class gives nullptr.
  return dynamic_cast<TConvertisseurInterventionInfirmerieNebrixAvant24*>(
      d->Get(KConvertisseurInterventionInfirmerie).get());
}

}  // namespace motifs_personnels

void TNetPassageInfirmerieQRVAvant22_0_0::ApresConversionDepuisNet(
    const TypeNetPassageInfirmerieQRVAvant22_0_0& s, TypePassageInfirmerie&, IPtr<IErreur>&,
    int32_t AMode) {
  // In mode 2 the older values are neither noted nor passed to the action, so no link or
  // intervention follows from such a conversion.
  if (AMode == 2) return;
  if (auto* c = motifs_personnels::ConvertisseurInterventions(*this))
    c->Noter(s.Ident, s.TypeIntervention, s.IssueIntervention);
  // FAction is attached by ActionsPostLecture in DeclarationPassageInfirmerie, and only for a
  // TBaseXiSco, hence the test. SetInfos also activates it, so the call is made even when both
  // Idents are 0.
  if (FAction) FAction->SetInfos(s.IdentActeMedical, s.IdentSymptomeMedical);
}

void TNetPassageInfirmerieQRVAvant24_0_0::ApresConversionDepuisNet(
    const TypeNetPassageInfirmerieQRVAvant24_0_0& s, TypePassageInfirmerie&, IPtr<IErreur>&,
    int32_t AMode) {
  // Only the intervention needs the converter in this form; unlike the one before version 22, it
  // passes no act or symptom to an action.
  if (AMode == 2) return;
  if (auto* c = motifs_personnels::ConvertisseurInterventions(*this))
    c->Noter(s.Ident, s.TypeIntervention, s.IssueIntervention);
}

// --- The predefined motives.

const TMotifAbsencePredefini KMotifsAbsencePredefinis[19] = {
    {OCMAE_Expl_Infirmerie, u"INFIRMERIE", u"99", 0x00FFFF00, true, true, false, false},
    {OCMAE_Expl_MaladieAvecCertificat, u"MALADIE AVEC CERTIFICAT", u"MA", 0x00FF00FF, true, true,
     true, true},
    {OCMAE_Expl_MaladieSansCertificat, u"MALADIE SANS CERTIFICAT", u"ML", 0x00FF0000, true, true,
     true, true},
    {OCMAE_Expl_RDVMedicalExterieur, u"RDV MEDICAL EXTERIEUR", u"RM", 0x0000FFFF, true, true, true,
     false},
    {OCMAE_Expl_VisiteMedicale, u"VISITE MEDICALE", u"VM", 0x0000FF00, true, true, false, false},
    {OCMAE_Expl_ConvocationAdministrative, u"CONVOCATION ADMINISTRATIV", u"CA", 0x000000FF, false,
     true, false, false},
    {OCMAE_Expl_Divers, u"DIVERS", u"DI", 0x00808000, false, true, true, true},
    {OCMAE_Expl_ExclusionTemporaire, u"EXCLUSION TEMPORAIRE", u"ET", 0x00800080, false, true, true,
     false},
    {OCMAE_Expl_ProblemeDeTransport, u"PROBLEME DE TRANSPORT", u"TR", 0x00800000, false, true, true,
     true},
    {OCMAE_Expl_RaisonFamilliale, u"RAISON FAMILIALE", u"RF", 0x00008000, false, true, true, true},
    {OCMAE_Expl_RDVAssistanteSociale, u"RDV ASSISTANTE SOCIALE", u"RA", 0x00008080, false, true,
     false, false},
    {OCMAE_Expl_RDVCOP, u"RDV COP", u"RC", 0x00000080, false, true, false, false},
    {OCMAE_Expl_ReunionAutre, u"REUNION (AUTRE)", u"RE", 0x00FFFF00, false, true, true, false},
    {OCMAE_Expl_ReunionDelegues, u"REUNION DELEGUES", u"RD", 0x00FF00FF, false, true, false, false},
    {OCMAE_Expl_ReunionFSE, u"REUNION FSE", u"RF", 0x00FF0000, false, true, false, false},
    {OCMAE_Expl_SansExcuses, u"SANS EXCUSES", u"SE", 0x0000FFFF, false, false, true, false},
    {OCMAE_Expl_SortieScolaire, u"SORTIE SCOLAIRE OU PEDAGOGIQUE", u"SS", 0x0000FF00, false, true,
     true, false},
    {OCMAE_Expl_StageEntreprise, u"STAGE EN ENTREPRISE", u"ST", 0x000000FF, false, true, true,
     false},
    {OCMAE_Expl_MotifNonEncoreConnu, u"Motif non encore connu", u"MNC", 0x00FFFFFF, false, false,
     true, false},
};

// The not-yet-known motive must stay last, here and in the absence table above: the creators
// address it by index, 13 here and 18 there, and treat the rows before it as the content of an
// empty table. Adding a row means changing the array size and that index too.
const TMotifRetardPredefini KMotifsRetardPredefinis[14] = {
    {TypeOrigineCreationMotifRetard::OCMR_Expl_ConvocationAdministrative,
     u"CONVOCATION ADMINISTRATIVE", u"CA", 0x00FFFF00, false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_Divers, u"DIVERS", u"DI", 0x00FF00FF, true},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeReveil, u"PROBLEME DE REVEIL", u"PR",
     0x00FF0000, false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeTransport, u"PROBLEME DE TRANSPORT", u"TR",
     0x0000FFFF, true},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_RaisonFamilliale, u"RAISONS FAMILIALES", u"RF",
     0x0000FF00, true},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_RDVAssistanteSociale, u"RDV ASSISTANTE SOCIALE",
     u"RA", 0x000000FF, false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_RDVCOP, u"RDV COP", u"RC", 0x00808000, false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_RDVMedecinScolaire, u"RDV MEDECIN SCOLAIRE", u"MS",
     0x00800080, false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_RDVMedicalExterieur, u"RDV MEDICAL EXTERIEUR", u"RM",
     0x00800000, false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_ReunionAutre, u"REUNION (AUTRE)", u"RE", 0x00008000,
     false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_ReunionDelegues, u"REUNION DELEGUE", u"RD",
     0x00008080, false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_ReunionFSE, u"REUNION FSE", u"RF", 0x00000080,
     false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_SansExcuses, u"SANS EXCUSES", u"SE", 0x00FFFF00,
     false},
    {TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu, u"Motif non encore connu",
     u"MNC", 0x00FFFFFF, false},
};

namespace motifs_personnels {

// The overload is picked by the row's type, which lets MotifPredefini serve both motive tables.
// Label, code and colour are left to the caller, and Dispense is cleared because the row has no
// value for it.
void DonnerMotif(const TMotifAbsencePredefini& p, TypeMotifAbsenceEleve& r) {
  r.Sante = p.Sante;
  r.Recevable = p.Recevable;
  r.HorsEtablissement = p.HorsEtablissement;
  r.ADispositionParents = p.ADispositionParents;
  r.Dispense = false;
}

// A late motive takes just this flag from its row; Dispense is not touched here.
void DonnerMotif(const TMotifRetardPredefini& p, TypeMotifRetard& r) {
  r.ADispositionParents = p.ADispositionParents;
}

// The predefined motive P of table T (record R, service S): looked up by
// origin, then by label; created when absent and allowed; a motive found by
// label takes the origin (and, the not-yet-known one, its code and flags).
template <class R, class S, class P, class T>
void MotifPredefini(TBaseXiSco* ABase, T* t, const P& p, bool ACreation,
                    decltype(P::Origine) ANonEncoreConnu) {
  // Once a record has this origin nothing more is done, so a label, code or colour changed since
  // then stays.
  if (Chercher(t, [&](const R& r) { return r.OrigineCreation == p.Origine; }) != 0) return;
  uint32_t n = Chercher(t, [&](const R& r) { return r.Libelle == p.Libelle; });
  // A search-only call ends here, with nothing written and no result handed back.
  if (!ACreation) return;
  if (n == 0) {
    try {
      IPtr<S> s = ServiceRecense<S>(ABase);
      if (!s) return;
      R r;
      t->ValeursParDefaut(r);
      r.OrigineCreation = p.Origine;
      r.Libelle = p.Libelle;
      r.Code = p.Code;
      r.Couleur = p.Couleur;
      DonnerMotif(p, r);
      // n receives the new number, and control runs on into the part that handles existing
      // motives. The return in the catch keeps a failed creation out of it.
      s->CreerSurModele(r, n);
    } catch (...) {
      TracerEchecArticleInitial(t, static_cast<int64_t>(p.Origine),
                                MessageDe(std::current_exception(), u"?"));
      return;
    }
  }
  R r;
  // A new motive that was stored with its origin ends here. One found by label goes on and is
  // taken over: a user's own "Motif non encore connu" becomes the predefined one instead of
  // getting a twin.
  if (n == 0 || !t->Lire(n, r) || r.OrigineCreation == p.Origine) return;
  r.OrigineCreation = p.Origine;
  // Other motives found by label keep their code and flags and change only in origin. The
  // not-yet-known one also gets the row's code and flags, but its colour stays as it was.
  if (p.Origine == ANonEncoreConnu) {
    r.Code = p.Code;
    DonnerMotif(p, r);
    // This matters for late motives, whose DonnerMotif leaves Dispense alone; for absences it
    // repeats what was just done.
    r.Dispense = false;
  }
  try {
    t->Modifier(n, r);
  } catch (...) {
    TracerEchecArticleInitial(t, static_cast<int64_t>(p.Origine),
                              MessageDe(std::current_exception(), u"?"));
  }
}

// The rows are split in two. CreerArticlesInitiaux ensures the last one whatever the table holds,
// while CompleterTableVide adds the 18 others to a table that started empty, so a motive the
// school deletes does not come back while the table holds others.
class TGestionnaireArticlesInitiauxMotifAbsenceEleve : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    Motif(KMotifsAbsencePredefinis[18], !ARechercheSeule);
  }
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    // The earlier count is compared, not the present one: CreerArticlesInitiaux may have added its
    // motive already, and the table would no longer look empty.
    if (ANbArticlesAvant != 0) return;
    // Stopping at i + 1 leaves out the last row: of 19, indexes 0 to 17 are used.
    for (size_t i = 0; i + 1 < std::size(KMotifsAbsencePredefinis); ++i)
      Motif(KMotifsAbsencePredefinis[i], true);
  }

 private:
  void Motif(const TMotifAbsencePredefini& p, bool ACreation) {
    MotifPredefini<TypeMotifAbsenceEleve, IServiceMotifAbsenceEleve>(
        FBaseXiSco, FBaseXiSco->XiMotifAbsenceEleve(), p, ACreation,
        OCMAE_Expl_MotifNonEncoreConnu);
  }
};

// Splits its table as the absence motives do: 13 motives for a table that started empty, and the
// last row ensured in any table.
class TGestionnaireArticlesInitiauxMotifRetard : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    Motif(KMotifsRetardPredefinis[13], !ARechercheSeule);
  }
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    if (ANbArticlesAvant != 0) return;
    for (size_t i = 0; i + 1 < std::size(KMotifsRetardPredefinis); ++i)
      Motif(KMotifsRetardPredefinis[i], true);
  }

 private:
  void Motif(const TMotifRetardPredefini& p, bool ACreation) {
    MotifPredefini<TypeMotifRetard, IServiceMotifRetard>(
        FBaseXiSco, FBaseXiSco->XiMotifRetard(), p, ACreation,
        TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
  }
};

// The predefined punishment and sanction kinds: found by origin, else (when
// creation is allowed) by label or created; they then take the origin (and a
// sanction kind the row's kind).
template <class R, class S, class T, class O, class G>
void NaturePredefinie(TBaseXiSco* ABase, T* t, O AOrigine, G AGenre, const char16_t* ALibelle,
                      bool ACreation, bool ADonnerGenre) {
  // A kind that already has the origin is left alone, even if its label has been changed. Testing
  // the origin before the label is what stops a renamed kind from being created again.
  if (Chercher(t, [&](const R& r) { return r.OrigineCreation == AOrigine; }) != 0 || !ACreation)
    return;
  try {
    uint32_t n = Chercher(t, [&](const R& r) { return r.Libelle == ALibelle; });
    if (n == 0) {
      IPtr<S> s = ServiceRecense<S>(ABase);
      if (!s) return;
      // Creer receives the label and kind but no origin, so the reading and Modifier that follow
      // are needed for a new record just as for one found by label.
      s->Creer(ALibelle, AGenre, n);
    }
    R r;
    if (n == 0 || !t->Lire(n, r)) return;
    r.OrigineCreation = AOrigine;
    // Sanctions pass true: a user's "Blâme" of another kind is given GS_Blame. Punishments pass
    // false, so a "Retenue" found by label keeps the kind it had.
    if (ADonnerGenre) {
      // R is also instantiated as TypeNaturePunition; the compile-time test lets the template
      // compile for a record without GenreSanction by dropping the assignment.
      if constexpr (requires { r.GenreSanction; }) r.GenreSanction = AGenre;
    }
    t->Modifier(n, r);
  } catch (...) {
    TracerEchecArticleInitial(t, static_cast<int64_t>(AOrigine),
                              MessageDe(std::current_exception(), u"?"));
  }
}

// The four kinds are checked in any table, not just an empty one, so a deleted kind is made again
// by the next call that may create.
class TGestionnaireArticlesInitiauxNaturePunition : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    static constexpr struct {
      TypeOrigineCreationNaturePunition Origine;
      TypeGenrePunition Genre;
      const char16_t* Libelle;
    } KNatures[] = {{OCNP_Pre_ExclusionCours, GP_ExclusionCours, u"Exclusion de cours"},
                    {OCNP_Pre_Retenue, GP_Retenues, u"Retenue"},
                    {OCNP_Pre_TIG, GP_TIG, u"TIG"},
                    {OCNP_Pre_DevoirsSupp, GP_Devoir, u"Devoir supplémentaire"}};
    for (const auto& p : KNatures)
      NaturePredefinie<TypeNaturePunition, IServiceNaturePunition>(
          FBaseXiSco, FBaseXiSco->XiNaturePunition(), p.Origine, p.Genre, p.Libelle,
          !ARechercheSeule, false);
  }
};

// The eight kinds are ensured in any table. Older files read through TraduireNatureSanctionAvant22
// arrive with these same origins, so the first search finds them. A label is the second key: if
// its wording changes here, a user's kind with the old wording no longer matches and a new record
// is created beside it.
class TGestionnaireArticlesInitiauxNatureSanction : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    using enum TypeOrigineCreationNatureSanction;
    static constexpr struct {
      TypeOrigineCreationNatureSanction Origine;
      TypeGenreSanction Genre;
      const char16_t* Libelle;
    } KNatures[] = {
        {OCNS_Pre_Avertissement, GS_Avertissement, u"Avertissement"},
        {OCNS_Pre_Blame, GS_Blame, u"Blâme"},
        {OCNS_Pre_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireEtablissement,
         u"Exclusion temporaire de l'établissement"},
        {OCNS_Pre_ExclusionTemporaireClasse, GS_ExclusionTemporaireClasse,
         u"Exclusion temporaire de la classe"},
        {OCNS_Pre_ExclusionDefinitive, GS_ExclusionDefinitive, u"Exclusion définitive"},
        {OCNS_Pre_ExclusionInternat, GS_ExclusionInternat, u"Exclusion Internat"},
        {OCNS_Pre_ExclusionDP, GS_ExclusionDP, u"Exclusion DP"},
        {OCNS_Pre_Responsabilisation, GS_Responsabilisation, u"Mesure de responsabilisation"},
    };
    for (const auto& p : KNatures)
      NaturePredefinie<TypeNatureSanction, IServiceNatureSanction>(
          FBaseXiSco, FBaseXiSco->XiNatureSanction(), p.Origine, p.Genre, p.Libelle,
          !ARechercheSeule, true);
  }
};

// --- Dossier subjects, observations, orientations.

struct TObjetDossierPredefini {
  // The origin, or failing that the category with the label, identifies the subject.
  // DossierObligatoire and Couleur serve only when it is created and are not forced on a subject
  // already there.
  TypeOrigineCreationObjetDossier Origine;
  TypeGenreCategorieDossier Categorie;
  const char16_t* Libelle;
  bool DossierObligatoire;
  TColor Couleur;
};

// The subjects a new table receives, in order.
constexpr TObjetDossierPredefini KObjetsDossierTableVide[] = {
    {OCOD_Expl_Social_AccidentParent, CD_Social, u"Accident d'un parent", false, 16777215},
    {OCOD_Expl_Social_DecesFratrie, CD_Social, u"Décès dans la fratrie", false, 16777215},
    {OCOD_Expl_Social_DecesPArent, CD_Social, u"Décès d'un parent", false, 16777215},
    {OCOD_Expl_Social_Demenagement, CD_Social, u"Déménagement", false, 16777215},
    {OCOD_Expl_Social_Divorce, CD_Social, u"Divorce/Séparation", false, 16777215},
    {OCOD_Expl_Social_MaladieParent, CD_Social, u"Maladie d'un parent", false, 16777215},
    {OCOD_Expl_Sante_Accident, CD_Sante, u"Accident", false, 16777215},
    {OCOD_Expl_Sante_Maladie, CD_Sante, u"Longue maladie", false, 16777215},
    {OCOD_Expl_Sante_Hospitalisation, CD_Sante, u"Hospitalisation", false, 16777215},
    {OCOD_Expl_Comportement_ViolencePhysique, CD_Comportement, u"Violence physique", true, 255},
    {OCOD_Expl_Comportement_Insulte, CD_Comportement, u"Insulte", true, 16711680},
    {OCOD_Expl_Comportement_Degradation, CD_Comportement, u"Dégradation", true, 65535},
    {OCOD_Expl_Comportement_Incivisme, CD_Comportement, u"Incivisme", false, 32768},
    {OCOD_Expl_Comportement_Dissipation, CD_Comportement, u"Dissipation", false, 8421376},
    {OCOD_Expl_Stage_EnvoiFax, CD_Stage, u"Envoi fax", false, 8421376},
    {OCOD_Expl_Stage_VisiteEntreprise, CD_Stage, u"Visite entreprise", false, 8421376},
    {OCOD_Expl_Stage_AppelTel, CD_Stage, u"Appel téléphonique", false, 8421376},
    {OCOD_Expl_Stage_Autres, CD_Stage, u"Autres", false, 8421376},
    {OCOD_Expl_AbsencesNonJustifieesMultiples, CD_Absenteisme, u"Absences non justifiées multiples",
     false, 8388736},
};

// The subject P: by origin, else by category and label (a user subject
// found so is given the row's category and label, its origin kept), else
// created when allowed. Returns the subject found or created, or 0.
uint32_t ObjetDossierPredefini(TBaseXiSco* ABase, const TObjetDossierPredefini& p,
                               bool ARechercheSeule) {
  TXiObjetDossier* t = ABase->XiObjetDossier();
  if (!t) return 0;
  uint32_t n =
      Chercher(t, [&](const TypeObjetDossier& r) { return r.OrigineCreation == p.Origine; });
  if (n != 0) return n;
  // The category is part of the key, so a label may recur in another one: "Accident" under
  // CD_Sante is not confused with an "Accident" that a user filed under CD_Social.
  n = Chercher(t, [&](const TypeObjetDossier& r) {
    return r.GenreCategorieDossier == p.Categorie && r.Libelle == p.Libelle;
  });
  // A search-only call also accepts a match by category and label, returns 0 if there is none, and
  // changes nothing.
  if (ARechercheSeule) return n;
  try {
    IPtr<IServiceObjetDossier> s = ServiceRecense<IServiceObjetDossier>(ABase);
    if (!s) return n;
    if (n != 0) {
      TypeObjetDossier r;
      if (t->Lire(n, r)) {
        r.GenreCategorieDossier = p.Categorie;
        r.Libelle = p.Libelle;
        s->Modifier(n, r);
      }
      return n;
    }
    TypeObjetDossier r;
    t->ValeursParDefaut(r);
    r.OrigineCreation = p.Origine;
    r.GenreCategorieDossier = p.Categorie;
    r.Libelle = p.Libelle;
    r.DossierObligatoire = p.DossierObligatoire;
    r.Couleur = p.Couleur;
    // The row has no value for this flag, so a new subject starts unpublished.
    r.PublicationWeb = false;
    // If this throws, the failure is traced and n is returned as it stands: 0, unless the service
    // had already filled it.
    s->Creer(r, n);
  } catch (...) {
    TracerEchecArticleInitial(t, static_cast<int64_t>(p.Origine),
                              MessageDe(std::current_exception(), u"?"));
  }
  return n;
}

// Three subjects are ensured in any table; the 19 rows of KObjetsDossierTableVide go only into one
// that started empty. Both sets pass through ObjetDossierPredefini, so a row whose category and
// label are already there makes no duplicate.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    static constexpr TObjetDossierPredefini KObjets[] = {
        {OCOD_Pre_Stage_EnvoieCourrier, CD_Stage, u"Envoi courrier", false, 8421376},
        {OCOD_Pre_Absenteisme_SignalementALaFamille, CD_Absenteisme, u"Alerte de la famille", false,
         8388736},
        {OCOD_Pre_Absenteisme_SignalementAcademique, CD_Absenteisme, u"Signalement académique",
         false, 8388736},
    };
    for (const TObjetDossierPredefini& p : KObjets) {
      const uint32_t n = ObjetDossierPredefini(FBaseXiSco, p, ARechercheSeule);
      // Done in search-only mode as well, so the table learns the number of this subject even when
      // nothing is created. A number other than 0 also proves that XiObjetDossier is not null,
      // because ObjetDossierPredefini returns 0 for a null table.
      if (p.Origine == OCOD_Pre_Stage_EnvoieCourrier && n != 0)
        FBaseXiSco->XiObjetDossier()->SetObjetEnvoiCourrier(n);
    }
  }
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    if (ANbArticlesAvant != 0) return;
    for (const TObjetDossierPredefini& p : KObjetsDossierTableVide)
      ObjetDossierPredefini(FBaseXiSco, p, false);
  }
};

// Writes straight to the table, with no service in between. The two predefined observations are
// searched by origin only, so a user's observation with the same label is not taken over.
class TGestionnaireArticlesInitiauxObservation : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    static constexpr struct {
      TypeOrigineCreationObservation Origine;
      TypeGenreObservationVS Genre;
      const char16_t* Libelle;
    } KObservations[] = {
        {OCO_Pre_DefautDeCarnet, OVS_DefautCarnet, u"Défauts de carnet"},
        {OCO_Pre_ObservationParents, OVS_ObservationParent,
         u"Observations à l'attention des parents"},
    };
    TXiObservation* t = FBaseXiSco->XiObservation();
    if (!t) return;
    for (const auto& p : KObservations) {
      uint32_t n =
          Chercher(t, [&](const TypeObservation& r) { return r.OrigineCreation == p.Origine; });
      if (!ARechercheSeule) {
        try {
          TypeObservation r;
          if (n == 0) {
            t->ValeursParDefaut(r);
            r.Libelle = p.Libelle;
            r.OrigineCreation = p.Origine;
            r.GenreObservation = p.Genre;
            n = t->CreerArticle(r);
          } else if (t->Lire(n, r) && r.Libelle != p.Libelle) {
            // The label is put back to the row's wording, so a renamed predefined observation
            // loses its new name at the next call that may write. GenreObservation is left as it
            // was.
            r.Libelle = p.Libelle;
            t->Modifier(n, r);
          }
        } catch (...) {
          TracerEchecArticleInitial(t, static_cast<int64_t>(p.Origine),
                                    MessageDe(std::current_exception(), u"?"));
        }
      }
      // Placed after the search-only test so that it runs in both modes: the table is told the
      // numbers in the order of KObservations even when nothing is written.
      t->AjouterPredefini(n);
    }
  }
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    if (ANbArticlesAvant != 0) return;
    TXiObservation* t = FBaseXiSco->XiObservation();
    if (!t) return;
    // These three carry OCO_Utilisateur, so they are ordinary user observations that the search by
    // predefined origin does not find. The test on the earlier count is all that prevents a second
    // set.
    for (const char16_t* l : {u"Leçon non apprise", u"Oubli de matériel", u"Travail non fait"}) {
      // The guard is inside the loop, so one refused observation does not keep the next ones out.
      try {
        TypeObservation r;
        t->ValeursParDefaut(r);
        r.Libelle = l;
        r.OrigineCreation = OCO_Utilisateur;
        r.GenreObservation = OVS_Autres;
        t->CreerArticle(r);
      } catch (...) {
        TracerEchecArticleInitial(t, OCO_Utilisateur, MessageDe(std::current_exception(), u"?"));
      }
    }
  }
};

// The import of the orientations file, into an empty table only.
class TGestionnaireArticlesInitiauxOrientation : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    // One orientation in the table beforehand is enough to skip the import, so the file's records
    // are not mixed with the school's own.
    if (ANbArticlesAvant == 0) ImporterOrientations(FBaseXiSco);
  }
};

// Of the declarations below, only those of exit motives, internship offers and infirmary visits
// use this version.
const TypeVersion V10{10, 0, 0, 0};

}  // namespace motifs_personnels

// --- The declarations.

const TDeclarationTableStockee& DeclarationMotifAbsenceEleve() {
  // Built on the first call and kept until the program ends, so the pointer stored by
  // AjouterDeclarationsMotifsOrientations stays valid. The lambda lets r be filled step by step
  // while d itself is const.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"MOTIFABSENCEELEVE", &TXiMotifAbsenceEleve::ClasseStatique(),
        &ConstruireForme<TNetMotifAbsenceEleve>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V20, TypeVersion()));
    // The limit 23 goes with a form that derives ADispositionParents from the origin; version 23
    // itself belongs to the current form.
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetMotifAbsenceEleveScoAvant23_0_0>}};
    r.Createur = motifs_personnels::Createur<
        motifs_personnels::TGestionnaireArticlesInitiauxMotifAbsenceEleve>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMotifDeSortie() {
  // With neither older forms nor initial records to add, the result of DeclarerTable is kept
  // directly, without a lambda.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"MOTIFDESORTIE", &TXiMotifDeSortie::ClasseStatique(), &ConstruireForme<TNetMotifDeSortie>,
      DepuisProduits(motifs_personnels::V20, TypeVersion(), motifs_personnels::V10));
  return d;
}

const TDeclarationTableStockee& DeclarationMotifRetard() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"MOTIFRETARD", &TXiMotifRetard::ClasseStatique(), &ConstruireForme<TNetMotifRetard>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V20, TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetMotifRetardScoAvant23_0_0>}};
    r.Createur =
        motifs_personnels::Createur<motifs_personnels::TGestionnaireArticlesInitiauxMotifRetard>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMutuelle() {
  // Must come before d, whose initialiser reads it: local statics are initialised in the order in
  // which control reaches them.
  static const TypeVersion V22{22, 0, 0, 0};
  static const TDeclarationTableStockee d =
      DeclarerTable(u"MUTUELLE", &TXiMutuelle::ClasseStatique(), &ConstruireForme<TNetMutuelle>,
                    DepuisProduits(V22, V22, V22, V22));
  return d;
}

const TDeclarationTableStockee& DeclarationNaturePunition() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"NATUREPUNITION", &TXiNaturePunition::ClasseStatique(),
        &ConstruireForme<TNetNaturePunition>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V20, TypeVersion()));
    // This older form works out Programmable from the kind of punishment.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetNaturePunitionAvant24_0_0>}};
    r.Createur = motifs_personnels::Createur<
        motifs_personnels::TGestionnaireArticlesInitiauxNaturePunition>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationNatureSanction() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"NATURESANCTION", &TXiNatureSanction::ClasseStatique(),
        &ConstruireForme<TNetNatureSanction>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V20, TypeVersion()));
    // This row leads older files to TraduireNatureSanctionAvant22. Without it, their origin and
    // kind numbers would be taken for current ones.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetNatureSanctionScoAvant22_0_0>}};
    r.Createur = motifs_personnels::Createur<
        motifs_personnels::TGestionnaireArticlesInitiauxNatureSanction>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationObjetDossier() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"OBJETDOSSIER", &TXiObjetDossier::ClasseStatique(), &ConstruireForme<TNetObjetDossier>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V16, TypeVersion()));
    // The limits rise from 22 to 24. A version 21 file lies below both and needs the first form,
    // whose category list differs; a version 23 file lies below the second alone.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetObjetDossierQRVAvant22_0_0>},
                         {TypeVersion{24}, &ConstruireForme<TNetObjetDossierAvant24_0_0>}};
    r.Createur =
        motifs_personnels::Createur<motifs_personnels::TGestionnaireArticlesInitiauxObjetDossier>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationObservation() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion V22{22, 0, 0, 0};
    TDeclarationTableStockee r =
        DeclarerTable(u"OBSERVATION", &TXiObservation::ClasseStatique(),
                      &ConstruireForme<TNetObservation>, DepuisProduits(V22, V22, V22, V22));
    r.Createur =
        motifs_personnels::Createur<motifs_personnels::TGestionnaireArticlesInitiauxObservation>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationObservationIndividuEleve() {
  static const TypeVersion V22{22, 0, 0, 0};
  static const TDeclarationTableStockee d = DeclarerTable(
      u"OBSERVATIONINDIVIDUELEVE", &TXiObservationIndividuEleve::ClasseStatique(),
      &ConstruireForme<TNetObservationIndividuEleve>, DepuisProduits(V22, V22, V22, V22));
  return d;
}

const TDeclarationTableStockee& DeclarationOffreDeStage() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"OFFREDESTAGE", &TXiOffreDeStage::ClasseStatique(), &ConstruireForme<TNetOffreDeStage>,
      DepuisProduits(motifs_personnels::V20, motifs_personnels::V20, motifs_personnels::V10));
  return d;
}

const TDeclarationTableStockee& DeclarationOption() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"OPTION", &TXiOption::ClasseStatique(), &ConstruireForme<TNetOption>,
                    DepuisProduits(motifs_personnels::V20, motifs_personnels::V16, TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationOrientation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"ORIENTATION", &TXiOrientation::ClasseStatique(), &ConstruireForme<TNetOrientation>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V16, TypeVersion()));
    // The creator overrides only CompleterTableVide, so it has no effect on a base whose
    // orientations are already there.
    r.Createur =
        motifs_personnels::Createur<motifs_personnels::TGestionnaireArticlesInitiauxOrientation>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationOrientationEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"ORIENTATIONELEVE", &TXiOrientationEleve::ClasseStatique(),
        &ConstruireForme<TNetOrientationEleve>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V20, TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetOrientationEleveQrvAvant22_0_0>},
                         {TypeVersion{23}, &ConstruireForme<TNetOrientationEleveScoAvant23_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationPassageInfirmerie() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"PASSAGEINFIRMERIE", &TXiPassageInfirmerie::ClasseStatique(),
        &ConstruireForme<TNetPassageInfirmerie>,
        DepuisProduits(motifs_personnels::V20, motifs_personnels::V20, motifs_personnels::V10));
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetPassageInfirmerieQRVAvant22_0_0>},
                         {TypeVersion{24}, &ConstruireForme<TNetPassageInfirmerieQRVAvant24_0_0>}};
    // Only the form before version 22 gets the action; the cast turns the other forms away. The
    // base must be a TBaseXiSco because Executer reaches its tables through FBaseXiSco.
    r.ActionsPostLecture = [](TNetXi& AForme) {
      auto* f = dynamic_cast<TNetPassageInfirmerieQRVAvant22_0_0*>(&AForme);
      if (!f || !dynamic_cast<TBaseXiSco*>(f->GetBase())) return;
      auto a = std::make_unique<TActionPLACreationRelationsPassageInfirmerie>(f->GetBase());
      // The raw pointer is given to the form before the move, since a is empty afterwards. The
      // form's list of actions then owns the object, and FAction merely points to it.
      f->SetActionRelations(a.get());
      f->AjouterActionPostLecture(std::move(a));
    };
    r.Convertisseurs = [](TNetBase& ABase, TDictionnaireConvertisseurs& ADictionnaire) {
      auto* LSco = dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
      // The converter is added only for a school base whose file holds the table in a version
      // below 24: 23 qualifies, 24 does not. The test on the key avoids replacing a converter that
      // may already have noted interventions.
      if (!LSco || !ABase.GetNetTableParNom(u"PASSAGEINFIRMERIE") ||
          !(ABase.GetVersion() < TypeVersion{24}) ||
          ADictionnaire.ContainsKey(KConvertisseurInterventionInfirmerie))
        return;
      // ConvertisseurInterventions looks the converter up under this same key while records are
      // read. If the keys differed, Noter would not be called and the older kinds and outcomes
      // would never reach the visits.
      ADictionnaire.AjouterConvertisseur(
          KConvertisseurInterventionInfirmerie,
          IPtr<IInterface>(Nouveau<TConvertisseurInterventionInfirmerieNebrixAvant24>(LSco)));
    };
    return r;
  }();
  return d;
}

// Appends fourteen declarations, each built by its call if it was not yet. The list holds plain
// pointers to function-local statics and must not delete them. A new Declaration function takes
// effect through this list only once it is added here.
void AjouterDeclarationsMotifsOrientations(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationMotifAbsenceEleve(), &DeclarationMotifDeSortie(), &DeclarationMotifRetard(),
        &DeclarationMutuelle(), &DeclarationNaturePunition(), &DeclarationNatureSanction(),
        &DeclarationObjetDossier(), &DeclarationObservation(),
        &DeclarationObservationIndividuEleve(), &DeclarationOffreDeStage(), &DeclarationOption(),
        &DeclarationOrientation(), &DeclarationOrientationEleve(), &DeclarationPassageInfirmerie()})
    AListe.push_back(d);
}

}  // namespace tessaron

// The school list's grading and competence routines: report-card layouts,
// grading periods and their relations with classes and services, subjects
// and meta-subjects, competences and pillars, streams and the report book.
// They read the base's tables and change data through the base's services;
// the queries whose rules the grading subsystem gives come through
// IRequetesNotationPatcheurs, and a routine that needs them reports that it
// is not available while no base registers them.
//
// Counting routines add one corrected or one not corrected per service call
// (an array operation's counts come from its IResultatOperationTableau) and
// write their summary with AjouterBilan; silent ones drop each failure.
#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EnseignementLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Filiere.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "school/patchers/RequetesNotationPatcheurs.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// The RS_Bilan strings are the summary labels that the counting routines pass to AjouterBilan once
// their loop is over. They are loaded with Charger at that moment, so they hold no counts and take
// no format arguments.
TS_RESOURCESTRING(RS_BilanMetaMatieresAffectees,
                  u"Corrections MetaMatieres affectées à des matières");
TS_RESOURCESTRING(RS_BilanRelationsElevePilierObsoletes, u"NettoyageRelationsElevePilierObsoletes");
TS_RESOURCESTRING(RS_BilanMaquettesReleves, u"Maquettes incorrectes affectées aux classes");
TS_RESOURCESTRING(RS_BilanInfosBrevet, u"Infos brevet affectés");
TS_RESOURCESTRING(RS_BilanPonderationsSansValeur,
                  u"Pondérations sans valeur ont été corrigées à 1");
TS_RESOURCESTRING(RS_BilanMaillagePeriodesClasses,
                  u"Erreurs de maillage RelationsPeriodeNotationClasses");
TS_RESOURCESTRING(RS_BilanDeclorePeriodeAnnuelle, u"DeclorePeriodeAnnuelleSiCloturee");
TS_RESOURCESTRING(RS_BilanDatesClotureClasses, u"RectifierLesDatesDeClotureDesClasses");
TS_RESOURCESTRING(RS_BilanDatesPublicationClasses, u"RectifierLesDatesDePublicationDesClasses");
TS_RESOURCESTRING(RS_BilanRelationsElevePilierManquantes,
                  u"VerifierExistenceRelationElevePilierDesElevesDesClasses");
TS_RESOURCESTRING(RS_BilanServicePilierLVE, u"VerifierExistenceDuServicePourLePilierLVE");
TS_RESOURCESTRING(RS_BilanItemCompetence7Domaine1, u"VerifierExistenceItemCompetence7Domaine1");
TS_RESOURCESTRING(RS_RelationClasseMatiereNonCorrigees, u"RelationClasseMatiere non corrigées");
// Used for both ways the service deletion can fail, a result that reports an error and an
// exception, so the message alone does not tell which one happened.
TS_RESOURCESTRING(RS_ErreurSuppressionServicesNotation,
                  u"Erreur sur suppression des services de notation");
// The %d here and in the next string receives the numeric value of the stream's origin, not its
// number in the table. For OCF_Pre_Lycee_1ereS that value is 9, since its label sits at index 8 of
// KLibellesFilieresStd.
TS_RESOURCESTRING(RS_FiliereLivretScolaireAbsente, u"Filière prédéfinie %d absente");
TS_RESOURCESTRING(RS_EnseignementLivretScolaireAbsent,
                  u"Enseignement d'histoire-géographie absent du livret de la filière %d");

// Written once, when the competence is created. An existing competence is recognised by its
// identifier, so changing this text leaves bases that already have it as they are.
TS_RESOURCESTRING(RS_LibelleItemCompetence7Domaine1,
                  u"Savoir s\u2019autoévaluer et être capable de décrire ses intérêts, ses "
                  u"compétences et ses acquis");
// This text is both the value written and the value compared against, character for character,
// typographic apostrophes included. Changing a single character makes
// CorrigerLibelleSousItemBO2011 rewrite the sub-item on its next run.
TS_RESOURCESTRING(
    RS_LibelleSousItemBO2011_82,
    u"Quand il s\u2019exprime sur Internet, l\u2019élève identifie le public auquel il "
    u"s\u2019adresse et "
    u"utilise le niveau de langue approprié. Il comprend dans quel type de sphère il situe sa "
    u"communication (notamment publique ou privée, professionnelle ou personnelle)");

// The standard short labels of the 42 predefined streams, by origin.
TS_RESOURCESTRING(RS_FiliereStd_College_6eme, u"6ème");
TS_RESOURCESTRING(RS_FiliereStd_College_5eme, u"5ème");
TS_RESOURCESTRING(RS_FiliereStd_College_4eme, u"4ème (y.c. technologiques)");
TS_RESOURCESTRING(RS_FiliereStd_College_3eme,
                  u"3ème (y.c. technologiques et projet professionnel)");
TS_RESOURCESTRING(RS_FiliereStd_College_Autres,
                  u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)");
TS_RESOURCESTRING(RS_FiliereStd_College_Segpa, u"Total des SEGPA");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_2ndDetermination, u"Seconde de détermination");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_Autres2nd,
                  u"Autres secondes (techno spécifique, BT et spéciale)");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereS, u"1ère S");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereL, u"1ère L");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereES, u"1ère ES");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereSTI2D, u"1ère STI2D");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereSTL, u"1ère STL");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereST2S, u"1ère ST2S");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereSTD2A, u"1ère STD2A");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_Autres1ereTechno, u"Autres 1ère technologiques");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereAdaptation, u"1ère d'adaptation");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_TerS, u"Terminale S");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_TerL, u"Terminale L");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_TerES, u"Terminale ES");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_TerSTI2D, u"Terminale STI2D");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_TerSTL, u"Terminale STL");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_TerST2S, u"Terminale ST2S");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_TerST2DA, u"Terminale STD2A");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_AutresTerTechno, u"Autres terminales technologiques");
TS_RESOURCESTRING(RS_FiliereStd_Pro_CAP1Production, u"1ère année de CAP (en 2 ans) production");
TS_RESOURCESTRING(RS_FiliereStd_Pro_CAP1Services, u"1ère année de CAP (en 2 ans) services");
TS_RESOURCESTRING(RS_FiliereStd_Pro_CAP2Production, u"2ème année de CAP (en 2 ans) production");
TS_RESOURCESTRING(RS_FiliereStd_Pro_CAP2Services, u"2ème année de CAP (en 2 ans) services");
TS_RESOURCESTRING(RS_FiliereStd_Pro_2ndProBEPProduction,
                  u"2nde professionnelle (BEP en 2 ans) production");
TS_RESOURCESTRING(RS_FiliereStd_Pro_2ndProBEPServices,
                  u"2nde professionnelle (BEP en 2 ans) services");
TS_RESOURCESTRING(RS_FiliereStd_Pro_TerProBEPProduction,
                  u"Terminale professionnelle (BEP en 2 ans) production");
TS_RESOURCESTRING(RS_FiliereStd_Pro_TerProBEPServices,
                  u"Terminale professionnelle (BEP en 2 ans) services");
TS_RESOURCESTRING(RS_FiliereStd_Pro_1ereProBacProduction,
                  u"1ère professionnelle (BAC PRO en 3 ans) production");
TS_RESOURCESTRING(RS_FiliereStd_Pro_1ereProBacServices,
                  u"1ère professionnelle (BAC PRO en 3 ans) services");
TS_RESOURCESTRING(RS_FiliereStd_Pro_TerProBacProproduction,
                  u"Terminale professionnelle (BAC PRO en 3 ans) production");
TS_RESOURCESTRING(RS_FiliereStd_Pro_TerProBacServices,
                  u"Terminale professionnelle (BAC PRO en 3 ans) services");
TS_RESOURCESTRING(RS_FiliereStd_Pro_4emeTechno, u"4ème technologique");
TS_RESOURCESTRING(RS_FiliereStd_Pro_3emeTechno, u"3ème technologique et à voie professionnelle");
TS_RESOURCESTRING(RS_FiliereStd_Pro_AutresPro, u"Autres niveaux de second cycle professionnel");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_1ereSTMG, u"1ère STMG");
TS_RESOURCESTRING(RS_FiliereStd_Lycee_TermSTMG, u"Terminale STMG");

namespace {

// The position in this table is the origin's value minus one, so the order must follow
// TypeOrigineCreationFiliere exactly. That is why the two STMG streams stand at the end, after the
// professional ones, at indexes 40 and 41 for origins 41 and 42. Inserting a label in the middle
// would shift the label of each stream after it. The entries are pointers so that the text is
// loaded when asked for.
const TChaineRessource* const KLibellesFilieresStd[42] = {
    &RS_FiliereStd_College_6eme,
    &RS_FiliereStd_College_5eme,
    &RS_FiliereStd_College_4eme,
    &RS_FiliereStd_College_3eme,
    &RS_FiliereStd_College_Autres,
    &RS_FiliereStd_College_Segpa,
    &RS_FiliereStd_Lycee_2ndDetermination,
    &RS_FiliereStd_Lycee_Autres2nd,
    &RS_FiliereStd_Lycee_1ereS,
    &RS_FiliereStd_Lycee_1ereL,
    &RS_FiliereStd_Lycee_1ereES,
    &RS_FiliereStd_Lycee_1ereSTI2D,
    &RS_FiliereStd_Lycee_1ereSTL,
    &RS_FiliereStd_Lycee_1ereST2S,
    &RS_FiliereStd_Lycee_1ereSTD2A,
    &RS_FiliereStd_Lycee_Autres1ereTechno,
    &RS_FiliereStd_Lycee_1ereAdaptation,
    &RS_FiliereStd_Lycee_TerS,
    &RS_FiliereStd_Lycee_TerL,
    &RS_FiliereStd_Lycee_TerES,
    &RS_FiliereStd_Lycee_TerSTI2D,
    &RS_FiliereStd_Lycee_TerSTL,
    &RS_FiliereStd_Lycee_TerST2S,
    &RS_FiliereStd_Lycee_TerST2DA,
    &RS_FiliereStd_Lycee_AutresTerTechno,
    &RS_FiliereStd_Pro_CAP1Production,
    &RS_FiliereStd_Pro_CAP1Services,
    &RS_FiliereStd_Pro_CAP2Production,
    &RS_FiliereStd_Pro_CAP2Services,
    &RS_FiliereStd_Pro_2ndProBEPProduction,
    &RS_FiliereStd_Pro_2ndProBEPServices,
    &RS_FiliereStd_Pro_TerProBEPProduction,
    &RS_FiliereStd_Pro_TerProBEPServices,
    &RS_FiliereStd_Pro_1ereProBacProduction,
    &RS_FiliereStd_Pro_1ereProBacServices,
    &RS_FiliereStd_Pro_TerProBacProproduction,
    &RS_FiliereStd_Pro_TerProBacServices,
    &RS_FiliereStd_Pro_4emeTechno,
    &RS_FiliereStd_Pro_3emeTechno,
    &RS_FiliereStd_Pro_AutresPro,
    &RS_FiliereStd_Lycee_1ereSTMG,
    &RS_FiliereStd_Lycee_TermSTMG,
};

// Maps an origin to its label: OCF_Pre_College_6eme, value 1, reads index 0 and
// OCF_Pre_Lycee_TermSTMG, value 42, reads index 41. The range test comes first because an origin
// outside these bounds would read beyond the table; such an origin gives an empty string.
UString LibelleFiliereStd(TypeOrigineCreationFiliere AOrigine) {
  if (AOrigine < OCF_Pre_College_6eme || AOrigine > OCF_Pre_Lycee_TermSTMG) return UString();
  return Charger(*KLibellesFilieresStd[AOrigine - 1]);
}

}  // namespace

// Gives the grading queries registered for that base, or null when there are none. The routines
// that depend on them test the result before doing anything else and leave through
// SignalerNonDisponible, without writing a summary.
IPtr<IRequetesNotationPatcheurs> RequetesNotationPatcheurs(const TBaseXi* ABase) {
  return ServiceRecense<IRequetesNotationPatcheurs>(ABase);
}

namespace {

// The numbers of a table's articles in creation order: the routines change
// the tables as they go.
std::vector<uint32_t> NumerosPatcheurNotation(const TXiClientServeur_* AXi) {
  std::vector<uint32_t> r;
  // A negative count is brought to zero before the cast, since converting it to size_t would ask
  // for an enormous reservation.
  r.reserve(static_cast<size_t>(std::max(AXi->NbArticles(), 0)));
  // Ranks run from 1 to NbArticles inclusive, not from 0.
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) r.push_back(AXi->NumeroDeRang(i));
  return r;
}

// Runs one service call under the counting convention.
template <class F>
void AppelCompte(TListePatcheursNetBase& AListe, F&& AAppel) {
  // The increment stands after the call inside the try block, so a call that raises adds to
  // NbNonCorriges alone. Callers look the service up inside the lambda, which makes a failed
  // lookup count like a failed call and lets the loop go on to the next article.
  try {
    AAppel();
    ++AListe.NbCorriges;
  } catch (const std::exception&) {
    ++AListe.NbNonCorriges;
  }
}

// Runs one service call whose failure is dropped.
template <class F>
void AppelSilencieux(F&& AAppel) {
  // Drops what derives from std::exception and nothing else. The caller learns nothing of the
  // failure, so this suits corrections whose article can simply keep its old value.
  try {
    AAppel();
  } catch (const std::exception&) {
  }
}

// The counts of an array operation of ANombre elements: those of its
// result when it is an IResultatOperationTableau, else every element
// corrected; a call that raises counts one not corrected.
template <class F>
void AppelTableauCompte(TListePatcheursNetBase& AListe, size_t ANombre, F&& AAppel) {
  // Declared outside the try block so that the result is still there to be read once the call has
  // succeeded.
  IPtr<IResultat> LResultat;
  try {
    LResultat = AAppel();
  } catch (const std::exception&) {
    ++AListe.NbNonCorriges;
    return;
  }
  // With 5 elements of which 4 succeed, the result adds 4 corrected and 1 not corrected. The
  // counts are clamped at zero because a negative value cast to uint32_t would add billions to the
  // total.
  if (IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(LResultat)) {
    AListe.NbCorriges += static_cast<uint32_t>(std::max(r->GetNbSucces(), 0));
    AListe.NbNonCorriges += static_cast<uint32_t>(std::max(r->GetNbErreurs(), 0));
    return;
  }
  AListe.NbCorriges += static_cast<uint32_t>(ANombre);
}

// Both bounds belong to the year and the raw values are compared: with a year from 45900 to 46200,
// the values 45900 and 46200 pass and 46200.5 does not. An unset date, value 0, falls outside, and
// the routines on dates rely on this to find dates that were never filled in.
bool DansAnneeScolaire(const TParametresAnnee* AAnnee, TDateTime ADate) {
  return ADate.Valeur >= AAnnee->GetPremiereDate().Valeur &&
         ADate.Valeur <= AAnnee->GetDerniereDate().Valeur;
}

// The stage of that code, compared as it is; 0 when none.
uint32_t PalierDeCode(const TXiPalier* APaliers, UStringView ACode) {
  for (uint32_t n : NumerosPatcheurNotation(APaliers))
    if (APaliers->Article(n).Code == ACode) return n;
  return 0;
}

// The pillar of that code, compared in upper case; 0 when none.
uint32_t PilierDeCode(const TXiPilierDeCompetence* APiliers, UStringView ACode) {
  for (uint32_t n : NumerosPatcheurNotation(APiliers))
    if (MajusculesLocale(APiliers->Article(n).Code) == ACode) return n;
  return 0;
}

// The predefined period origins with the notation each must carry.
struct TPeriodeNotationAttendue {
  TypeOrigineCreationPeriodeNotation Origine;
  TypeGenreNotation Genre;
  TypeNotationTrimestrielle Trimestre;
  TypeNotationSemestrielle Semestre;
};
// One row per predefined origin, six in all. A new predefined period needs its row here, and
// EstPeriodeNotationPredefinie must cover it too, since that test relies on a range of origins and
// not on this table.
constexpr TPeriodeNotationAttendue KPeriodesNotationAttendues[] = {
    {OCPN_Pre_Trimestre1,
     TypeGenreNotation::Trimestrielle,
     TypeNotationTrimestrielle::Trimestre1,
     {}},
    {OCPN_Pre_Trimestre2,
     TypeGenreNotation::Trimestrielle,
     TypeNotationTrimestrielle::Trimestre2,
     {}},
    {OCPN_Pre_Trimestre3,
     TypeGenreNotation::Trimestrielle,
     TypeNotationTrimestrielle::Trimestre3,
     {}},
    {OCPN_Pre_Semestre1, TypeGenreNotation::Semestrielle, {}, TypeNotationSemestrielle::Semestre1},
    {OCPN_Pre_Semestre2, TypeGenreNotation::Semestrielle, {}, TypeNotationSemestrielle::Semestre2},
    {OCPN_Pre_Annuelle, TypeGenreNotation::Annuelle, {}, {}},
};

// Period 0 and a period that no longer exists both give false. The test is a range from the first
// term to the annual period, so it needs the predefined origins to stay contiguous in the
// enumeration.
bool EstPeriodeNotationPredefinie(const TXiPeriodeNotation* APeriodes, uint32_t APeriode) {
  const TypePeriodeNotation* p = APeriode ? APeriodes->TrouverArticle(APeriode) : nullptr;
  return p && p->OrigineCreation >= OCPN_Pre_Trimestre1 && p->OrigineCreation <= OCPN_Pre_Annuelle;
}

// A pupil-pillar relation's key: pupil, pillar, stage, service.
using TCleRelationElevePilier = std::array<uint32_t, 4>;

}  // namespace

// --- Report cards.

void TCustomListePatcheursNetBaseNebrix::CorrigerEntetesBulletins() {
  TXiBulletin* LBulletins = BaseSco()->XiBulletin();
  TXiEntete* LEntetes = BaseSco()->XiEntete();
  for (uint32_t n : NumerosPatcheurNotation(LBulletins)) {
    const uint32_t LEntete = LBulletins->Article(n).NumeroEntete;
    if (LEntete && LEntetes->ArticleExiste(LEntete)) continue;
    AppelSilencieux([&] {
      ServiceRequis<IServiceBulletin>(BaseSco())->ModifierNumeroEntete(
          n, LEntetes->NumeroEnteteParDefaut());
    });
  }
}

// Brings the number of general appreciations down to 3: a report card with 5 becomes 3, and those
// with 0 to 3 are not written at all. The article is copied first so that the service receives a
// complete record with this one field changed.
void TCustomListePatcheursNetBaseNebrix::LimiterAppreciationsGeneralesBulletins() {
  TXiBulletin* LBulletins = BaseSco()->XiBulletin();
  for (uint32_t n : NumerosPatcheurNotation(LBulletins)) {
    TypeBulletin b = LBulletins->Article(n);
    if (b.NombreAppreciationsGenerales <= 3) continue;
    b.NombreAppreciationsGenerales = 3;
    AppelSilencieux([&] { ServiceRequis<IServiceBulletin>(BaseSco())->Modifier(n, b); });
  }
}

// A class counts as lacking a layout when its number is zero. The standard layout is looked up
// once before the loop, as it is the same for all the classes.
void TCustomListePatcheursNetBaseNebrix::AffecterMaquettesRelevesManquantes() {
  TXiClasse* LClasses = BaseSco()->XiClasse();
  const uint32_t LStandard = BaseSco()->XiMaquetteReleve()->NumeroReleveStandard();
  for (uint32_t n : NumerosPatcheurNotation(LClasses)) {
    if (LClasses->Article(n).NumeroMaquetteReleve) continue;
    AppelCompte(*this, [&] {
      ServiceRequis<IServiceClasse>(BaseSco())->ModifierMaquetteReleve(n, LStandard);
    });
  }
  AjouterBilan(Charger(RS_BilanMaquettesReleves));
}

// --- Groups, subjects and meta-subjects.

void TCustomListePatcheursNetBaseNebrix::ActualiserGenreNotationGroupes() {
  TXiGroupe* LGroupes = BaseSco()->XiGroupe();
  const uint32_t LVide = LGroupes->NumeroGroupeVide();
  for (uint32_t n : NumerosPatcheurNotation(LGroupes))
    if (n != LVide) ServiceRequis<IServiceGroupe>(BaseSco())->ActualiserGenreNotation(n);
}

// The service treats the whole table in one call, so there is no count per relation. A failure is
// reported as an error of the list instead of going into a summary.
void TCustomListePatcheursNetBaseNebrix::NormaliserPoidsRelationsClasseMatiere() {
  try {
    ServiceRequis<IServiceRelationClasseMatiere>(BaseSco())->NormaliserPoids();
  } catch (const std::exception&) {
    AjouterErreur(Nouveau<TErreur>(Charger(RS_RelationClasseMatiereNonCorrigees)));
  }
}

// Chooses the subjects whose meta-subject cannot stand and has the service assign the default one.
// An ordinary subject must not carry the undesignated meta-subject, while the two predefined
// utility subjects must carry that one and no other.
void TCustomListePatcheursNetBaseNebrix::AffecterMetaMatieresParDefaut() {
  TXiMatiere* LMatieres = BaseSco()->XiMatiere();
  TXiMetaMatiere* LMetas = BaseSco()->XiMetaMatiere();
  const uint32_t LVide = LMatieres->NumeroMatiereVide();
  const uint32_t LMetaNonDesignee = LMetas->GetNumeroStd(OCMM_Util_NonDesignee);
  for (uint32_t n : NumerosPatcheurNotation(LMatieres)) {
    if (n == LVide) continue;
    const TypeMatiere& m = LMatieres->Article(n);
    const bool LPredefinie = m.OrigineCreation == OCMa_Util_NonDesignee ||
                             m.OrigineCreation == OCMa_Util_ReservationSalle;
    const TypeMetaMatiere* LMeta =
        m.NumeroMetaMatiere ? LMetas->TrouverArticle(m.NumeroMetaMatiere) : nullptr;
    // The test that the meta-subject exists must come before its label is read, since LMeta is
    // null for a number of zero or a deleted article. An example of each side: an ordinary subject
    // on the undesignated meta-subject is corrected, and so is the room reservation subject when
    // it carries a real one.
    const bool ACorriger = m.NumeroMetaMatiere == 0 ||
                           (!LPredefinie && m.NumeroMetaMatiere == LMetaNonDesignee) ||
                           (LPredefinie && m.NumeroMetaMatiere != LMetaNonDesignee) || !LMeta ||
                           LMeta->Libelle.empty();
    if (!ACorriger) continue;
    AppelCompte(
        *this, [&] { ServiceRequis<IServiceMatiere>(BaseSco())->AffecterMetaMatiereParDefaut(n); });
  }
  AjouterBilan(Charger(RS_BilanMetaMatieresAffectees));
}

// First looks for a repeated order, then renumbers the whole table only if it found one, so a base
// whose orders are distinct keeps its numbering, gaps included. Unlike the routines around it, it
// writes to the table directly instead of going through a service.
void TCustomListePatcheursNetBaseNebrix::RenumeroterOrdreMetaMatieres() {
  TXiMetaMatiere* LMetas = BaseSco()->XiMetaMatiere();
  bool LDoublon = false;
  uint32_t LPrecedent = 0;
  for (uint32_t n : LMetas->IndexOrdreLibelle()->ListeNumeros()) {
    const uint32_t LOrdre = LMetas->Article(n).Ordre;
    // The default order may be shared by many meta-subjects, so repeats of it are no duplicates
    // and the search stops at the first one.
    if (LOrdre == COrdreMetaMatiereDefaut) break;
    // Comparing with the previous order is enough because the index brings equal orders next to
    // each other. With 1, 2, 2, 5 the third element reveals the duplicate. As LPrecedent starts at
    // 0, a first order of 0 also counts as a duplicate and starts the renumbering.
    if (LOrdre == LPrecedent) {
      LDoublon = true;
      break;
    }
    LPrecedent = LOrdre;
  }
  if (!LDoublon) return;
  uint32_t LOrdre = 0;
  // The new orders follow the display index, so orders 1, 2, 2, 5 become 1, 2, 3, 4 in the
  // sequence given by that index. Meta-subjects that had the default order receive a number of
  // their own as well.
  for (uint32_t n : LMetas->IndexAffichage()->ListeNumeros()) {
    TypeMetaMatiere m = LMetas->Article(n);
    m.Ordre = ++LOrdre;
    LMetas->Modifier(n, m);
  }
}

void TCustomListePatcheursNetBaseNebrix::SupprimerExamensMetaMatiereVieScolaire() {
  const uint32_t LVieScolaire = BaseSco()->XiMetaMatiere()->GetNumeroStd(OCMM_Pre_VieScolaire);
  // Without this return, a base that has no school life meta-subject would compare with 0 and
  // delete the relations that carry no meta-subject.
  if (!LVieScolaire) return;
  TXiRelationExamenScolaireMetaMatiere* LRelations =
      BaseSco()->XiRelationExamenScolaireMetaMatiere();
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    if (LRelations->Article(n).NumeroMetaMatiere != LVieScolaire) continue;
    AppelSilencieux(
        [&] { ServiceRequis<IServiceRelationExamenScolaireMetaMatiere>(BaseSco())->Supprimer(n); });
  }
}

// --- Grading periods and their relations.

void TCustomListePatcheursNetBaseNebrix::CorrigerPeriodesNotationPredefinies() {
  TXiPeriodeNotation* LPeriodes = BaseSco()->XiPeriodeNotation();
  for (const TPeriodeNotationAttendue& a : KPeriodesNotationAttendues) {
    const uint32_t n = LPeriodes->ChercherPeriodeParOrigine(a.Origine);
    if (!n) continue;
    TypePeriodeNotation p = LPeriodes->Article(n);
    if (p.InfosPeriodeNotation.GenreNotation == a.Genre) continue;
    p.InfosPeriodeNotation.GenreNotation = a.Genre;
    if (a.Genre == TypeGenreNotation::Trimestrielle)
      p.InfosPeriodeNotation.NotationTrimestrielle = a.Trimestre;
    if (a.Genre == TypeGenreNotation::Semestrielle)
      p.InfosPeriodeNotation.NotationSemestrielle = a.Semestre;
    // An annual period has neither term nor semester, so both fields go back to their first value
    // and keep nothing from the wrong genre.
    if (a.Genre == TypeGenreNotation::Annuelle) {
      p.InfosPeriodeNotation.NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre1;
      p.InfosPeriodeNotation.NotationSemestrielle = TypeNotationSemestrielle::Semestre1;
    }
    AppelSilencieux([&] { ServiceRequis<IServicePeriodeNotation>(BaseSco())->Modifier(n, p); });
  }
}

// Replaces with KCoefficientNoteUn the weightings of the highest and the lowest mark that have no
// value. The two coefficients are separate service calls, so one relation can add two to the
// counts.
void TCustomListePatcheursNetBaseNebrix::CorrigerPonderationsSansValeur() {
  TXiRelationPeriodeNotationService* LRelations = BaseSco()->XiRelationPeriodeNotationService();
  // The two highest uint16_t values both mean that there is no value. Any other weighting, zero
  // included, is a real one and is kept.
  auto SansValeur = [](uint16_t c) { return c == 0xFFFF || c == 0xFFFE; };
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    const TypeRelationPeriodeNotationService r = LRelations->Article(n);
    if (SansValeur(r.CoefficientNoteHaute))
      AppelCompte(*this, [&] {
        ServiceRequis<IServiceRelationPeriodeNotationService>(BaseSco())
            ->ModifierCoefficientNoteHaute(n, KCoefficientNoteUn);
      });
    if (SansValeur(r.CoefficientNoteBasse))
      AppelCompte(*this, [&] {
        ServiceRequis<IServiceRelationPeriodeNotationService>(BaseSco())
            ->ModifierCoefficientNoteBasse(n, KCoefficientNoteUn);
      });
  }
  AjouterBilan(Charger(RS_BilanPonderationsSansValeur));
}

// Makes sure that each pair of a class and a period has its relation. With 6 periods and 10
// classes, 70 pairs are checked, because period 0 is added to the list; if 65 relations exist, 5
// are created.
void TCustomListePatcheursNetBaseNebrix::CompleterMaillagePeriodesClasses() {
  TXiRelationPeriodeNotationClasse* LRelations = BaseSco()->XiRelationPeriodeNotationClasse();
  std::vector<uint32_t> LPeriodes = NumerosPatcheurNotation(BaseSco()->XiPeriodeNotation());
  // Zero is no article of the table but the relations use it as a period of its own: it is the one
  // DeclorePeriodeAnnuelleSiCloturee looks for. Without this line those relations would not be
  // completed.
  LPeriodes.push_back(0);
  const std::vector<uint32_t> LClasses = NumerosPatcheurNotation(BaseSco()->XiClasse());
  for (uint32_t p : LPeriodes)
    for (uint32_t c : LClasses) {
      // Mind the argument order: the search takes the class and then the period, while Creer takes
      // the period and then the class. Both are uint32_t, so the compiler would not notice a swap.
      if (LRelations->ChercherRelation(c, p)) continue;
      AppelCompte(*this, [&] {
        uint32_t LCree = 0;
        ServiceRequis<IServiceRelationPeriodeNotationClasse>(BaseSco())->Creer(p, c, LCree);
      });
    }
  AjouterBilan(Charger(RS_BilanMaillagePeriodesClasses));
}

// Reopens marks and appreciations on the relations whose period number is 0. The two closures are
// independent, so a relation closed on both sides makes two calls and can add two to the counts.
void TCustomListePatcheursNetBaseNebrix::DeclorePeriodeAnnuelleSiCloturee() {
  TXiRelationPeriodeNotationClasse* LRelations = BaseSco()->XiRelationPeriodeNotationClasse();
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    // A copy and not a reference, so the second test reads the state from before the first call
    // changed the article.
    const TypeRelationPeriodeNotationClasse r = LRelations->Article(n);
    if (r.NumeroPeriodeNotation) continue;
    if (r.NoteCloturee)
      AppelCompte(*this, [&] {
        ServiceRequis<IServiceRelationPeriodeNotationClasse>(BaseSco())->ModifierNoteCloture(n,
                                                                                             false);
      });
    if (r.AppCloturee)
      AppelCompte(*this, [&] {
        ServiceRequis<IServiceRelationPeriodeNotationClasse>(BaseSco())->ModifierApprCloture(n,
                                                                                             false);
      });
  }
  AjouterBilan(Charger(RS_BilanDeclorePeriodeAnnuelle));
}

// Brings closing dates back to the end of their period. The first test deals with the predefined
// annual period, where any date outside the year is replaced; the second covers the other cases. A
// date of 0 on a period that is not predefined, or on period 0, is kept, since there it can mean
// that no date was chosen.
void TCustomListePatcheursNetBaseNebrix::RectifierLesDatesDeClotureDesClasses() {
  TXiRelationPeriodeNotationClasse* LRelations = BaseSco()->XiRelationPeriodeNotationClasse();
  TXiPeriodeNotation* LPeriodes = BaseSco()->XiPeriodeNotation();
  const TParametresAnnee* LAnnee = BaseSco()->ParametresAnnee();
  const uint32_t LAnnuelle = LPeriodes->ChercherPeriodeParOrigine(OCPN_Pre_Annuelle);
  auto ModifierDate = [&](uint32_t n, TDateTime ADate) {
    AppelCompte(*this, [&] {
      ServiceRequis<IServiceRelationPeriodeNotationClasse>(BaseSco())->ModifierDateClotureVS(n,
                                                                                             ADate);
    });
  };
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    const uint32_t LPeriode = LRelations->Article(n).NumeroPeriodeNotation;
    const TDateTime LFin = LPeriodes->GetDateFin(LPeriode);
    if (LAnnuelle && LPeriode == LAnnuelle &&
        !DansAnneeScolaire(LAnnee, LRelations->Article(n).DateClotureVS))
      ModifierDate(n, LFin);
    // The first step may have moved the date: the second reads it again.
    const double LDate = LRelations->Article(n).DateClotureVS.Valeur;
    // When the first step succeeded and the end date lies within the year, neither condition holds
    // any more and the relation is counted once. When the first call failed, the old date is still
    // there, so a second attempt is made and counted too.
    if ((LDate == 0 && EstPeriodeNotationPredefinie(LPeriodes, LPeriode)) ||
        (LDate > 0 && !DansAnneeScolaire(LAnnee, TDateTime(LDate))))
      ModifierDate(n, LFin);
  }
  AjouterBilan(Charger(RS_BilanDatesClotureClasses));
}

// Works in two passes. The first replaces the publication dates of the mark sheets and report
// cards that fall outside the year by the end of their period; the second gives each class a date
// for publishing the brevet when its own lies outside the year. An unset date is outside the year,
// so it is filled in as well.
void TCustomListePatcheursNetBaseNebrix::RectifierLesDatesDePublicationDesClasses() {
  TXiRelationPeriodeNotationClasse* LRelations = BaseSco()->XiRelationPeriodeNotationClasse();
  TXiPeriodeNotation* LPeriodes = BaseSco()->XiPeriodeNotation();
  const TParametresAnnee* LAnnee = BaseSco()->ParametresAnnee();
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    const TypeRelationPeriodeNotationClasse r = LRelations->Article(n);
    const TDateTime LFin = LPeriodes->GetDateFin(r.NumeroPeriodeNotation);
    if (!DansAnneeScolaire(LAnnee, r.DatePublicationReleve))
      AppelCompte(*this, [&] {
        ServiceRequis<IServiceRelationPeriodeNotationClasse>(BaseSco())->ModifierDateReleve(n,
                                                                                            LFin);
      });
    if (!DansAnneeScolaire(LAnnee, r.DatePublicationBulletin))
      AppelCompte(*this, [&] {
        ServiceRequis<IServiceRelationPeriodeNotationClasse>(BaseSco())->ModifierDateBulletin(n,
                                                                                              LFin);
      });
  }
  TXiClasse* LClasses = BaseSco()->XiClasse();
  const uint32_t LProtegee = LClasses->NumeroClasseVide();
  for (uint32_t n : NumerosPatcheurNotation(LClasses)) {
    if (n == LProtegee) continue;
    const TypeClasse& c = LClasses->Article(n);
    if (DansAnneeScolaire(LAnnee, c.DatePublierBrevet)) continue;
    TDateTime LDate(0.0);
    // The date depends on how the class is graded: the value just after the end of period 1 for
    // terms, just after the end of period 3 for semesters, and the first day of the year for
    // annual grading. An end value of 45990 gives 45991, so publication starts after the period is
    // over.
    switch (c.GenreNotation) {
      case TypeGenreNotation::Trimestrielle:
        LDate = TDateTime(LAnnee->GetDateFinPeriodeNotation(1).Valeur + 1);
        break;
      case TypeGenreNotation::Semestrielle:
        LDate = TDateTime(LAnnee->GetDateFinPeriodeNotation(3).Valeur + 1);
        break;
      case TypeGenreNotation::Annuelle:
        LDate = LAnnee->GetPremiereDate();
        break;
      default:
        break;
    }
    AppelCompte(*this, [&] {
      ServiceRequis<IServiceClasse>(BaseSco())->ModifierDatePublierBrevet(n, LDate);
    });
  }
  AjouterBilan(Charger(RS_BilanDatesPublicationClasses));
}

// --- Grading services.

void TCustomListePatcheursNetBaseNebrix::SupprimerServicesNotation() {
  IPtr<IRequetesNotationPatcheurs> LRequetes = RequetesNotationPatcheurs(BaseSco());
  if (!LRequetes) return SignalerNonDisponible(u"SupprimerServicesNotation");
  std::vector<uint32_t> LServices = NumerosPatcheurNotation(BaseSco()->XiService());
  if (LServices.empty()) return;
  try {
    // Must come before the deletion, which acts on the list as this call leaves it. It stands
    // inside the try block so that a failure here is reported and nothing is deleted on the
    // strength of an unreduced list.
    LRequetes->ReduireServices(LServices);
    IPtr<IResultat> r = ServiceRequis<IServiceService>(BaseSco())->SupprimerTableau(
        LServices, true, OOT_AnnulerSiErreur);
    // The service may report a failure through its result without raising, so both ways have to be
    // handled.
    if (r && r->EstErreur())
      AjouterErreur(Nouveau<TErreur>(Charger(RS_ErreurSuppressionServicesNotation)));
  } catch (const std::exception&) {
    AjouterErreur(Nouveau<TErreur>(Charger(RS_ErreurSuppressionServicesNotation)));
  }
}

// --- Competences, pillars and the pupils' relations with them.

void TCustomListePatcheursNetBaseNebrix::NettoyageRelationsElevePilierObsoletes() {
  IPtr<IRequetesNotationPatcheurs> LRequetes = RequetesNotationPatcheurs(BaseSco());
  if (!LRequetes) return SignalerNonDisponible(u"NettoyageRelationsElevePilierObsoletes");
  TXiRelationElevePilierDeCompetence* LRelations = BaseSco()->XiRelationElevePilierDeCompetence();
  const TParametresAnnee* LAnnee = BaseSco()->ParametresAnnee();
  // Each pupil's services, sorted, asked once.
  std::unordered_map<uint32_t, std::vector<uint32_t>> LServicesDEleve;
  std::vector<uint32_t> LObsoletes;
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    const TypeRelationElevePilierDeCompetence& r = LRelations->Article(n);
    // A relation without a service cannot be judged by this rule and is kept here; those of the
    // LVE-A2 pillar are dealt with by VerifierExistenceDuServicePourLePilierLVE.
    if (!r.NumeroService) continue;
    // try_emplace tells whether the pupil is new, so the query runs once per pupil however many
    // relations there are: 8 relations of one pupil cost one query and 8 lookups. The sort is
    // required by the binary search below.
    auto [i, LNouveau] = LServicesDEleve.try_emplace(r.NumeroEleve);
    if (LNouveau) {
      LRequetes->ServicesNotationDEleve(r.NumeroEleve, LAnnee->GetPremiereDate(),
                                        LAnnee->GetDerniereDate(), i->second);
      std::sort(i->second.begin(), i->second.end());
    }
    if (!std::binary_search(i->second.begin(), i->second.end(), r.NumeroService))
      LObsoletes.push_back(n);
  }
  for (uint32_t n : LObsoletes)
    AppelCompte(*this, [&] {
      ServiceRequis<IServiceRelationElevePilierDeCompetence>(BaseSco())->Supprimer(n, true);
    });
  AjouterBilan(Charger(RS_BilanRelationsElevePilierObsoletes));
}

// Creates the brevet information of stage P3 for each pupil who has none at that stage. When
// possible it is tied to a relation of the pupil with a pillar; otherwise it is created with
// relation 0. If the base has no P3 stage, the routine stops without a summary.
void TCustomListePatcheursNetBaseNebrix::AffecterInfosBrevet() {
  IPtr<IRequetesNotationPatcheurs> LRequetes = RequetesNotationPatcheurs(BaseSco());
  if (!LRequetes) return SignalerNonDisponible(u"AffecterInfosBrevet");
  const uint32_t LPalier = PalierDeCode(BaseSco()->XiPalier(), u"P3");
  if (!LPalier) return;
  TXiInfosBrevetEleve* LInfos = BaseSco()->XiInfosBrevetEleve();
  // Information recorded for another stage does not count, so a pupil who has some at another
  // stage still gets one for P3. The set is filled before the loop because the loop itself creates
  // articles in this table.
  std::set<uint32_t> LAvecInfos;
  for (uint32_t n : NumerosPatcheurNotation(LInfos))
    if (LInfos->Article(n).NumeroPalier == LPalier)
      LAvecInfos.insert(LInfos->Article(n).NumeroEleve);
  TXiClasse* LClasses = BaseSco()->XiClasse();
  TXiService* LServicesNotation = BaseSco()->XiService();
  TXiMatiere* LMatieres = BaseSco()->XiMatiere();
  TXiRelationElevePilierDeCompetence* LRelations = BaseSco()->XiRelationElevePilierDeCompetence();
  // The service's subject (its root's for a sub-service) has a meta-subject.
  auto AvecMetaMatiere = [&](uint32_t AService) {
    // A sub-service is judged by its root service, as that is where the subject is looked up. A
    // root of 0, a service without a subject and a deleted subject all give false, so the caller
    // moves on to the next relation.
    const uint32_t LRacine = LServicesNotation->EstServiceMatiere(AService)
                                 ? AService
                                 : LServicesNotation->GetNumeroServiceRacine(AService);
    const TypeService* s = LRacine ? LServicesNotation->TrouverArticle(LRacine) : nullptr;
    return s && s->NumeroMatiere && LMatieres->ArticleExiste(s->NumeroMatiere) &&
           LMatieres->GetNumeroMetaMatiere(s->NumeroMatiere) != 0;
  };
  for (uint32_t e : NumerosPatcheurNotation(BaseSco()->XiEleve())) {
    if (LAvecInfos.contains(e)) continue;
    uint32_t LRelation = 0;
    const uint32_t LClasse = BaseSco()->RequetesEleve()->ClasseDEleveSurAnnee(e);
    // The class is checked before its level is asked for: a pupil may have no class this year, and
    // only levels with a brevet look for a relation. Other pupils keep LRelation at 0 and still
    // have their information created.
    if (LClasse && LClasses->ArticleExiste(LClasse) &&
        LRequetes->NiveauAvecBrevet(LClasses->GetNumeroNiveau(LClasse))) {
      std::vector<uint32_t> LRelationsPalier;
      LRequetes->RelationsPilierDEleveAuPalier(e, LPalier, LRelationsPalier);
      // The first relation in the order given by the query whose service leads to a meta-subject
      // is kept; the following ones are not examined.
      for (uint32_t r : LRelationsPalier) {
        const TypeRelationElevePilierDeCompetence* p = LRelations->TrouverArticle(r);
        if (p && p->NumeroService && AvecMetaMatiere(p->NumeroService)) {
          LRelation = r;
          break;
        }
      }
    }
    AppelCompte(*this, [&] {
      uint32_t LCree = 0;
      ServiceRequis<IServiceInfosBrevetEleve>(BaseSco())->Creer(e, LPalier, LRelation, LCree);
    });
  }
  AjouterBilan(Charger(RS_BilanInfosBrevet));
}

// Creates the missing relations for each combination of pupil, pillar, stage and service that the
// classes call for. A class gives its pairs of stage and pillar, and each pupil gives the services
// for the pillar. With 25 pupils, 8 pairs and one service each, a class makes 200 lookups, hence
// the sorted keys in place of a search in the table.
void TCustomListePatcheursNetBaseNebrix::VerifierExistenceRelationElevePilierDesElevesDesClasses() {
  IPtr<IRequetesNotationPatcheurs> LRequetes = RequetesNotationPatcheurs(BaseSco());
  if (!LRequetes)
    return SignalerNonDisponible(u"VerifierExistenceRelationElevePilierDesElevesDesClasses");
  TXiRelationElevePilierDeCompetence* LRelations = BaseSco()->XiRelationElevePilierDeCompetence();
  TXiRelationPalierPilierDeCompetence* LPaliersPiliers =
      BaseSco()->XiRelationPalierPilierDeCompetence();
  // The existing relations by key, sorted once: a lookup per combination.
  std::vector<TCleRelationElevePilier> LExistantes;
  LExistantes.reserve(static_cast<size_t>(std::max(LRelations->NbArticles(), 0)));
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    const TypeRelationElevePilierDeCompetence& r = LRelations->Article(n);
    LExistantes.push_back(
        {r.NumeroEleve, r.NumeroPilierDeCompetence, r.NumeroPalier, r.NumeroService});
  }
  std::sort(LExistantes.begin(), LExistantes.end());
  // Relations created during the run go into a separate set, because inserting them into the
  // sorted vector would move its elements each time. Existe consults both.
  std::set<TCleRelationElevePilier> LCreees;
  auto Existe = [&](const TCleRelationElevePilier& k) {
    return std::binary_search(LExistantes.begin(), LExistantes.end(), k) || LCreees.contains(k);
  };
  TypeTableauNumeros LEleves;
  std::vector<uint32_t> LPaliersDeClasse, LServices;
  for (uint32_t c : NumerosPatcheurNotation(BaseSco()->XiClasse())) {
    LEleves.clear();
    BaseSco()->RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(c, LEleves);
    // Done before asking for the class's pillars, so that a class without pupils costs no grading
    // query.
    if (LEleves.empty()) continue;
    LPaliersDeClasse.clear();
    LRequetes->RelationsPalierPilierDeClasse(c, LPaliersDeClasse);
    for (uint32_t pp : LPaliersDeClasse) {
      const TypeRelationPalierPilierDeCompetence* LPalierPilier =
          LPaliersPiliers->TrouverArticle(pp);
      if (!LPalierPilier) continue;
      const uint32_t LPilier = LPalierPilier->NumeroPilierDeCompetence,
                     LPalier = LPalierPilier->NumeroPalier;
      for (uint32_t e : LEleves) {
        LServices.clear();
        LRequetes->ServicesDElevePourPilier(e, LPilier, LServices);
        for (uint32_t s : LServices) {
          const TCleRelationElevePilier k{e, LPilier, LPalier, s};
          if (Existe(k)) continue;
          AppelCompte(*this, [&] {
            uint32_t LCree = 0;
            ServiceRequis<IServiceRelationElevePilierDeCompetence>(BaseSco())->Creer(
                e, LPilier, LPalier, s, LCree);
          });
          // The key is recorded even when the creation failed, so a combination met again, for
          // instance through a pupil listed in two classes, is neither tried nor counted a second
          // time.
          LCreees.insert(k);
        }
      }
    }
  }
  AjouterBilan(Charger(RS_BilanRelationsElevePilierManquantes));
}

// Deletes the LVE-A2 relations that have no service. The numbers are gathered first and sent in
// one array call that goes on after an error, so the counts come from the array's result. The
// summary is written even when the pillar is missing or nothing had to be deleted.
void TCustomListePatcheursNetBaseNebrix::VerifierExistenceDuServicePourLePilierLVE() {
  const uint32_t LPilier = PilierDeCode(BaseSco()->XiPilierDeCompetence(), u"LVE-A2");
  TXiRelationElevePilierDeCompetence* LRelations = BaseSco()->XiRelationElevePilierDeCompetence();
  std::vector<uint32_t> LSansService;
  if (LPilier)
    for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
      const TypeRelationElevePilierDeCompetence& r = LRelations->Article(n);
      if (r.NumeroPilierDeCompetence == LPilier && !r.NumeroService) LSansService.push_back(n);
    }
  if (!LSansService.empty())
    AppelTableauCompte(*this, LSansService.size(), [&] {
      return ServiceRequis<IServiceRelationElevePilierDeCompetence>(BaseSco())->SupprimerTableau(
          LSansService, true, OOT_ContinuerSiErreur);
    });
  AjouterBilan(Charger(RS_BilanServicePilierLVE));
}

// Adds the competence identified by KIdCompetence when the base lacks it. It needs the AUTOINI
// pillar, the P3 stage and an element joining the two; if one of them is missing, nothing is
// created and the summary is still written.
void TCustomListePatcheursNetBaseNebrix::VerifierExistenceItemCompetence7Domaine1() {
  static constexpr char16_t KIdCompetence[] = u"2010AI1-3";
  if (!BaseSco()->XiCompetence()->ChercherParIdCompetence(KIdCompetence)) {
    const uint32_t LPilier = PilierDeCode(BaseSco()->XiPilierDeCompetence(), u"AUTOINI");
    const uint32_t LPalier = PalierDeCode(BaseSco()->XiPalier(), u"P3");
    TXiElementPilierDeCompetence* LElements = BaseSco()->XiElementPilierDeCompetence();
    uint32_t LElement = 0;
    if (LPilier && LPalier)
      for (uint32_t n : NumerosPatcheurNotation(LElements)) {
        const TypeElementPilierDeCompetence& x = LElements->Article(n);
        // Takes the first element, in creation order, that belongs to both the pillar and the
        // stage.
        if (x.NumeroPilierDeCompetence == LPilier && x.NumeroPalier == LPalier) {
          LElement = n;
          break;
        }
      }
    if (LElement)
      AppelCompte(*this, [&] {
        uint32_t LCree = 0;
        ServiceRequis<IServiceCompetence>(BaseSco())->Creer(
            LElement, 3, Charger(RS_LibelleItemCompetence7Domaine1), KIdCompetence, true, LCree);
      });
  }
  AjouterBilan(Charger(RS_BilanItemCompetence7Domaine1));
}

// Corrects two wrong LPC identifiers. Both the LPC identifier and the competence identifier must
// match, so a competence that has 3232 for its LPC identifier but is not MA7 keeps it.
void TCustomListePatcheursNetBaseNebrix::CorrigerIdentifiantsLPCCompetences() {
  struct TCorrection {
    const char16_t* IdLPC;
    const char16_t* IdCompetence;
    const char16_t* Nouveau;
  };
  static constexpr TCorrection KCorrections[] = {{u"3232", u"MA7", u"323"},
                                                 {u"2451", u"IE8", u"2453"}};
  TXiCompetence* LCompetences = BaseSco()->XiCompetence();
  for (uint32_t n : NumerosPatcheurNotation(LCompetences))
    for (const TCorrection& k : KCorrections) {
      // The whole article is copied because ModifierSurModele takes a complete record, in which
      // the LPC identifier is the one field that differs.
      TypeCompetence c = LCompetences->Article(n);
      if (c.IdLPC != k.IdLPC || c.IdCompetence != k.IdCompetence) continue;
      c.IdLPC = k.Nouveau;
      AppelSilencieux(
          [&] { ServiceRequis<IServiceCompetence>(BaseSco())->ModifierSurModele(n, c); });
      // A competence takes one correction at most: once changed, it is not compared with the next
      // row.
      break;
    }
}

// Sub-items are recognised by their identifier, and several articles may share it, so the loop
// goes through the whole table. A label that is already right is not written again.
void TCustomListePatcheursNetBaseNebrix::CorrigerLibelleSousItemBO2011() {
  TXiSousItem* LSousItems = BaseSco()->XiSousItem();
  const UString LLibelle = Charger(RS_LibelleSousItemBO2011_82);
  for (uint32_t n : NumerosPatcheurNotation(LSousItems)) {
    const TypeSousItem& s = LSousItems->Article(n);
    if (s.IdSousItem != u"BO2011_82" || s.Libelle == LLibelle) continue;
    AppelSilencieux(
        [&] { ServiceRequis<IServiceSousItem>(BaseSco())->ModifierLibelle(n, LLibelle); });
  }
}

// Turns on domain validation for the relations that are both read-only and loaded from XML. Those
// lacking either mark are left to the setting they have.
void TCustomListePatcheursNetBaseNebrix::ActiverValidationDomainePaliers() {
  TXiRelationPalierPilierDeCompetence* LRelations = BaseSco()->XiRelationPalierPilierDeCompetence();
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    const TypeRelationPalierPilierDeCompetence& r = LRelations->Article(n);
    if (!r.LectureSeule || !r.DepuisXML) continue;
    AppelSilencieux([&] {
      ServiceRequis<IServiceRelationPalierPilierDeCompetence>(BaseSco())
          ->ModifierAvecValidationDomaine(n, true);
    });
  }
}

// Withdraws the sub-items mark from the relation between the INFCOM pillar and stage P4 when the
// query finds no sub-item for them. Otherwise the relation would announce sub-items that are not
// there.
void TCustomListePatcheursNetBaseNebrix::CorrigerAvecSousItemsINFCOM() {
  IPtr<IRequetesNotationPatcheurs> LRequetes = RequetesNotationPatcheurs(BaseSco());
  if (!LRequetes) return SignalerNonDisponible(u"CorrigerAvecSousItemsINFCOM");
  const uint32_t LPalier = PalierDeCode(BaseSco()->XiPalier(), u"P4");
  const uint32_t LPilier = PilierDeCode(BaseSco()->XiPilierDeCompetence(), u"INFCOM");
  if (!LPalier || !LPilier) return;
  TXiRelationPalierPilierDeCompetence* LRelations = BaseSco()->XiRelationPalierPilierDeCompetence();
  for (uint32_t n : NumerosPatcheurNotation(LRelations)) {
    const TypeRelationPalierPilierDeCompetence& r = LRelations->Article(n);
    if (r.NumeroPalier != LPalier || r.NumeroPilierDeCompetence != LPilier) continue;
    // The search ends at the first relation for this stage and pillar, whichever way it turns out:
    // already without sub-items, corrected, or rightly marked.
    if (!r.AvecSousItems) return;
    std::vector<uint32_t> LSousItems;
    LRequetes->SousItemsDePilierAuPalier(LPilier, LPalier, LSousItems);
    if (LSousItems.empty())
      AppelSilencieux([&] {
        ServiceRequis<IServiceRelationPalierPilierDeCompetence>(BaseSco())->ModifierAvecSousItems(
            n, false);
      });
    return;
  }
}

// --- Streams and the report book.

void TCustomListePatcheursNetBaseNebrix::ReinitialiserLibellesFilieres() {
  TXiFiliere* LFilieres = BaseSco()->XiFiliere();
  for (int o = OCF_Pre_College_6eme; o <= OCF_Pre_Lycee_TermSTMG; ++o) {
    const auto LOrigine = static_cast<TypeOrigineCreationFiliere>(o);
    const uint32_t n = LFilieres->GetNumeroStd(LOrigine);
    if (!n) continue;
    AppelSilencieux([&] {
      ServiceRequis<IServiceFiliere>(BaseSco())->ModifierLibelleCourt(n,
                                                                      LibelleFiliereStd(LOrigine));
    });
  }
}

// Handles predefined streams whose short label is not the standard one. If another stream of the
// same genre already bears the standard label, that stream receives the origin; if not, the label
// of the current one is corrected. The genre is part of the search, so the same label in another
// genre is not taken.
void TCustomListePatcheursNetBaseNebrix::ReaffecterOriginesFilieres() {
  TXiFiliere* LFilieres = BaseSco()->XiFiliere();
  for (int o = OCF_Pre_College_6eme; o <= OCF_Pre_Lycee_TermSTMG; ++o) {
    const auto LOrigine = static_cast<TypeOrigineCreationFiliere>(o);
    const uint32_t x = LFilieres->GetNumeroStd(LOrigine);
    if (!x) continue;
    const UString LLibelle = LibelleFiliereStd(LOrigine);
    const TypeFiliere& f = LFilieres->Article(x);
    if (f.LibelleCourt == LLibelle) continue;
    const uint32_t y = LFilieres->GetNumeroParGenreEtLibelle(f.Genre, LLibelle);
    AppelSilencieux([&] {
      IPtr<IServiceFiliere> s = ServiceRequis<IServiceFiliere>(BaseSco());
      // Example: the origin of 1ère S is on stream 12, labelled otherwise. If stream 30 is called
      // 1ère S, it is given the origin; if the search returns 0 or 12 itself, stream 12 is
      // relabelled.
      if (y && y != x) {
        TypeFiliere LAutre = LFilieres->Article(y);
        LAutre.OrigineCreation = LOrigine;
        s->Modifier(y, LAutre);
      } else {
        s->ModifierLibelleCourt(x, LLibelle);
      }
    });
  }
}

// For each class attached to a stream, has the service create the correspondences with the
// meta-subjects taught in that stream. A class without a stream, or whose stream has no teaching
// in the report book, is passed over.
void TCustomListePatcheursNetBaseNebrix::CreerCorrespondancesLivretScolaire() {
  TXiEnseignementLivretScolaire* LEnseignements = BaseSco()->XiEnseignementLivretScolaire();
  // The teachings are grouped by stream in a single pass, so each class needs one lookup instead
  // of a new reading of the table. A meta-subject taught twice in a stream appears twice in its
  // list.
  std::unordered_map<uint32_t, std::vector<uint32_t>> LMetasDeFiliere;
  for (uint32_t n : NumerosPatcheurNotation(LEnseignements)) {
    const TypeEnseignementLivretScolaire& e = LEnseignements->Article(n);
    LMetasDeFiliere[e.NumeroFiliere].push_back(e.NumeroMetaMatiere);
  }
  TXiClasse* LClasses = BaseSco()->XiClasse();
  for (uint32_t c : NumerosPatcheurNotation(LClasses)) {
    const uint32_t LFiliere = LClasses->Article(c).NumeroFiliere;
    if (!LFiliere) continue;
    auto i = LMetasDeFiliere.find(LFiliere);
    if (i == LMetasDeFiliere.end() || i->second.empty()) continue;
    AppelSilencieux([&] {
      ServiceRequis<IServiceCorrespondanceLivretScolaire>(BaseSco())
          ->CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(LFiliere, c, i->second);
    });
  }
}

// Deletes the correspondences whose service has other services attached to it. Correspondences
// without a service are kept.
void TCustomListePatcheursNetBaseNebrix::SupprimerCorrespondancesServicesAvecSousServices() {
  IPtr<IRequetesNotationPatcheurs> LRequetes = RequetesNotationPatcheurs(BaseSco());
  if (!LRequetes) return SignalerNonDisponible(u"SupprimerCorrespondancesServicesAvecSousServices");
  TXiCorrespondanceLivretScolaire* LCorrespondances = BaseSco()->XiCorrespondanceLivretScolaire();
  std::vector<uint32_t> LASupprimer, LRattaches;
  for (uint32_t n : NumerosPatcheurNotation(LCorrespondances)) {
    const uint32_t LService = LCorrespondances->Article(n).NumeroService;
    if (!LService) continue;
    // The vector is reused from one service to the next; without this, numbers left from the
    // previous service could make the following one look as if it had attached services.
    LRattaches.clear();
    LRequetes->ServicesRattaches(LService, LRattaches);
    if (!LRattaches.empty()) LASupprimer.push_back(n);
  }
  if (LASupprimer.empty()) return;
  // A single call for the whole list that carries on after an error, so one refused deletion does
  // not hold back the others. Neither failures nor successes are counted.
  AppelSilencieux([&] {
    ServiceRequis<IServiceCorrespondanceLivretScolaire>(BaseSco())->SupprimerTableau(
        LASupprimer, OOT_ContinuerSiErreur);
  });
}

// Moves history-geography from the common teachings to the specific ones, at the display rank
// given for each stream. Nothing is caught here: an exception on the second stream goes to the
// caller with the first one already moved. A teaching that is no longer EnsCommun is not found by
// the search, so the routine raises in that case too.
void TCustomListePatcheursNetBaseNebrix::DeplacerHistoireGeographieLivretScolaire() {
  struct TDeplacement {
    TypeOrigineCreationFiliere Filiere;
    uint32_t Rang;
  };
  static constexpr TDeplacement KDeplacements[] = {
      {OCF_Pre_Lycee_1ereS, 3}, {OCF_Pre_Lycee_1ereL, 3}, {OCF_Pre_Lycee_1ereES, 2}};
  const uint32_t LHistoireGeographie =
      BaseSco()->XiMetaMatiere()->GetNumeroStd(OCMM_Pre_HistoireGeographie);
  TXiEnseignementLivretScolaire* LEnseignements = BaseSco()->XiEnseignementLivretScolaire();
  for (const TDeplacement& d : KDeplacements) {
    // A missing stream or teaching abandons the reading.
    const uint32_t LFiliere = BaseSco()->XiFiliere()->GetNumeroStd(d.Filiere);
    if (!LFiliere) throw Exception(Format(RS_FiliereLivretScolaireAbsente, {int32_t(d.Filiere)}));
    uint32_t LEnseignement = 0;
    for (uint32_t n : NumerosPatcheurNotation(LEnseignements)) {
      const TypeEnseignementLivretScolaire& e = LEnseignements->Article(n);
      if (e.NumeroFiliere == LFiliere && e.NumeroMetaMatiere == LHistoireGeographie &&
          e.GenreEnseignement == EnsCommun) {
        LEnseignement = n;
        break;
      }
    }
    // A missing meta-subject is reported with the same message as a missing teaching. This test
    // must come before the move, which would otherwise be asked for article 0.
    if (!LHistoireGeographie || !LEnseignement)
      throw Exception(Format(RS_EnseignementLivretScolaireAbsent, {int32_t(d.Filiere)}));
    ServiceRequis<IServiceEnseignementLivretScolaire>(BaseSco())
        ->DeplacerVersGenreEnseignementEtRangAffichage(LEnseignement, EnsSpecifique, d.Rang);
  }
}

}  // namespace tessaron

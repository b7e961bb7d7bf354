// The school exams: the series, their tests, the national table of tests.
#include "school/model/grading/TablesScoExamens.h"

#include <algorithm>

#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

TXiExamenScolaire::TXiExamenScolaire() {
  CreerIndex(true, {u"Abreviation", u"LibelleLong"});
  // This index holds only exams with a built-in origin, as its filter leaves out user exams.
  // ListerExamensPredefinis relies on that and does no origin test of its own.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiExamenScolaire::FiltreIndexOrigineCreation);
  // Must follow the creation of the index, whose pointer it passes on.
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

// All user exams share the one origin OCES_Utilisateur, so a unique key on it would allow only one
// of them. They are left out of the index, while each built-in origin may occur once.
TypeModeIndexation TXiExamenScolaire::FiltreIndexOrigineCreation(
    const TypeExamenScolaire& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCES_Utilisateur ? modeNonIndexe : modeUnique;
}

// The upper bound also rejects a stored origin outside the known range. An unknown exam number
// gives false.
bool TXiExamenScolaire::EstPredefini(uint32_t ANumero) const {
  const TypeExamenScolaire* e = TrouverArticle(ANumero);
  return e && e->OrigineCreation != OCES_Utilisateur &&
         e->OrigineCreation < KNombreOriginesExamenScolaire;
}

bool TXiExamenScolaire::EstSerieProfessionnelleOptionAgricole(uint32_t ANumero) const {
  const TypeExamenScolaire* e = TrouverArticle(ANumero);
  return e && e->OrigineCreation == OCES_Pre_SerieProfessionnelleOptionAgricole;
}

// Takes its candidates from the origin index, so no user exam can appear. With AAvecAgricole false
// the agricultural option is dropped as well.
std::vector<uint32_t> TXiExamenScolaire::ListerExamensPredefinis(bool AAvecAgricole) const {
  std::vector<uint32_t> r;
  for (const uint32_t n : FIndexOrigineCreation->ListeNumeros())
    if (AAvecAgricole || !EstSerieProfessionnelleOptionAgricole(n)) r.push_back(n);
  // The index follows the origin; sorting makes the result follow the exam numbers instead.
  std::sort(r.begin(), r.end());
  return r;
}

// --- TXiRelationExamenScolaireMetaMatiere

TXiRelationExamenScolaireMetaMatiere::TXiRelationExamenScolaireMetaMatiere(
    TXiClientServeur_* AExamens, TXiMetaMatiere* AMetaMatieres)
    : FExamens(AExamens), FMetaMatieres(AMetaMatieres) {
  // One index for the pair and one for the rank within the exam: the first answers look-ups by
  // subject, the second lists an exam's tests in their order.
  FIndexExamenMetaMatiere = CreerIndex(true, {u"NumeroExamenScolaire", u"NumeroMetaMatiere"});
  FIndexExamenOrdre = CreerIndex(false, {u"NumeroExamenScolaire", u"Ordre"});
  FIndexMetaMatiere = CreerIndex(false, {u"NumeroMetaMatiere"});
}

void TXiRelationExamenScolaireMetaMatiere::DeclarerReferencements() {
  TXiSco<TypeRelationExamenScolaireMetaMatiere>::DeclarerReferencements();
  if (FExamens) DeclarerReference({u"NumeroExamenScolaire"}, FExamens, false);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, false);
}

uint32_t TXiRelationExamenScolaireMetaMatiere::ChercherRelation(uint32_t AExamen,
                                                                uint32_t AMetaMatiere) {
  TypeRelationExamenScolaireMetaMatiere c;
  c.NumeroExamenScolaire = AExamen;
  c.NumeroMetaMatiere = AMetaMatiere;
  return FIndexExamenMetaMatiere->Chercher(&c, 0);
}

// Goes through the index on exam and Ordre, so the relations come out by rank. Use this one, not
// ListerMetaMatieresDeLExamen, where the order of the tests matters.
std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::ListerRelationsDeLExamen(
    uint32_t AExamen) {
  TypeRelationExamenScolaireMetaMatiere c;
  c.NumeroExamenScolaire = AExamen;
  return FIndexExamenOrdre->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::ListerRelationsDeLaMetaMatiere(
    uint32_t AMetaMatiere) {
  TypeRelationExamenScolaireMetaMatiere c;
  c.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiere->ChercherNumeros(&c, 1);
}

// Goes through the index on exam and subject, so the result follows the subject numbers and not
// the rank.
std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::ListerMetaMatieresDeLExamen(
    uint32_t AExamen) {
  TypeRelationExamenScolaireMetaMatiere c;
  c.NumeroExamenScolaire = AExamen;
  std::vector<uint32_t> r = FIndexExamenMetaMatiere->ChercherNumeros(&c, 1);
  // The list first holds relation numbers and each is replaced in place by its subject number. The
  // reference in the loop is essential: with a copy the caller would receive relation numbers.
  for (uint32_t& n : r) n = Article(n).NumeroMetaMatiere;
  return r;
}

// Takes a subject number and decides by the subject's origin, not its label, so renaming Latin
// changes nothing. Without the subject table no subject is an option.
bool TXiRelationExamenScolaireMetaMatiere::EstOptionFacultative(uint32_t AMetaMatiere) const {
  if (!FMetaMatieres) return false;
  const TypeMetaMatiere* m = FMetaMatieres->TrouverArticle(AMetaMatiere);
  return m && (m->OrigineCreation == OCMM_Pre_Latin || m->OrigineCreation == OCMM_Pre_Grec ||
               m->OrigineCreation == OCMM_Pre_LangueRegionale);
}

// Lists the exams that have this subject. With AOptionsEquivalentes, Latin, Greek and the regional
// language stand for one another: asking for Latin also finds an exam that only has Greek. For a
// subject outside those three the flag has no effect.
std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::ListerExamensDeLaMetaMatiere(
    uint32_t AMetaMatiere, bool AOptionsEquivalentes) {
  const bool LOption = AOptionsEquivalentes && EstOptionFacultative(AMetaMatiere);
  std::vector<uint32_t> r;
  // Walks all relations because an equivalent option may sit under another subject number. An exam
  // is added once per matching relation, so one with both Latin and Greek comes twice when
  // equivalents are asked for.
  for (const uint32_t n : FIndexExamenMetaMatiere->ListeNumeros()) {
    const TypeRelationExamenScolaireMetaMatiere& a = Article(n);
    if (a.NumeroMetaMatiere == AMetaMatiere ||
        (LOption && EstOptionFacultative(a.NumeroMetaMatiere)))
      r.push_back(a.NumeroExamenScolaire);
  }
  return r;
}

// Takes the number of a relation, whereas EstOptionFacultative takes that of a subject. The
// subject is reached through the relation, and a missing link on the way gives false.
bool TXiRelationExamenScolaireMetaMatiere::EstVieScolaire(uint32_t ANumero) const {
  const TypeRelationExamenScolaireMetaMatiere* a = TrouverArticle(ANumero);
  if (!a || !FMetaMatieres) return false;
  const TypeMetaMatiere* m = FMetaMatieres->TrouverArticle(a->NumeroMetaMatiere);
  return m && m->OrigineCreation == OCMM_Pre_VieScolaire;
}

// --- The national table of tests

const uint8_t KOriginesMetaMatieresBrevet[KNombreMetaMatieresBrevet] = {
    OCMM_Pre_Francais,
    OCMM_Pre_Mathematiques,
    OCMM_Pre_LV1,
    OCMM_Pre_SVT,
    OCMM_Pre_PhysiqueChimie,
    OCMM_Pre_EPS,
    OCMM_Pre_ArtsPlastiques,
    OCMM_Pre_EducationMusicale,
    OCMM_Pre_Technologie,
    OCMM_Pre_LV2,
    OCMM_Pre_Latin,
    OCMM_Pre_Grec,
    OCMM_Pre_LangueRegionale,
    OCMM_Pre_HistoireGeographie,
    OCMM_Pre_EducationCivique,
    OCMM_Pre_SciencesPhysiques,
    OCMM_Pre_VieSocialeEtPprofessionnelle,
    OCMM_Pre_EducationArtistique,
    OCMM_Pre_HistGeoEdCivique,
    OCMM_Pre_EconomieFamillialeEtSociale,
    OCMM_Pre_EducationSocioCulturelle,
    OCMM_Pre_SectTechnAgricTert,
    OCMM_Pre_SciencesTechnologie,
    OCMM_Pre_DecouvProfession6H,
    OCMM_Pre_DecouvProfession3H,
    OCMM_Pre_VieScolaire,
    OCMM_Pre_B2I,
    OCMM_Pre_NiveauA2EnLangueEtrangere,
    OCMM_Pre_NiveauA2EnLangueRegionale,
};

namespace {

using enum TypeEnumereMetaMatiereBrevet;

// One test of one series. Ligne picks the row of the table to fill; the other fields are the
// contents of the cell. The series is not stored here, as Remplir receives it.
struct TEpreuve {
  TypeEnumereMetaMatiereBrevet Ligne;
  uint32_t Ordre;
  const char16_t* Code;
  uint16_t Coefficient;
  bool Facultatif, NonCalculee, DansSocle;
};

// The ranks do more than sort: InitialiserEpreuvesBrevets copies those up to 10 into the optional
// series. Moving a test across that limit therefore changes two series. Rank 11 is not used.
constexpr TEpreuve KGenerale[] = {
    {Francais, 1, u"101", 256, false, false, false},
    {Mathematiques, 2, u"102", 256, false, false, false},
    {LV1, 3, u"103", 256, false, false, false},
    {SVT, 4, u"104", 256, false, false, false},
    {Physique_Chimie, 5, u"105", 256, false, false, false},
    {EPS, 6, u"106", 256, false, false, false},
    {Arts_plastiques, 7, u"107", 256, false, false, false},
    {Education_musicale, 8, u"108", 256, false, false, false},
    {Technologie, 9, u"109", 256, false, false, false},
    {LV2, 10, u"110", 256, false, false, false},
    {Histoire_Geographie, 12, u"121", 256, false, true, false},
    {Education_civique, 13, u"122", 256, false, true, false},
    {Socle_Niveau_A2_Langue_Regionale, 14, u"130", 256, false, true, true},
};
// Holds only what differs from the general series. Latin takes rank 12, so history and geography
// moves from 12 to 13 and the two after it also move down by one, while their codes stay 121, 122
// and 130.
constexpr TEpreuve KGeneraleOption[] = {
    {Option_facultative_Latin, 12, u"113", 256, true, false, false},
    {Histoire_Geographie, 13, u"121", 256, false, true, false},
    {Education_civique, 14, u"122", 256, false, true, false},
    {Socle_Niveau_A2_Langue_Regionale, 15, u"130", 256, false, true, true},
};
// Stands alone, with nothing copied from the general series. The same code can belong to another
// row here: 103 is SP_LanguesVivantes, but LV1 in the general series. Two tests weigh more than
// the usual 256, with 512 and 768.
constexpr TEpreuve KProfessionnelle[] = {
    {Francais, 1, u"101", 256, false, false, false},
    {Mathematiques, 2, u"102", 256, false, false, false},
    {SP_LanguesVivantes, 3, u"103", 256, false, false, false},
    {Prevention_Sante_Environnement, 4, u"105", 256, false, false, false},
    {EPS, 5, u"106", 256, false, false, false},
    {Education_artistique, 6, u"107", 256, false, false, false},
    {SP_Sciences_Technologie, 7, u"108", 512, false, false, false},
    {Decouverte_Professionnelle, 8, u"110", 768, false, false, false},
    {Hist_Geo_Ed_civique, 10, u"121", 256, false, true, false},
    {Socle_Niveau_A2_Langue_Regionale, 11, u"130", 256, false, true, true},
};
// Close to the professional series but with its own rows: LV1 in place of SP_LanguesVivantes, and
// a single heavier test at 768. Ranks are particular to each series; 121 is rank 9 here and 10
// there.
constexpr TEpreuve KAgricole[] = {
    {Francais, 1, u"101", 256, false, false, false},
    {Mathematiques, 2, u"102", 256, false, false, false},
    {LV1, 3, u"103", 256, false, false, false},
    {Prevention_Sante_Environnement, 4, u"105", 256, false, false, false},
    {EPS, 5, u"106", 256, false, false, false},
    {Education_socioculturelle, 6, u"107", 256, false, false, false},
    {SPA_Techno_Agri_Tert, 7, u"109", 768, false, false, false},
    {Hist_Geo_Ed_civique, 9, u"121", 256, false, true, false},
    {Socle_Niveau_A2_Langue_Regionale, 10, u"130", 256, false, true, true},
};

// Writes one column of the table, ASerie, and touches only the rows named in AEpreuves. N is
// deduced from the array, so a test can be added without updating a count. The cell is filled by
// position: the values must stay in the field order of TypeDonneesEpreuve, and swapping two of the
// flags would still compile.
template <size_t N>
void Remplir(TypeTableauEpreuveBrevet& t, TypeOrigineCreationExamenScolaire ASerie,
             const TEpreuve (&AEpreuves)[N]) {
  for (const TEpreuve& p : AEpreuves)
    t[size_t(p.Ligne)][ASerie] = {p.Ordre,      p.Code,        p.Coefficient,
                                  p.Facultatif, p.NonCalculee, p.DansSocle};
}

}  // namespace

// Builds the whole table, one row per test and one column per series; whatever ATableau held
// before is overwritten.
void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableau) {
  // Every cell starts with rank 0. No test above has that rank, so a cell still at 0 marks a test
  // that the series does not have.
  for (auto& LLigne : ATableau) LLigne.fill(TypeDonneesEpreuve{0, {}, 256, false, false, false});
  // Must come before the copy below, which reads the cells of this column.
  Remplir(ATableau, OCES_Pre_SerieGenerale, KGenerale);
  // The optional series: the general tests of ranks 1 to 10, then its own.
  for (const TEpreuve& p : KGenerale)
    if (p.Ordre <= 10)
      ATableau[size_t(p.Ligne)][OCES_Pre_SerieGeneraleOptionFacultative] =
          ATableau[size_t(p.Ligne)][OCES_Pre_SerieGenerale];
  // Adds the rows the copy left out. History and geography, rank 12 in the general series, is
  // above the limit of 10 and so is not copied; it gets its rank 13 here.
  Remplir(ATableau, OCES_Pre_SerieGeneraleOptionFacultative, KGeneraleOption);
  Remplir(ATableau, OCES_Pre_SerieProfessionnelle, KProfessionnelle);
  Remplir(ATableau, OCES_Pre_SerieProfessionnelleOptionAgricole, KAgricole);
}

TXiNature::TXiNature() : FIndexLibelle(CreerIndex(true, {u"Libelle"})) {
  DeclarerIndex(false, {u"Ordre", u"Libelle"});
  DeclarerIndexOrigine(
      CreerIndexDeclare({u"OrigineCreation"}, &TXiNature::FiltreIndexOrigineCreation));
}

// Only natures created by the user can be changed, and the base class must agree too. The origin
// is tested first, so an unknown or built-in nature is refused without asking the base class.
bool TXiNature::PeutModifier(uint32_t ANumero) {
  const TypeNature* n = TrouverArticle(ANumero);
  return n && n->OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur &&
         TXiSco<TypeNature>::PeutModifier(ANumero);
}

// The same double condition as for changes: user origin first, then the base class, whose own
// refusal still counts.
bool TXiNature::PeutSupprimer(uint32_t ANumero) {
  const TypeNature* n = TrouverArticle(ANumero);
  return n && n->OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur &&
         TXiSco<TypeNature>::PeutSupprimer(ANumero);
}

// The view is copied into the key record because the index compares whole records; the label is
// its only key field.
uint32_t TXiNature::ChercherNature(UStringView ALibelle) {
  TypeNature c;
  c.Libelle = UString(ALibelle);
  return FIndexLibelle->Chercher(&c, 1);
}

TXiNoteExamen::TXiNoteExamen(TXiClientServeur_* AEleves, TXiClientServeur_* AMetaMatieres,
                             TXiClientServeur_* APeriodes)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FPeriodes(APeriodes) {
  // The key of a mark is pupil and subject. The period is not part of it and has only its own
  // index.
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"NumeroMetaMatiere"});
  FIndex[1] = CreerIndex(false, {u"NumeroMetaMatiere"});
  FIndex[2] = CreerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiNoteExamen::DeclarerReferencements() {
  TXiSco<TypeNoteExamen>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, false);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, true);
}

// --- TXiInfosBrevetEleve

TXiInfosBrevetEleve::TXiInfosBrevetEleve(TXiClientServeur_* AEleves, TXiPalier* APaliers,
                                         TXiClientServeur_* ARelationsElevePilier,
                                         TXiClientServeur_* AAvis,
                                         TXiClientServeur_* ANiveauxDAcquisition)
    : FEleves(AEleves),
      FPaliers(APaliers),
      FRelationsElevePilier(ARelationsElevePilier),
      FAvis(AAvis),
      FNiveauxDAcquisition(ANiveauxDAcquisition) {
  // The look-ups below reach these indexes by position, so their order here must match the numbers
  // used there. Pupil and level come first, for one record or for all those of a pupil.
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"NumeroPalier"});
  FIndex[1] = CreerIndex(false, {u"NumeroAvisChefDEtablissement"});
  FIndex[2] = CreerIndex(false, {u"NumeroNiveauDAcquisitionSocle"});
  // The level is second in the first index and cannot be searched alone there, hence this separate
  // one for ListerInfosDuPalier.
  FIndex[3] = CreerIndex(false, {u"NumeroPalier"});
  FIndex[4] = CreerIndex(false, {u"NumeroRelationElevePilier"});
}

// Any of the five tables may be null, and its reference is then skipped. The base class declares
// its own references first.
void TXiInfosBrevetEleve::DeclarerReferencements() {
  TXiSco<TypeInfosBrevetEleve>::DeclarerReferencements();
  if (FAvis) DeclarerReference({u"NumeroAvisChefDEtablissement"}, FAvis, true);
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FNiveauxDAcquisition)
    DeclarerReference({u"NumeroNiveauDAcquisitionSocle"}, FNiveauxDAcquisition, true);
  if (FPaliers) DeclarerReference({u"NumeroPalier"}, FPaliers, false);
  if (FRelationsElevePilier)
    DeclarerReference({u"NumeroRelationElevePilier"}, FRelationsElevePilier, true);
}

// Returns the record of one pupil at one level. ChercherInfosP3 ends here once it has found the
// number of its level.
uint32_t TXiInfosBrevetEleve::ChercherInfos(uint32_t AEleve, uint32_t APalier) {
  TypeInfosBrevetEleve c;
  c.NumeroEleve = AEleve;
  c.NumeroPalier = APalier;
  return FIndex[0]->Chercher(&c, 0);
}

// The level is known by its code, not by a fixed number, so the levels are read until one has
// exactly the code P3. The search stops at that level even if the pupil has no record there.
// Without a level table, or without that code, the result is 0.
uint32_t TXiInfosBrevetEleve::ChercherInfosP3(uint32_t AEleve) {
  if (!FPaliers) return 0;
  for (const uint32_t p : FPaliers->GetNumerosArticles())
    if (FPaliers->Article(p).Code == u"P3") return ChercherInfos(AEleve, p);
  return 0;
}

// Uses the pair index with the pupil alone, so it gives the pupil's records for all levels.
std::vector<uint32_t> TXiInfosBrevetEleve::ListerInfosDeLEleve(uint32_t AEleve) {
  TypeInfosBrevetEleve c;
  c.NumeroEleve = AEleve;
  return FIndex[0]->ChercherNumeros(&c, 1);
}

// Starting from an opinion, finds the records that refer to it. The three look-ups that follow do
// the same for an acquisition level, a school level and a pupil's pillar relation, each through
// its own index.
std::vector<uint32_t> TXiInfosBrevetEleve::ListerInfosDeLAvisChefDEtablissement(uint32_t AAvis) {
  TypeInfosBrevetEleve c;
  c.NumeroAvisChefDEtablissement = AAvis;
  return FIndex[1]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::ListerInfosDuNiveauDAcquisitionSocle(uint32_t ANiveau) {
  TypeInfosBrevetEleve c;
  c.NumeroNiveauDAcquisitionSocle = ANiveau;
  return FIndex[2]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::ListerInfosDuPalier(uint32_t APalier) {
  TypeInfosBrevetEleve c;
  c.NumeroPalier = APalier;
  return FIndex[3]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::ListerInfosDeLaRelationElevePilier(uint32_t ARelation) {
  TypeInfosBrevetEleve c;
  c.NumeroRelationElevePilier = ARelation;
  return FIndex[4]->ChercherNumeros(&c, 1);
}

}  // namespace tessaron

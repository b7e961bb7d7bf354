/*
 * Turns the model's small enumerations into texts, numbers and one another, and ranks or orders a
 * few of their values. The table-driven functions index static arrays by enumerator ordinal, so
 * they depend on the declaration order in the header, and they pass the value through CheckValue
 * before indexing. The switch-based functions send unlisted values to a default result, except the
 * week text, which has no default. Apart from the resource strings and constant tables, no state
 * is shared, and the functions can be called in any order.
 */
#include "valeurs/EnumeresModele.h"

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EnumValeurNonEnumeree, u"AValeur doit être un énuméré ou un ensemble");
TS_RESOURCESTRING(RS_EnumValeurHorsLimites, u"Valeur hors limites");

TS_RESOURCESTRING(RS_OCFP_Utilisateur, u"Utilisateur");
TS_RESOURCESTRING(RS_OCFP_Professeur, u"Professeur");
TS_RESOURCESTRING(RS_OCFP_AssistanteSociale, u"Assistante sociale");
TS_RESOURCESTRING(RS_OCFP_Proviseur, u"Proviseur");
TS_RESOURCESTRING(RS_OCFP_Surveillant, u"Surveillant");
TS_RESOURCESTRING(RS_OCFP_CPE, u"CPE");

TS_RESOURCESTRING(RS_FP_Aucune, u"Aucun");
TS_RESOURCESTRING(RS_FP_Direction, u"Cadre de Direction");
TS_RESOURCESTRING(RS_FP_VieScolaire, u"Cadre de Vie scolaire");
TS_RESOURCESTRING(RS_FP_Administratif, u"Administratif");
TS_RESOURCESTRING(RS_FP_Encadrement, u"Surveillance");
TS_RESOURCESTRING(RS_FP_Autre, u"Autre fonction");

void ErreurValeurNonEnumeree() {
  throw EConvertError(Charger(RS_EnumValeurNonEnumeree));
}
void ErreurValeurHorsLimites() {
  throw ERangeError(Charger(RS_EnumValeurHorsLimites));
}

void GenrePeriodeEnChaine(TypeGenrePeriode AGenre, UString& AChaine) {
  switch (AGenre) {
    case TypeGenrePeriode::SemaineA:
      AChaine = u"SemaineA";
      break;
    case TypeGenrePeriode::SemaineB:
      AChaine = u"SemaineB";
      break;
    case TypeGenrePeriode::SemaineAB:
      AChaine = u"SemaineAB";
      break;
    case TypeGenrePeriode::SemaineQ:
      AChaine = u"SemaineQ";
      break;
  }
}

// Not a cast, because the two enumerations order their values differently: SemaineA is 0 here
// while QZ1 is 1.
TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode AGenre) {
  switch (AGenre) {
    case TypeGenrePeriode::SemaineA:
      return TypeFrequencePlace::QZ1;
    case TypeGenrePeriode::SemaineB:
      return TypeFrequencePlace::QZ2;
    // SemaineAB and SemaineQ both become H. The way back gives SemaineAB for H, so SemaineQ does
    // not survive a round trip.
    default:
      return TypeFrequencePlace::H;
  }
}

TypeGenrePeriode GenrePeriodeDeFrequencePlace(TypeFrequencePlace AFrequence) {
  switch (AFrequence) {
    case TypeFrequencePlace::QZ1:
      return TypeGenrePeriode::SemaineA;
    case TypeFrequencePlace::QZ2:
      return TypeGenrePeriode::SemaineB;
    // H lands here, as does a value outside the enumeration.
    default:
      return TypeGenrePeriode::SemaineAB;
  }
}

uint32_t CategorieMessageEnCardinal(TypeCategorieMessage ACategorie) {
  return TMethodesSetOf<TypeCategorieMessage>::CheckValue(ACategorie);
}
uint32_t GenreIndividuEnCardinal(TypeGenreIndividu AGenre) {
  return TMethodesSetOf<TypeGenreIndividu>::CheckValue(AGenre);
}
uint32_t OrigineCreationLettreTypeEnCardinal(TypeOrigineCreationLettreType AOrigine) {
  return TMethodesSetOf<TypeOrigineCreationLettreType>::CheckValue(AOrigine);
}

UString PrefixeGenreIndividu(TypeGenreIndividu AGenre) {
  // Indexed by ordinal: the nine codes must keep the order of TypeGenreIndividu. A kind inserted
  // in the middle of the enumeration needs its code at the same place, or the later kinds take
  // their neighbour's prefix.
  static const char16_t* const KCodes[] = {u"PROF", u"RESP",  u"ELEVE",  u"PERS", u"MDS",
                                           u"IPR",  u"RPENT", u"PRSENT", u"ACAD"};
  // The returned number is dropped; the call is made for its check, which has to come before the
  // table is indexed.
  GenreIndividuEnCardinal(AGenre);
  return UString(KCodes[AGenre]) + u"_";
}

TypeGenreIndividu GenreIndividuDeOrigineCreationLettreType(TypeOrigineCreationLettreType AOrigine) {
  // Two runs of consecutive ordinals hold the models for the Resp group: the first from 1 to 21,
  // the second the four added further down the enumeration. The test relies on nothing else being
  // declared between those bounds. A new model of this group placed outside both runs would fall
  // to the default below.
  if ((AOrigine >= OCLT_Pre_RespAbsenceEleve1erEnvoi &&
       AOrigine <= OCLT_Pre_RespConvocationsConseils) ||
      (AOrigine >= OCLT_Pre_RespSanctionMesureResponsabilisation &&
       AOrigine <= OCLT_Pre_RespInfoSignalementAcad))
    return GI_Responsable;
  switch (AOrigine) {
    case OCLT_Pre_MDSAbsencesStagiaire:
    case OCLT_Pre_MDSConventionStageCLG:
    case OCLT_Pre_MDSConventionStageLP:
    case OCLT_Pre_MDSEspaceEntreprise:
      return GI_MaitreDeStage;
    case OCLT_Pre_IPREspaceAcademie:
      return GI_IPR;
    case OCLT_Pre_EleveConvocationConseils:
    case OCLT_Pre_EleveCertifScoDouble:
      return GI_Eleve;
    case OCLT_Pre_PersonnelConvocationConseils:
    case OCLT_Pre_ModeVS:
      return GI_Personnel;
    case OCLT_Pre_PrsENT_TaxeApprentissage:
      return GI_PersonnelEntreprise;
    case OCLT_Pre_AcadSignalementAcademie:
    case OCLT_Pre_AcadDossierIndividuel:
      return GI_Academie;
    // Reached by the user's own models and by the OCLT_Pre_Prof ones, which have no case of their
    // own.
    default:
      return GI_Professeur;
  }
}

UString OrigineCreationFonctionPersonnelEnChaine(TypeOrigineCreationFonctionPersonnel AOrigine) {
  // Same order as TypeOrigineCreationFonctionPersonnel. The table holds pointers to the resource
  // strings, so the text is loaded at each call and not when the table is built.
  static const TChaineRessource* const KTextes[] = {&RS_OCFP_Utilisateur,       &RS_OCFP_Professeur,
                                                    &RS_OCFP_AssistanteSociale, &RS_OCFP_Proviseur,
                                                    &RS_OCFP_Surveillant,       &RS_OCFP_CPE};
  return Charger(
      *KTextes[TMethodesSetOf<TypeOrigineCreationFonctionPersonnel>::CheckValue(AOrigine)]);
}

UString GenreFonctionPersonnelEnChaine(TypeGenreFonctionPersonnel AGenre) {
  // Follows the order of TypeGenreFonctionPersonnel, not that of
  // TypeGenreFonctionPersonnelAvant21, whose ordinals from 3 on mean other functions.
  static const TChaineRessource* const KTextes[] = {&RS_FP_Aucune,      &RS_FP_Direction,
                                                    &RS_FP_VieScolaire, &RS_FP_Administratif,
                                                    &RS_FP_Encadrement, &RS_FP_Autre};
  return Charger(*KTextes[TMethodesSetOf<TypeGenreFonctionPersonnel>::CheckValue(AGenre)]);
}

TypeEvolution EvolutionDeChaine(UStringView AChaine) {
  // The whole text must match: "++" or "+ " gives Vide.
  if (AChaine == u"=") return TypeEvolution::sTable;
  if (AChaine == u"+") return TypeEvolution::Hausse;
  if (AChaine == u"-") return TypeEvolution::Baisse;
  return TypeEvolution::Vide;
}

uint8_t RangPrioriteRencontre(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve) {
  using V = TypeVoeuRencontre;
  // The row number is the rank, so moving a row changes priorities. The pair (Souhaite,
  // Indispensable) is found in row 2 and gets rank 2, just after its mirror (Indispensable,
  // Souhaite) in row 1.
  static const struct {
    V p, e;
  } KRangs[] = {{V::Indispensable, V::Indispensable}, {V::Indispensable, V::Souhaite},
                {V::Souhaite, V::Indispensable},      {V::Indispensable, V::Facultatif},
                {V::Facultatif, V::Indispensable},    {V::Souhaite, V::Souhaite},
                {V::Souhaite, V::Facultatif}};
  // The bound is the number of rows and must follow the table if a row is added; the fallback rank
  // 7 below must then move too.
  for (uint8_t i = 0; i < 7; ++i)
    if (KRangs[i].p == AVoeuProfesseur && KRangs[i].e == AVoeuEleve) return i;
  // Pairs absent from the table share the last rank, for instance when either side is
  // PasRencontre.
  return 7;
}

TypeGenreExerciceDeQuestionnaire GenreExerciceDeQuestionnaire(UStringView AType,
                                                              UStringView ASousType) {
  if (AType == u"multichoice") return GEQ_SingleChoice;
  if (AType == u"truefalse") return GEQ_TrueFalse;
  if (AType == u"numerical") return GEQ_NumericalAnswer;
  if (AType == u"shortanswer") return GEQ_ShortAnswer;
  if (AType == u"matching") return GEQ_Matching;
  // The sub-type is looked at for this type alone. An empty or unknown sub-type counts as a plain
  // field.
  if (AType == u"cloze") {
    if (ASousType == u"fixed") return GEQ_ClozeFixed;
    if (ASousType == u"variable") return GEQ_ClozeVariable;
    return GEQ_ClozeField;
  }
  if (AType == u"description" || AType == u"essay") return GEQ_Essay;
  // The comparisons are exact and case-sensitive, so "Essay" ends here.
  return GEQ_Inconnu;
}

int32_t TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(const TypePeriodeDeNotation& A,
                                                               const TypePeriodeDeNotation& B) {
  // The order of the array is the order of importance: kind, then trimester, then semester. {1, 0,
  // 1} against {1, 1, 0} gives -1, decided by the second byte before the third is seen.
  const uint8_t a[] = {uint8_t(A.GenreNotation), uint8_t(A.NotationTrimestrielle),
                       uint8_t(A.NotationSemestrielle)};
  const uint8_t b[] = {uint8_t(B.GenreNotation), uint8_t(B.NotationTrimestrielle),
                       uint8_t(B.NotationSemestrielle)};
  for (int i = 0; i < 3; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  // Zero is returned exactly when operator== holds, since both look at the same three fields.
  return 0;
}

}  // namespace tessaron

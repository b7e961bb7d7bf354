// The school model's small enumerations (week alternation, place frequency,
// grading periods, kinds of persons, message categories, letter-model
// origins, staff functions, trends, external links, question kinds, meeting
// wishes), their few records and the conversions between them.
//
// Each enumeration is stored as its ordinal, in the order declared here.
// TypeIndisponibiliteRencontre is a set of 1,440 places kept as 45 words of
// 32 bits: place N is bit N mod 32 of word N div 32.
#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <type_traits>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "valeurs/MethodesSetOf.h"

namespace tessaron {

// The ordinals are 0 to 3 in this order. SemaineAB and SemaineQ are values of their own, not bit
// combinations of the first two.
enum class TypeGenrePeriode : uint8_t { SemaineA, SemaineB, SemaineAB, SemaineQ };
// The description repeats the enumerator list, so a value added to the enumeration has to be added
// here as well. The same holds for each TS_DECRIRE_ENUM below.
TS_DECRIRE_ENUM(TypeGenrePeriode, SemaineA, SemaineB, SemaineAB, SemaineQ)

enum class TypeFrequencePlace : uint8_t { H, QZ1, QZ2 };
// H comes first here, whereas its counterpart SemaineAB is third in TypeGenrePeriode. Pass from
// one to the other with the two conversion functions, not with a cast.
TS_DECRIRE_ENUM(TypeFrequencePlace, H, QZ1, QZ2)

enum class TypePeriodeNotationOfficielle : uint8_t {
  // Trimesters take 0 to 2, semesters 3 and 4, the continuous period 5. These ordinals differ from
  // those of TypeNotationSemestrielle: PremierSemestre is 3 here and Semestre1 is 0 there.
  PremierTrimestre,
  SecondTrimestre,
  TroisiemeTrimestre,
  PremierSemestre,
  SecondSemestre,
  PeriodeContinue
};
TS_DECRIRE_ENUM(TypePeriodeNotationOfficielle, PremierTrimestre, SecondTrimestre,
                TroisiemeTrimestre, PremierSemestre, SecondSemestre, PeriodeContinue)

enum TypeGenreAnnee : uint8_t { IA_EnCours, IA_Precedente };
TS_DECRIRE_ENUM(TypeGenreAnnee, IA_EnCours, IA_Precedente)

enum TypeCategorieMessage : uint8_t {
  // An unscoped enumeration: its names land directly in the namespace, and the prefix keeps them
  // apart from those of the other enumerations. There are 26 values, 0 to 25. As the ordinal is
  // what gets stored, inserting one in the middle would shift the meaning of those after it.
  CM_AbsenceEtRetard,
  CM_Absence,
  CM_Retard,
  CM_Devoir,
  CM_Retenue,
  CM_Exclusion,
  CM_TIG,
  CM_AutrePunition,
  CM_Punition,
  CM_Sanction,
  CM_Divers,
  CM_AbsenceRepas,
  CM_AbsenceInternat,
  CM_Stage,
  CM_Infirmerie,
  CM_DemandePourRemplacement,
  CM_Remplacement,
  CM_Conseil,
  CM_SessionConseil,
  CM_Rencontre,
  CM_ResponsableSansEleve,
  CM_MaitreDeStageSansEleve,
  CM_MotDePasse,
  CM_StageReferent,
  CM_Alerte,
  CM_Cours
};
TS_DECRIRE_ENUM(TypeCategorieMessage, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir,
                CM_Retenue, CM_Exclusion, CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction,
                CM_Divers, CM_AbsenceRepas, CM_AbsenceInternat, CM_Stage, CM_Infirmerie,
                CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil, CM_SessionConseil,
                CM_Rencontre, CM_ResponsableSansEleve, CM_MaitreDeStageSansEleve, CM_MotDePasse,
                CM_StageReferent, CM_Alerte, CM_Cours)

enum TypeGenreIndividu : uint8_t {
  // PrefixeGenreIndividu indexes its codes by this ordinal, so the two lists must change together:
  // GI_Eleve is 2 and takes the third code.
  GI_Professeur,
  GI_Responsable,
  GI_Eleve,
  GI_Personnel,
  GI_MaitreDeStage,
  GI_IPR,
  GI_ResponsableEntreprise,
  GI_PersonnelEntreprise,
  GI_Academie
};
TS_DECRIRE_ENUM(TypeGenreIndividu, GI_Professeur, GI_Responsable, GI_Eleve, GI_Personnel,
                GI_MaitreDeStage, GI_IPR, GI_ResponsableEntreprise, GI_PersonnelEntreprise,
                GI_Academie)

enum TypeOrigineCreationFonctionPersonnel : uint8_t {
  // This order is also that of the text table in OrigineCreationFonctionPersonnelEnChaine.
  OCFP_Utilisateur,
  OCFP_Professeur,
  OCFP_AssistanteSociale,
  OCFP_Proviseur,
  OCFP_Surveillant,
  OCFP_CPE
};
TS_DECRIRE_ENUM(TypeOrigineCreationFonctionPersonnel, OCFP_Utilisateur, OCFP_Professeur,
                OCFP_AssistanteSociale, OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE)

enum TypeGenreFonctionPersonnel : uint8_t {
  // GenreFonctionPersonnelEnChaine indexes its texts by this order.
  FP_Aucune,
  FP_Direction,
  FP_VieScolaire,
  FP_Administratif,
  FP_Encadrement,
  FP_Autre
};
TS_DECRIRE_ENUM(TypeGenreFonctionPersonnel, FP_Aucune, FP_Direction, FP_VieScolaire,
                FP_Administratif, FP_Encadrement, FP_Autre)

// The order of the staff functions in older stored data.
enum TypeGenreFonctionPersonnelAvant21 : uint8_t {
  // The first three ordinals agree with TypeGenreFonctionPersonnel and the last three do not:
  // Encadrement, Autre and Administratif are 3, 4 and 5 here, against 4, 5 and 3 there. A bare
  // cast would turn an old Encadrement into Administratif, so values have to be mapped name by
  // name.
  FPAvant21_Aucune,
  FPAvant21_Direction,
  FPAvant21_VieScolaire,
  FPAvant21_Encadrement,
  FPAvant21_Autre,
  FPAvant21_Administratif
};
TS_DECRIRE_ENUM(TypeGenreFonctionPersonnelAvant21, FPAvant21_Aucune, FPAvant21_Direction,
                FPAvant21_VieScolaire, FPAvant21_Encadrement, FPAvant21_Autre,
                FPAvant21_Administratif)

enum class TypeNotationTrimestrielle : uint8_t { Trimestre1, Trimestre2, Trimestre3 };
TS_DECRIRE_ENUM(TypeNotationTrimestrielle, Trimestre1, Trimestre2, Trimestre3)

enum class TypeNotationSemestrielle : uint8_t { Semestre1, Semestre2 };
TS_DECRIRE_ENUM(TypeNotationSemestrielle, Semestre1, Semestre2)

enum class TypeGenreNotation : uint8_t { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
// Aucun is 0 and is the default kind of a TypePeriodeDeNotation.
TS_DECRIRE_ENUM(TypeGenreNotation, Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple)

enum class TypeEvolution : uint8_t { Vide, Hausse, sTable, Baisse };
// The ordinals are not a scale, since sTable stands between Hausse and Baisse, and Vide is below
// them all. Compare for equality, not with less-than.
TS_DECRIRE_ENUM(TypeEvolution, Vide, Hausse, sTable, Baisse)

enum TypeGenreInternetEvenement : uint8_t { GIE_Autres, GIE_ConseilDeClasse, GIE_Rencontre };
TS_DECRIRE_ENUM(TypeGenreInternetEvenement, GIE_Autres, GIE_ConseilDeClasse, GIE_Rencontre)

enum TypeNatureLienExterne : uint8_t { DJ_URL, DJ_Fichier };
// DJ_URL is 0, yet a new TypeLienExterne starts as DJ_Fichier, so a zero-filled record is not the
// same as a default one.
TS_DECRIRE_ENUM(TypeNatureLienExterne, DJ_URL, DJ_Fichier)

enum TypeGenreExerciceDeQuestionnaire : uint8_t {
  // Ordinal 0 doubles as the answer of GenreExerciceDeQuestionnaire for a type text it does not
  // recognise.
  GEQ_Inconnu,
  GEQ_SingleChoice,
  GEQ_MultiChoice,
  GEQ_TrueFalse,
  GEQ_NumericalAnswer,
  GEQ_ShortAnswer,
  GEQ_Matching,
  // The three cloze kinds share one type text and are told apart by the sub-type; this one is the
  // fallback.
  GEQ_ClozeField,
  GEQ_ClozeFixed,
  GEQ_ClozeVariable,
  GEQ_Essay
};
TS_DECRIRE_ENUM(TypeGenreExerciceDeQuestionnaire, GEQ_Inconnu, GEQ_SingleChoice, GEQ_MultiChoice,
                GEQ_TrueFalse, GEQ_NumericalAnswer, GEQ_ShortAnswer, GEQ_Matching, GEQ_ClozeField,
                GEQ_ClozeFixed, GEQ_ClozeVariable, GEQ_Essay)

enum class TypeVoeuRencontre : uint8_t { Facultatif, Souhaite, Indispensable, PasRencontre };
// The first three values rise in strength, but PasRencontre, the highest ordinal, is the refusal
// of a meeting. Taking the greater of two wishes would therefore be wrong, and
// RangPrioriteRencontre uses an explicit table.
TS_DECRIRE_ENUM(TypeVoeuRencontre, Facultatif, Souhaite, Indispensable, PasRencontre)

// Origin of a letter model: the user's own, or one of the predefined models.
enum TypeOrigineCreationLettreType : uint8_t {
  OCLT_Utilisateur,
  // Start of the first run that GenreIndividuDeOrigineCreationLettreType tests by its bounds, up
  // to OCLT_Pre_RespConvocationsConseils. A value inserted inside it is classed as GI_Responsable
  // whatever its name says.
  OCLT_Pre_RespAbsenceEleve1erEnvoi,
  OCLT_Pre_RespAbsenceEleve1erRappel,
  OCLT_Pre_RespAbsenceEleve2emeRappel,
  OCLT_Pre_RespRetardEleve1erEnvoi,
  OCLT_Pre_RespPunitionDevoirSup,
  OCLT_Pre_RespPunitionExclusionCours,
  OCLT_Pre_RespPunitionRetenue,
  OCLT_Pre_RespPunitionTIG,
  OCLT_Pre_RespSanctionAvertissement,
  OCLT_Pre_RespSanctionBlame,
  OCLT_Pre_RespSanctionExclusionDefinitive,
  OCLT_Pre_RespSanctionExclusionTemporaire,
  OCLT_Pre_RespSanctionExclusionInternat,
  OCLT_Pre_RespSanctionExclusionDP,
  OCLT_Pre_RespCertifScoSimple,
  OCLT_Pre_RespCertifScoDouble,
  OCLT_Pre_RespDecharge,
  OCLT_Pre_RespASSR,
  OCLT_Pre_RespSiteInternet,
  OCLT_Pre_RespVisiteMedicale,
  OCLT_Pre_RespConvocationsConseils,
  // From here on the models are not in one block per kind of person: OCLT_Pre_MDSEspaceEntreprise
  // and OCLT_Pre_ProfStage stand apart from their groups. That is why most of them are named one
  // by one in the conversion.
  OCLT_Pre_ProfMotDePasse,
  OCLT_Pre_ProfDemandeDeRemplacement,
  OCLT_Pre_ProfRemplacement,
  OCLT_Pre_ProfConvocationsConseils,
  OCLT_Pre_ProfAbsencesProf,
  OCLT_Pre_MDSAbsencesStagiaire,
  OCLT_Pre_MDSConventionStageCLG,
  OCLT_Pre_MDSConventionStageLP,
  OCLT_Pre_IPREspaceAcademie,
  OCLT_Pre_EleveConvocationConseils,
  OCLT_Pre_EleveCertifScoDouble,
  OCLT_Pre_PersonnelConvocationConseils,
  OCLT_Pre_MDSEspaceEntreprise,
  OCLT_Pre_ProfStage,
  OCLT_Pre_ModeVS,
  OCLT_Pre_PrsENT_TaxeApprentissage,
  // Start of the second run tested by its bounds, which ends at OCLT_Pre_RespInfoSignalementAcad.
  // It is separate from the first because joining them would change the stored ordinals of the
  // values between.
  OCLT_Pre_RespSanctionMesureResponsabilisation,
  OCLT_Pre_RespSanctionExclusionClasse,
  OCLT_Pre_RespAlerteParent,
  OCLT_Pre_RespInfoSignalementAcad,
  OCLT_Pre_AcadSignalementAcademie,
  OCLT_Pre_AcadDossierIndividuel,
  // A model added after this one keeps the existing ordinals, but without a case in
  // GenreIndividuDeOrigineCreationLettreType it is taken as written to a teacher.
  OCLT_Pre_ProfMotDePasseKIV
};
TS_DECRIRE_ENUM(
    TypeOrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_RespAbsenceEleve1erEnvoi,
    OCLT_Pre_RespAbsenceEleve1erRappel, OCLT_Pre_RespAbsenceEleve2emeRappel,
    OCLT_Pre_RespRetardEleve1erEnvoi, OCLT_Pre_RespPunitionDevoirSup,
    OCLT_Pre_RespPunitionExclusionCours, OCLT_Pre_RespPunitionRetenue, OCLT_Pre_RespPunitionTIG,
    OCLT_Pre_RespSanctionAvertissement, OCLT_Pre_RespSanctionBlame,
    OCLT_Pre_RespSanctionExclusionDefinitive, OCLT_Pre_RespSanctionExclusionTemporaire,
    OCLT_Pre_RespSanctionExclusionInternat, OCLT_Pre_RespSanctionExclusionDP,
    OCLT_Pre_RespCertifScoSimple, OCLT_Pre_RespCertifScoDouble, OCLT_Pre_RespDecharge,
    OCLT_Pre_RespASSR, OCLT_Pre_RespSiteInternet, OCLT_Pre_RespVisiteMedicale,
    OCLT_Pre_RespConvocationsConseils, OCLT_Pre_ProfMotDePasse, OCLT_Pre_ProfDemandeDeRemplacement,
    OCLT_Pre_ProfRemplacement, OCLT_Pre_ProfConvocationsConseils, OCLT_Pre_ProfAbsencesProf,
    OCLT_Pre_MDSAbsencesStagiaire, OCLT_Pre_MDSConventionStageCLG, OCLT_Pre_MDSConventionStageLP,
    OCLT_Pre_IPREspaceAcademie, OCLT_Pre_EleveConvocationConseils, OCLT_Pre_EleveCertifScoDouble,
    OCLT_Pre_PersonnelConvocationConseils, OCLT_Pre_MDSEspaceEntreprise, OCLT_Pre_ProfStage,
    OCLT_Pre_ModeVS, OCLT_Pre_PrsENT_TaxeApprentissage,
    OCLT_Pre_RespSanctionMesureResponsabilisation, OCLT_Pre_RespSanctionExclusionClasse,
    OCLT_Pre_RespAlerteParent, OCLT_Pre_RespInfoSignalementAcad, OCLT_Pre_AcadSignalementAcademie,
    OCLT_Pre_AcadDossierIndividuel, OCLT_Pre_ProfMotDePasseKIV)

// "SemaineA", "SemaineB", "SemaineAB", "SemaineQ"; another value leaves
// AChaine unchanged.
void GenrePeriodeEnChaine(TypeGenrePeriode AGenre, UString& AChaine);
// SemaineA gives QZ1, SemaineB gives QZ2, and both SemaineAB and SemaineQ give H.
TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode AGenre);
// The inverse for QZ1 and QZ2. H gives SemaineAB, so SemaineQ is never returned.
TypeGenrePeriode GenrePeriodeDeFrequencePlace(TypeFrequencePlace AFrequence);

// These three give the ordinal widened to 32 bits, after the CheckValue of the enumeration's set
// methods.
uint32_t CategorieMessageEnCardinal(TypeCategorieMessage ACategorie);
uint32_t GenreIndividuEnCardinal(TypeGenreIndividu AGenre);
uint32_t OrigineCreationLettreTypeEnCardinal(TypeOrigineCreationLettreType AOrigine);

// "PROF_", "RESP_", ... "ACAD_".
UString PrefixeGenreIndividu(TypeGenreIndividu AGenre);
// The kind of person a letter model is written to.
TypeGenreIndividu GenreIndividuDeOrigineCreationLettreType(TypeOrigineCreationLettreType AOrigine);

// The two functions return display texts loaded from resource strings. They are meant for showing
// and are not the enumerator names.
UString OrigineCreationFonctionPersonnelEnChaine(TypeOrigineCreationFonctionPersonnel AOrigine);
UString GenreFonctionPersonnelEnChaine(TypeGenreFonctionPersonnel AGenre);

// "=" sTable, "+" Hausse, "-" Baisse, anything else Vide.
TypeEvolution EvolutionDeChaine(UStringView AChaine);

// Priority rank of a meeting from the teacher's and the pupil's wishes: 0
// (both indispensable) to 7.
uint8_t RangPrioriteRencontre(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve);

// The kind of a question from its type text and sub-type text.
TypeGenreExerciceDeQuestionnaire GenreExerciceDeQuestionnaire(UStringView AType,
                                                              UStringView ASousType);

// Grading period: three ordinals, compared byte by byte.
struct TypePeriodeDeNotation {
  // Tells which of the two fields below is meaningful, but nothing clears the other one. Equality
  // and the comparer still look at it, so two semester periods with different trimesters are
  // unequal.
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  TypeNotationTrimestrielle NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre1;
  TypeNotationSemestrielle NotationSemestrielle = TypeNotationSemestrielle::Semestre1;
  friend bool operator==(const TypePeriodeDeNotation&, const TypePeriodeDeNotation&) = default;
};
// The size check that follows holds because the three fields are one byte each and leave no
// padding.
TS_DECRIRE_RECORD(TypePeriodeDeNotation,
                  (GenreNotation, NotationTrimestrielle, NotationSemestrielle))
static_assert(sizeof(TypePeriodeDeNotation) == 3);
using TypeNetPeriodeDeNotation = TypePeriodeDeNotation;

// Gives a total order over the three fields, usable for sorting. The kind weighs most, so a
// trimester period comes before a semester one whatever their numbers.
struct TComparerPeriodeDeNotation {
  // -1, 0 or 1 at the first byte that differs.
  static int32_t ComparerPeriodesDeNotation(const TypePeriodeDeNotation& A,
                                            const TypePeriodeDeNotation& B);
};

struct TypeLienExterne {
  // A new link is a file, with empty texts and file number 0.
  TypeNatureLienExterne NatureDocument = DJ_Fichier;
  UString LibellePublie;
  UString AdressePhysique;
  uint32_t NumeroFichierExterne = 0;

  // Assigns a freshly built record, so a field added later is reset too, provided it has a default
  // value.
  void Initialiser() { *this = TypeLienExterne(); }
  // With only two natures declared, this and EstUnFichier are opposites for a declared value.
  bool EstUneURL() const { return NatureDocument == DJ_URL; }
  bool EstUnFichier() const { return NatureDocument == DJ_Fichier; }
};
TS_DECRIRE_RECORD(TypeLienExterne,
                  (NatureDocument, LibellePublie, AdressePhysique, NumeroFichierExterne))

struct IFormatterTypesSimples;

// Birth information; its own Serialiser and Deserialiser write and read
// nothing: the record is never stored by them.
struct TypeInfoNaissance {
  // The defaults are all zero or false, so an unfilled record cannot be told from one really
  // holding those values.
  TDateTime Date = 0;
  uint32_t NumeroVilleNaissance = 0;
  uint32_t NumeroPaysNat = 0;
  uint32_t NumeroPaysNaissance = 0;
  bool Sexe = false;

  // The cast to void only marks the parameter as used. The pointer is never followed, so it may be
  // null, and the formatter type needs no more than its forward declaration here.
  void Serialiser(IFormatterTypesSimples* AFormatter) const { (void)AFormatter; }
  // The fields keep whatever they held before the call; they are not reset to their defaults.
  void Deserialiser(IFormatterTypesSimples* AFormatter) { (void)AFormatter; }
};
TS_DECRIRE_RECORD(TypeInfoNaissance,
                  (Date, NumeroVilleNaissance, NumeroPaysNat, NumeroPaysNaissance, Sexe))

using TypeStockageIndispoRencontre = uint32_t;
// Tied to the array below: 45 words x 32 bits = 1440 places. Changing one without the other would
// leave places with no bit, or bits that EstPlaceIndisponible never reads.
inline constexpr int32_t KNbPlacesIndispoRencontre = 1440;

// Unavailable places 0..1439 of the grid: place N is bit N mod 32 of word
// N div 32.
struct TypeIndisponibiliteRencontre {
  // The braces zero the words, so a new grid has every place available. Place 70, for instance, is
  // bit 6 of word 2, as 70 = 2 x 32 + 6.
  std::array<TypeStockageIndispoRencontre, 45> Mots{};
  friend bool operator==(const TypeIndisponibiliteRencontre&,
                         const TypeIndisponibiliteRencontre&) = default;
};
// The words are described as one field. The size asserted next, 180 bytes, is 45 words of 4 bytes.
TS_DECRIRE_RECORD(TypeIndisponibiliteRencontre, (Mots))
static_assert(sizeof(TypeIndisponibiliteRencontre) == 180);

// Whether place ANumero is unavailable; a place outside 0..1439 is not.
inline bool EstPlaceIndisponible(const TypeIndisponibiliteRencontre& AIndispo, int32_t APlace) {
  // The test comes before the arithmetic: a negative place would become a huge index once cast to
  // size_t, and its negative remainder would be an invalid shift count.
  if (APlace < 0 || APlace >= KNbPlacesIndispoRencontre) return false;
  // The shift brings the wanted bit to position 0 and the mask drops the others. The last place,
  // 1439, reads bit 31 of word 44.
  return (AIndispo.Mots[size_t(APlace / 32)] >> (APlace % 32)) & 1u;
}

}  // namespace tessaron

// The stored form of the base's information: its stored records (the file's
// byte layout, field by field), the older layouts of its operations journal
// and their translation, its current and older forms and its declaration.
//
// Stored enumerations are kept as raw bytes (or Cardinals) and checked on
// reading: a value out of range is an error of the article, which keeps the
// field's initial value.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/model/settings/TableSco_InformationBase.h"

namespace tessaron {

// A forward declaration is enough for the accessor declared below, which only returns a reference
// to this type.
struct TDeclarationTableStockee;

// ============================ Stored records ==============================

// TypeInfoBaseApplication as stored: its kind and country as raw bytes.
struct TypeNetInfoBaseApplication {
  // The model's own version type is stored directly here, so both conversion directions can assign
  // it without going through its fields.
  TypeInfoBaseVersion Version;
  UString IDNomProduit;
  // Kept as a byte rather than as the enumeration so that a damaged or unknown value can be held
  // and tested before it reaches the model. ApplicationDepuisNet makes that test for this field
  // and the next.
  uint8_t TypeAppli = 0;         // TypeInfoBaseTypeApplication
  uint8_t PaysDistribution = 0;  // TypeInfoBasePaysDistribution
  UString TitreApplication;
};
// The description lists the fields in the order of the struct. As the record stands for the byte
// layout of the file, adding, removing or moving a field here changes what is read and written,
// and calls for an older record and form to keep existing files readable.
TS_DECRIRE_RECORD(TypeNetInfoBaseApplication,
                  (Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication))

struct TypeNetInformationBase {
  // The field names match those of the older records further down, which is what lets one
  // template, InformationBaseAvant24, read Operation, ApplicationInfo and BaseInfo from any of the
  // three.
  uint32_t Ident = 0;
  TDateTime Date = 0;
  // One byte holds codes 0 to 255. In this record the number is already a code of the current
  // enumeration, so the current form does no translation by name, unlike the Avant forms.
  uint8_t Operation = 0;          // TypeInfoBaseOperation
  uint8_t ResultatOperation = 0;  // TypeInfoBaseResultatOperation
  UString ComplementInfo;
  // A nested record with raw bytes instead of the model's enumerations, hence the explicit
  // field-by-field work in the two conversion hooks of TNetInformationBase.
  TypeNetInfoBaseApplication ApplicationInfo;
  // Unlike ApplicationInfo, this one uses the model's type, and the hooks of the current form do
  // not touch it.
  TypeInfoBaseVersion BaseInfo;
};
TS_DECRIRE_RECORD(TypeNetInformationBase, (Ident, Date, Operation, ResultatOperation,
                                           ComplementInfo, ApplicationInfo, BaseInfo))

// The version records of files below 24 begin with the application's name,
// which the reading drops.
struct TypeInfoBaseVersionAvant24 {
  // Must stay in the record although VersionAvant24 ignores it: it comes before the numbers in the
  // file, and without it the bytes of the name would be taken for NoVersion.
  UString NomApplication;
  // The four numbers are passed on by position in VersionAvant24, in this order, so 23, 0, 2, 1
  // stays version 23, subversion 0, release 2, subrelease 1.
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
};
// NomApplication is described first, as in the struct, because it leads the stored record.
TS_DECRIRE_RECORD(TypeInfoBaseVersionAvant24,
                  (NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease))
struct TypeInfoBaseApplicationAvant24 {
  // The only difference from TypeNetInfoBaseApplication is this type. The remaining fields have
  // the same names and types, so ApplicationDepuisNet serves both records.
  TypeInfoBaseVersionAvant24 Version;
  UString IDNomProduit;
  uint8_t TypeAppli = 0;         // TypeInfoBaseTypeApplication
  uint8_t PaysDistribution = 0;  // TypeInfoBasePaysDistribution
  UString TitreApplication;
};
// This one description is shared by all three older journal records; a change made for one period
// would alter the layout of the other two as well.
TS_DECRIRE_RECORD(TypeInfoBaseApplicationAvant24,
                  (Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication))

// The operation codes of files from 23 and below 24 (80 values).
enum TypeInfoBaseOperationScoAvant24 : uint8_t {
  // The enumerators have no explicit values, so their position is the stored code: this one is 0
  // and the last is 79. Inserting, removing or reordering a line would shift every code after it
  // and make existing files read as other operations. The part after the prefix matters just as
  // much, since it is the key used to find the current operation.
  CIBO_NonDefini,
  CIBO_Creation,
  CIBO_CreationDepuisAncienneBase,
  CIBO_Conversion,
  CIBO_ImportAbsRetBase,
  CIBO_ImportAbsRetDBF,
  CIBO_ImportAutreBase,
  // Code 7, in this enumeration as in the two older ones. The three lists agree from 0 to 32, and
  // part ways only after ImportKIVEleve.
  CIBO_ImportMoyenne,
  CIBO_ImportFichiersAppreciation,
  CIBO_ImportMaquette,
  CIBO_ImportAsciiEleve,
  CIBO_ImportAsciiLienGroupeEleve,
  CIBO_ImportOrientation,
  CIBO_ImportMotifAbsRet,
  CIBO_ImportAppreciation,
  CIBO_ImportInspecteurs,
  CIBO_ImportDisciplines,
  CIBO_ImportLoginsMDPProfs,
  CIBO_ImportLoginsMDPResponsables,
  CIBO_ImportLoginsMDPEleves,
  CIBO_ImportLoginsMDPPersonnels,
  CIBO_ImportLoginsMDPInspecteurs,
  CIBO_CreationGEP,
  CIBO_ImportGEPEleve,
  CIBO_ImportGEPMajEleve,
  CIBO_ImportGEPOrientation,
  CIBO_ImportGEPAbsRet,
  CIBO_ImportGEPMajProf,
  CIBO_ImportGEPProf,
  CIBO_CreationKIV,
  CIBO_ImportKIV,
  CIBO_ImportKIVMajEleve,
  CIBO_ImportKIVEleve,
  // This name and the next, codes 33 and 34, are absent from the two older lists. They push
  // ImportKIVMajProf from 33 to 35, which is why a stored number means nothing without the version
  // of its file.
  CIBO_ImportKIVAffectationEleve,
  CIBO_ImportKIVGroupesGAEVEleve,
  CIBO_ImportKIVMajProf,
  CIBO_ImportKIVAbsProf,
  CIBO_ImportKIVProf,
  CIBO_ImportKIVAuto,
  CIBO_ImportCOBAAbs,
  CIBO_CreationQT,
  CIBO_ImportQT,
  CIBO_ImportQTMajEleve,
  CIBO_ImportQTEleve,
  // The third insertion compared with the BIBO_ list, at code 44. From here on the shift is three:
  // ImportQTAuto is 45 here and 42 there, CreationSCO 46 and 43.
  CIBO_ImportQTAffectationEleve,
  CIBO_ImportQTAuto,
  CIBO_CreationSCO,
  CIBO_ImportSCO,
  CIBO_ImportSCOMaj,
  CIBO_CreationSTS,
  CIBO_ImportSTSMaj,
  CIBO_CreationSTS2emeEtablissement,
  CIBO_ImportSTSCorrespondance,
  CIBO_ImportSTSMajEtNouveaux,
  CIBO_ImportSTSNouveaux,
  CIBO_STSFusionDesEtablissements,
  CIBO_ImportSCOCodification,
  CIBO_ImportSCOMajEtNouveaux,
  CIBO_CreationSCOEtAppartenance,
  CIBO_ImportSCOEtAppartenance,
  CIBO_ImportSCOMajEtAppartenance,
  CIBO_ImportSCOMajEtNouveauxEtAppartenance,
  CIBO_Fusion,
  CIBO_ConversionGrilleHoraire,
  CIBO_ModificationAnneeScolaire,
  CIBO_ChangementAnneeScolaire,
  CIBO_CreationPROECO,
  CIBO_ImportPROECOMaj,
  CIBO_CreationPROECO2emeEtablissement,
  CIBO_ImportPROECOCorrespondance,
  CIBO_ImportPROECOMajEtNouveaux,
  CIBO_ImportPROECONouveaux,
  CIBO_PROECOFusionDesEtablissements,
  CIBO_ImportAscii,
  CIBO_ImportEmploiDuTemps,
  // Codes 75 to 79, from here to the end, have no counterpart in the older lists. With the three
  // names inserted above, they account for the growth from 72 to 80 values.
  CIBO_CalculCours,
  CIBO_CalculConseil,
  CIBO_CalculRencontre,
  CIBO_OptimisationEmploiDuTemps,
  CIBO_OptimisationPermanence
};
// The description supplies the enumerator names at run time, from which the translation table is
// built. It repeats the enumeration by hand and in the same order; a name left out or moved would
// put the wrong operation at the codes that follow. The list is cut in two, 48 names then 32,
// because one BOOST_DESCRIBE_PP_FOR_EACH accepts only a limited number of arguments.
BOOST_DESCRIBE_ENUM_BEGIN(TypeInfoBaseOperationScoAvant24)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant24, CIBO_NonDefini, CIBO_Creation,
    CIBO_CreationDepuisAncienneBase, CIBO_Conversion, CIBO_ImportAbsRetBase, CIBO_ImportAbsRetDBF,
    CIBO_ImportAutreBase, CIBO_ImportMoyenne, CIBO_ImportFichiersAppreciation, CIBO_ImportMaquette,
    CIBO_ImportAsciiEleve, CIBO_ImportAsciiLienGroupeEleve, CIBO_ImportOrientation,
    CIBO_ImportMotifAbsRet, CIBO_ImportAppreciation, CIBO_ImportInspecteurs, CIBO_ImportDisciplines,
    CIBO_ImportLoginsMDPProfs, CIBO_ImportLoginsMDPResponsables, CIBO_ImportLoginsMDPEleves,
    CIBO_ImportLoginsMDPPersonnels, CIBO_ImportLoginsMDPInspecteurs, CIBO_CreationGEP,
    CIBO_ImportGEPEleve, CIBO_ImportGEPMajEleve, CIBO_ImportGEPOrientation, CIBO_ImportGEPAbsRet,
    CIBO_ImportGEPMajProf, CIBO_ImportGEPProf, CIBO_CreationKIV, CIBO_ImportKIV,
    CIBO_ImportKIVMajEleve, CIBO_ImportKIVEleve, CIBO_ImportKIVAffectationEleve,
    CIBO_ImportKIVGroupesGAEVEleve, CIBO_ImportKIVMajProf, CIBO_ImportKIVAbsProf,
    CIBO_ImportKIVProf, CIBO_ImportKIVAuto, CIBO_ImportCOBAAbs, CIBO_CreationQT, CIBO_ImportQT,
    CIBO_ImportQTMajEleve, CIBO_ImportQTEleve, CIBO_ImportQTAffectationEleve, CIBO_ImportQTAuto,
    CIBO_CreationSCO, CIBO_ImportSCO)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant24, CIBO_ImportSCOMaj, CIBO_CreationSTS,
    CIBO_ImportSTSMaj, CIBO_CreationSTS2emeEtablissement, CIBO_ImportSTSCorrespondance,
    CIBO_ImportSTSMajEtNouveaux, CIBO_ImportSTSNouveaux, CIBO_STSFusionDesEtablissements,
    CIBO_ImportSCOCodification, CIBO_ImportSCOMajEtNouveaux, CIBO_CreationSCOEtAppartenance,
    CIBO_ImportSCOEtAppartenance, CIBO_ImportSCOMajEtAppartenance,
    CIBO_ImportSCOMajEtNouveauxEtAppartenance, CIBO_Fusion, CIBO_ConversionGrilleHoraire,
    CIBO_ModificationAnneeScolaire, CIBO_ChangementAnneeScolaire, CIBO_CreationPROECO,
    CIBO_ImportPROECOMaj, CIBO_CreationPROECO2emeEtablissement, CIBO_ImportPROECOCorrespondance,
    CIBO_ImportPROECOMajEtNouveaux, CIBO_ImportPROECONouveaux, CIBO_PROECOFusionDesEtablissements,
    CIBO_ImportAscii, CIBO_ImportEmploiDuTemps, CIBO_CalculCours, CIBO_CalculConseil,
    CIBO_CalculRencontre, CIBO_OptimisationEmploiDuTemps, CIBO_OptimisationPermanence)
BOOST_DESCRIBE_ENUM_END(TypeInfoBaseOperationScoAvant24)
inline const char16_t* NomTypeDecrit(TypeInfoBaseOperationScoAvant24*) {
  // The pointer parameter only selects the overload for this type. It is unnamed and not read, so
  // a null pointer of the right type is enough to call it.
  return u"TypeInfoBaseOperationScoAvant24";
}

// Files from 22 and below 23 (72 values).
enum TypeInfoBaseOperationScoAvant23 : uint8_t {
  // Codes run from 0 here to 71 at the end, fixed by position as in the CIBO_ list. The prefix
  // keeps these unscoped enumerators from colliding with those of the other two enumerations in
  // the same namespace; the translation cuts it off.
  BIBO_NonDefini,
  BIBO_Creation,
  BIBO_CreationDepuisAncienneBase,
  BIBO_Conversion,
  BIBO_ImportAbsRetBase,
  BIBO_ImportAbsRetDBF,
  BIBO_ImportAutreBase,
  BIBO_ImportMoyenne,
  BIBO_ImportFichiersAppreciation,
  BIBO_ImportMaquette,
  BIBO_ImportAsciiEleve,
  BIBO_ImportAsciiLienGroupeEleve,
  BIBO_ImportOrientation,
  BIBO_ImportMotifAbsRet,
  BIBO_ImportAppreciation,
  BIBO_ImportInspecteurs,
  BIBO_ImportDisciplines,
  BIBO_ImportLoginsMDPProfs,
  BIBO_ImportLoginsMDPResponsables,
  BIBO_ImportLoginsMDPEleves,
  BIBO_ImportLoginsMDPPersonnels,
  BIBO_ImportLoginsMDPInspecteurs,
  BIBO_CreationGEP,
  BIBO_ImportGEPEleve,
  BIBO_ImportGEPMajEleve,
  BIBO_ImportGEPOrientation,
  BIBO_ImportGEPAbsRet,
  BIBO_ImportGEPMajProf,
  BIBO_ImportGEPProf,
  BIBO_CreationKIV,
  BIBO_ImportKIV,
  BIBO_ImportKIVMajEleve,
  BIBO_ImportKIVEleve,
  // Code 33, which the CIBO_ list gives to ImportKIVAffectationEleve. Read with the right
  // enumeration, a stored 33 is looked up as IBO_ImportKIVMajProf.
  BIBO_ImportKIVMajProf,
  BIBO_ImportKIVAbsProf,
  BIBO_ImportKIVProf,
  BIBO_ImportKIVAuto,
  BIBO_ImportCOBAAbs,
  BIBO_CreationQT,
  BIBO_ImportQT,
  BIBO_ImportQTMajEleve,
  BIBO_ImportQTEleve,
  BIBO_ImportQTAuto,
  BIBO_CreationSCO,
  BIBO_ImportSCO,
  BIBO_ImportSCOMaj,
  BIBO_CreationSTS,
  BIBO_ImportSTSMaj,
  BIBO_CreationSTS2emeEtablissement,
  BIBO_ImportSTSCorrespondance,
  BIBO_ImportSTSMajEtNouveaux,
  BIBO_ImportSTSNouveaux,
  BIBO_STSFusionDesEtablissements,
  BIBO_ImportSCOCodification,
  BIBO_ImportSCOMajEtNouveaux,
  BIBO_CreationSCOEtAppartenance,
  BIBO_ImportSCOEtAppartenance,
  BIBO_ImportSCOMajEtAppartenance,
  BIBO_ImportSCOMajEtNouveauxEtAppartenance,
  BIBO_Fusion,
  BIBO_ConversionGrilleHoraire,
  // This name and the next, codes 61 and 62, do not exist in files below 22. They move
  // CreationPROECO from 61 to 63 and the names after it by two as well.
  BIBO_ModificationAnneeScolaire,
  BIBO_ChangementAnneeScolaire,
  BIBO_CreationPROECO,
  BIBO_ImportPROECOMaj,
  BIBO_CreationPROECO2emeEtablissement,
  BIBO_ImportPROECOCorrespondance,
  BIBO_ImportPROECOMajEtNouveaux,
  BIBO_ImportPROECONouveaux,
  BIBO_PROECOFusionDesEtablissements,
  BIBO_ImportAscii,
  // Code 71, the highest of this period. A stored 72 is therefore outside the enumeration and
  // translates to IBO_NonDefini, although the CIBO_ list has a name at 72.
  BIBO_ImportEmploiDuTemps
};
// Same order as the enumeration, in groups of 48 and 24 names. The split has no effect on the
// codes; only the overall sequence counts.
BOOST_DESCRIBE_ENUM_BEGIN(TypeInfoBaseOperationScoAvant23)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant23, BIBO_NonDefini, BIBO_Creation,
    BIBO_CreationDepuisAncienneBase, BIBO_Conversion, BIBO_ImportAbsRetBase, BIBO_ImportAbsRetDBF,
    BIBO_ImportAutreBase, BIBO_ImportMoyenne, BIBO_ImportFichiersAppreciation, BIBO_ImportMaquette,
    BIBO_ImportAsciiEleve, BIBO_ImportAsciiLienGroupeEleve, BIBO_ImportOrientation,
    BIBO_ImportMotifAbsRet, BIBO_ImportAppreciation, BIBO_ImportInspecteurs, BIBO_ImportDisciplines,
    BIBO_ImportLoginsMDPProfs, BIBO_ImportLoginsMDPResponsables, BIBO_ImportLoginsMDPEleves,
    BIBO_ImportLoginsMDPPersonnels, BIBO_ImportLoginsMDPInspecteurs, BIBO_CreationGEP,
    BIBO_ImportGEPEleve, BIBO_ImportGEPMajEleve, BIBO_ImportGEPOrientation, BIBO_ImportGEPAbsRet,
    BIBO_ImportGEPMajProf, BIBO_ImportGEPProf, BIBO_CreationKIV, BIBO_ImportKIV,
    BIBO_ImportKIVMajEleve, BIBO_ImportKIVEleve, BIBO_ImportKIVMajProf, BIBO_ImportKIVAbsProf,
    BIBO_ImportKIVProf, BIBO_ImportKIVAuto, BIBO_ImportCOBAAbs, BIBO_CreationQT, BIBO_ImportQT,
    BIBO_ImportQTMajEleve, BIBO_ImportQTEleve, BIBO_ImportQTAuto, BIBO_CreationSCO, BIBO_ImportSCO,
    BIBO_ImportSCOMaj, BIBO_CreationSTS, BIBO_ImportSTSMaj)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant23, BIBO_CreationSTS2emeEtablissement,
    BIBO_ImportSTSCorrespondance, BIBO_ImportSTSMajEtNouveaux, BIBO_ImportSTSNouveaux,
    BIBO_STSFusionDesEtablissements, BIBO_ImportSCOCodification, BIBO_ImportSCOMajEtNouveaux,
    BIBO_CreationSCOEtAppartenance, BIBO_ImportSCOEtAppartenance, BIBO_ImportSCOMajEtAppartenance,
    BIBO_ImportSCOMajEtNouveauxEtAppartenance, BIBO_Fusion, BIBO_ConversionGrilleHoraire,
    BIBO_ModificationAnneeScolaire, BIBO_ChangementAnneeScolaire, BIBO_CreationPROECO,
    BIBO_ImportPROECOMaj, BIBO_CreationPROECO2emeEtablissement, BIBO_ImportPROECOCorrespondance,
    BIBO_ImportPROECOMajEtNouveaux, BIBO_ImportPROECONouveaux, BIBO_PROECOFusionDesEtablissements,
    BIBO_ImportAscii, BIBO_ImportEmploiDuTemps)
BOOST_DESCRIBE_ENUM_END(TypeInfoBaseOperationScoAvant23)
inline const char16_t* NomTypeDecrit(TypeInfoBaseOperationScoAvant23*) {
  return u"TypeInfoBaseOperationScoAvant23";
}

// Files below 22 (69 values).
enum TypeInfoBaseOperationScoAvant22 : uint8_t {
  // Codes 0 to 68 by position. This form covers all files below 22, so the list is frozen like the
  // other two: new operations belong in the current enumeration, and a renamed one there loses its
  // match here and reads as IBO_NonDefini.
  AIBO_NonDefini,
  AIBO_Creation,
  AIBO_CreationDepuisAncienneBase,
  AIBO_Conversion,
  AIBO_ImportAbsRetBase,
  AIBO_ImportAbsRetDBF,
  AIBO_ImportAutreBase,
  AIBO_ImportMoyenne,
  AIBO_ImportFichiersAppreciation,
  AIBO_ImportMaquette,
  AIBO_ImportAsciiEleve,
  AIBO_ImportAsciiLienGroupeEleve,
  AIBO_ImportOrientation,
  AIBO_ImportMotifAbsRet,
  AIBO_ImportAppreciation,
  AIBO_ImportInspecteurs,
  AIBO_ImportDisciplines,
  AIBO_ImportLoginsMDPProfs,
  AIBO_ImportLoginsMDPResponsables,
  AIBO_ImportLoginsMDPEleves,
  AIBO_ImportLoginsMDPPersonnels,
  AIBO_ImportLoginsMDPInspecteurs,
  AIBO_CreationGEP,
  AIBO_ImportGEPEleve,
  AIBO_ImportGEPMajEleve,
  AIBO_ImportGEPOrientation,
  AIBO_ImportGEPAbsRet,
  AIBO_ImportGEPMajProf,
  AIBO_ImportGEPProf,
  AIBO_CreationKIV,
  AIBO_ImportKIV,
  AIBO_ImportKIVMajEleve,
  AIBO_ImportKIVEleve,
  AIBO_ImportKIVMajProf,
  AIBO_ImportKIVAbsProf,
  AIBO_ImportKIVProf,
  AIBO_ImportKIVAuto,
  AIBO_ImportCOBAAbs,
  AIBO_CreationQT,
  AIBO_ImportQT,
  AIBO_ImportQTMajEleve,
  AIBO_ImportQTEleve,
  AIBO_ImportQTAuto,
  AIBO_CreationSCO,
  AIBO_ImportSCO,
  AIBO_ImportSCOMaj,
  AIBO_CreationSTS,
  AIBO_ImportSTSMaj,
  AIBO_CreationSTS2emeEtablissement,
  AIBO_ImportSTSCorrespondance,
  AIBO_ImportSTSMajEtNouveaux,
  AIBO_ImportSTSNouveaux,
  AIBO_STSFusionDesEtablissements,
  AIBO_ImportSCOCodification,
  AIBO_ImportSCOMajEtNouveaux,
  AIBO_CreationSCOEtAppartenance,
  AIBO_ImportSCOEtAppartenance,
  AIBO_ImportSCOMajEtAppartenance,
  AIBO_ImportSCOMajEtNouveauxEtAppartenance,
  AIBO_Fusion,
  AIBO_ConversionGrilleHoraire,
  // Code 61 directly after ConversionGrilleHoraire at 60, because the two AnneeScolaire operations
  // are not in this list. In the BIBO_ list the same 61 is ModificationAnneeScolaire.
  AIBO_CreationPROECO,
  AIBO_ImportPROECOMaj,
  AIBO_CreationPROECO2emeEtablissement,
  AIBO_ImportPROECOCorrespondance,
  AIBO_ImportPROECOMajEtNouveaux,
  AIBO_ImportPROECONouveaux,
  AIBO_PROECOFusionDesEtablissements,
  // Code 68 here, 70 in the BIBO_ list and 73 in the CIBO_ one: three numbers for one name, which
  // the lookup by name brings back to the same current operation.
  AIBO_ImportAscii
};
// Groups of 48 and 21 names, again in enumeration order, so that the position of each name equals
// its stored code.
BOOST_DESCRIBE_ENUM_BEGIN(TypeInfoBaseOperationScoAvant22)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant22, AIBO_NonDefini, AIBO_Creation,
    AIBO_CreationDepuisAncienneBase, AIBO_Conversion, AIBO_ImportAbsRetBase, AIBO_ImportAbsRetDBF,
    AIBO_ImportAutreBase, AIBO_ImportMoyenne, AIBO_ImportFichiersAppreciation, AIBO_ImportMaquette,
    AIBO_ImportAsciiEleve, AIBO_ImportAsciiLienGroupeEleve, AIBO_ImportOrientation,
    AIBO_ImportMotifAbsRet, AIBO_ImportAppreciation, AIBO_ImportInspecteurs, AIBO_ImportDisciplines,
    AIBO_ImportLoginsMDPProfs, AIBO_ImportLoginsMDPResponsables, AIBO_ImportLoginsMDPEleves,
    AIBO_ImportLoginsMDPPersonnels, AIBO_ImportLoginsMDPInspecteurs, AIBO_CreationGEP,
    AIBO_ImportGEPEleve, AIBO_ImportGEPMajEleve, AIBO_ImportGEPOrientation, AIBO_ImportGEPAbsRet,
    AIBO_ImportGEPMajProf, AIBO_ImportGEPProf, AIBO_CreationKIV, AIBO_ImportKIV,
    AIBO_ImportKIVMajEleve, AIBO_ImportKIVEleve, AIBO_ImportKIVMajProf, AIBO_ImportKIVAbsProf,
    AIBO_ImportKIVProf, AIBO_ImportKIVAuto, AIBO_ImportCOBAAbs, AIBO_CreationQT, AIBO_ImportQT,
    AIBO_ImportQTMajEleve, AIBO_ImportQTEleve, AIBO_ImportQTAuto, AIBO_CreationSCO, AIBO_ImportSCO,
    AIBO_ImportSCOMaj, AIBO_CreationSTS, AIBO_ImportSTSMaj)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant22,
                           AIBO_CreationSTS2emeEtablissement, AIBO_ImportSTSCorrespondance,
                           AIBO_ImportSTSMajEtNouveaux, AIBO_ImportSTSNouveaux,
                           AIBO_STSFusionDesEtablissements, AIBO_ImportSCOCodification,
                           AIBO_ImportSCOMajEtNouveaux, AIBO_CreationSCOEtAppartenance,
                           AIBO_ImportSCOEtAppartenance, AIBO_ImportSCOMajEtAppartenance,
                           AIBO_ImportSCOMajEtNouveauxEtAppartenance, AIBO_Fusion,
                           AIBO_ConversionGrilleHoraire, AIBO_CreationPROECO, AIBO_ImportPROECOMaj,
                           AIBO_CreationPROECO2emeEtablissement, AIBO_ImportPROECOCorrespondance,
                           AIBO_ImportPROECOMajEtNouveaux, AIBO_ImportPROECONouveaux,
                           AIBO_PROECOFusionDesEtablissements, AIBO_ImportAscii)
BOOST_DESCRIBE_ENUM_END(TypeInfoBaseOperationScoAvant22)
inline const char16_t* NomTypeDecrit(TypeInfoBaseOperationScoAvant22*) {
  return u"TypeInfoBaseOperationScoAvant22";
}

// The current operation named as the older code AValeur of the older
// enumeration AAncienne (the part after the prefix, "CIBO_ImportMoyenne" ->
// IBO_ImportMoyenne); IBO_NonDefini for a code outside the enumeration or a
// name the current one lacks. Through a table made once per enumeration
// from the two enumerations' names.
TypeInfoBaseOperation OperationInfoBaseDepuisAncienne(const TInfoType* AAncienne, int64_t AValeur);
// That table, indexed by the older code.
const std::vector<TypeInfoBaseOperation>& TableOperationsInfoBase(const TInfoType* AAncienne);

// The three older records have identical fields and differ only in the enumeration their Operation
// byte refers to. They remain separate types so that each form is tied to its own period and to
// its own translation table.
struct TypeNetInformationBaseScoAvant24 {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  // Holds 0 to 79 in a well-formed file. The number is translated by name, never cast to the
  // current enumeration.
  uint8_t Operation = 0;  // TypeInfoBaseOperationScoAvant24
  uint8_t ResultatOperation = 0;
  UString ComplementInfo;
  // The nested records of before 24 each start with an application name, so this record carries
  // that name twice: once inside ApplicationInfo.Version and once at the start of BaseInfo. Both
  // are dropped on reading.
  TypeInfoBaseApplicationAvant24 ApplicationInfo;
  TypeInfoBaseVersionAvant24 BaseInfo;
};
TS_DECRIRE_RECORD(TypeNetInformationBaseScoAvant24, (Ident, Date, Operation, ResultatOperation,
                                                     ComplementInfo, ApplicationInfo, BaseInfo))
struct TypeNetInformationBaseScoAvant23 {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  // Holds 0 to 71 in a well-formed file. A larger code that the current enumeration also covers
  // would pass a check against that one, so InformationBaseAvant24 compares it with this period's
  // maximum too.
  uint8_t Operation = 0;  // TypeInfoBaseOperationScoAvant23
  uint8_t ResultatOperation = 0;
  UString ComplementInfo;
  // The Avant24 nested types serve here too, since the layout of versions and application did not
  // change between these periods; only the operation codes did.
  TypeInfoBaseApplicationAvant24 ApplicationInfo;
  TypeInfoBaseVersionAvant24 BaseInfo;
};
TS_DECRIRE_RECORD(TypeNetInformationBaseScoAvant23, (Ident, Date, Operation, ResultatOperation,
                                                     ComplementInfo, ApplicationInfo, BaseInfo))
struct TypeNetInformationBaseScoAvant22 {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  // Holds 0 to 68 in a well-formed file; 61 means CreationPROECO here.
  uint8_t Operation = 0;  // TypeInfoBaseOperationScoAvant22
  uint8_t ResultatOperation = 0;
  UString ComplementInfo;
  TypeInfoBaseApplicationAvant24 ApplicationInfo;
  TypeInfoBaseVersionAvant24 BaseInfo;
};
TS_DECRIRE_RECORD(TypeNetInformationBaseScoAvant22, (Ident, Date, Operation, ResultatOperation,
                                                     ComplementInfo, ApplicationInfo, BaseInfo))

TS_FORME_SCO_EG_ECRITURE(TNetInformationBase, TypeInformationBase, TypeNetInformationBase)
TS_FORME_SCO_EG(TNetInformationBaseScoAvant24, TypeInformationBase,
                TypeNetInformationBaseScoAvant24)
TS_FORME_SCO_EG(TNetInformationBaseScoAvant23, TypeInformationBase,
                TypeNetInformationBaseScoAvant23)
TS_FORME_SCO_EG(TNetInformationBaseScoAvant22, TypeInformationBase,
                TypeNetInformationBaseScoAvant22)

// ============================== Declarations ===============================

const TDeclarationTableStockee& DeclarationInformationBase();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsInformationBase(TListeDeclarationsTables& AListe);

}  // namespace tessaron

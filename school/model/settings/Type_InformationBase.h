// The vocabulary of the base's history (TXiInformationBase): the operations
// done on a base, their results, the application that did them with its
// version, kind and country, and the mappings between these values and the
// application's own (TypeVersion, TypePaysDistribution, its kind number).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {

// Defines what a base's history can say of an operation: what was done, how it ended, and which
// application did it, under which version, kind and country. Each enumeration and record is paired
// with a description that lists its members by name. TypeInfoBaseApplication groups a version, a
// kind and a country, and the functions at the end translate these to and from the application's
// own numbering. Those functions cast low values directly, so the ranks of the kind and country
// lists are part of the mapping.
enum TypeInfoBaseResultatOperation : uint8_t { IBR_Ok, IBR_Echec };
// The description is a list apart from the enum: a value added above but not here is absent from
// it.
TS_DECRIRE_ENUM(TypeInfoBaseResultatOperation, IBR_Ok, IBR_Echec)

enum TypeInfoBasePaysDistribution : uint8_t {
  // Rank 0 is also the fallback of PaysDistributionInfoBase, so a country number of 0 or above 7
  // cannot be told from this one afterwards.
  IBP_FRANCE,
  IBP_ITALIE,
  IBP_BELGIQUE,
  IBP_SUISSE,
  IBP_PAYSBAS,
  IBP_ALLEMAGNE,
  IBP_ANGLETERRE,
  // Rank 7 is the upper bound tested in PaysDistributionInfoBase. A country added after it stays
  // out of reach of that mapping until the bound is raised too.
  IBP_MAROC
};
TS_DECRIRE_ENUM(TypeInfoBasePaysDistribution, IBP_FRANCE, IBP_ITALIE, IBP_BELGIQUE, IBP_SUISSE,
                IBP_PAYSBAS, IBP_ALLEMAGNE, IBP_ANGLETERRE, IBP_MAROC)

enum TypeInfoBaseTypeApplication : uint8_t {
  // Ranks 0 to 7 equal the application's kind numbers and are cast both ways, so 3 gives
  // IBTA_Relais and IBTA_Relais gives 3. Reordering them changes the meaning of the numbers.
  IBTA_Monoposte,
  IBTA_Client,
  IBTA_Serveur,
  IBTA_Relais,
  IBTA_ServeurHTTP,
  IBTA_Controleur,
  IBTA_ServiceWeb,
  IBTA_ClientAdministration,
  // From here on rank and kind number part: this rank is 8 for kind 12, and IBTA_NonDefini is rank
  // 9 for kind 13. The two constants near the end of the header carry the numbers.
  IBTA_Tulvanex,  // the teacher grading client
  IBTA_NonDefini
};
TS_DECRIRE_ENUM(TypeInfoBaseTypeApplication, IBTA_Monoposte, IBTA_Client, IBTA_Serveur, IBTA_Relais,
                IBTA_ServeurHTTP, IBTA_Controleur, IBTA_ServiceWeb, IBTA_ClientAdministration,
                IBTA_Tulvanex, IBTA_NonDefini)

enum TypeInfoBaseOperation : uint8_t {
  // The values are implicit and count from 0, so IBO_Creation is 1 and IBO_Conversion is 3. A
  // value inserted in the middle shifts all those after it, and a number kept from before would
  // then read as another operation.
  IBO_NonDefini,
  IBO_Creation,
  IBO_CreationDepuisAncienneBase,
  IBO_Conversion,
  IBO_ImportAbsRetBase,
  IBO_ImportAbsRetDBF,
  IBO_ImportMoyenne,
  IBO_ImportFichiersAppreciation,
  IBO_ImportMaquette,
  IBO_ImportAsciiEleve,
  IBO_ImportAsciiLienGroupeEleve,
  IBO_ImportOrientation,
  IBO_ImportMotifAbsRet,
  IBO_ImportAppreciation,
  IBO_ImportInspecteurs,
  IBO_ImportDisciplines,
  IBO_ImportLoginsMDPProfs,
  IBO_ImportLoginsMDPResponsables,
  IBO_ImportLoginsMDPEleves,
  IBO_ImportLoginsMDPPersonnels,
  IBO_ImportLoginsMDPInspecteurs,
  IBO_CreationGEP,
  IBO_ImportGEPEleve,
  IBO_ImportGEPMajEleve,
  IBO_ImportGEPOrientation,
  IBO_ImportGEPAbsRet,
  IBO_ImportGEPMajProf,
  IBO_ImportGEPProf,
  IBO_CreationKIV,
  IBO_ImportKIV,
  IBO_ImportKIVMajEleve,
  IBO_ImportKIVEleve,
  IBO_ImportKIVAffectationEleve,
  IBO_ImportKIVGroupesGAEVEleve,
  IBO_ImportKIVMajProf,
  IBO_ImportKIVAbsProf,
  IBO_ImportKIVProf,
  IBO_ImportKIVConseil,
  IBO_ImportKIVAuto,
  IBO_ImportCOBAAbs,
  IBO_CreationQT,
  IBO_ImportQT,
  IBO_ImportQTMajEleve,
  IBO_ImportQTEleve,
  IBO_ImportQTAffectationEleve,
  IBO_ImportQTAuto,
  IBO_CreationSCO,
  IBO_ImportSCO,
  IBO_ImportSCOMaj,
  IBO_CreationSTS,
  IBO_ImportSTSMaj,
  IBO_CreationSTS2emeEtablissement,
  IBO_ImportSTSCorrespondance,
  IBO_ImportSTSMajEtNouveaux,
  IBO_ImportSTSNouveaux,
  IBO_STSFusionDesEtablissements,
  IBO_ImportSCOCodification,
  IBO_ImportSCOMajEtNouveaux,
  IBO_CreationSCOEtAppartenance,
  IBO_ImportSCOEtAppartenance,
  IBO_ImportSCOMajEtAppartenance,
  IBO_ImportSCOMajEtNouveauxEtAppartenance,
  IBO_Fusion,
  IBO_ConversionGrilleHoraire,
  IBO_ModificationAnneeScolaire,
  IBO_ChangementAnneeScolaire,
  IBO_CreationPROECO,
  IBO_ImportPROECOMaj,
  IBO_CreationPROECO2emeEtablissement,
  IBO_ImportPROECOCorrespondance,
  IBO_ImportPROECOMajEtNouveaux,
  IBO_ImportPROECONouveaux,
  IBO_PROECOFusionDesEtablissements,
  IBO_ImportAscii,
  IBO_ImportEmploiDuTemps,
  IBO_CalculCours,
  IBO_CalculConseil,
  IBO_CalculRencontre,
  IBO_OptimisationEmploiDuTemps,
  IBO_OptimisationPermanence,
  IBO_ImportAutreBase,
  IBO_ImportAutreBaseAutorisation,
  IBO_ImportAutreBaseBulletin,
  IBO_ImportAutreBaseCahierDeTexte,
  IBO_ImportAutreBasePublipostage,
  IBO_ImportAutreBaseCompetence,
  IBO_ImportAutreBaseEmail,
  IBO_ImportAutreBaseEtablissement,
  IBO_ImportAutreBaseIdentifiantEtMdp,
  IBO_ImportAutreBaseInspecteurPedagogique,
  IBO_ImportAutreBaseMenuCantine,
  IBO_ImportAutreBaseOrientation,
  IBO_ImportAutreBaseProgression,
  IBO_ImportAutreBaseStage,
  IBO_ImportAutreBaseVieScolaire,
  // This is rank 95, the last of 96 values, well within the uint8_t underlying type. The
  // description below splits them 48 and 48, the first list ending at IBO_ImportSCO, so a value
  // appended here belongs at the end of the second list.
  IBO_RepartitionCoursDansGroupeSalle
};

// More values than one description list takes: two lists.
BOOST_DESCRIBE_ENUM_BEGIN(TypeInfoBaseOperation)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperation, IBO_NonDefini, IBO_Creation,
    IBO_CreationDepuisAncienneBase, IBO_Conversion, IBO_ImportAbsRetBase, IBO_ImportAbsRetDBF,
    IBO_ImportMoyenne, IBO_ImportFichiersAppreciation, IBO_ImportMaquette, IBO_ImportAsciiEleve,
    IBO_ImportAsciiLienGroupeEleve, IBO_ImportOrientation, IBO_ImportMotifAbsRet,
    IBO_ImportAppreciation, IBO_ImportInspecteurs, IBO_ImportDisciplines, IBO_ImportLoginsMDPProfs,
    IBO_ImportLoginsMDPResponsables, IBO_ImportLoginsMDPEleves, IBO_ImportLoginsMDPPersonnels,
    IBO_ImportLoginsMDPInspecteurs, IBO_CreationGEP, IBO_ImportGEPEleve, IBO_ImportGEPMajEleve,
    IBO_ImportGEPOrientation, IBO_ImportGEPAbsRet, IBO_ImportGEPMajProf, IBO_ImportGEPProf,
    IBO_CreationKIV, IBO_ImportKIV, IBO_ImportKIVMajEleve, IBO_ImportKIVEleve,
    IBO_ImportKIVAffectationEleve, IBO_ImportKIVGroupesGAEVEleve, IBO_ImportKIVMajProf,
    IBO_ImportKIVAbsProf, IBO_ImportKIVProf, IBO_ImportKIVConseil, IBO_ImportKIVAuto,
    IBO_ImportCOBAAbs, IBO_CreationQT, IBO_ImportQT, IBO_ImportQTMajEleve, IBO_ImportQTEleve,
    IBO_ImportQTAffectationEleve, IBO_ImportQTAuto, IBO_CreationSCO, IBO_ImportSCO)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperation, IBO_ImportSCOMaj, IBO_CreationSTS,
    IBO_ImportSTSMaj, IBO_CreationSTS2emeEtablissement, IBO_ImportSTSCorrespondance,
    IBO_ImportSTSMajEtNouveaux, IBO_ImportSTSNouveaux, IBO_STSFusionDesEtablissements,
    IBO_ImportSCOCodification, IBO_ImportSCOMajEtNouveaux, IBO_CreationSCOEtAppartenance,
    IBO_ImportSCOEtAppartenance, IBO_ImportSCOMajEtAppartenance,
    IBO_ImportSCOMajEtNouveauxEtAppartenance, IBO_Fusion, IBO_ConversionGrilleHoraire,
    IBO_ModificationAnneeScolaire, IBO_ChangementAnneeScolaire, IBO_CreationPROECO,
    IBO_ImportPROECOMaj, IBO_CreationPROECO2emeEtablissement, IBO_ImportPROECOCorrespondance,
    IBO_ImportPROECOMajEtNouveaux, IBO_ImportPROECONouveaux, IBO_PROECOFusionDesEtablissements,
    IBO_ImportAscii, IBO_ImportEmploiDuTemps, IBO_CalculCours, IBO_CalculConseil,
    IBO_CalculRencontre, IBO_OptimisationEmploiDuTemps, IBO_OptimisationPermanence,
    IBO_ImportAutreBase, IBO_ImportAutreBaseAutorisation, IBO_ImportAutreBaseBulletin,
    IBO_ImportAutreBaseCahierDeTexte, IBO_ImportAutreBasePublipostage,
    IBO_ImportAutreBaseCompetence, IBO_ImportAutreBaseEmail, IBO_ImportAutreBaseEtablissement,
    IBO_ImportAutreBaseIdentifiantEtMdp, IBO_ImportAutreBaseInspecteurPedagogique,
    IBO_ImportAutreBaseMenuCantine, IBO_ImportAutreBaseOrientation, IBO_ImportAutreBaseProgression,
    IBO_ImportAutreBaseStage, IBO_ImportAutreBaseVieScolaire, IBO_RepartitionCoursDansGroupeSalle)
BOOST_DESCRIBE_ENUM_END(TypeInfoBaseOperation)
inline const char16_t* NomTypeDecrit(TypeInfoBaseOperation*) {
  // The unnamed pointer parameter only selects the overload by type and is not read, so a null
  // pointer will do. This enum is described with the Boost macros directly rather than through
  // TS_DECRIRE_ENUM, and gives its name here by hand.
  return u"TypeInfoBaseOperation";
}

// A four-part version number.
struct TypeInfoBaseVersion {
  // The parts are 32 bits wide here, but TypeVersionDeVersion keeps one byte of each: 300 comes
  // out as 44. All four at 0 is also what VersionDeTypeVersion gives for a version without
  // numbers.
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
  // Two versions are equal when all four parts are; no order between versions is declared, so they
  // cannot be compared with less-than.
  friend bool operator==(const TypeInfoBaseVersion&, const TypeInfoBaseVersion&) = default;
};
TS_DECRIRE_RECORD(TypeInfoBaseVersion, (NoVersion, NoSousVersion, NoRelease, NoSousRelease))

// The application that did an operation.
struct TypeInfoBaseApplication {
  TypeInfoBaseVersion Version;
  UString IDNomProduit;
  // A record left at its defaults states a definite kind, rank 0, and not IBTA_NonDefini. Code
  // that does not know the kind has to set it.
  TypeInfoBaseTypeApplication TypeAppli = IBTA_Monoposte;
  // This default is the same value as the fallback of the country mapping.
  TypeInfoBasePaysDistribution PaysDistribution = IBP_FRANCE;
  UString TitreApplication;
};
TS_DECRIRE_RECORD(TypeInfoBaseApplication,
                  (Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication))

// The application's kind when it gives none (TypeApplicationDeInfoBase of
// IBTA_NonDefini).
inline constexpr uint8_t KTypeApplicationNonDefini = 13;
// The application kind of the teacher grading client.
inline constexpr uint8_t KTypeApplicationTulvanex = 12;

// The first four numbers of the version, 0 for those it lacks.
void VersionDeTypeVersion(const TypeVersion& AVersion, TypeInfoBaseVersion& AResultat);
// A version of four numbers, each kept to its low byte.
void TypeVersionDeVersion(const TypeInfoBaseVersion& AVersion, TypeVersion& AResultat);
// The mappings read the low seven bits of their argument.
// Countries 1 to 7 give the same rank, every other IBP_FRANCE.
TypeInfoBasePaysDistribution PaysDistributionInfoBase(TypePaysDistribution APays);
// Kinds 0 to 7 give the same rank, 12 IBTA_Tulvanex, every other
// IBTA_NonDefini.
TypeInfoBaseTypeApplication TypeApplicationInfoBase(uint8_t ATypeApplication);
// Ranks 0 to 7 give their number, IBTA_Tulvanex 12, every other 13.
uint8_t TypeApplicationDeInfoBase(TypeInfoBaseTypeApplication AType);

}  // namespace tessaron

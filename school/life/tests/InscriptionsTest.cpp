// The services this folder declares, compared with a table typed by hand:
// name and interface GUID, one row each; and the rights of their remote
// methods, each method having one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/services/InterfaceInvocable.h"
#include "school/frame/ServiceDeclare.h"
#include "school/life/tests/EleveEssai.h"

namespace tessaron {
namespace test_inscriptions_vie_scolaire {

// Fixes the identity of each service: a GUID or a name changed by accident fails here. The
// expected values are typed out and not computed, since values taken from the declarations would
// agree with them whatever they were.
TEST(InscriptionsVieScolaire, CommeAttendu) {
  // Being a map, the table is compared by name and the order of its rows has no effect. A name
  // typed twice would keep its first row and drop the second silently. The GUID must be written
  // exactly as VersTexte gives it, with braces and capital letters, because the comparison is
  // between plain strings. Adding, renaming or removing a service declared under this folder calls
  // for the same change here.
  const std::map<std::string, std::string> KAttendus = {
      {"TServiceAbsenceEleve", "{07F6BFCB-877F-4DA2-BD31-F50AD23E1709}"},
      {"TServiceAbsenceInternat", "{3EB18C3D-6CDD-42D8-9C3B-8A9BEC7C8B59}"},
      {"TServiceAbsenceRepas", "{B8C035BC-240C-4D0A-BB03-6E02E118B70F}"},
      {"TServiceAbsenceRessource", "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}"},
      {"TServiceActeMedical", "{11841725-73C1-47B6-9A9A-9FC2699F764A}"},
      {"TServiceActeurDossier", "{A3202AF9-B3A2-46DE-B27C-C99654522E27}"},
      {"TServiceCommunication", "{757D564F-6E98-44B4-84F6-220B9E46F888}"},
      {"TServiceBourse", "{16C948C5-5C81-4771-8D5F-49EF4649A3BA}"},
      {"TServiceCompagnieAssurance", "{3DEBB60E-B3A4-4381-9D31-72F7050BD248}"},
      {"TServiceContrat", "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}"},
      {"TServiceControleDemiPension", "{092AFBE0-E13D-4CF7-8F0A-AAC411B20F82}"},
      {"TServiceConvocationVieScolaire", "{B0F28E62-47EB-4EAB-93CD-90CF34F25693}"},
      {"TServiceConvocationVieScolaireEvenement", "{4CA9EDCD-45A2-44D9-A3C8-21AF50F076C9}"},
      {"TServiceCoordonnees", "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}"},
      {"TServiceCoordonneesMemoire", "{1D33971E-4492-45CD-82A2-706F86228B28}"},
      {"TServiceCorrespondance", "{A1F92665-F4DF-478E-AA17-965F920F1584}"},
      {"TServiceDispense", "{F4D155C6-3590-4A31-8CA8-BC0234170410}"},
      {"TServiceDocJointEleve", "{CA28E849-BC51-4306-A618-BDDE9A26AB89}"},
      {"TServiceDocJointEleveServeur", "{FBCEF9D8-C87C-4FEB-B0C3-97EB8DA8C79C}"},
      {"TServiceDocJointEtablissement", "{88485277-A4C9-4FD6-BBB4-6D61A391C49C}"},
      {"TServiceDocJointEtablissementServeur", "{68644148-24D3-4918-AFC5-9287F2DDABC3}"},
      {"TServiceDocumentJoint", "{0B3ACFAB-2DF0-4805-AE59-B9DCFF021167}"},
      {"TServiceDocumentJointServeur", "{4F8719F6-7C34-4F8E-B097-EB615D057844}"},
      {"TServiceDomaineProfessionnel", "{608266F8-98EC-4894-BE7B-BEE2C102B749}"},
      {"TServiceDossier", "{70B7DADC-4393-4490-9E4E-6F97F42F1737}"},
      {"TServiceDossierMedical", "{8832A548-23D8-4102-905C-D700B0BD8488}"},
      {"TServiceElementDossier", "{7102C89D-EEA8-4A78-8D7F-471ECD0D6EC7}"},
      {"TServiceEleve", "{9A9ECF4F-FFCA-422E-9C8E-92BC88E7E8C7}"},
      {"TServiceEleveGEP", "{7D1DE729-F829-4D25-A351-3D78B6F3A28D}"},
      {"TServiceEleveGEPDirect", "{B86D2FF0-A692-4962-9BB3-3511FC6B6C85}"},
      {"TServiceEleveHistorique", "{52712B38-A965-46F0-977C-621FC73ECC14}"},
      {"TServiceInfoMedicale", "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}"},
      {"TServiceIssueInterventionInfirmerie", "{8A2F3011-CB37-4A20-8AF7-302517E99F3E}"},
      {"TServiceLieuDossier", "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}"},
      {"TServiceLettreEnvoyee", "{E6AABD7E-E761-4926-9315-5BDB60BF5097}"},
      {"TServiceLettreEnvoyeeServeur", "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}"},
      {"TServiceLettreType", "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}"},
      {"TServiceLettreTypeServeur", "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}"},
      {"TServiceMailType", "{8D06BF61-2985-4B3F-BE7E-335993A67557}"},
      {"TServiceEntreprise", "{203FBE87-E62A-406A-82CD-861A5E9AE3D4}"},
      {"TServiceFonctionEntreprise", "{E59B2996-35B5-4788-846C-D563985E6AEA}"},
      {"TServiceGestionDEP", "{459DDD4C-C0C5-4DB1-9A59-7142A85AA0BE}"},
      {"TServiceGestionExportDonneesVersENT", "{27134237-B7AA-4536-8C10-3CA9D92761E0}"},
      {"TServiceInternetAliment", "{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}"},
      {"TServiceInternetRelationRepasAliment", "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}"},
      {"TServiceInternetRepas", "{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}"},
      {"TServiceLienParente", "{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}"},
      {"TServiceMaitreDeStage", "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}"},
      {"TServiceMetier", "{BC540842-AFF1-468F-B9F9-30B5C23E90DD}"},
      {"TServiceInternetCategorie", "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}"},
      {"TServiceInternetCategorieServeur", "{75320013-4E5E-4F36-BE48-93EEA57B1E09}"},
      {"TServiceInternetEnumere", "{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}"},
      {"TServiceInternetEvenement", "{8C7BF32A-4741-404B-B087-4B1D3C563732}"},
      {"TServiceInternetInfosDiverses", "{337F2A76-332B-4121-8041-7FBCE30B1BE4}"},
      {"TServiceInternetListeReponse", "{2F227C19-453C-4606-B77B-F5BF63321748}"},
      {"TServiceInternetRelationActualiteDocJointEtablissement",
       "{B7EE31AB-528B-446E-AFE8-4C3DA0379E35}"},
      {"TServiceInternetRelationActualitePublic", "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}"},
      {"TServiceInternetRelationEvenementDocJointEtablissement",
       "{1FD789A0-8C77-4F60-89A2-6A1CE3E619EE}"},
      {"TServiceInternetRelationEvenementPublic", "{DE5E72F2-E631-4DB4-91A1-F2E24293B957}"},
      {"TServiceInternetReponseQuest", "{7C104624-D25E-4027-B305-498C12B9515F}"},
      {"TServiceMemoEleve", "{0BAD647C-62C7-42E0-BD2B-BD24149C24C4}"},
      {"TServiceModeleOrientation", "{97485690-254D-423B-A2D9-1746E99BFC70}"},
      {"TServiceMotifAbsenceEleve", "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}"},
      {"TServiceMotifDeSortie", "{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}"},
      {"TServiceMotifRetard", "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}"},
      {"TServiceNaturePunition", "{F54FBCD5-4190-412E-B48F-164240EB6B3A}"},
      {"TServiceNatureSanction", "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}"},
      {"TServiceObjetDossier", "{050F5373-3098-415C-9F3D-7C7CD9092C4D}"},
      {"TServicePassageInfirmerie", "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}"},
      {"TServiceProgrammationPunition", "{BC54040A-453D-4FA4-B8D6-71449E9C7746}"},
      {"TServicePhotoEleve", "{FB1579B1-4AF5-4759-B9BF-BC11687FC4B9}"},
      {"TServiceMutuelle", "{FA0AE06F-C5B4-4F24-8C9C-2B4D401963F4}"},
      {"TServiceOffreDeStage", "{9FAE295B-341A-41B3-8470-1271532F83DE}"},
      {"TServiceProfession", "{C7A58B40-7976-409C-AF40-15B2C16EF874}"},
      {"TServiceObservation", "{39B275E6-AE1E-4F83-8010-52BE6F980EBE}"},
      {"TServiceObservationIndividuEleve", "{656BE2E2-EBAB-493C-AABA-0A08FAE34BD7}"},
      {"TServiceOrientation", "{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}"},
      {"TServiceOrientationEleve", "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}"},
  };
  // Has the same type as the table, so the two can be compared in one step and printed in full by
  // the test framework when they differ.
  std::map<std::string, std::string> LDeclares;
  // The path selects the declarations made under this folder; those of other folders do not enter
  // the comparison. Names and GUIDs are converted to UTF-8 to match the narrow strings of the
  // table. If two declarations had the same name, the later one would replace the earlier in the
  // map.
  for (const TDeclarationService* d : ServicesDeclaresDe("school/life/"))
    LDeclares[VersUtf8(d->Nom)] = VersUtf8(d->Interface.VersTexte());
  // Equality works in both directions: a service declared without a row, a row without a
  // declaration and a different GUID all fail. A comparison limited to the rows of the table would
  // miss the first case.
  EXPECT_EQ(LDeclares, KAttendus);
}

// Every method of the declared interfaces carries a right: none is left
// open to a consulting connection by omission.
TEST(InscriptionsVieScolaire, UnDroitParMethode) {
  // Walks the declarations themselves and not the typed table, so a new service is checked without
  // any change here. With no declaration at all the loop would check nothing; in that case
  // CommeAttendu fails, since its table is not empty.
  for (const TDeclarationService* d : ServicesDeclaresDe("school/life/")) {
    // The description of the methods is found through the interface's GUID, the same one the table
    // above lists, and not through the service's name.
    const TInterfaceInvocable* i = InterfaceInvocable(d->Interface);
    // A fatal check, because the pointer is dereferenced just below. It ends the test at the first
    // interface without a description and names the service, so the services after it are not
    // examined in that run.
    ASSERT_TRUE(i) << VersUtf8(d->Nom);
    // Not fatal, unlike the check above: one run reports all the methods lacking a right in the
    // interfaces it reaches, each as service.method. The test asks that a right be present, not
    // which one it is, so choosing the wrong right for a method would not fail here.
    for (const TInfoMethodeType& m : i->Methodes())
      EXPECT_FALSE(m.Droit.empty()) << VersUtf8(d->Nom) << "." << VersUtf8(m.Nom);
  }
}

}  // namespace test_inscriptions_vie_scolaire
}  // namespace tessaron

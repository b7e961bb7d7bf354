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

TEST(InscriptionsVieScolaire, CommeAttendu) {
  const std::map<std::string, std::string> KAttendus = {
      {"TServiceAbsenceEleve", "{07F6BFCB-877F-4DA2-BD31-F50AD23E1709}"},
      {"TServiceAbsenceInternat", "{3EB18C3D-6CDD-42D8-9C3B-8A9BEC7C8B59}"},
      {"TServiceAbsenceRepas", "{B8C035BC-240C-4D0A-BB03-6E02E118B70F}"},
      {"TServiceAbsenceRessource", "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}"},
      {"TServiceActeurDossier", "{A3202AF9-B3A2-46DE-B27C-C99654522E27}"},
      {"TServiceControleDemiPension", "{092AFBE0-E13D-4CF7-8F0A-AAC411B20F82}"},
      {"TServiceConvocationVieScolaire", "{B0F28E62-47EB-4EAB-93CD-90CF34F25693}"},
      {"TServiceConvocationVieScolaireEvenement", "{4CA9EDCD-45A2-44D9-A3C8-21AF50F076C9}"},
      {"TServiceCoordonnees", "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}"},
      {"TServiceCorrespondance", "{A1F92665-F4DF-478E-AA17-965F920F1584}"},
      {"TServiceDispense", "{F4D155C6-3590-4A31-8CA8-BC0234170410}"},
      {"TServiceDocJointEleve", "{CA28E849-BC51-4306-A618-BDDE9A26AB89}"},
      {"TServiceDocJointEtablissement", "{88485277-A4C9-4FD6-BBB4-6D61A391C49C}"},
      {"TServiceDossier", "{70B7DADC-4393-4490-9E4E-6F97F42F1737}"},
      {"TServiceElementDossier", "{7102C89D-EEA8-4A78-8D7F-471ECD0D6EC7}"},
      {"TServiceEleve", "{9A9ECF4F-FFCA-422E-9C8E-92BC88E7E8C7}"},
      {"TServiceEleveGEPDirect", "{B86D2FF0-A692-4962-9BB3-3511FC6B6C85}"},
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
      {"TServiceLieuDossier", "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}"},
      {"TServiceMemoEleve", "{0BAD647C-62C7-42E0-BD2B-BD24149C24C4}"},
      {"TServiceModeleOrientation", "{97485690-254D-423B-A2D9-1746E99BFC70}"},
      {"TServiceMotifAbsenceEleve", "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}"},
      {"TServiceMotifRetard", "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}"},
      {"TServiceObjetDossier", "{050F5373-3098-415C-9F3D-7C7CD9092C4D}"},
      {"TServiceObservation", "{39B275E6-AE1E-4F83-8010-52BE6F980EBE}"},
      {"TServiceObservationIndividuEleve", "{656BE2E2-EBAB-493C-AABA-0A08FAE34BD7}"},
      {"TServiceOrientationEleve", "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}"},
      {"TServiceRegimeSortie", "{986DD9FE-7836-45C7-913C-968417D00F79}"},
  };
  std::map<std::string, std::string> LDeclares;
  for (const TDeclarationService* d : ServicesDeclaresDe("school/life/"))
    LDeclares[VersUtf8(d->Nom)] = VersUtf8(d->Interface.VersTexte());
  EXPECT_EQ(LDeclares, KAttendus);
}

// Every method of the declared interfaces carries a right: none is left
// open to a consulting connection by omission.
TEST(InscriptionsVieScolaire, UnDroitParMethode) {
  for (const TDeclarationService* d : ServicesDeclaresDe("school/life/")) {
    const TInterfaceInvocable* i = InterfaceInvocable(d->Interface);
    ASSERT_TRUE(i) << VersUtf8(d->Nom);
    for (const TInfoMethodeType& m : i->Methodes())
      EXPECT_FALSE(m.Droit.empty()) << VersUtf8(d->Nom) << "." << VersUtf8(m.Nom);
  }
}

}  // namespace test_inscriptions_vie_scolaire
}  // namespace tessaron

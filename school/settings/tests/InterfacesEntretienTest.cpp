// The housekeeping and base-wide interfaces as a remote caller meets them:
// each method in its slot with the right it needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/grading/ServiceSco_BasesProfesseurs.h"
#include "school/interfaces/life/ServiceSco_AnneePrecedente.h"
#include "school/interfaces/settings/ServiceDepersonnalisation.h"
#include "school/interfaces/settings/ServiceMailevaCP.h"
#include "school/interfaces/settings/ServiceSco_ArchivageSauvegarde.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/interfaces/settings/ServiceSco_RapportDImport.h"

namespace tessaron {
namespace test_interfaces_entretien {
namespace {

// "Method" for AdministrateurOuSuperviseur, "Method:Right" otherwise,
// "Method:" for none.
std::vector<std::string> Slots(const TGUID& AGuid) {
  std::vector<std::string> r;
  const TInterfaceInvocable* i = InterfaceInvocable(AGuid);
  // An interface without an invocable description gives an empty list, so the comparison in the
  // test fails instead of dereferencing a null pointer.
  if (!i) return r;
  // The order of Methodes() is kept, so a method that changes slot is seen as well as one that is
  // renamed, added or dropped. A method "Lire" with the right "Lecture" would give "Lire:Lecture";
  // with the administrator's or supervisor's right it would give "Lire" alone.
  for (const TInfoMethodeType& m : i->Methodes())
    r.push_back(VersUtf8(m.Nom) +
                (m.Droit == u"AdministrateurOuSuperviseur" ? "" : ":" + VersUtf8(m.Droit)));
  return r;
}

// Compares the whole slot list of each interface with the expected one: a method inserted in the
// middle shifts the following slots and fails here, even when its name and right are correct.
TEST(InterfacesEntretien, SlotsEtDroits) {
  struct TCas {
    const char* Nom;
    TGUID Guid;
    std::vector<std::string> Slots;
  };
  // An expected name without a colon asserts the administrator's or supervisor's right. It does
  // not mean that the right was left unchecked; a method with no right at all would have to be
  // listed with a trailing colon.
  const TCas KCas[] = {
      {"IServiceArchivage",
       IServiceArchivage::IID,
       {"ModifierArchivageActif", "ModifierOptionsArchivage", "ModifierHeureArchivage",
        "ModifierNombreArchivesMax", "ModifierRepertoireArchivage", "ModifierDateProchainArchivage",
        "ModifierAvecPhoto", "ModifierAvecDocJoint", "ModifierAvecLettreType",
        "ModifierParametres"}},
      {"IServiceSauvegarde",
       IServiceSauvegarde::IID,
       {"ModifierSauvegardeActive", "ModifierFrequenceSauvegarde", "ModifierRepertoireSauvegarde",
        "ModifierCompteurDerniereSauvegarde", "ModifierDateDerniereSauvegarde",
        "ModifierParametres"}},
      {"IServiceRapportDImport",
       IServiceRapportDImport::IID,
       {"Creer", "Modifier", "Supprimer", "RecupererStreamFichier:Lecture"}},
      {"IServiceMailevaCP",
       IServiceMailevaCP::IID,
       {"Envoyer", "ModifierIdentifiants", "GetIdentifiants", "IdentifiantsSaisis:Lecture"}},
      {"IServiceAnneePrecedente", IServiceAnneePrecedente::IID, {"CreerSurModele", "Supprimer"}},
      {"IServiceBasesProfesseurs",
       IServiceBasesProfesseurs::IID,
       {"CreerBaseTulvanexProfesseurSurModele", "CreerInfosBaseProf", "ModifierInfosBaseProf",
        "SupprimerInfosBaseProf", "SupprimerTableauInfosBaseProf"}},
      {"IServiceDepersonnalisation",
       IServiceDepersonnalisation::IID,
       {"SupprimerDonneesEleveDePlusDUnAn"}},
      {"IServiceInformationBase",
       IServiceInformationBase::IID,
       {"CreerSurModele", "Creer", "CreerEnErreur", "ModifierResultatOperation", "Supprimer",
        "SupprimerTableau", "SupprimerToutes"}},
  };
  for (const TCas& c : KCas) {
    // Names the interface in a failure. As the comparison is an EXPECT, one interface that differs
    // does not stop the following ones from being checked.
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Slots(c.Guid), c.Slots);
  }
}

}  // namespace
}  // namespace test_interfaces_entretien
}  // namespace tessaron

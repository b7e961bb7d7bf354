// The wire contract of the forecast interfaces: GUIDs, methods in slot
// order from slot 3 with their out parameters, and the right each asks of a
// remote caller, against tables typed from the contract.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"

namespace tessaron {
namespace essai_interfaces_previsionnel {
namespace {

// "Method", then " !" for AdministrateurOuSuperviseur, " ?right" for any
// right but Base.Modifier.
std::vector<std::string> Methodes(const TGUID& AGuid) {
  // An unregistered GUID gives an empty list, not a null dereference, so the test reports it as a
  // mismatch with the expected names.
  std::vector<std::string> r;
  const TInterfaceInvocable* i = InterfaceInvocable(AGuid);
  if (!i) return r;
  // The entries are kept in the order the registration gives them. The later vector comparison
  // therefore checks position as well as name: two methods swapped in the registration fail even
  // though both names are present.
  for (const TInfoMethodeType& m : i->Methodes()) {
    std::string s = VersUtf8(m.Nom);
    // A bare name is an assertion too: it says that the right is Base.Modifier. A method whose
    // right changed to, say, Base.Lire would come out as "Supprimer ?Base.Lire" and no longer
    // match the plain "Supprimer" of the table.
    if (m.Droit == u"AdministrateurOuSuperviseur")
      s += " !";
    else if (m.Droit != u"Base.Modifier")
      s += " ?" + VersUtf8(m.Droit);
    r.push_back(s);
  }
  return r;
}

TEST(InterfacesPrevisionnel, MethodesEtDroitsDansLOrdreDesSlots) {
  // Guid is the contract's text typed by hand and Iid the constant of the C++ header. Keeping both
  // lets the test catch a header whose GUID has drifted from the contract.
  struct Cas {
    const char* Guid;
    TGUID Iid;
    std::vector<std::string> Methodes;
  };
  // The rows are literals and must stay so: a table built from the registration would agree with
  // it whatever it held. A new method goes at the slot where the interface declares it, with its
  // mark if its right is not Base.Modifier.
  const Cas LCas[] = {
      {"{76FC294B-8092-464C-A53E-8FBB0F46B77B}",
       IServiceServicePrevisionnel::IID,
       {"CreerSurModele",
        "CreerFilsEnGroupe",
        "CreerSelonRelationMatiereMEFPourClassePrev",
        "ModifierSurModele",
        "ModifierDesactive",
        "ModifierDesactiveTableau",
        "ModifierAlignementMatierePrevisionnel",
        "ModifierAlignementMatierePrevisionnelTableau",
        "ModifierDiscipline",
        "ModifierDisciplineTableau",
        "ModifierEffectif",
        "ModifierEffectifTableau",
        "ModifierPonderation",
        "ModifierPonderationTableau",
        "ModifierModaliteDElection",
        "ModifierMatiere",
        "ModifierMatiereTableau",
        "ModifierCreationManuelle",
        "ModifierCreationManuelleTableau",
        "ModifierNombreDeFils",
        "ActualisationDureeClasseEntiere",
        "ActualisationDureeDedoublee",
        "ActualisationDureeReduite",
        "ActualisationDuree",
        "ModifierPere",
        "CreerFilsDePere",
        "CreerRegroupement",
        "CreerAlignement",
        "SupprimerAlignement",
        "DetacherDAlignement",
        "ActualisationDureeTableau",
        "DetacherTableauDAlignement",
        "CreerSelonRelationClassePrevMEF",
        "CreerDeMEFPourClassePrev",
        "ForcerDesactivationCrees !",
        "Supprimer",
        "SupprimerTableau",
        "DetacherDeSesRegroupements",
        "DetacherTableauDeSesRegroupements"}},
      {"{3889E2EA-50CF-4D4D-95D8-29986C72F204}",
       IServiceStructureClassePrev::IID,
       {"CreerSurModele", "Creer", "ModifierDiscipline", "ModifierDisciplineTableau",
        "ModifierEffectif", "ModifierNombreStructures", "ModifierNombreStructuresTableau",
        "CreerDeServicePrevPourGenresDuree", "Regrouper", "SupprimerLeRegroupement",
        "SupprimerDeServicePrevPourGenresDuree", "Supprimer"}},
      {"{F0771858-9D35-4085-A0C3-90E5C10DDB60}",
       IServiceStructurePRV::IID,
       {"CreerSurModele", "Creer", "CreerDeRelationMatiereMEF", "ModifierNiveau",
        "ModifierNiveauTableau", "ModifierMatiere", "ModifierSousMatiere",
        "ModifierSousMatiereTableau", "ModifierDiscipline", "ModifierDisciplineTableau",
        "ModifierPonderation", "ModifierPonderationTableau", "ModifierDureeMEF",
        "ModifierNombreClasses", "ModifierNombreGroupes", "ModifierModalite", "Supprimer",
        "SupprimerTableau", "CalculerNombreStructures !"}},
  };
  // Both checks are EXPECT, so one wrong interface does not hide the results of the next, and the
  // trace names the GUID at fault.
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Guid);
    EXPECT_EQ(VersUtf8(c.Iid.VersTexte()), c.Guid);
    EXPECT_EQ(Methodes(c.Iid), c.Methodes);
  }
}

}  // namespace
}  // namespace essai_interfaces_previsionnel
}  // namespace tessaron

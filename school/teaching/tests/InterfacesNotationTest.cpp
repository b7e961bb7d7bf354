// The slots of the grading interfaces, in the order and with the rights a
// remote client relies on, typed from their contracts: a method moved or a
// right changed breaks the clients' calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_AppreciationGenerique.h"
#include "school/interfaces/grading/ServiceSco_AvisChefDEtablissement.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauPeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/life/ServiceSco_AvisOrientation.h"
#include "school/interfaces/life/ServiceSco_CommentaireOrientation.h"
#include "school/interfaces/structure/ServiceSco_Ponderation.h"

namespace tessaron {
namespace {

// Each slot "Method", with ":Right" when it is not Base.Modifier.
struct TCasInterface {
  // Goes only into the failure message, so the comparison never depends on it.
  const char* Nom;
  // The key by which the registered interface is looked up; the slots read under it are compared
  // with this same row.
  TGUID Guid;
  // The expected slots in registration order. The lists are compared as vectors, so position
  // counts: two entries swapped fail just as a missing one does.
  std::vector<std::string> Slots;
};

// Renders a registered interface in the notation of the expected table, so that a plain vector
// comparison covers names, rights, order and number of slots at once. A method "Supprimer" with
// the right "AdministrateurOuSuperviseur" becomes "Supprimer:AdministrateurOuSuperviseur", while
// "Creer" with "Base.Modifier" stays "Creer".
std::vector<std::string> Slots(const TGUID& AGuid) {
  std::vector<std::string> r;
  const TInterfaceInvocable* i = InterfaceInvocable(AGuid);
  // An interface that is not registered gives an empty list. Each row of the table expects at
  // least one slot, so this shows as a failed comparison that names the interface instead of a
  // null dereference.
  if (!i) return r;
  // The registration order is kept on purpose: sorting here would hide a moved method, which is
  // one of the two things the test must catch. The default right is left out of the text, so a
  // right changed to or from "Base.Modifier" also alters the string.
  for (const TInfoMethodeType& m : i->Methodes())
    r.push_back(VersUtf8(m.Nom) + (m.Droit == u"Base.Modifier" ? "" : ":" + VersUtf8(m.Droit)));
  return r;
}

// Holds the expected contract in literal form instead of deriving it from the interfaces; derived
// values would move together with the code and the test could no longer see a change.
TEST(InterfacesNotation, SlotsEtDroits) {
  // The colon belongs to the suffix, so "Supprimer" + A is already a full slot. It must be a
  // std::string: two string literals cannot be joined with +.
  const std::string A = ":AdministrateurOuSuperviseur";
  // Each row gives the complete list of its interface. A method added to an interface needs its
  // entry here at the same position, since an extra slot fails the comparison too, even at the
  // end.
  const TCasInterface KCas[] = {
      {"IServiceAppreciation",
       IServiceAppreciation::IID,
       {"CreerSurModele", "Creer", "Modifier", "ModifierIntitule", "ModifierEvolution", "Supprimer",
        "SupprimerTableau", "CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode",
        "CopieAppreciationsDeServiceVersService"}},
      {"IServiceAppreciationAnnuelle",
       IServiceAppreciationAnnuelle::IID,
       {"CreerSurModele", "Creer", "Modifier", "ModifierLibelle", "Supprimer"}},
      {"IServiceAppreciationGenerique",
       IServiceAppreciationGenerique::IID,
       {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"}},
      {"IServiceAvisChefDEtablissement",
       IServiceAvisChefDEtablissement::IID,
       {"CreerSurModele", "ModifierSurModele", "ModifierLibelle", "ModifierOrdre",
        "ModifierActivation", "Supprimer" + A, "SupprimerTableau" + A}},
      {"IServiceAvisOrientation",
       IServiceAvisOrientation::IID,
       {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer" + A, "SupprimerTableau" + A}},
      {"IServiceCommentaireOrientation",
       IServiceCommentaireOrientation::IID,
       {"Creer", "Modifier", "ModifierSurModele", "Supprimer" + A}},
      {"IServicePeriodeNotation",
       IServicePeriodeNotation::IID,
       {"Creer" + A, "CreerAvecDates" + A, "Modifier", "ModifierLibelle", "ModifierAbreviation",
        "ModifierDateDebut", "ModifierDateDebutTableau", "ModifierDateFin",
        "ModifierDateFinTableau", "ModifierDateDebutEtFin", "Supprimer" + A}},
      {"IServicePonderation",
       IServicePonderation::IID,
       {"CreerSurModele", "Creer", "ModifierNumerateur", "ModifierDenominateur",
        "ModifierDepuisSTSWEB", "ModifierDepuisSTSWEBTableau", "ModifierNumerateurDenominateur",
        "Supprimer" + A}},
      {"IServiceRelationPeriodeNotationService",
       IServiceRelationPeriodeNotationService::IID,
       {"CreerSurModele",
        "Creer",
        "Modifier",
        "ModifierPeriodeActive",
        "ModifierMoyenneParSousMatiere",
        "ModifierRefBulletinSurLaClasse",
        "ModifierAvecBonus",
        "ModifierUniquementNotesSupA10",
        "ModifierCoefficientService",
        "ModifierCoefficientNoteHaute",
        "ModifierCoefficientNoteBasse",
        "ModifierArrondi",
        "ModifierArrondiMoyClasseGroupe",
        "InverserActivitePeriode",
        "ModifierActivitePeriodeEtServicesConnexes",
        "ModifierActiviteServiceConnexesPourTableau",
        "ModifierNombreECTS",
        "ModifierSeuilECTS",
        "Supprimer",
        "SupprimerTableau"}},
      {"IServiceRelationPeriodeNotationEleve",
       IServiceRelationPeriodeNotationEleve::IID,
       {"CreerSurModele", "Creer", "ModifierPeriodeNotation", "ModifierMention",
        "ModifierCommentaire", "Supprimer", "SupprimerTableau"}},
      {"IServiceRelationNiveauPeriodeNotation",
       IServiceRelationNiveauPeriodeNotation::IID,
       {"CreerSurModele", "Creer", "Supprimer"}},
      {"IServiceRelationEleveService",
       IServiceRelationEleveService::IID,
       {"Creer", "ModifierBonus", "ModifierRelationPeriodeNotationService", "Supprimer",
        "SupprimerTableau"}},
      {"IServiceHistorique",
       IServiceHistorique::IID,
       {"CreerSurModele", "Modifier", "ModifierIdentPere", "ModifierNumeroClasse",
        "ModifierNumeroMetaMatiere", "ModifierNumeroNiveau", "ModifierNumeroEleve",
        "ModifierNumeroProfesseur", "ModifierMoyenneEleve", "ModifierMoyenneClasse",
        "Supprimer" + A, "SupprimerTableau" + A, "ModifierNumeroMetaMatiereTableau"}},
  };
  // EXPECT and not ASSERT, so one broken interface does not hide the state of those after it in
  // the table.
  for (const TCasInterface& c : KCas) EXPECT_EQ(Slots(c.Guid), c.Slots) << c.Nom;
}

}  // namespace
}  // namespace tessaron

/*
 * Changes the state, place, length and date of council courses through one common path. Each
 * public method supplies a small function that alters the record or refuses; Ecrire reads the
 * course, filters on its status, applies the function and writes. Changes that touch the place go
 * through ChangerEtReplacer, which adds a transaction and then cleans up around the council that
 * owns the course. Locking, unlocking and dating use Ecrire alone, since the place does not move.
 */
#include "school/structure/ImplServiceSco_CoursConseilDeClasse.h"

#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ProxyServiceCoursTransactionnel.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace cours_conseil {

// Written along with the states APoser and EnEchec, so that no former place remains in the record.
constexpr uint32_t KPlaceNonPlace = 65535;

bool EstConseil(const TypeCours& c) {
  return c.StatutCours == TypeStatutCours::ConseilDeClasse;
}

// The state AAvant becomes AApres; false, nothing changed, from any other.
bool Basculer(TypeCours& c, TypeEtatCours AAvant, TypeEtatCours AApres) {
  // The false makes Ecrire skip the write, so locking a course that is already locked does not
  // even change its date.
  if (c.Etat != AAvant) return false;
  c.Etat = AApres;
  return true;
}

}  // namespace cours_conseil

using namespace cours_conseil;

TServiceCoursConseilDeClasse::TServiceCoursConseilDeClasse(TListeProxiesServicesInvocables* AListe,
                                                           TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceAccesCoursDirect(AListe, ANetBase, ABase) {}

void TServiceCoursConseilDeClasse::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceCoursTransactionnel(
      IServiceCoursConseilDeClasse::IID, B, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* c = B->XiCours();
        // Methods and parameters are matched by text, so renaming one in the interface means
        // changing it here too; the compiler does not notice a difference.
        for (const char16_t* m : {u"Depositionner", u"Deverrouiller", u"Verrouiller",
                                  u"ModifieEtatPlaceEtDuree", u"ModifierDerniereModif"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCours", c);
        DeclarerSerialisateurNumeroArticle(i, u"DepositionnerTableau", u"ATableauCours.Elements",
                                           c);
      }));
}

bool TServiceCoursConseilDeClasse::Ecrire(uint32_t ANumeroCours,
                                          const std::function<bool(TypeCours&)>& AChanger) {
  // Raises for an unknown number before anything is read.
  TCustomXi::VerifierArticleExiste(FBase->XiCours(), ANumeroCours, false);
  TypeCours c;
  LireCours(ANumeroCours, c);
  // The status is tested first, so AChanger is never run on a course that is not a council's.
  if (!EstConseil(c) || !AChanger(c)) return false;
  DoModifierCours(ANumeroCours, c);
  return true;
}

void TServiceCoursConseilDeClasse::LibererCoursMaintenus(uint32_t AConseil) {
  // Only a council that keeps courses has something to release.
  if (FBase->XiRelationConseilCoursMaintenu()->ListerCoursMaintenusDuConseil(AConseil).empty())
    return;
  ServiceRequis<IServiceConseilDeClasse>(FBase)->SupprimerMaintiensDeCoursSousConseil(AConseil);
}

void TServiceCoursConseilDeClasse::OterEtiquettesDeSession(uint32_t AConseil) {
  // Limits the removal to the domain of the council's session: labels the same courses carry
  // outside it stay.
  const TypeDomaine W = FBase->RequetesSessionsConseil()->DomaineDeSession(
      FBase->XiConseilDeClasse()->GetNumeroSession(AConseil));
  TXiRelationCoursEtiquette* LEtiquetages = FBase->XiRelationCoursEtiquette();
  for (uint32_t c : FBase->RequetesConseils()->CoursGenantsEtiquetesDuConseil(AConseil))
    if (!LEtiquetages->ListerEtiquetagesDuCoursSurDomaine(c, W).empty())
      ServiceRequis<IServiceRelationCoursEtiquette>(FBase)->SupprimerSiCoursNonAnnule(c, W);
}

void TServiceCoursConseilDeClasse::ChangerEtReplacer(
    uint32_t ANumeroCours, const std::function<bool(TypeCours&)>& AChanger) {
  TCustomXi::VerifierArticleExiste(FBase->XiCours(), ANumeroCours, false);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // Nothing has been written at this point, so the scope is left without Valider and the council's
  // kept courses and labels are not touched.
  if (!Ecrire(ANumeroCours, AChanger)) return;
  // A course that no council refers to gives 0; its change is still validated, without the
  // cascade.
  if (const uint32_t k = FBase->XiConseilDeClasse()->ChercherParCours(ANumeroCours)) {
    LibererCoursMaintenus(k);
    OterEtiquettesDeSession(k);
  }
  LPortee.Valider();
}

void TServiceCoursConseilDeClasse::Depositionner(uint32_t ANumeroCours, bool AForcerSiVerrouile) {
  ChangerEtReplacer(ANumeroCours, [AForcerSiVerrouile](TypeCours& c) {
    // The two refusals leave the record untouched. Any other state, EnEchec included, becomes
    // APoser with place 65535, and so does Impose when forced.
    if (c.Etat == TypeEtatCours::APoser) return false;
    if (c.Etat == TypeEtatCours::Impose && !AForcerSiVerrouile) return false;
    c.Etat = TypeEtatCours::APoser;
    c.Place = KPlaceNonPlace;
    return true;
  });
}

IPtr<IResultat> TServiceCoursConseilDeClasse::DepositionnerTableau(
    std::span<const uint32_t> ATableauCours, bool AForcerSiVerrouile,
    const TypeOptionOperationTableau& AOption) {
  // Each element passes through Depositionner and so gets its own cascade. A course that is
  // already unplaced, or locked and not forced, returns without raising and is no failure.
  return ExecuterSurTableauEnNiveaux(
      FBase, CreerResultatModificationTableauPartielle(0), FBase->XiCours(), ATableauCours, AOption,
      [&](uint32_t c) { Depositionner(c, AForcerSiVerrouile); }, false);
}

void TServiceCoursConseilDeClasse::Deverrouiller(uint32_t ANumeroCours) {
  Ecrire(ANumeroCours,
         [](TypeCours& c) { return Basculer(c, TypeEtatCours::Impose, TypeEtatCours::Pose); });
}

void TServiceCoursConseilDeClasse::Verrouiller(uint32_t ANumeroCours) {
  Ecrire(ANumeroCours,
         [](TypeCours& c) { return Basculer(c, TypeEtatCours::Pose, TypeEtatCours::Impose); });
}

void TServiceCoursConseilDeClasse::ModifieEtatPlaceEtDuree(uint32_t ANumeroCours,
                                                           const TypeEtatCours& AEtatConseil,
                                                           uint32_t APlace, uint32_t ADuree) {
  const TypeEtatCours LEtat = AEtatConseil;
  ChangerEtReplacer(ANumeroCours, [&](TypeCours& c) {
    c.Etat = LEtat;
    // With APlace 120, the state Pose stores 120, while EnEchec or APoser stores 65535; the length
    // is stored in both cases. The function accepts even identical values, so the cascade runs at
    // every call on a council course.
    const bool LSansPlace = LEtat == TypeEtatCours::EnEchec || LEtat == TypeEtatCours::APoser;
    c.Place = LSansPlace ? KPlaceNonPlace : APlace;
    c.Duree = ADuree;
    c.DerniereModif = HeureCouranteModele();
    return true;
  });
}

void TServiceCoursConseilDeClasse::ModifierDerniereModif(uint32_t ANumeroCours,
                                                         TDateTime ADerniereModif) {
  // The function changes nothing but answers true, which forces a write; a course of another
  // status stops here and keeps its date.
  if (!Ecrire(ANumeroCours, [](TypeCours&) { return true; })) return;
  // The writer dates the course now: the date asked goes in after it.
  TypeCours c;
  // Read again to start from what the writer has stored. The date then goes straight to the table,
  // because another pass through Ecrire would replace it with the current time.
  LireCours(ANumeroCours, c);
  c.DerniereModif = ADerniereModif;
  FBase->XiCours()->Modifier(ANumeroCours, c);
}

TS_INSCRIRE_SERVICE(TServiceCoursConseilDeClasse);

}  // namespace tessaron

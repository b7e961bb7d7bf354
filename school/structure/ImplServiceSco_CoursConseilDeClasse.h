// The courses that carry class councils (IServiceCoursConseilDeClasse):
// unplaced (a locked one only when forced), locked and unlocked, their
// state, place and length written (place 65535 when unplaced or failed;
// any other place and length stored as given), their last change dated.
// A course of another status is left as it is, without failing; an unknown
// number raises "Article inexistant". Unplacing and rewriting a council
// course run in one transaction: the course written through the low-level
// course writer, then the council's kept courses released and the labels
// its session put on the courses it hinders removed where those run.
// Called by the clients (each call in a transaction of its own) and by the
// council and session services. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/grading/ServiceSco_CoursConseilDeClasse.h"

namespace tessaron {

class TServiceCoursConseilDeClasse : public TServiceAccesCoursDirect,
                                     public TNonApplicable_IServiceCoursConseilDeClasse {
 public:
  TS_CLASSE(TServiceCoursConseilDeClasse, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceCoursConseilDeClasse)
  TServiceCoursConseilDeClasse(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                               TBaseXiSco* ABase);

  // Nothing for a course already unplaced, or locked without AForcerSiVerrouile.
  void Depositionner(uint32_t ANumeroCours, bool AForcerSiVerrouile) override;
  // Each element in a level of its own; only the failures reported.
  IPtr<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours,
                                       bool AForcerSiVerrouile,
                                       const TypeOptionOperationTableau& AOption) override;
  // Impose becomes Pose; any other state is left.
  void Deverrouiller(uint32_t ANumeroCours) override;
  // Pose becomes Impose; any other state is left.
  void Verrouiller(uint32_t ANumeroCours) override;
  void ModifieEtatPlaceEtDuree(uint32_t ANumeroCours, const TypeEtatCours& AEtatConseil,
                               uint32_t APlace, uint32_t ADuree) override;
  // Written by the course writer, then dated ADerniereModif (the writer
  // dates what it writes now).
  void ModifierDerniereModif(uint32_t ANumeroCours, TDateTime ADerniereModif) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The council course read, changed by AChanger and written when
  // AChanger says it changed; false, nothing written, otherwise and for a
  // course of another status.
  bool Ecrire(uint32_t ANumeroCours, const std::function<bool(TypeCours&)>& AChanger);
  // Ecrire in one transaction, followed by the council's cascade.
  void ChangerEtReplacer(uint32_t ANumeroCours, const std::function<bool(TypeCours&)>& AChanger);
  void LibererCoursMaintenus(uint32_t AConseil);
  void OterEtiquettesDeSession(uint32_t AConseil);
};

}  // namespace tessaron

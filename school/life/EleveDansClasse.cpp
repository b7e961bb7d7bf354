/*
 * Creates pupils already placed in a class, and changes the delegate flag along with the council
 * data that hangs on it. The two creation functions differ only in the class check and the flag,
 * and share one transaction that creates, assigns and flags in that order. Withdrawing the flag
 * leads on to the removal of convocations and unavailabilities, which can also be called alone and
 * opens its own scope inside the caller's.
 */
#include "school/life/EleveDansClasse.h"

#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/Type_ParticipantConseil.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

namespace {

// The kind of a convocation that convokes a pupil.
constexpr uint8_t KConvocationEleveDelegue = 1;

uint32_t CreerEtAffecterEleve(TBaseXiSco* B, const UString& ANom, const UString& APrenom,
                              TDateTime ADateNaissance, uint32_t AClasse, bool ADelegue,
                              const TCreationEleve& ACreer) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const uint32_t n = ACreer(ANom, APrenom, ADateNaissance);
  std::vector<TypeIntervalDateTime> LDates;
  // The assignment needs the pupil's number, so it follows ACreer; 0.0 and DateInfinie make the
  // membership cover every date. An exception here leaves the scope before Valider.
  ServiceRequis<IServiceGestionRessourcesDeleve>(B)->AffecterLEleveALaClasseEntreLesDates(
      n, AClasse, 0.0, DateInfinie, false, false, true, LDates);
  if (ADelegue) {
    // Read after the assignment and written back whole, so the flag is added to the record as the
    // earlier steps left it.
    TypeEleve e = B->XiEleve()->Article(n);
    e.EstDelegue = true;
    B->XiEleve()->Modifier(n, e);
  }
  LPortee.Valider();
  return n;
}

}  // namespace

uint32_t CreerEleveDansClasse(TBaseXiSco* ABase, const UString& ANom, const UString& APrenom,
                              TDateTime ADateNaissance, uint32_t ANumeroClasse,
                              const TCreationEleve& ACreer) {
  // true lets class 0 through, for a pupil in no class; CreerEleveDelegue passes false and so
  // refuses it.
  TCustomXi::VerifierArticleExiste(ABase->XiClasse(), ANumeroClasse, true);
  return CreerEtAffecterEleve(ABase, ANom, APrenom, ADateNaissance, ANumeroClasse, false, ACreer);
}

uint32_t CreerEleveDelegue(TBaseXiSco* ABase, const UString& ANom, const UString& APrenom,
                           TDateTime ADateNaissance, uint32_t ANumeroClasse,
                           const TCreationEleve& ACreer) {
  TCustomXi::VerifierArticleExiste(ABase->XiClasse(), ANumeroClasse, false);
  return CreerEtAffecterEleve(ABase, ANom, APrenom, ADateNaissance, ANumeroClasse, true, ACreer);
}

void ChangerStatutDelegue(TBaseXiSco* ABase, uint32_t ANumeroEleve, bool AEstDelegue,
                          bool ALaisserDelegueDansAnciensConseils, TDateTime ADateReference) {
  TCustomXi::VerifierArticleExiste(ABase->XiEleve(), ANumeroEleve, false);
  TypeEleve e = ABase->XiEleve()->Article(ANumeroEleve);
  // Without a change of status the council data stay untouched, even for a pupil who is no
  // delegate and still has convocations.
  if (e.EstDelegue == AEstDelegue) return;
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  e.EstDelegue = AEstDelegue;
  ABase->XiEleve()->Modifier(ANumeroEleve, e);
  if (!AEstDelegue)
    EnleverContraintesDelegue(ABase, ANumeroEleve, ALaisserDelegueDansAnciensConseils,
                              ADateReference);
  LPortee.Valider();
}

namespace {

// The pupil's convocations as a delegate; with AGarderPasses, those of the
// councils held before ADepuis are left (an unplaced council is to come).
std::vector<uint32_t> ConvocationsDuDelegue(TBaseXiSco* ABase, uint32_t ANumeroEleve,
                                            bool AGarderPasses, TDateTime ADepuis) {
  std::vector<uint32_t> r;
  TXiConvocationConseil* c = ABase->XiConvocationConseil();
  for (uint32_t n : c->GetNumerosArticles()) {
    const TypeConvocationConseil& x = c->Article(n);
    if (uint8_t(x.GenreConvoque) != KConvocationEleveDelegue || x.NumeroConvoque != ANumeroEleve)
      continue;
    if (AGarderPasses) {
      const TDateTime LDebut = ABase->RequetesConseils()->DebutDuConseil(x.NumeroConseil);
      // A council starting exactly at ADepuis does not count as past: with ADepuis at 10:00, the
      // convocation to one begun at 9:00 that day is kept and the one for 10:00 is taken.
      if (LDebut != 0 && LDebut < ADepuis) continue;
    }
    r.push_back(n);
  }
  return r;
}

}  // namespace

void EnleverContraintesDelegue(TBaseXiSco* ABase, uint32_t ANumeroEleve,
                               bool ALaisserDelegueDansAnciensConseils, TDateTime ADateReference) {
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  // 1.0 as the reference date stands for the model's current time; the result matters only when
  // past councils are kept.
  const TDateTime LDepuis = ADateReference == 1.0 ? HeureCouranteModele() : ADateReference;
  if (const auto l =
          ConvocationsDuDelegue(ABase, ANumeroEleve, ALaisserDelegueDansAnciensConseils, LDepuis);
      !l.empty())
    ServiceRequis<IServiceConvocationConseil>(ABase)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  // The unavailabilities go whatever their date: ALaisserDelegueDansAnciensConseils spares past
  // convocations only.
  if (const auto l =
          ABase->XiIndisponibiliteParticipantConseil()->ListerIndisponibilitesDuParticipant(
              ANumeroEleve, PC_Eleve);
      !l.empty())
    ServiceRequis<IServiceIndisponibiliteParticipantConseil>(ABase)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
  LPortee.Valider();
}

}  // namespace tessaron

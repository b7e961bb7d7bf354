/*
 * Moves the arrangements of courses onto another course in two phases that share the F fields as a
 * buffer. AjouterInfos fills it from each source and already takes memos, books and relation weeks
 * away from the base, with GarderRelationsHistorique handling the relations of history courses.
 * EffectuerTransfert then replays it on a target, choosing by status what applies, and ends with
 * AnnulerPourAbsences for a history target. It does not empty the buffer, so a second call applies
 * the same content again.
 */
#include "school/engine/TransfertCours.h"

#include <cassert>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "valeurs/AssociationCardinalDomaine.h"

namespace tessaron {

// Relies on the order of the enumeration: both bounds count, so a history course is
// substitute-like too, and an enumerator added between them would be taken in.
bool EstStatutCommeSubstitut(TypeStatutCours AStatut) {
  return AStatut >= TypeStatutCours::EnseignementRemplacement &&
         AStatut <= TypeStatutCours::EnseignementHistorique;
}

TInfosTransfertCours::TInfosTransfertCours(TBaseXiSco* ABase, uint32_t ACoursNormalForce)
    : FBase(ABase), FCoursNormalForce(ACoursNormalForce) {}

void TInfosTransfertCours::AjouterInfos(uint32_t ACoursSource, const TypeDomaine& ADomaineSource,
                                        bool AEnCoursFractionnementCompactage,
                                        uint32_t AIgnorerCours) {
  // What follows changes the base for good: only the caller's transaction
  // can undo it.
  assert(FBase->TransactionEnCours() && "AjouterInfos outside a transaction");
  TypeCours s;
  FBase->XiCours()->LireExistant(ACoursSource, s);
  // The last source wins here, while registers, memos and books pile up from call to call;
  // EffectuerTransfert compares this status with the target's to decide on the labels.
  FStatutSource = s.StatutCours;
  const bool LCommeSubstitut = EstStatutCommeSubstitut(s.StatutCours);
  FDomaineAppel = FDomaineAppel + s.DomaineAppel;
  FDomaineAppelSaisieProf = FDomaineAppelSaisieProf + s.DomaineAppelSaisieProf;

  FBase->XiRelationCoursEtiquette()->EtiquettesDuCoursParSemaine(FEtiquettes, ACoursSource,
                                                                 ADomaineSource);

  TXiMemoCours* LMemos = FBase->XiMemoCours();
  for (uint32_t n : LMemos->ListerMemosDuCours(ACoursSource)) {
    const TypeMemoCours m = LMemos->Article(n);
    const TypeDomaine LCommun = m.Domaine * ADomaineSource;
    if (LCommun.EstVide() || m.Libelle.empty()) continue;
    FLibellesMemos.push_back(m.Libelle);
    FDomainesMemos.push_back(m.Domaine);
    // Only a substitute-like source gives its memos up, and only over the shared weeks; a normal
    // course is merely read.
    if (LCommeSubstitut) ServiceRequis<IServiceMemoCours>(FBase)->Enlever(ACoursSource, LCommun);
  }

  if (LCommeSubstitut) {
    std::vector<uint32_t> LCahiers;
    ServiceRequis<IServiceCahierDeTexte>(FBase)->DetacherCDTsDuCours(ACoursSource, ADomaineSource,
                                                                     LCahiers);
    FCahiersDetaches.insert(FCahiersDetaches.end(), LCahiers.begin(), LCahiers.end());
  }

  if (AEnCoursFractionnementCompactage && s.StatutCours == TypeStatutCours::EnseignementHistorique)
    GarderRelationsHistorique(ACoursSource, ADomaineSource, AIgnorerCours);
}

// Splits the relations by the role of ASource: where it is the substitute they go to
// FNormauxHistorises, where it is the normal course to FSubstituts. The base loses the weeks of
// ADomaine, and EffectuerTransfert rebuilds the links from these records.
void TInfosTransfertCours::GarderRelationsHistorique(uint32_t ASource, const TypeDomaine& ADomaine,
                                                     uint32_t AIgnorerCours) {
  TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
  IPtr<IServiceRelationCoursSubstitut> LRelations =
      ServiceRequis<IServiceRelationCoursSubstitut>(FBase);
  const TypeDomaine LVide;

  for (uint32_t n : t->ListerRelationsDuCoursSubstitut(ASource)) {
    TypeRelationCoursSubstitut r = t->Article(n);
    // A relation on weeks 3 to 10 with ADomaine 8 to 12 is recorded for 8 to 10; ModifierDomaine,
    // which takes off its second argument and adds its third, leaves 3 to 7.
    r.Domaine = r.Domaine * ADomaine;
    FNormauxHistorises.push_back(r);
    LRelations->ModifierDomaine(n, ADomaine, LVide);
  }

  for (uint32_t n : t->ListerRelationsDuCoursNormal(ASource)) {
    // A split of an earlier substitute may have taken a relation away.
    if (!t->ArticleExiste(n)) continue;
    TypeRelationCoursSubstitut r = t->Article(n);
    if (r.NumeroCoursSubstitut == AIgnorerCours) {
      LRelations->ModifierDomaine(n, ADomaine, LVide);
      // The emptied weeks make EffectuerTransfert pass over this record, so the ignored substitute
      // is not linked to the target.
      r.Domaine = LVide;
    } else if (!(r.Domaine * ADomaine).EstVide() && !(r.Domaine - ADomaine).EstVide()) {
      // Reached only on a partial overlap: weeks 3 to 10 against ADomaine 8 to 12 share 8 to 10
      // and leave 3 to 7, so the substitute is split and the record takes the number returned. A
      // relation wholly inside ADomaine goes to the last branch and keeps its substitute.
      r.NumeroCoursSubstitut =
          ServiceRequis<IServiceSubstitutDirect>(FBase)->FractionnerSubstitutNumero(
              r.NumeroCoursSubstitut, r.Domaine * ADomaine, ASource);
      // A relation left between the source and the returned substitute would hold the source to
      // weeks that are leaving; the record carries them instead.
      if (const uint32_t x = t->ChercherRelationSubstitut(ASource, r.NumeroCoursSubstitut))
        LRelations->Supprimer(x);
      r.Domaine = r.Domaine * ADomaine;
    } else {
      LRelations->ModifierDomaine(n, ADomaine, LVide);
      r.Domaine = r.Domaine * ADomaine;
    }
    FSubstituts.push_back(r);
  }

  // Only the causes that belong to the course itself travel; absences,
  // substitutes, councils and holidays are the target's own business.
  static const TypeCausesAnnulationCours KCausesTransferees{
      cacManuelle, cacPourFairePlace, cacTemporaire, cacHistorique, cacMalveroSuperposition};
  TXiAnnulationCours* a = FBase->XiAnnulationCours();
  for (uint32_t n : a->ListerAnnulationsDuCoursSurDomaine(ASource, ADomaine)) {
    TypeAnnulationCours x = a->Article(n);
    // Other causes are stored with no weeks rather than dropped; EffectuerTransfert skips them,
    // but Annulations() still returns them.
    x.DomaineAnnulation = KCausesTransferees.Contient(x.GenreCauseAnnulation)
                              ? x.DomaineAnnulation * ADomaine
                              : TypeDomaine();
    FAnnulations.push_back(x);
  }
}

void TInfosTransfertCours::TransfererEtiquettes(uint32_t ACoursCible,
                                                const TypeDomaine& ADomaineCible) {
  std::vector<uint32_t> LSemaines, LEtiquettes;
  // The two lists run in parallel, one label per week; a value of 0 stands for no label.
  for (int32_t w : TypeDomaine(FEtiquettes.OuEstPlusGrand(0)).ToDynArray()) {
    LSemaines.push_back(static_cast<uint32_t>(w));
    LEtiquettes.push_back(FEtiquettes.GetValeur(w));
  }
  if (LSemaines.empty()) return;
  ServiceRequis<IServiceRelationCoursEtiquette>(FBase)->AffecterEtiquettesSemainesSurCours(
      ACoursCible, ADomaineCible, LSemaines, LEtiquettes);
}

void TInfosTransfertCours::RelierSubstitut(uint32_t ANormal, uint32_t ASubstitut,
                                           const TypeDomaine& AAjoute) {
  IPtr<IServiceRelationCoursSubstitut> LRelations =
      ServiceRequis<IServiceRelationCoursSubstitut>(FBase);
  if (const uint32_t x =
          FBase->XiRelationCoursSubstitut()->ChercherRelationSubstitut(ANormal, ASubstitut)) {
    // Nothing is taken off, so weeks already linked stay and several records for one pair add up.
    LRelations->ModifierDomaine(x, TypeDomaine(), AAjoute);
  } else {
    uint32_t LCree = 0;
    LRelations->Creer(ANormal, ASubstitut, AAjoute, LCree);
  }
}

void TInfosTransfertCours::EffectuerTransfert(uint32_t ACoursCible,
                                              const TypeDomaine& ADomaineCible) {
  TypeCours c;
  FBase->XiCours()->LireExistant(ACoursCible, c);
  const bool LCibleCommeSubstitut = EstStatutCommeSubstitut(c.StatutCours);
  // Labels pass only within one side: from a replacement course to a history course they do, from
  // a normal course to a replacement they do not.
  if (EstStatutCommeSubstitut(FStatutSource) == LCibleCommeSubstitut)
    TransfererEtiquettes(ACoursCible, ADomaineCible);
  if (LCibleCommeSubstitut)
    ServiceRequis<IServiceMemoCours>(FBase)->Remplacer(ACoursCible, ADomaineCible, FLibellesMemos,
                                                       FDomainesMemos);
  if (!FCahiersDetaches.empty()) {
    IPtr<IServiceCahierDeTexte> LCahiers = ServiceRequis<IServiceCahierDeTexte>(FBase);
    for (uint32_t n : FCahiersDetaches) LCahiers->RattacherAuCours(n, ACoursCible, false);
  }
  if (!FDomaineAppel.EstVide() || !FDomaineAppelSaisieProf.EstVide()) {
    // Modifier is handed the whole record, so it is read again after the service calls above
    // rather than written back from the copy taken at the start.
    FBase->XiCours()->LireExistant(ACoursCible, c);
    c.DomaineAppel = c.DomaineAppel + FDomaineAppel;
    c.DomaineAppelSaisieProf = c.DomaineAppelSaisieProf + FDomaineAppelSaisieProf;
    FBase->XiCours()->Modifier(ACoursCible, c);
  }
  // For any other target, what GarderRelationsHistorique gathered is left unused.
  if (c.StatutCours != TypeStatutCours::EnseignementHistorique) return;

  // The target takes the source's place as substitute. With FCoursNormalForce 40, a record naming
  // normal course 12 is linked to 40; with 0 it stays on 12.
  for (const TypeRelationCoursSubstitut& r : FNormauxHistorises)
    if (!r.Domaine.EstVide())
      RelierSubstitut(FCoursNormalForce ? FCoursNormalForce : r.NumeroCoursNormal, ACoursCible,
                      r.Domaine);
  for (const TypeRelationCoursSubstitut& r : FSubstituts)
    if (!r.Domaine.EstVide()) RelierSubstitut(ACoursCible, r.NumeroCoursSubstitut, r.Domaine);
  if (!FAnnulations.empty()) {
    IPtr<IServiceAnnulationCours> LAnnulations = ServiceRequis<IServiceAnnulationCours>(FBase);
    for (const TypeAnnulationCours& a : FAnnulations)
      if (!a.DomaineAnnulation.EstVide())
        LAnnulations->AjouterPourLeCours(ACoursCible, a.GenreCauseAnnulation,
                                         a.NumeroCauseAnnulation, a.DomaineAnnulation);
  }
  // cacAbsence is not among the causes carried over, so absence cancellations are worked out
  // afresh at the target's own place.
  TypePlaceEtDuree p;
  FBase->XiCours()->GetPlaceEtDuree(ACoursCible, p);
  AnnulerPourAbsences(FBase, ACoursCible, p);
}

void AnnulerPourAbsences(TBaseXiSco* ABase, uint32_t ACours,
                         const TypePlaceEtDuree& APlaceEtDuree) {
  IPtr<TAssociationCardinalDomaine> LAbsences = Nouveau<TAssociationCardinalDomaine>();
  if (!ABase->RequetesAbsenceRessource()->CoursConcernesParAbsence(ACours, APlaceEtDuree,
                                                                   LAbsences.get()))
    return;
  IPtr<IServiceSubstitut> LSubstituts = ServiceRequis<IServiceSubstitut>(ABase);
  const TypeOptionsAnnulationCours LOptions{cInterdireAnnulationSousJoursFeries,
                                            cAutoriserAnnulerCoursPere};
  uint32_t LAbsence = 0;
  TypeDomaine LSemaines;
  // Both calls refill LAbsence and LSemaines; cancelling pair by pair lets each cancellation carry
  // its own absence number as cause.
  for (bool k = LAbsences->PremiereAssociation(LAbsence, LSemaines); k;
       k = LAbsences->AssociationSuivante(LAbsence, LSemaines))
    LSubstituts->AnnulerCours(ACours, LSemaines, cacAbsence, LAbsence, LOptions);
}

}  // namespace tessaron

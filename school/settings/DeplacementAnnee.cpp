// The move of the school year's dates over a whole base.
#include "school/settings/DeplacementAnnee.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "database/ActionsApresValidation.h"
#include "database/ActionsFinTransaction.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/BaseXiSco.h"
#include "school/courses/PlacabiliteCours.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SessionDeStage.h"
#include "school/interfaces/life/ServiceSco_SessionRencontre.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_DatesSession.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/Type_InformationBase.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesAnnulationsCours.h"
#include "school/settings/ChangementAnneeScolaire.h"
#include "school/settings/DecalageAnnee.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ResultatOperationTableau.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

TXiClientServeur_* TableEleves(TBaseXiSco* ABase) {
  return ABase->XiEleve();
}
TXiClientServeur_* TablePartiesDeClasse(TBaseXiSco* ABase) {
  return ABase->XiPartieDeClasse();
}

namespace {
TRattachementEleveAnnee& Rattachement() {
  static TRattachementEleveAnnee r = nullptr;
  return r;
}
}  // namespace

void DefinirRattachementEleveAnnee(TRattachementEleveAnnee ARattachement) {
  Rattachement() = ARattachement;
}

TDateTime DebutSemaineDe(TDateTime ADate, uint32_t APremierJour) {
  double d = std::trunc(ADate.Valeur);
  while (JourDeLaSemaine(d) != static_cast<int32_t>(APremierJour)) d -= 1;
  return TDateTime(d);
}

TDateTime DerniereDateAvecPremiere(TDateTime APremiere, TDateTime ADerniereActuelle,
                                   TDateTime AFinDerniereSemaine, bool AAffecterDerniereDate,
                                   uint32_t APremierJour) {
  const double W = DebutSemaineDe(APremiere, APremierJour).Valeur;
  if (!AAffecterDerniereDate && ADerniereActuelle.Valeur >= APremiere.Valeur &&
      AFinDerniereSemaine.Valeur < W + 364)
    return ADerniereActuelle;
  return TDateTime(W + 363);
}

namespace {

TypeDomaine ToutesLesSemaines() {
  TypeDomaine d;
  d.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return d;
}

bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// Compaction suspended and violations switched off for the whole move;
// both given back on every exit, the pending compaction run. Violations
// already off are left alone: a base without their manager (no calculation
// caches) refuses any switch.
class TGardeCalculsCours {
 public:
  explicit TGardeCalculsCours(TBaseXiSco* ABase)
      : FCours(ServiceRequis<IServiceCours>(ABase)),
        FViolations(ABase->ParametresCalculateur()->GetViolationsActives()) {
    FCours->SuspendreCompactage();
    try {
      if (FViolations) FCours->ActiverViolations(cDesactiverViolations);
    } catch (...) {
      FCours->ReprendreCompactage();
      throw;
    }
  }
  ~TGardeCalculsCours() {
    try {
      if (FViolations) FCours->ActiverViolations(cActiverViolations);
    } catch (...) {
      // Leaving already: the first failure goes on.
    }
    try {
      FCours->ReprendreCompactage();
    } catch (...) {
    }
  }
  TGardeCalculsCours(const TGardeCalculsCours&) = delete;
  TGardeCalculsCours& operator=(const TGardeCalculsCours&) = delete;

 private:
  IPtr<IServiceCours> FCours;
  bool FViolations;
};

// The placed weekly courses of a calendar holding one of the periods over
// their potential weeks, as the re-placement trial would take them.
std::vector<uint32_t> CoursConcernesParLesPeriodes(TBaseXiSco* B,
                                                   const std::vector<uint32_t>& APeriodes) {
  std::vector<uint32_t> r;
  if (APeriodes.empty()) return r;
  TXiCours* t = B->XiCours();
  TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
      B->XiRelationAlternancePeriodeCalendrierCalendrier();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeCours c = t->Article(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente == TypeParenteCours::CoursFils || !EstPlace(c) ||
        c.Periode != TypeGenrePeriode::SemaineAB || c.DomainePotentiel == ToutesLesSemaines())
      continue;
    for (uint32_t p : APeriodes)
      if (rel->ExisteRelationPeriodeCalendrier(p, c.NumeroCalendrier) &&
          B->XiPeriodeCalendrier()->Article(p).DomainePeriode <= c.DomainePotentiel) {
        r.push_back(n);
        break;
      }
  }
  return r;
}

// Each placed course of the periods tried again on its potential weeks in
// a nested level always rolled back (cancellation updates locked,
// violations off): one that could not stand at its place again is deleted
// (with the flag) or unplaced. The number of them.
int32_t TraiterCoursDePeriodesCalendrier(TBaseXiSco* B, const std::vector<uint32_t>& APeriodes,
                                         bool ASupprimerCoursDeDomaineVide) {
  int32_t LCompte = 0;
  for (uint32_t n : CoursConcernesParLesPeriodes(B, APeriodes)) {
    if (!B->XiCours()->ArticleExiste(n)) continue;
    const TypeCours c = B->XiCours()->Article(n);
    IPtr<IServiceCours> s = ServiceRequis<IServiceCours>(B);
    bool LPlacable = false;
    {
      TPorteeTransaction LEssai(B, 1, TypeRepliTransaction::Tables);
      const TGardeFairePlace LFairePlace(B);
      const bool LViolations = B->ParametresCalculateur()->GetViolationsActives();
      if (LViolations) s->ActiverViolations(cDesactiverViolations);
      s->Deposer(TypeDateEffet::MakeAnnuelAction(), std::vector<uint32_t>{n}, c.DomainePotentiel,
                 TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
      LPlacable = EstPlacableSansGenant(B, TypeDateEffet::MakeAnnuel(), n, c.DomainePotentiel,
                                        c.Periode, c.Duree, c.Place);
      LEssai.Annuler();
    }
    if (LPlacable) continue;
    if (ASupprimerCoursDeDomaineVide)
      s->Supprimer(TypeDateEffet::MakeAnnuelAction(), std::vector<uint32_t>{n},
                   {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
    else
      s->Deposer(TypeDateEffet::MakeAnnuelAction(), std::vector<uint32_t>{n}, c.DomainePotentiel,
                 TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
    ++LCompte;
  }
  return LCompte;
}

class TDeplacementAnnee {
 public:
  TDeplacementAnnee(TBaseXiSco* ABase, const TArgumentsDeplacementAnnee& AArguments,
                    std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur)
      : B(ABase), A(AArguments), FEnErreur(AElevesEnErreur), Y(ABase->ParametresAnnee()) {}

  void Executer() {
    FEnErreur.clear();
    try {
      Deplacer();
    } catch (...) {
      JournaliserEchec();
      throw;
    }
  }

 private:
  void Deplacer() {
    TPorteeTransaction LTransaction(B, 0, TypeRepliTransaction::Tables);
    GarderLAncienneAnnee();
    ControlerLaNouvelle();
    {
      const TGardeCalculsCours LCalculs(B);
      const TGardeFairePlace LFairePlace(B);
      ModifierLesDates();
      VerifierLesJoursFeries();
      if (!A.PourConstructionBaseExemple) {
        AjusterLesConseils();
        AjusterLesRencontres();
        AjusterLesStages();
        const std::vector<int32_t> LAlternances = AlternancesDesCalendriers();
        if (Disjoint)
          AdapterLesCoursAUneAutreAnnee();
        else
          AdapterLesCours();
        ReappliquerLesAlternances(LAlternances);
        if (Disjoint)
          PurgerLaVieScolaire();
        else
          DecalerAmenagementsSurModificationAnnee(B, L0, W0);
        RedaterLesAbsencesEleves();
        RedaterLesAbsencesRessources();
        RedaterLesRetards();
        RedaterLesPunitions();
        RedaterLeSuiviPedagogique();
        SupprimerLaVieScolaireAvantLAnnee();
      }
      if (DatesChangees() && !A.PourConstructionBaseExemple) RattacherLesEleves();
      if (DatesChangees()) AjusterDispensesEtTravaux();
      ModifierLeLibelle();
    }
    ReinitialiserDateEffetMinimum();
    JournaliserSucces();
    // Announced once the move is for good; a rollback drops it.
    AjouterActionApresValidation(B, [b = B] {
      b->GestionnaireInvocateurs()
          ->GetInvocateurMultipleType<INotifieurCSCache>()
          ->GetInvocateur()
          ->ApresChamboulementBase();
    });
    LTransaction.Valider();
  }

  void GarderLAncienneAnnee() {
    F0 = Y->GetPremiereDate();
    L0 = Y->GetDerniereDate();
    W0 = Y->GetDateDebutPremiereSemaine();
    for (int32_t f = 0; f < 3; ++f) D0[f] = Y->GetDomaineFrequence(f);
    O0 = B->RequetesDomaines()->DomaineSemainesChomees();
  }

  void ControlerLaNouvelle() {
    ControlerPlageAnnee(A.PremiereDate, A.DerniereDate, W0);
    const TDecalageSemaines d = DecalageSemaines(W0, L0, A.PremiereDate, A.DerniereDate);
    T = d.Decalage;
    N0 = d.AncienNbSemaines;
    M = d.NouvelleDerniereSemaine - d.Decalage;
    Disjoint = A.PremiereDate.Valeur > L0.Valeur || A.DerniereDate.Valeur < F0.Valeur;
  }

  bool DatesChangees() const {
    return Y->GetPremiereDate().Valeur != F0.Valeur || Y->GetDerniereDate().Valeur != L0.Valeur;
  }

  // The dates through the year's own operation, which resets the grading
  // dates and announces the move.
  void ModifierLesDates() {
    ServiceRequis<IServiceParametresAnnee>(B)->ModifierPremiereEtDerniereDate(A.PremiereDate,
                                                                              A.DerniereDate);
  }

  void VerifierLesJoursFeries() {
    if (!DatesChangees()) return;
    ServiceRequis<IServiceJourFerie>(B)->VerifierPourAnnee(Disjoint, A.SupprimerCoursDeDomaineVide,
                                                           O0);
    B->RequetesDomaines()->InvaliderDomaineSemainesChomees();
  }

  void AdapterLesCours() {
    RecalculerLesFrequences();
    DecalerCoursSurModificationAnnee(B, A.SupprimerCoursDeDomaineVide, L0, W0);
    const TypeDomaine O1 = B->RequetesDomaines()->DomaineSemainesChomees();
    ServiceRequis<IServiceDisponibilite>(B)->MAJDisposRessourcesSurModifAnneeScolaireEnCours(
        T, O1, std::vector<TypeDomaine>(D0, D0 + 3));
    const std::vector<uint32_t> P = PeriodesARevoir(O1);
    ServiceRequis<IServicePeriodeCalendrier>(B)->MettreAJourSurModificationAnneeScolaireEnCours(W0,
                                                                                                L0);
    TraiterCoursDePeriodesCalendrier(B, P, A.SupprimerCoursDeDomaineVide);
  }

  // The alternation relations of the first two calendars, by position.
  std::vector<int32_t> AlternancesDesCalendriers() const {
    std::vector<int32_t> r;
    TXiCalendrier* k = B->XiCalendrier();
    for (uint32_t i = 1; i <= 2 && i <= uint32_t(k->NbArticles()); ++i)
      r.push_back(B->XiRelationAlternancePeriodeCalendrierCalendrier()->NbPeriodesDuCalendrier(
          k->GetNumeroALaPosition(i), 1));
    return r;
  }

  // The automatic alternations of each of those calendars whose relations
  // changed since, over the whole year.
  void ReappliquerLesAlternances(const std::vector<int32_t>& AAvant) {
    const std::vector<int32_t> LApres = AlternancesDesCalendriers();
    for (size_t i = 0; i < AAvant.size() && i < LApres.size(); ++i)
      if (AAvant[i] != LApres[i])
        ServiceRequis<IServiceCours>(B)->MajAlternancesAutomatiquesCalendrier(
            ToutesLesSemaines(), B->XiCalendrier()->GetNumeroALaPosition(uint32_t(i + 1)), true);
  }

  // A year sharing no day with the old one: the courses carried to its
  // numbering as a year change keeping everything does, on the old
  // frequency sets; the availabilities and periods on the sets as they now
  // stand.
  void AdapterLesCoursAUneAutreAnnee() {
    std::vector<TypeDomaine> LFrequences;
    for (int32_t f = 0; f < 3; ++f) LFrequences.push_back(Y->GetDomaineFrequence(f));
    TArgumentsAdaptationCours C;
    C.ConserverLesCours = true;
    C.ConserverLesPeriodes = true;
    C.NombreSemaines = M;
    C.AncienNombreSemaines = N0;
    C.Frequences = std::vector<TypeDomaine>(D0, D0 + 3);
    C.SupprimerCoursDeDomaineVide = A.SupprimerCoursDeDomaineVide;
    AdapterCoursANouvelleAnnee(B, C);
    ServiceRequis<IServiceDisponibilite>(B)->MAJDisposRessourcesSurChangementAnneeScolaire(
        true, TypeDomaine(), TypeDomaine(), M, N0, LFrequences);
    ServiceRequis<IServicePeriodeCalendrier>(B)->MettreAJourSurChangementAnneeScolaire(
        true, M, N0, Y->GetPremiereDate(), Y->GetDerniereDate(), LFrequences);
    TraiterCoursSurModificationFrequences(B, std::vector<TypeDomaine>(D0, D0 + 3), LFrequences,
                                          A.SupprimerCoursDeDomaineVide);
  }

  // No week locked, no arrangement and none of the old year's school life
  // left; the grading services go, the letters up to the new last date.
  void PurgerLaVieScolaire() {
    ServiceRequis<IServiceParametresConfiguration>(B)->ModifierDomaineVerrouillageSemaines(
        TypeDomaine());
    SupprimerAmenagementsDesCours(B);
    TypeChangementAnneeScolaire P{};
    P.SupprimerService = true;
    P.DateLimiteSuppressionLettresEnvoyes = TDateTime(L1());
    PurgerLesDonneesMALVERO(B, P, OOT_ContinuerSiErreur);
  }

  // H is every week with a working day; A and B continue across the shift.
  void RecalculerLesFrequences() {
    const TypeDomaine O = B->RequetesDomaines()->DomaineSemainesChomees();
    TypeDomaine N[3];
    N[0] = ToutesLesSemaines() - O;
    TRequetesDomaines::RecalculerQuinzaines(T, O, D0[0], D0[1], D0[2], D0[1], D0[2], N[1], N[2]);
    IPtr<IServiceParametresAnnee> s = ServiceRequis<IServiceParametresAnnee>(B);
    for (int32_t f = 0; f < 3; ++f)
      if (Y->GetDomaineFrequence(f) != N[f])
        s->ModifierDomainesFrequences(static_cast<TypeFrequencePlace>(f), N[f], false);
  }

  // The calendar periods wholly within the A weeks, the B weeks or the
  // weeks without working day.
  std::vector<uint32_t> PeriodesARevoir(const TypeDomaine& AChomees) const {
    std::vector<uint32_t> r;
    TXiPeriodeCalendrier* t = B->XiPeriodeCalendrier();
    const TypeDomaine LA = Y->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    const TypeDomaine LB = Y->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    for (uint32_t p : t->GetNumerosArticles()) {
      const TypeDomaine d = t->Article(p).DomainePeriode;
      if (d.EstVide()) continue;
      if (d <= LA || d <= LB || d <= AChomees) r.push_back(p);
    }
    return r;
  }

  static double Jour(TDateTime ADate) { return std::trunc(ADate.Valeur); }
  double F1() const { return Jour(Y->GetPremiereDate()); }
  double L1() const { return Jour(Y->GetDerniereDate()); }

  // Council sessions outside the new year go; one straddling a bound is
  // cut to it, its locks not checked.
  void AjusterLesConseils() {
    TXiSessionConseil* t = B->XiSessionConseil();
    const std::vector<uint32_t> LSessions = t->GetNumerosArticles();
    if (LSessions.empty()) return;
    IPtr<IServiceSessionConseil> s = ServiceRequis<IServiceSessionConseil>(B);
    for (uint32_t n : LSessions) {
      if (!t->ArticleExiste(n)) continue;
      const TypeSessionConseil c = t->Article(n);
      if (Jour(c.DateFin) < F1() || Jour(c.DateDebut) > L1())
        s->Supprimer(n);
      else if (Jour(c.DateDebut) < F1())
        s->TraiterSurModificationPlageDates(n, Y->GetPremiereDate(), c.DateFin, true);
      else if (Jour(c.DateFin) > L1())
        s->TraiterSurModificationPlageDates(n, c.DateDebut, Y->GetDerniereDate(), true);
    }
  }

  void AjusterLesRencontres() {
    TXiSessionRencontre* t = B->XiSessionRencontre();
    std::vector<uint32_t> LHors;
    for (uint32_t n : t->GetNumerosArticles()) {
      const double j = Jour(t->Article(n).Jour);
      if (j < F1() || j > L1()) LHors.push_back(n);
    }
    if (!LHors.empty())
      ServiceRequis<IServiceSessionRencontre>(B)->SupprimerTableau(LHors, OOT_ContinuerSiErreur);
  }

  // The first interval holding the new first date strictly within and
  // ending in the year starts at it; whether one did.
  bool AvancerDebut(std::vector<TypeIntervalDateTime>& AIntervalles) const {
    for (TypeIntervalDateTime& i : AIntervalles)
      if (Jour(i.DateDebut) < F1() && F1() < Jour(i.DateFin) && Jour(i.DateFin) <= L1()) {
        i.DateDebut = Y->GetPremiereDate();
        return true;
      }
    return false;
  }
  // The first interval ending after the new last date and starting in the
  // year ends at it; whether one did.
  bool ReculerFin(std::vector<TypeIntervalDateTime>& AIntervalles) const {
    for (TypeIntervalDateTime& i : AIntervalles)
      if (Jour(i.DateFin) > L1() && Jour(i.DateDebut) >= F1() && Jour(i.DateDebut) <= L1()) {
        i.DateFin = Y->GetDerniereDate();
        return true;
      }
    return false;
  }

  static std::vector<TypeIntervalDateTime> ParDebut(
      std::vector<TypeIntervalDateTime> AIntervalles) {
    std::stable_sort(AIntervalles.begin(), AIntervalles.end(), [](const auto& x, const auto& y) {
      return x.DateDebut.Valeur < y.DateDebut.Valeur;
    });
    return AIntervalles;
  }
  std::vector<TypeIntervalDateTime> IntervallesDeSession(uint32_t ASession) const {
    std::vector<TypeIntervalDateTime> r;
    TXiDatesSession* t = B->XiDatesSession();
    for (uint32_t n : t->ListerParSession(ASession))
      r.push_back({t->Article(n).DateDebut, t->Article(n).DateFin});
    return ParDebut(std::move(r));
  }
  std::vector<TypeIntervalDateTime> IntervallesDeStage(uint32_t AStage) const {
    std::vector<TypeIntervalDateTime> r;
    TXiDatesStage* t = B->XiDatesStage();
    for (uint32_t n : t->ListerParStage(AStage))
      r.push_back({t->Article(n).DateDebut, t->Article(n).DateFin});
    return ParDebut(std::move(r));
  }

  // Internship sessions and internships: the start fitted first (sessions,
  // then internships), the end after. An internship's intervals are all
  // given again (no reference date): with the old first date as reference
  // the service would keep an interval starting before it and add its
  // moved copy.
  void AjusterLesStages() {
    if (B->XiSessionDeStage()->NbArticles() == 0 && B->XiStage()->NbArticles() == 0) return;
    const auto Sessions =
        [&](bool (TDeplacementAnnee::*AAjuster)(std::vector<TypeIntervalDateTime>&) const) {
          for (uint32_t n : B->XiSessionDeStage()->GetNumerosArticles()) {
            std::vector<TypeIntervalDateTime> v = IntervallesDeSession(n);
            if ((this->*AAjuster)(v)) ServiceRequis<IServiceSessionDeStage>(B)->ModifierDates(n, v);
          }
        };
    const auto Stages = [&](bool (TDeplacementAnnee::*AAjuster)(std::vector<TypeIntervalDateTime>&)
                                const) {
      for (uint32_t n : B->XiStage()->GetNumerosArticles()) {
        std::vector<TypeIntervalDateTime> v = IntervallesDeStage(n);
        if ((this->*AAjuster)(v))
          ServiceRequis<IServiceStage>(B)->ModifierDates(n, v, TDateTime(0));
      }
    };
    Sessions(&TDeplacementAnnee::AvancerDebut);
    Stages(&TDeplacementAnnee::AvancerDebut);
    Sessions(&TDeplacementAnnee::ReculerFin);
    Stages(&TDeplacementAnnee::ReculerFin);
  }

  // Pupils' absences in day places follow the week-1 start, clipped to the
  // year (an open end stays open), those left with no place deleted. A
  // write the service refuses is retried in rounds, last first, while a
  // round still writes or deletes one; a round that does neither raises
  // its last refusal, and the whole move is rolled back.
  void RedaterLesAbsencesEleves() {
    TXiAbsenceEleve* t = B->XiAbsenceEleve();
    const uint32_t LPlaces = B->ParametresGrille()->GetPlacesParJour();
    const int64_t LDecalage = DecalagePlacesJour(W0, Y->GetDateDebutPremiereSemaine(), LPlaces);
    const TBornesPlaces LAnnee = BornesPlacesJour(Y->GetPremiereDate(), Y->GetDerniereDate(),
                                                  Y->GetDateDebutPremiereSemaine(), LPlaces);
    IPtr<IServiceAbsenceEleve> s = ServiceRequis<IServiceAbsenceEleve>(B);
    const auto Redater = [&](uint32_t n) {
      TypeAbsenceEleve a = t->Article(n);
      const std::optional<TIntervallePlaces> i =
          DecalerIntervallePlaces({a.PlaceDebut, a.PlaceFin}, LDecalage, LAnnee);
      if (!i) {
        s->Supprimer(n);
        return;
      }
      a.PlaceDebut = i->Debut;
      a.PlaceFin = i->Fin;
      s->Modifier(n, a);
    };
    std::vector<uint32_t> LARetenter;
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      try {
        Redater(n);
      } catch (const Exception&) {
        LARetenter.push_back(n);
      }
    }
    while (!LARetenter.empty()) {
      std::exception_ptr LDernierRefus;
      std::vector<uint32_t> LRestent;
      for (auto it = LARetenter.rbegin(); it != LARetenter.rend(); ++it) {
        if (!t->ArticleExiste(*it)) continue;
        try {
          Redater(*it);
        } catch (const Exception&) {
          LDernierRefus = std::current_exception();
          LRestent.insert(LRestent.begin(), *it);
        }
      }
      if (LRestent.size() == LARetenter.size()) std::rethrow_exception(LDernierRefus);
      LARetenter = std::move(LRestent);
    }
  }

  int64_t DecalageJour() const {
    return DecalagePlacesJour(W0, Y->GetDateDebutPremiereSemaine(),
                              B->ParametresGrille()->GetPlacesParJour());
  }
  TBornesPlaces AnneeEnPlacesJour() const {
    return BornesPlacesJour(Y->GetPremiereDate(), Y->GetDerniereDate(),
                            Y->GetDateDebutPremiereSemaine(),
                            B->ParametresGrille()->GetPlacesParJour());
  }

  // Resource absences in week places, by resource and start, walked from
  // the last when the places move later so that none meets the next one's
  // old places; one left with no place of the year is deleted as a user
  // deletes it, its substitutes kept.
  void RedaterLesAbsencesRessources() {
    TXiAbsenceRessource* t = B->XiAbsenceRessource();
    std::vector<uint32_t> LAbsences;
    for (int32_t i = 1;; ++i) {
      const uint32_t n = t->IndexRessourceDebut()->NumeroDeRang(i);
      if (n == 0) break;
      LAbsences.push_back(n);
    }
    if (LAbsences.empty()) return;
    const int64_t LDecalage =
        int64_t(T) * int64_t(B->ParametresGrille()->GetPlacesParSemaineComplete());
    if (LDecalage < 0) std::reverse(LAbsences.begin(), LAbsences.end());
    const TBornesPlaces LAnnee = AnneeEnPlacesJour();
    IPtr<IServiceAbsenceRessource> s = ServiceRequis<IServiceAbsenceRessource>(B);
    for (uint32_t n : LAbsences) {
      if (!t->ArticleExiste(n)) continue;
      const TypeAbsenceRessource a = t->Article(n);
      const int64_t d = std::max(int64_t(a.PlaceDebut) - LDecalage, LAnnee.Premiere);
      const int64_t f = std::min(int64_t(a.PlaceFin) - LDecalage, LAnnee.Derniere);
      if (f < d || f < 0)
        s->TraiterSuppression(n, false, false, false);
      else if (d != a.PlaceDebut || f != a.PlaceFin)
        s->ModifierLesPlaces(n, uint32_t(d), uint32_t(f));
    }
  }

  // Lateness in day places: outside the year deleted; a refused write is
  // tried once more after the others, a second refusal going on.
  void RedaterLesRetards() {
    TXiRetard* t = B->XiRetard();
    const std::vector<uint32_t> LRetards = t->GetNumerosArticles();
    if (LRetards.empty()) return;
    const int64_t LDecalage = DecalageJour();
    const TBornesPlaces LAnnee = AnneeEnPlacesJour();
    IPtr<IServiceRetard> s = ServiceRequis<IServiceRetard>(B);
    const auto Redater = [&](uint32_t n) {
      const uint32_t p = t->Article(n).Place;
      const std::optional<uint32_t> q = DecalerPlace(p, LDecalage, LAnnee);
      if (!q)
        s->Supprimer(n);
      else if (*q != p)
        s->ModifierPlace(n, *q);
    };
    std::vector<uint32_t> LARetenter;
    for (uint32_t n : LRetards) {
      if (!t->ArticleExiste(n)) continue;
      try {
        Redater(n);
      } catch (const Exception&) {
        LARetenter.push_back(n);
      }
    }
    for (uint32_t n : LARetenter)
      if (t->ArticleExiste(n)) Redater(n);
  }

  // Punishments: a request dated outside the year deletes it; a requested
  // place (0: none) follows in day places, deleted outside the year.
  void RedaterLesPunitions() {
    TXiPunition* t = B->XiPunition();
    const std::vector<uint32_t> LPunitions = t->GetNumerosArticles();
    if (LPunitions.empty()) return;
    const int64_t LDecalage = DecalageJour();
    const TBornesPlaces LAnnee = AnneeEnPlacesJour();
    IPtr<IServicePunition> s = ServiceRequis<IServicePunition>(B);
    for (uint32_t n : LPunitions) {
      if (!t->ArticleExiste(n)) continue;
      const TypePunition p = t->Article(n);
      if (Jour(p.DateDemande) < F1() || Jour(p.DateDemande) > L1()) {
        s->Supprimer(n);
        continue;
      }
      if (p.PlaceDemandee == 0) continue;
      const std::optional<uint32_t> q = DecalerPlace(p.PlaceDemandee, LDecalage, LAnnee);
      if (!q)
        s->Supprimer(n);
      else if (*q != p.PlaceDemandee)
        s->ModifierPlaceDemandee(n, *q);
    }
  }

  void RattacherLesEleves() {
    const std::vector<uint32_t> LEleves = B->XiEleve()->GetNumerosArticles();
    if (LEleves.empty()) return;
    if (!Rattachement()) RefuserServiceNonRecense(u"IServiceGestionRessourcesDeleve");
    for (uint32_t e : LEleves) {
      std::vector<TypePartieAvecDates> LEchecs =
          Rattachement()(B, e, Disjoint, F0, Y->GetPremiereDate(), L0, Y->GetDerniereDate());
      if (!LEchecs.empty()) FEnErreur.push_back({e, std::move(LEchecs)});
    }
  }

  // The weeks of the text-book entries follow the week-1 start (an entry
  // refused is tried once more after the others, a second refusal going
  // on). When the year now starts after the old week 1, the dispensations
  // starting in between start on the first date, as do the tests dated
  // before it and the evaluations validated in between.
  void RedaterLeSuiviPedagogique() {
    const double w0 = Jour(W0), f1 = F1();
    TXiCahierDeTexte* c = B->XiCahierDeTexte();
    if (const std::vector<uint32_t> LCahiers = c->GetNumerosArticles(); !LCahiers.empty()) {
      const int32_t z =
          static_cast<int32_t>((static_cast<int64_t>(w0) -
                                static_cast<int64_t>(Jour(Y->GetDateDebutPremiereSemaine()))) /
                               7);
      const TypeDomaine LAnnee = Y->GetDomaineAnneeScolaire();
      IPtr<IServiceCahierDeTexte> s = ServiceRequis<IServiceCahierDeTexte>(B);
      std::vector<uint32_t> LARetenter;
      for (uint32_t n : LCahiers) {
        if (!c->ArticleExiste(n)) continue;
        try {
          s->ModifierDomaineSurModificationPremierLundi(n, z, LAnnee);
        } catch (const Exception&) {
          LARetenter.push_back(n);
        }
      }
      for (uint32_t n : LARetenter)
        if (c->ArticleExiste(n)) s->ModifierDomaineSurModificationPremierLundi(n, z, LAnnee);
    }
    if (f1 <= w0) return;
    TXiDispense* d = B->XiDispense();
    for (uint32_t n : d->GetNumerosArticles()) {
      TypeDispense x = d->Article(n);
      // One ending before the first date is deleted with the others
      // outside the year.
      if (Jour(x.DateDebut) < w0 || Jour(x.DateDebut) >= f1 || Jour(x.DateFin) < f1) continue;
      x.DateDebut = Y->GetPremiereDate();
      ServiceRequis<IServiceDispense>(B)->Modifier(n, x);
    }
    TXiDevoir* v = B->XiDevoir();
    for (uint32_t n : v->GetNumerosArticles())
      if (Jour(v->Article(n).DateDevoir) < f1)
        ServiceRequis<IServiceDevoir>(B)->ModifierDate(n, Y->GetPremiereDate());
    TXiEvaluation* e = B->XiEvaluation();
    for (uint32_t n : e->GetNumerosArticles()) {
      const double j = Jour(e->Article(n).DateValidation);
      if (j >= w0 && j < f1)
        ServiceRequis<IServiceEvaluation>(B)->ModifierDateValidation(n, Y->GetPremiereDate());
    }
  }

  static void LeverSiErreur(const IPtr<IResultat>& r) {
    if (r && r->EstErreur()) throw Exception(r->GetMessage());
  }

  // When the year now starts after the old week 1: meals, boarding
  // absences (those ended) and infirmary visits before the first date go,
  // a refusal failing the move.
  void SupprimerLaVieScolaireAvantLAnnee() {
    const double f1 = F1();
    if (f1 <= Jour(W0)) return;
    std::vector<uint32_t> l;
    for (uint32_t n : B->XiAbsenceRepas()->GetNumerosArticles())
      if (Jour(B->XiAbsenceRepas()->Article(n).DateRepas) < f1) l.push_back(n);
    if (!l.empty())
      LeverSiErreur(
          ServiceRequis<IServiceAbsenceRepas>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur));
    l.clear();
    for (uint32_t n : B->XiAbsenceInternat()->GetNumerosArticles())
      if (Jour(B->XiAbsenceInternat()->Article(n).DateFin) < f1) l.push_back(n);
    if (!l.empty())
      LeverSiErreur(
          ServiceRequis<IServiceAbsenceInternat>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur));
    l.clear();
    for (uint32_t n : B->XiPassageInfirmerie()->GetNumerosArticles())
      if (Jour(B->XiPassageInfirmerie()->Article(n).HeureDepart) < f1) l.push_back(n);
    if (!l.empty())
      LeverSiErreur(
          ServiceRequis<IServicePassageInfirmerie>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur));
  }

  // Dispensations within the year, only one bound moved (the start when
  // it is before the year); one whose new dates another of the same pupil
  // and subject already holds goes. Homework outside the year goes with
  // its file.
  void AjusterDispensesEtTravaux() {
    TXiDispense* d = B->XiDispense();
    if (const std::vector<uint32_t> LDispenses = d->GetNumerosArticles(); !LDispenses.empty()) {
      IPtr<IServiceDispense> s = ServiceRequis<IServiceDispense>(B);
      for (uint32_t n : LDispenses) {
        if (!d->ArticleExiste(n)) continue;
        TypeDispense x = d->Article(n);
        if (Jour(x.DateFin) < F1() || Jour(x.DateDebut) > L1()) {
          s->Supprimer(n);
          continue;
        }
        if (Jour(x.DateDebut) < F1())
          x.DateDebut = Y->GetPremiereDate();
        else if (Jour(x.DateFin) > L1())
          x.DateFin = Y->GetDerniereDate();
        else
          continue;
        const uint32_t LAutre =
            d->TrouverParCle(x.NumeroEleve, x.NumeroMatiere, x.DateDebut, x.DateFin);
        if (LAutre != 0 && LAutre != n)
          s->Supprimer(n);
        else
          s->Modifier(n, x);
      }
    }
    TXiTravailAFaire* t = B->XiTravailAFaire();
    if (const std::vector<uint32_t> LTravaux = t->GetNumerosArticles(); !LTravaux.empty()) {
      IPtr<IServiceTravailAFaire> s = ServiceRequis<IServiceTravailAFaire>(B);
      for (uint32_t n : LTravaux) {
        if (!t->ArticleExiste(n)) continue;
        const double j = Jour(t->Article(n).Date);
        if (j < F1() || j > L1()) s->Supprimer(n, true);
      }
    }
  }

  static int32_t AnneeDe(TDateTime ADate) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(ADate.Valeur, a, m, j);
    return a;
  }

  void ModifierLeLibelle() {
    const int32_t a1 = AnneeDe(Y->GetPremiereDate()), a2 = AnneeDe(Y->GetDerniereDate());
    if (!A.ForcerAnneeScolaire && AnneeDe(F0) == a1) return;
    UString LLibelle = U(std::to_string(a1));
    if (a2 != a1) LLibelle += u"-" + U(std::to_string(a2));
    ServiceRequis<IServiceParametresAnnee>(B)->ModifierAnneeScolaire(LLibelle);
  }

  void ReinitialiserDateEffetMinimum() {
    const double d = B->ParametresConfiguration()->GetDateEffetMinimum().Valeur;
    if (d == -1 || d == -2 || d == -3) return;
    if (d < Y->GetDateDebutPremiereSemaine().Valeur || d > Y->GetDateFinDerniereSemaine().Valeur)
      ServiceRequis<IServiceParametresConfiguration>(B)->ModifierDateEffetMinimum(TDateTime(-1));
  }

  // The success entry is written when the flag is True, as clients send it.
  void JournaliserSucces() {
    if (!A.SansNotificationInformation) return;
    uint32_t n = 0;
    ServiceRequis<IServiceInformationBase>(B)->Creer(IBO_ModificationAnneeScolaire, n);
  }

  // After the rollback of every open level (a remote call's own transaction
  // ends after this), in a transaction of its own; a failure here never
  // hides the move's.
  void JournaliserEchec() noexcept {
    try {
      AjouterActionApresTransaction(B, u"DeplacementAnnee.Echec", [B = B]() noexcept {
        try {
          TPorteeTransaction t(B, 0, TypeRepliTransaction::Tables);
          uint32_t n = 0;
          ServiceRequis<IServiceInformationBase>(B)->CreerEnErreur(IBO_ModificationAnneeScolaire,
                                                                   n);
          t.Valider();
        } catch (...) {
        }
      });
    } catch (...) {
    }
  }

  TBaseXiSco* B;
  const TArgumentsDeplacementAnnee& A;
  std::vector<TypePartiesAvecDatesDEleve>& FEnErreur;
  TParametresAnnee* Y;
  TDateTime F0, L0, W0;
  TypeDomaine D0[3];
  TypeDomaine O0;
  int32_t T = 0;
  // The old year's weeks and the new one's, on the old grid.
  int32_t N0 = 0, M = 0;
  bool Disjoint = false;
};

}  // namespace

void DeplacerAnnee(TBaseXiSco* ABase, const TArgumentsDeplacementAnnee& AArguments,
                   std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur) {
  TDeplacementAnnee(ABase, AArguments, AElevesEnErreur).Executer();
}

void ActualiserArrangementsDuCours(TBaseXiSco* ABase, uint32_t ACours) {
  const TypeDomaine K = ABase->XiCours()->Article(ACours).DomaineCours;
  TXiRelationCoursSubstitut* rs = ABase->XiRelationCoursSubstitut();
  for (uint32_t r : rs->ListerRelationsDuCoursNormalSurDomaine(ACours, ToutesLesSemaines())) {
    if (!rs->ArticleExiste(r)) continue;
    const TypeRelationCoursSubstitut LRelation = rs->Article(r);
    const uint32_t s = LRelation.NumeroCoursSubstitut;
    if (!ABase->XiCours()->ArticleExiste(s) ||
        ABase->XiCours()->Article(s).StatutCours == TypeStatutCours::EnseignementHistorique)
      continue;
    const TypeDomaine LEnleve = LRelation.Domaine - K;
    if (LEnleve.EstVide()) continue;
    ServiceRequis<IServiceSubstitut>(ABase)->EnleverDomaineSubstitutMemeVerrouille(
        s, LEnleve == LRelation.Domaine ? ToutesLesSemaines() : LEnleve, 0);
  }
  for (uint32_t a : ABase->XiAnnulationCours()->ListerAnnulationsDuCours(ACours)) {
    if (!ABase->XiAnnulationCours()->ArticleExiste(a)) continue;
    TypeDomaine d;
    ABase->RequetesAnnulationsCours()->DomaineValideDAnnulation(a, d);
    ServiceRequis<IServiceAnnulationCoursDirect>(ABase)->ModifierDomaine(a, ToutesLesSemaines(), d);
  }
  if (IPtr<IServiceMemoCours> m = ServiceRecense<IServiceMemoCours>(ABase))
    m->CorrigerDomainesPourCours(ACours);
}

int32_t TraiterCoursSurModificationFrequences(TBaseXiSco* ABase,
                                              const std::vector<TypeDomaine>& AAnciens,
                                              const std::vector<TypeDomaine>& ANouveaux,
                                              bool ASupprimerCoursDeDomaineVide) {
  // The periods some of whose weeks changed between A and B.
  const auto Set = [](const std::vector<TypeDomaine>& v, size_t i) {
    return i < v.size() ? v[i] : TypeDomaine();
  };
  const TypeDomaine LChangees =
      ((Set(AAnciens, 1) - Set(ANouveaux, 1)) + (Set(ANouveaux, 1) - Set(AAnciens, 1)) +
       (Set(AAnciens, 2) - Set(ANouveaux, 2)) + (Set(ANouveaux, 2) - Set(AAnciens, 2)));
  TXiPeriodeCalendrier* t = ABase->XiPeriodeCalendrier();
  std::vector<uint32_t> LPeriodes;
  for (uint32_t p : t->GetNumerosArticles())
    if (!t->Article(p).DomainePeriode.EstDisjoint(LChangees)) LPeriodes.push_back(p);
  return TraiterCoursDePeriodesCalendrier(ABase, LPeriodes, ASupprimerCoursDeDomaineVide);
}

}  // namespace tessaron

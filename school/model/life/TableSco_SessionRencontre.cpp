// The sessions of parent-teacher meetings.
#include "school/model/life/TableSco_SessionRencontre.h"

#include <cmath>

#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"

namespace tessaron {

namespace {

// Gives meeting sessions their defaults and looks them up by period, number or date. Days are
// compared after this function drops the time of day, both when a new session is placed in the
// school year and when sessions outside a range are listed. The school year and the calendar
// periods are optional, and the defaults adapt when either is absent.
double JourEntierSession(TDateTime ADate) {
  return std::trunc(static_cast<double>(ADate));
}

}  // namespace

TXiSessionRencontre_Base::TXiSessionRencontre_Base(const IParametresAnnee* AAnnee,
                                                   TXiPeriodeCalendrier* APeriodesCalendrier)
    : FAnnee(AAnnee), FPeriodesCalendrier(APeriodesCalendrier) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexJour = CreerIndex(false, {u"Jour"});
  FIndexPeriodeCalendrier = CreerIndex(false, {u"NumeroPeriodeCalendrier"});
}

void TXiSessionRencontre_Base::DeclarerReferencements() {
  TXiSco<TypeSessionRencontre>::DeclarerReferencements();
  if (FPeriodesCalendrier)
    DeclarerReference({u"NumeroPeriodeCalendrier"}, FPeriodesCalendrier, false);
}

void TXiSessionRencontre::ValeursParDefaut(TypeSessionRencontre& AEnregistrement) {
  TXiSessionRencontre_Base::ValeursParDefaut(AEnregistrement);
  TDateTime LJour = TDateTime(JourEntierSession(AujourdhuiModele()));
  if (const IParametresAnnee* a = Annee()) {
    // In a year ending 5 July, a session created on 20 July gets 5 July; one created before the
    // year starts gets its first day.
    if (LJour > a->GetDerniereDate()) LJour = a->GetDerniereDate();
    if (LJour < a->GetPremiereDate()) LJour = a->GetPremiereDate();
  }
  AEnregistrement.Jour = LJour;
  // 1020 / 60 is 17:00, and 120 minutes lead to 19:00, room for 24 meetings of 5 minutes end to
  // end.
  AEnregistrement.DebutSession = 1020;
  AEnregistrement.Duree = 120;
  AEnregistrement.DureeRencontreParDefaut = 5;
  // Without the periods' table this is 0, and DeclarerReferencements then declares no reference
  // that would refuse it.
  AEnregistrement.NumeroPeriodeCalendrier =
      PeriodesCalendrier() ? PeriodesCalendrier()->NumeroAnneeComplete() : 0;
  AEnregistrement.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  AEnregistrement.ChoixClasseRencontre = GCCR_SelonContexte;
}

std::vector<uint32_t> TXiSessionRencontre::ListerParPeriodeCalendrier(
    uint32_t ANumeroPeriodeCalendrier) {
  TypeSessionRencontre LCle;
  LCle.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
  return IndexPeriodeCalendrier()->ChercherNumeros(&LCle, 1);
}

TDateTime TXiSessionRencontre::GetJour(uint32_t ANumero) const {
  TypeSessionRencontre s;
  LireExistant(ANumero, s);
  return s.Jour;
}

bool TXiSessionRencontre::EstSansProfesseurAbsent(uint32_t ANumero) const {
  const TypeSessionRencontre* s = TrouverArticle(ANumero);
  return s == nullptr || s->SansProfesseurAbsent;
}

std::vector<uint32_t> TXiSessionRencontre::ListerSessionsHorsDates(TDateTime ADebut,
                                                                   TDateTime AFin) const {
  const double LDebut = JourEntierSession(ADebut), LFin = JourEntierSession(AFin);
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles()) {
    // A session at 18:00 on the last day is still inside: its day equals LFin once the time is
    // dropped.
    const double j = JourEntierSession(Article(n).Jour);
    if (j < LDebut || j > LFin) r.push_back(n);
  }
  return r;
}

}  // namespace tessaron

// The meeting sessions' service of a base (IServiceSessionRencontre): one
// evening of meetings. A creation opens the wishes' publication one month
// before the day, within the school year; a window or a meeting length of
// 0, or a window that runs past the day's end, is refused before anything
// is written (by the creation and by the setters of those fields). The
// setters touch no meeting. A deletion takes the session's availability
// records, its meetings (with their relations), its classes and its
// teachers' rooms, in the session's level: a failing step leaves everything.
// Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/interfaces/life/ServiceSco_RelationClasseSessionRencontre.h"
#include "school/interfaces/life/ServiceSco_RelationSessionRencontreProfSalle.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/life/ServiceSco_SessionRencontre.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"

namespace tessaron {

namespace service_session_rencontre {

inline constexpr int64_t KMinutesJour = 1440;

constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionRencontre>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeCalendrier>;

// Raises before any write: a length of 0, a window past the day's end.
void ControlerFenetre(uint32_t ADebut, uint32_t ADuree, uint32_t ADureeRencontre) {
  if (ADuree == 0 || ADureeRencontre == 0) throw EArgumentInvalide(u"durée nulle");
  if (int64_t(ADebut) + int64_t(ADuree) > KMinutesJour)
    throw ERangeError(u"La session dépasse la fin de la journée");
}

// The same day one month before (the month's last day when shorter),
// brought into the school year.
TDateTime UnMoisAvant(TBaseXiSco* B, TDateTime AJour) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(AJour.Valeur, a, m, j);
  if (--m == 0) {
    m = 12;
    --a;
  }
  double d = 0;
  while (j > 28 && !TryEncoderDate(a, m, j, d)) --j;
  if (j <= 28) d = EncoderDate(a, m, j);
  TDateTime r(d);
  if (const IParametresAnnee* an = B->ParametresAnnee()) {
    if (r < an->GetPremiereDate()) r = an->GetPremiereDate();
    if (r > an->GetDerniereDate()) r = an->GetDerniereDate();
  }
  return r;
}

void AvantCreation(TAppelDeclare& a) {
  auto& s = *static_cast<TypeSessionRencontre*>(a.Enregistrement);
  ControlerFenetre(s.DebutSession, s.Duree, s.DureeRencontreParDefaut);
  s.PublicationDesiderata = false;
  s.PublicationPlanning = false;
  s.FinPublicationDesiderata = s.Jour;
  s.DebutPublicationDesiderata = UnMoisAvant(a.Base, s.Jour);
  s.DebutPublicationPlanning = s.DebutPublicationDesiderata;
}

void AvantFenetre(TAppelDeclare& a) {
  const auto& s = *static_cast<const TypeSessionRencontre*>(a.Enregistrement);
  ControlerFenetre(s.DebutSession, s.Duree, s.DureeRencontreParDefaut);
}

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t s = a.Numero;
  TXiDisponibiliteRencontre* d = B->XiDisponibiliteRencontre();
  if (std::vector<uint32_t> l = d->ListerParSession(s); !l.empty())
    ServiceRequis<IServiceDisponibiliteRencontre>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (std::vector<uint32_t> l = d->ListerParElement(s, GR_Session); !l.empty())
    ServiceRequis<IServiceDisponibiliteRencontre>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (std::vector<uint32_t> l = B->XiRencontre()->ListerParSession(s); !l.empty())
    ServiceRequis<IServiceRencontreDirect>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (std::vector<uint32_t> l = B->XiRelationClasseSessionRencontre()->ListerParSession(s);
      !l.empty())
    ServiceRequis<IServiceRelationClasseSessionRencontre>(B)->SupprimerTableau(l,
                                                                               OOT_AnnulerSiErreur);
  if (std::vector<uint32_t> l = B->XiRelationSessionRencontreProfSalle()->ListerParSession(s);
      !l.empty())
    ServiceRequis<IServiceRelationSessionRencontreProfSalle>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

}  // namespace service_session_rencontre

const TDeclarationService& DeclarationServiceSessionRencontre() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_session_rencontre;
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"",
                  THookDeclare AAvant = nullptr) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .ControlerParDefaut = false,
                              .Avant = std::move(AAvant)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceSessionRencontre",
      .Interface = IServiceSessionRencontre::IID,
      .Table = &Sessions,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &AvantFenetre},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ADureeRencontre", u"DureeRencontreParDefaut"}},
                      .Avant = &AvantCreation},
                     Champ(u"ModifierLibelle"),
                     Champ(u"ModifierJour"),
                     Champ(u"ModifierDebut", u"DebutSession", &AvantFenetre),
                     Champ(u"ModifierDuree", u"", &AvantFenetre),
                     Champ(u"ModifierPeriodeCalendrier", u"NumeroPeriodeCalendrier"),
                     {.Methode = u"ModifierPeriodeCalendrierTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroPeriodeCalendrier",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     Champ(u"ModifierDureeRencontre", u"DureeRencontreParDefaut", &AvantFenetre),
                     Champ(u"ModifierDureeInterRencontresProfesseurs"),
                     Champ(u"ModifierDureeInterRencontresResponsables"),
                     Champ(u"ModifierDoublerDureeRencontreParDefaut"),
                     Champ(u"ModifierAvecCoursExceptionnels"),
                     Champ(u"ModifierAvecCoursGAEV"),
                     Champ(u"ModifierSansProfesseurAbsent"),
                     Champ(u"ModifierChoixMatiereRencontre"),
                     Champ(u"ModifierChoixClasseRencontre"),
                     Champ(u"ModifierPublicationDesiderata"),
                     Champ(u"ModifierDebutPublicationDesiderata"),
                     Champ(u"ModifierFinPublicationDesiderata"),
                     Champ(u"ModifierPublicationPlanning"),
                     Champ(u"ModifierDebutPublicationPlanning"),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"Creer", u"ANumeroPeriodeCalendrier", &Periodes},
                {u"ModifierPeriodeCalendrier", u"ANumeroPeriodeCalendrier", &Periodes, Existant},
                {u"ModifierPeriodeCalendrierTableau", u"ANumeroPeriodeCalendrier", &Periodes,
                 Existant},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"ASessionRencontre",
                 .Table = &Sessions,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSessionRencontre);

}  // namespace tessaron

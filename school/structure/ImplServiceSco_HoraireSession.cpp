// The council session hours service of a base (IServiceHoraireSession),
// called by the clients and the council services: creation, the time,
// deletion, and the session's hours computed again from the grid's hour
// labels, the session's start place and its own places per sequence. A
// session of no places per sequence keeps its hours (nothing to divide a
// sequence by). Rights are checked at dispatch. Main thread only.
#include <cmath>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_HoraireSession.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "valeurs/CustomTime.h"

namespace tessaron {

namespace service_horaire_session {

// Declares the plain operations on session hours as data and adds the one computed method, which
// rewrites the hour of each row of a session. A row's place in the day is turned into a place of
// the grid plus a remainder in session places, and then into minutes counted from the grid's hour
// labels. The settings are read and the zero divisors excluded before the transaction opens, so a
// session that cannot be computed is left without any write.
constexpr auto& Horaires = TableSco<&TBaseXiSco::XiHoraireSession>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionConseil>;

class TMethodesHoraireSession : public TObjetInterfacable,
                                public TNonApplicable_IServiceHoraireSession {
 public:
  TS_CLASSE(TMethodesHoraireSession, TObjetInterfacable)
  TS_INTERFACES(IServiceHoraireSession)
  explicit TMethodesHoraireSession(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void ReinitialiserHorairesPourUneSession(uint32_t ANumeroSession) override {
    const TypeSessionConseil* LSession = FBase->XiSessionConseil()->TrouverArticle(ANumeroSession);
    // An unknown session also ends here silently. PlacesParSequence divides and is used as a
    // modulus below, so zero must be stopped first.
    if (!LSession || LSession->PlacesParSequence == 0) return;
    const TParametresGrille* g = FBase->ParametresGrille();
    const uint32_t P = g->GetPlacesParSequence(), J = g->GetPlacesParJour();
    const uint32_t S = LSession->PlacesParSequence, R = LSession->PlaceRelativeAEdT;
    if (P == 0) return;
    const double LSequence = g->GetDureeSequenceEnMinutes();
    // dS is the length of a session place and dP that of a grid place. A sequence of 60 minutes
    // with S = 3 and P = 2 gives 20 and 30.
    const double dS = LSequence / S, dP = LSequence / P;
    TXiLibelleHoraire* LLibelles = FBase->XiLibelleHoraire();
    auto M = [&](TypePositionPlage APosition, uint32_t APlace) {
      return double(TCustomTime::DateTimeEnMinutes(LLibelles->GetHeure(APosition, APlace)));
    };
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TXiHoraireSession* t = FBase->XiHoraireSession();
    for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroSession", ANumeroSession)) {
      TypeHoraireSession H;
      t->LireExistant(n, H);
      // q counts whole sequences and r the session places left over; G is the grid place where
      // that sequence starts. With S = 3, P = 2, R = 4 and place 7: q = 2, r = 1, G = 8.
      const uint32_t q = H.PlaceDansJour / S, r = H.PlaceDansJour % S, G = R + P * q;
      const double LFin = H.PositionPlage == H_Fin ? 1 : 0;
      double m = 0;
      // Inside the day the label is read at the row's own position. Just past the last place there
      // is no label, so the end of place J - 1 serves; the test on J keeps the unsigned J - 1 from
      // wrapping. Further on, time is extended from the start of place 0: 480 minutes, G = 22, dP
      // = 30, r = 1 and dS = 20 give 480 + 660 + 20 = 1160 for a start.
      if (G < J)
        m = M(H.PositionPlage, G) + r * dS;
      else if (G == J)
        m = (J > 0 ? M(H_Fin, J - 1) : M(H_Debut, 0)) + LFin * dS;
      else
        m = M(H_Debut, 0) + G * dP + (r + LFin) * dS;
      // Rounded once, at the end. With dS = 50 / 3, two places make 33.33 and give 33; rounding dS
      // first would give 34.
      H.Horaire = TCustomTime::MinutesEnDateTime(static_cast<int32_t>(std::lround(m)));
      t->Modifier(n, H);
    }
    LPortee.Valider();
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_horaire_session

const TDeclarationService& DeclarationServiceHoraireSession() {
  using enum TypeOperationDeclaree;
  using namespace service_horaire_session;
  static const TDeclarationService d{
      .Nom = u"TServiceHoraireSession",
      .Interface = IServiceHoraireSession::IID,
      .Table = &Horaires,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierHoraire",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroSession", &Sessions},
                {u"ReinitialiserHorairesPourUneSession", u"ANumeroSession", &Sessions}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesHoraireSession>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceHoraireSession);

}  // namespace tessaron
